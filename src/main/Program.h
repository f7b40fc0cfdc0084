#pragma once

#include "app/CommandLine.h"

namespace fw {

struct WindowFace;

// The program behind both executables: runs a parsed command line and returns the
// exit code. `window` is the window face where this executable has one; without it
// a game plays in the terminal, and `--window` and `--frames` say what to install.
int runProgram(const ParseResult& parsed, const WindowFace* window);

} // namespace fw
