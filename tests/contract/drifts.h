#pragma once

// The rules a port still breaks, each a known drift between the ports: the
// test case stating it may fail on that port, and only there. A port that
// keeps the rule drops its line.
namespace contract::drift {

#ifdef STPOLE_CONTRACT_PORT_WIN32
// The Win32 canvas chooses its font by face and size only, so bold text
// is drawn and measured regular.
inline constexpr bool canvasIgnoresBold = true;
#else
inline constexpr bool canvasIgnoresBold = false;
#endif

} // namespace contract::drift
