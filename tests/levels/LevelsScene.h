#pragma once

#include "platform/engine/Engine.h"
#include "support/Recorder.h"

#include <map>
#include <string>
#include <vector>

namespace fw::test {

// A level root with named objects made on demand (inactive unless asked), each
// carrying a recorder so a test can read the order of activations from the
// journal. Frames are exactly one physics step long (20 ms), so a time in
// seconds falls on a known frame: t = 0.02 x frame.
struct LevelsScene {
    std::vector<std::string> journal; // before the engine: recorders write to it while it shuts down
    TestEngine world;
    platform::Engine& engine = world.engine;
    platform::Scene& scene = engine.scenes().activeScene();
    std::map<std::string, platform::SceneObject*> objects;
    platform::SceneObject& root = scene.createObject("LevelRoot");

    LevelsScene() {
        world.frameUs = 20000;
        root.setActive(false);
    }

    platform::SceneObject* operator()(const std::string& name, bool active = false,
                                      platform::SceneObject* parent = nullptr) {
        auto found = objects.find(name);
        if (found != objects.end()) {
            return found->second;
        }
        platform::SceneObject& o = scene.createObject(name, parent);
        o.setActive(active);
        o.addComponent<Recorder>(journal, name);
        objects[name] = &o;
        return &o;
    }
    bool on(const std::string& name) { return (*this)(name)->activeSelf(); }
    // What the recorders saw switch on and off, in order, since the last call.
    std::vector<std::string> switches() {
        std::vector<std::string> out;
        for (const std::string& line : journal) {
            if (line.ends_with(".onEnable") || line.ends_with(".onDisable")) {
                out.push_back(line);
            }
        }
        journal.clear();
        return out;
    }
    void frames(int n) { world.frames(n); }
    void untilFrame(int64_t number) { world.untilFrame(number); }
};

} // namespace fw::test
