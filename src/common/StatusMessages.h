#pragma once

#include "platform/engine/EngineValue.h"

namespace fw {

// Whether the ad, analytics and remote-configuration behaviours write their
// status messages: only while the ads controller exists with its DebugMode on.
// The controller lends its switch here when it takes its place and takes it
// back when it goes, so the folders below the ads read it without knowing it.
class StatusMessages {
public:
    static bool enabled() {
        const bool* debugMode = s_debugMode;
        return debugMode && *debugMode;
    }
    static void follow(const bool* debugMode) { s_debugMode = debugMode; }

private:
    static platform::EngineValue<const bool*> s_debugMode;
};

} // namespace fw
