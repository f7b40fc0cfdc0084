#include "scenes/gameplay/GameplayRig.h"

#include "core/LevelSpawnPoint.h"
#include "core/Spawner.h"
#include "farming/Tractor.h"
#include "levels/Fade.h"
#include "levels/LevelOneSkip.h"
#include "levels/SimpleHUD.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/Render.h"
#include "platform/ui/Widgets.h"

namespace fw {

GameplayRig::GameplayRig(Scene& scene) : scene(scene) {}

SceneObject& GameplayRig::object(const std::string& name, SceneObject* parent, bool active, Vec3 at) {
    SceneObject& o = scene.createObject(name, parent);
    o.setPosition(at);
    o.setActive(active);
    return o;
}

SceneObject& GameplayRig::visible(const std::string& name, const std::string& mesh, Vec3 at, Vec3 scale,
                                  SceneObject* parent, bool active) {
    SceneObject& o = object(name, parent, active, at);
    o.setLocalScale(scale);
    o.addComponent<Renderer>().mesh = mesh;
    return o;
}

SceneObject& GameplayRig::marker(const std::string& name, Vec3 at, SceneObject* parent, bool active) {
    // A 4 m square column: easy to drive into from any side.
    SceneObject& o = object(name, parent, active, at);
    o.addComponent<BoxCollider>(Vec3{0, 1, 0}, Vec3{4, 2, 4}, true);
    o.addComponent<Renderer>().mesh = "marker";
    return o;
}

SceneObject& GameplayRig::zone(const std::string& name, const std::string& tag, Vec3 at, Vec3 size,
                               SceneObject* parent, bool active) {
    SceneObject& o = object(name, parent, active, at);
    o.setTag(tag);
    o.addComponent<BoxCollider>(Vec3{0, size.y / 2, 0}, size, true);
    return o;
}

SceneObject& GameplayRig::pose(const std::string& name, Vec3 at, float heading, SceneObject* parent) {
    SceneObject& o = object(name, parent, true, at);
    o.setEulerAngles({0, heading, 0});
    return o;
}

SceneObject& GameplayRig::panel(const std::string& name, SceneObject* parent, bool active) {
    SceneObject& o = object(name, parent, active);
    o.addComponent<Image>();
    return o;
}

Text& GameplayRig::text(const std::string& name, const std::string& line, SceneObject* parent, bool active) {
    return object(name, parent, active).addComponent<Text>(line);
}

Button& GameplayRig::button(const std::string& label, SceneObject* parent, Behaviour& target,
                            const std::string& operation) {
    SceneObject& o = object(label + "Button", parent);
    o.addComponent<Image>();
    Button& b = o.addComponent<Button>();
    b.onClick.bind(target, operation);
    text("Label", label, &o);
    return b;
}

Slider& GameplayRig::progressSlider(const std::string& name, const std::string& caption, float max) {
    SceneObject& o = object(name, canvas, false);
    Slider& s = o.addComponent<Slider>();
    s.setRange(0, max);
    text("Caption", caption, &o);
    return s;
}

SceneObject& GameplayRig::cutCamera(const std::string& name, const Shot& shot, SceneObject* parent,
                                    bool active) {
    SceneObject& o = object(name, parent, active, shot.camera);
    o.lookAt(shot.lookAt);
    o.addComponent<Camera>();
    text("Caption", shot.caption, &o);
    return o;
}

std::vector<SceneObject*> GameplayRig::shots(std::span<const Shot> list, SceneObject& startScene,
                                             std::vector<float>& delays) {
    std::vector<SceneObject*> out;
    for (size_t i = 0; i < list.size(); ++i) {
        out.push_back(&cutCamera("Shot" + std::to_string(i + 1), list[i], &startScene));
        delays.push_back(list[i].seconds);
    }
    return out;
}

SceneObject& GameplayRig::introduction(int level, const std::string& line) {
    SceneObject& o = panel("Introduction" + std::to_string(level + 1), uiRoot);
    o.addComponent<Text>(line);
    o.addComponent<SimpleHUD>();
    o.addComponent<Fade>();
    return o;
}

void GameplayRig::setSkip(int level, std::vector<SceneObject*> toDisable,
                          std::vector<SceneObject*> toEnable) {
    SceneObject* skip = level >= 0 && level < kLevels ? skips[static_cast<size_t>(level)] : nullptr;
    if (auto* skipper = skip ? skip->getComponent<LevelOneSkip>() : nullptr) {
        skipper->objectsToDisable = std::move(toDisable);
        skipper->objectsToEnable = std::move(toEnable);
    }
}

std::vector<Tractor*> GameplayRig::taskControllers() const {
    std::vector<Tractor*> out;
    for (SceneObject* v : tractors) {
        if (Tractor* t = v ? v->getComponent<Tractor>() : nullptr) {
            out.push_back(t);
        }
    }
    if (Tractor* t = harvesterVehicle ? harvesterVehicle->getComponent<Tractor>() : nullptr) {
        out.push_back(t);
    }
    return out;
}

void GameplayRig::addSpawnPoint(int level, SceneObject& at) {
    if (spawner) {
        spawner->spawnPoints.push_back(LevelSpawnPoint{level, &at});
    }
}

} // namespace fw
