#pragma once

// The rules a port still breaks, each a known drift between the ports: the
// test case stating it may fail on that port, and only there. A port that
// keeps the rule drops its line. A new one is written
// as `inline constexpr bool name = true;` under the port's macro
// (STPOLE_CONTRACT_PORT_WIN32 and the like) and `false` elsewhere, and used
// as `* doctest::may_fail(contract::drift::name)` on its test case.
namespace contract::drift {

// A page opens no file of the machine: it reads only the data files it
// holds or finds beside itself on its server, and names a missing one by
// the page's folder, a URL. The memo's file cases write a scratch file into
// the working folder and look for that folder in the message.
#ifdef STPOLE_CONTRACT_PORT_WEB
inline constexpr bool pageReadsNoMachineFile = true;
#else
inline constexpr bool pageReadsNoMachineFile = false;
#endif

} // namespace contract::drift
