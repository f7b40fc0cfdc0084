#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/SceneObject.h"
#include "support/TestEngine.h"

#include <string>
#include <vector>

namespace fw::test {

// A behaviour that writes each hook it receives into a shared journal as
// "<name>.<hook>", so a test can assert the exact order of a lifecycle.
class Recorder : public platform::Behaviour {
public:
    Recorder(std::vector<std::string>& journal, std::string name)
        : platform::Behaviour("Recorder"), m_journal(&journal), m_name(std::move(name)) {
        operation("ping", &Recorder::ping);
        operation("say", &Recorder::say);
    }

    void awake() override { note("awake"); }
    void onEnable() override { note("onEnable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void lateUpdate() override { note("lateUpdate"); }
    void fixedUpdate() override { note("fixedUpdate"); }
    void onDisable() override { note("onDisable"); }
    void onDestroy() override { note("onDestroy"); }

    void ping() { note("ping"); }
    void say(std::string what) { note("say " + what); }

    bool recordUpdates = false;

private:
    void note(const std::string& hook) {
        bool perFrame = hook == "update" || hook == "lateUpdate" || hook == "fixedUpdate";
        if (!perFrame || recordUpdates) {
            m_journal->push_back(m_name + "." + hook);
        }
    }

    std::vector<std::string>* m_journal;
    std::string m_name;
};

} // namespace fw::test
