#pragma once

namespace fw {

// SIGINT, SIGTERM and SIGHUP end a game the way quitting does: the front end
// sees the signal at its next frame, saves and exits with 128 + the signal.
// The handlers are installed without SA_RESTART, so a call that blocks (a read,
// a sleep) returns at once instead of holding the signal back.
class StopSignals {
public:
    static void install();
    // The signal that asked the program to stop, or 0.
    static int caught();
    static int exitCode() { return 128 + caught(); }
};

} // namespace fw
