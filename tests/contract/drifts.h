#pragma once

// The rules a port still breaks, each a known drift between the ports: the
// test case stating it may fail on that port, and only there. A port that
// keeps the rule drops its line.
namespace contract::drift {

#ifdef STPOLE_CONTRACT_PORT_WIN32
// The Win32 track bar calls onChange itself, so a failure in it escapes
// into the code that moved the bar instead of going through dispatch.
inline constexpr bool trackBarFailureEscapes = true;
// The Win32 canvas chooses its font by face and size only, so bold text
// is drawn and measured regular.
inline constexpr bool canvasIgnoresBold = true;
#else
inline constexpr bool canvasIgnoresBold = false;
inline constexpr bool trackBarFailureEscapes = false;
#endif

#ifdef STPOLE_CONTRACT_PORT_QT
// The Qt timer starts its countdown afresh when a handler is bound while
// it runs.
inline constexpr bool timerRebindRestarts = true;
// The Qt label starts a line at the first word that finds it empty, so a
// leading or doubled space at a break is lost.
inline constexpr bool labelDropsSpaces = true;
#else
inline constexpr bool timerRebindRestarts = false;
inline constexpr bool labelDropsSpaces = false;
#endif

} // namespace contract::drift
