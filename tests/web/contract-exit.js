// The contract suite's page tells its harness (contract.mjs) when the suite
// has run and with which exit code.
Module['onExit'] = function (code) {
  window.stpoleExitCode = code;
};
