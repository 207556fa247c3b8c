//# allFunctionsCalledOnLoad
// The comment above must open the program's script: it asks the browser to
// compile every function of the script at once rather than each at its first
// call, nearly all of them being called while the page starts.
