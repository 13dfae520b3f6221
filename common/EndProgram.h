#pragma once
// The end of the program, for the exit buttons.

// Ends the program at once with all its windows: asks nothing, runs no window's handler, and
// never returns, also when called from inside a handler that lets pending events run.
[[noreturn]] void EndProgram();
