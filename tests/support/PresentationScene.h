#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "support/EngineTest.h"
#include "support/ExpectNear.h"
#include "support/Recorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>

namespace fw::test {

// A bare live scene for presentation behaviours. Objects are built inactive,
// wired like the designer wires them, then shown, so their hooks see the fields.
class PresentationScene : public EngineTest {
protected:
    platform::Scene& scene() { return engine.scenes().activeScene(); }
    platform::SceneObject& hidden(const std::string& name, platform::SceneObject* parent = nullptr) {
        platform::SceneObject& o = scene().createObject(name, parent);
        o.setActive(false);
        return o;
    }
    // Whether some log entry says `part`.
    bool logged(std::string_view part) {
        for (const platform::LogEntry& e : engine.log().entries()) {
            if (e.text.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    size_t errors() {
        size_t n = 0;
        for (const platform::LogEntry& e : engine.log().entries()) {
            n += e.level == platform::LogLevel::Error ? 1 : 0;
        }
        return n;
    }
};

} // namespace fw::test
