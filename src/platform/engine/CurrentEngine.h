#pragma once

#include "platform/engine/EngineValue.h"

namespace fw::platform {

class Engine;

// While one lives, its engine is current: the process-wide values
// (EngineValue) read and written are that engine's, and the engine current
// before is current again when it goes. The engine opens one around every hook
// it runs, inside a frame or not (setActive, destroy, an unload, an operation
// pressed or called, a guarded action); code outside the frame loop that calls
// a behaviour's own functions directly opens one itself.
class CurrentEngine {
public:
    explicit CurrentEngine(Engine& engine);
    ~CurrentEngine();
    CurrentEngine(const CurrentEngine&) = delete;
    CurrentEngine& operator=(const CurrentEngine&) = delete;

private:
    detail::EngineValueStore* m_made = nullptr; // null when the engine was current already
};

} // namespace fw::platform
