#pragma once

// The rules a port still breaks, each a known drift between the ports: the
// test case stating it may fail on that port, and only there. A port that
// keeps the rule drops its line. A new one is written
// as `inline constexpr bool name = true;` under the port's macro
// (STPOLE_CONTRACT_PORT_WIN32 and the like) and `false` elsewhere, and used
// as `* doctest::may_fail(contract::drift::name)` on its test case.
namespace contract::drift {

} // namespace contract::drift
