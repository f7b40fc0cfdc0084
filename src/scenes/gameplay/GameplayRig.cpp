/*
 * Lays out gameplay objects through layered helpers: object() creates and places, visible() adds a
 * mesh and solid() a collider on top, while triggers, panels, texts and cut cameras also start
 * from object(). What they build lives in the scene and the rig points to it, so the rig can be a
 * local of buildGameplayScene. Several helpers read canvas, uiRoot, levelRoots, skips or spawner
 * when called, so these are filled before the level builders run.
 */
#include "scenes/gameplay/GameplayRig.h"

#include "core/GameStart.h"
#include "core/LevelSpawnPoint.h"
#include "core/Spawner.h"
#include "farming/Tractor.h"
#include "levels/Fade.h"
#include "levels/LevelOneSkip.h"
#include "levels/SimpleHUD.h"
#include "levels/SpiralAnimation.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/Render.h"
#include "platform/ui/Widgets.h"

namespace fw {

namespace {
// About two minutes of pulses, a pulse every 2 s.
constexpr int kRingPulses = 60;
} // namespace

GameplayRig::GameplayRig(platform::Scene& scene) : scene(scene) {}

platform::SceneObject& GameplayRig::object(const std::string& name, platform::SceneObject* parent,
                                           bool active, platform::Vec3 at) {
    platform::SceneObject& o = scene.createObject(name, parent);
    // A world position, set after parenting: the default means the world origin even under a
    // displaced parent. For an offset from the parent, callers follow with setLocalPosition, as
    // addWheels does.
    o.setPosition(at);
    o.setActive(active);
    return o;
}

platform::SceneObject& GameplayRig::visible(const std::string& name, const std::string& mesh,
                                            platform::Vec3 at, platform::Vec3 scale,
                                            platform::SceneObject* parent, bool active) {
    platform::SceneObject& o = object(name, parent, active, at);
    // Children inherit this scale, so addTrackers divides its offsets by the tool's size: 0.4 m on
    // a tool 0.8 m high becomes 0.5.
    o.setLocalScale(scale);
    o.addComponent<platform::Renderer>().mesh = mesh;
    return o;
}

platform::SceneObject& GameplayRig::solid(const std::string& name, const std::string& mesh, platform::Vec3 at,
                                          platform::Vec3 size, platform::SceneObject* parent, bool active) {
    platform::SceneObject& o = visible(name, mesh, at, size, parent, active);
    // The scale set by visible() stretches this unit box: for a fence 1.5 m high the centre lands
    // at 0.75 and the box spans 0 to 1.5.
    o.addComponent<platform::BoxCollider>(platform::Vec3{0, 0.5f, 0}, platform::Vec3::one(), false);
    return o;
}

platform::SceneObject& GameplayRig::marker(const std::string& name, platform::Vec3 at,
                                           platform::SceneObject* parent, bool active) {
    // A 4 m square column: easy to drive into from any side.
    platform::SceneObject& o = object(name, parent, active, at);
    // The marker itself is not scaled, unlike a solid(), so the box takes its full size here:
    // centred at 1 and 2 high, it spans 0 to 2.
    o.addComponent<platform::BoxCollider>(platform::Vec3{0, 1, 0}, platform::Vec3{4, 2, 4}, true);
    o.addComponent<platform::Renderer>().mesh = "marker";
    // A ring on the ground pulses out from it while it waits, to catch the eye.
    auto& pulse = visible("Ring", "ring", at, {1, 0.05f, 1}, &o).addComponent<SpiralAnimation>();
    pulse.totalPulses = kRingPulses;
    pulse.timeBetween = 2;
    pulse.expandSpeed = 4;
    pulse.maxScale = 7;
    return o;
}

platform::SceneObject& GameplayRig::zone(const std::string& name, const std::string& tag, platform::Vec3 at,
                                         platform::Vec3 size, platform::SceneObject* parent, bool active) {
    platform::SceneObject& o = object(name, parent, active, at);
    o.setTag(tag);
    // Half the height puts the box's bottom at the object's origin: a size.y of 4 gives a centre
    // at 2 and a span of 0 to 4.
    o.addComponent<platform::BoxCollider>(platform::Vec3{0, size.y / 2, 0}, size, true);
    return o;
}

platform::SceneObject& GameplayRig::pose(const std::string& name, platform::Vec3 at, float heading,
                                         platform::SceneObject* parent) {
    platform::SceneObject& o = object(name, parent, true, at);
    o.setEulerAngles({0, heading, 0});
    return o;
}

platform::SceneObject& GameplayRig::panel(const std::string& name, platform::SceneObject* parent,
                                          bool active) {
    platform::SceneObject& o = object(name, parent, active);
    o.addComponent<platform::Image>();
    return o;
}

platform::Text& GameplayRig::text(const std::string& name, const std::string& line,
                                  platform::SceneObject* parent, bool active) {
    return object(name, parent, active).addComponent<platform::Text>(line);
}

platform::Button& GameplayRig::button(const std::string& label, platform::SceneObject* parent,
                                      platform::Behaviour& target, const std::string& operation) {
    platform::SceneObject& o = object(label + "Button", parent);
    o.addComponent<platform::Image>();
    platform::Button& b = o.addComponent<platform::Button>();
    // The operation is passed as a string, so the compiler does not catch a renamed or misspelt
    // one.
    b.onClick.bind(target, operation);
    text("Label", label, &o);
    return b;
}

platform::Slider& GameplayRig::progressSlider(const std::string& name, const std::string& caption,
                                              float max) {
    platform::SceneObject& o = object(name, canvas, false);
    platform::Slider& s = o.addComponent<platform::Slider>();
    s.setRange(0, max);
    text("Caption", caption, &o);
    return s;
}

platform::SceneObject& GameplayRig::cutCamera(const std::string& name, const Shot& shot,
                                              platform::SceneObject* parent, bool active) {
    platform::SceneObject& o = object(name, parent, active, shot.camera);
    // Aims from where the object stands, so its position has to be set first.
    o.lookAt(shot.lookAt);
    o.addComponent<platform::Camera>();
    text("Caption", shot.caption, &o);
    return o;
}

// Delays are appended, not reset, so delays[i] belongs to the i-th returned camera only if the
// caller's vector starts empty.
std::vector<platform::SceneObject*> GameplayRig::shots(std::span<const Shot> list,
                                                       platform::SceneObject& startScene,
                                                       std::vector<float>& delays) {
    std::vector<platform::SceneObject*> out;
    for (size_t i = 0; i < list.size(); ++i) {
        out.push_back(&cutCamera("Shot" + std::to_string(i + 1), list[i], &startScene));
        delays.push_back(list[i].seconds);
    }
    return out;
}

platform::SceneObject& GameplayRig::introduction(int level, const std::string& line) {
    // Placed under uiRoot because canvas stays hidden until the hand-over, and the introduction
    // plays before that.
    platform::SceneObject& o = panel("Introduction" + std::to_string(level + 1), uiRoot);
    o.addComponent<platform::Text>(line);
    o.addComponent<SimpleHUD>();
    o.addComponent<Fade>();
    return o;
}

// The level must be 0 to 9 with its root already created, since the index and the pointer are used
// unchecked.
platform::Text& GameplayRig::objective(int level, const std::string& line) {
    // "Level 4: water the field." reads "Task: water the field."
    std::string prefix = "Level " + std::to_string(level + 1) + ": ";
    // A line without this exact prefix is kept whole: level 3 with "Level 5: sow." gives "Task:
    // Level 5: sow."
    std::string what = line.starts_with(prefix) ? line.substr(prefix.size()) : line;
    platform::Text& task = text("Objective" + std::to_string(level + 1), "Task: " + what, canvas, false);
    // Shown with the level's root, which the level setup shows alone.
    levelRoots[static_cast<size_t>(level)]->addComponent<GameStart>()._environment = &task.object();
    return task;
}

void GameplayRig::setSkip(int level, std::vector<platform::SceneObject*> toDisable,
                          std::vector<platform::SceneObject*> toEnable) {
    // A level out of range, an empty slot or a missing component makes the call do nothing.
    // Otherwise the lists replace those of an earlier call.
    platform::SceneObject* skip = level >= 0 && level < kLevels ? skips[static_cast<size_t>(level)] : nullptr;
    if (auto* skipper = skip ? skip->getComponent<LevelOneSkip>() : nullptr) {
        skipper->objectsToDisable = std::move(toDisable);
        skipper->objectsToEnable = std::move(toEnable);
    }
}

std::vector<Tractor*> GameplayRig::taskControllers() const {
    std::vector<Tractor*> out;
    // Inactive vehicles are included on purpose of wiring them all, since the level setup picks
    // one later; the harvester comes last.
    for (platform::SceneObject* v : tractors) {
        if (Tractor* t = v ? v->getComponent<Tractor>() : nullptr) {
            out.push_back(t);
        }
    }
    if (Tractor* t = harvesterVehicle ? harvesterVehicle->getComponent<Tractor>() : nullptr) {
        out.push_back(t);
    }
    return out;
}

// Does nothing until buildManagers has created the spawner. Only the address of the pose is
// stored, so that object must outlive the entry.
void GameplayRig::addSpawnPoint(int level, platform::SceneObject& at) {
    if (spawner) {
        spawner->spawnPoints.push_back(LevelSpawnPoint{level, &at});
    }
}

} // namespace fw
