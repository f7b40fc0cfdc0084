#pragma once

#include "platform/ads_sdk/AdsNetwork.h"
#include "platform/ads_sdk/ConsentInformation.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Widgets.h"

#include <string>
#include <string_view>
#include <vector>

namespace fw::test {

// Reads and presses the menu scenes the way a player does: by what is on
// screen. Buttons are found by their label; pages by their object's name.
class MenuScenePlayer {
public:
    explicit MenuScenePlayer(platform::Engine& engine) : m_engine(engine) {}

    // The first live object of that name, in the lasting scene or the active one.
    platform::SceneObject* object(std::string_view name) const {
        platform::SceneObject* found = nullptr;
        m_engine.scenes().forEachScene([&](const platform::Scene& scene) {
            for (auto& o : scene.objects()) {
                if (!found && o->isAlive() && o->name() == name) {
                    found = o.get();
                }
            }
        });
        return found;
    }
    bool shows(std::string_view name) const {
        platform::SceneObject* o = object(name);
        return o && o->activeInHierarchy();
    }

    // The label of a button: a Text on its own object, else on a child.
    static std::string labelOf(const platform::Button& button) {
        if (auto* t = button.object().getComponent<platform::Text>()) {
            return t->text;
        }
        if (auto* t = button.object().getComponentInChildren<platform::Text>()) {
            return t->text;
        }
        return {};
    }

    // Buttons on screen with that label; pressable or not.
    std::vector<platform::Button*> buttons(std::string_view label) const {
        std::vector<platform::Button*> out;
        m_engine.scenes().forEachScene([&](const platform::Scene& scene) {
            for (auto& o : scene.objects()) {
                if (!o->isAlive() || !o->activeInHierarchy()) {
                    continue;
                }
                for (platform::Button* b : o->getComponents<platform::Button>()) {
                    if (b->isActiveAndEnabled() && labelOf(*b) == label) {
                        out.push_back(b);
                    }
                }
            }
        });
        return out;
    }
    bool canPress(std::string_view label) const {
        for (platform::Button* b : buttons(label)) {
            if (b->pressable()) {
                return true;
            }
        }
        return false;
    }
    // Presses the one pressable button with that label; false when there is none.
    bool press(std::string_view label) {
        for (platform::Button* b : buttons(label)) {
            if (b->pressable()) {
                return b->press();
            }
        }
        return false;
    }

    // The text on the object at a path of names in the active scene ("MenuCanvas/MainMenuPanel/Coins").
    std::string textAt(std::string_view path) const {
        platform::SceneObject* o = m_engine.scenes().activeScene().find(path);
        platform::Text* t = o ? o->getComponent<platform::Text>() : nullptr;
        return t ? t->text : std::string("<no text at ") + std::string(path) + ">";
    }

private:
    platform::Engine& m_engine;
};

} // namespace fw::test
