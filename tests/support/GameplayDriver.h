#pragma once

#include "app/Detour.h"
#include "app/FieldSweep.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/MemoryPreferenceBackend.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Render.h"
#include "platform/ui/Widgets.h"
#include "platform/vehicle/VehicleController.h"
#include "scenes/gameplay/GameplayScene.h"
#include "support/RecordingAds.h"
#include "support/TestEngine.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace fw::test {

// Plays the gameplay scene the way a player does: it reads what is on screen
// (active markers, fields, sliders, buttons and texts), drives the active
// vehicle with the vehicle controller's inputs only and presses buttons. The
// main menu is an empty stand-in; the ads controller a recording double that
// survives scene loads. Frames are 1/60 s.
class GameplayDriver : public TestEngine {
public:
    static constexpr int kGameplay = 2;
    static constexpr int kMainMenu = 1;

    RecordingAds* ads = nullptr;

    GameplayDriver() : TestEngine(Physics::With) {
        engine.scenes().registerScene(kMainMenu, "MainMenu", [](platform::Scene&) {});
        engine.scenes().registerScene(kGameplay, "Gameplay", buildGameplayScene);
        platform::SceneObject& holder = engine.scenes().activeScene().createObject("Ads");
        ads = &holder.addComponent<RecordingAds>();
        engine.scenes().dontDestroyOnLoad(holder);
    }

    // Loads the gameplay scene for a stored level and tractor; returns after the load's frame.
    void startLevel(int level, int tractor = 0) {
        store.setInt("Level", level);
        store.setInt("Tractor", tractor);
        engine.scenes().loadScene(kGameplay);
        frame();
        loadedAt = now();
    }

    platform::Scene& scene() { return engine.scenes().activeScene(); }
    platform::Log& log() { return engine.log(); }
    double now() { return engine.time().time(); }
    double sinceLoad() { return now() - loadedAt; }

    platform::SceneObject* find(const std::string& path) { return scene().find(path); }
    bool shown(const std::string& path) {
        platform::SceneObject* o = find(path);
        return o && o->activeInHierarchy();
    }

    // What the player sees.
    template <class T>
    std::vector<T*> onScreen() {
        std::vector<T*> out;
        for (const auto& o : scene().objects()) {
            if (o->isAlive() && o->activeInHierarchy()) {
                for (T* c : o->getComponents<T>()) {
                    if (c->enabled()) {
                        out.push_back(c);
                    }
                }
            }
        }
        return out;
    }
    bool textShown(const std::string& line) {
        auto texts = onScreen<platform::Text>();
        return std::any_of(texts.begin(), texts.end(), [&](platform::Text* t) { return t->text == line; });
    }
    platform::Button* button(const std::string& label) {
        for (platform::Button* b : onScreen<platform::Button>()) {
            platform::Text* t = b->object().getComponentInChildren<platform::Text>();
            if (b->pressable() && t && t->text == label) {
                return b;
            }
        }
        return nullptr;
    }
    bool press(const std::string& label) {
        platform::Button* b = button(label);
        return b && b->press();
    }
    // The progress slider the HUD shows, if any.
    platform::Slider* progressSlider() {
        auto sliders = onScreen<platform::Slider>();
        return sliders.empty() ? nullptr : sliders.front();
    }
    platform::SceneObject* marker() {
        for (platform::Renderer* r : onScreen<platform::Renderer>()) {
            if (r->mesh == "marker") {
                return &r->object();
            }
        }
        return nullptr;
    }
    // The field being worked: an active field or mud with its collider.
    platform::BoxCollider* field() {
        for (platform::Renderer* r : onScreen<platform::Renderer>()) {
            auto* box = r->object().getComponent<platform::BoxCollider>();
            if ((r->mesh == "field" || r->mesh == "mud") && box && box->enabled()) {
                return box;
            }
        }
        return nullptr;
    }
    // The vehicle on screen, driving or stopped.
    platform::SceneObject* vehicle() {
        for (const auto& o : scene().objects()) {
            if (o->isAlive() && o->activeInHierarchy() && o->getComponent<platform::VehicleController>()) {
                return o.get();
            }
        }
        return nullptr;
    }
    bool driving() {
        platform::SceneObject* v = vehicle();
        return v && v->getComponent<platform::VehicleController>()->enabled();
    }

    // Drives toward a point for one frame: steer at the heading error, slow in tight turns.
    void steerToward(platform::SceneObject& v, platform::Vec3 target, float cruise = 1.0f) {
        auto& c = *v.getComponent<platform::VehicleController>();
        platform::Vec3 f = v.forward();
        platform::Vec3 d = target - v.position();
        double error = std::atan2(d.x, d.z) - std::atan2(f.x, f.z);
        while (error > std::numbers::pi) {
            error -= 2 * std::numbers::pi;
        }
        while (error < -std::numbers::pi) {
            error += 2 * std::numbers::pi;
        }
        double degrees = error * 180 / std::numbers::pi;
        c.steerInput = static_cast<float>(std::clamp(degrees / 20.0, -1.0, 1.0));
        c.throttleInput = std::fabs(degrees) > 45 ? 0.25f : cruise;
        c.brakeInput = 0;
        frame();
    }
    // The same, round a building or a tree that stands in the way.
    void steerAround(platform::SceneObject& v, platform::Vec3 target, float cruise = 1.0f) {
        auto* world = engine.findSystem<platform::PhysicsWorld>();
        auto* controller = v.getComponent<platform::VehicleController>();
        if (world && controller) {
            target = Detour::around(*world, *controller, target).value_or(target);
        }
        steerToward(v, target, cruise);
    }
    // Drives to `target` (round what stands in the way) until it leaves the
    // screen or a task zone stops the vehicle; false when neither happened
    // within `timeout` seconds.
    bool driveTo(platform::SceneObject& target, double timeout = 60) {
        return runUntil(
            [&] {
                platform::SceneObject* v = vehicle();
                if (!target.activeInHierarchy() || !v ||
                    !v->getComponent<platform::VehicleController>()->enabled()) {
                    return true;
                }
                steerAround(*v, target.position());
                return false;
            },
            timeout);
    }
    // Works the field in back-and-forth passes `laneSpacing` apart, turning
    // off the field at the vehicle's tightest radius, until `progress` is full;
    // false when it is not full within `timeout` seconds.
    bool sweep(platform::Slider& progress, platform::BoxCollider& area, double timeout = 300,
               float laneSpacing = 2) {
        std::optional<FieldSweep> passes;
        return runUntil(
            [&] {
                platform::SceneObject* v = vehicle();
                if (progress.value() >= progress.maxValue() || !v) {
                    return true;
                }
                if (!passes) {
                    passes.emplace(area.worldBounds(), laneSpacing,
                                   v->getComponent<platform::VehicleController>()->minTurnRadius,
                                   v->position());
                }
                steerToward(*v, passes->target(v->position()), 0.5f);
                return false;
            },
            timeout);
    }

    double loadedAt = 0;
};

} // namespace fw::test
