#pragma once

#include "platform/engine/SceneObject.h"
#include "scenes/gameplay/GameplayRig.h"

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

namespace fw {

class SliderCompletionCheck;
class Tractor;

// The pieces the levels are laid out with. Each level file keeps its designer
// values in tables and builds its objects from these. `level` is the number
// the player sees, 1 to 10.

// A level's introduction scene under its root: the shots, each a camera with
// its caption, inactive until the level script shows them. The level script
// and the start-scene end behaviour go on `root`, so deactivating the start
// scene (the hand-over or a granted skip) stops both.
struct StartScene {
    platform::SceneObject* root = nullptr;
    std::vector<platform::SceneObject*> shots;
    std::vector<float> delays;
};
StartScene buildStartScene(GameplayRig& rig, int level, std::span<const Shot> shots);

// The level script playing the introduction on its start scene, with the
// start scene's shots and the fade.
template <typename Script>
Script& introScript(GameplayRig& rig, const StartScene& start) {
    auto& script = start.root->addComponent<Script>();
    script.CutSequence = start.shots;
    script.delays = start.delays;
    script.fade = rig.fade;
    return script;
}

// The same for a start scene laid out by hand: the shots are made here, under
// it, after what the level already put there.
template <typename Script>
Script& introScript(GameplayRig& rig, platform::SceneObject& startScene, std::span<const Shot> shots) {
    auto& script = startScene.addComponent<Script>();
    script.CutSequence = rig.shots(shots, startScene, script.delays);
    script.fade = rig.fade;
    return script;
}

// The hand-over of a level on its start scene: it shows the introduction
// panel with `line` (which stays on the HUD as the level's task), then gives the player the HUD, the vehicles
// and the gameplay camera. The level wires its own markers and zones on it.
template <typename HandOver>
HandOver& handOver(GameplayRig& rig, int level, platform::SceneObject& startScene, const std::string& line) {
    auto& end = startScene.addComponent<HandOver>();
    end.Introduction = &rig.introduction(level - 1, line);
    rig.objective(level - 1, line);
    end.Canvas = rig.canvas;
    end.Tractor = rig.playerVehicles;
    end.Camera = rig.gameplayCamera;
    end.startScene = &startScene;
    return end;
}

// A prop the introduction or the scenery shows.
platform::SceneObject& prop(GameplayRig& rig, const std::string& name, const std::string& mesh,
                            platform::Vec3 at, float heading, platform::Vec3 size,
                            platform::SceneObject* parent, bool active = true);

// An effect (particles playing while shown), inactive.
platform::SceneObject& effect(GameplayRig& rig, const std::string& name, platform::Vec3 at,
                              platform::SceneObject* parent);

// A field being worked: its area is the solid collider of an object drawn as
// "field", its top at ground level, so the player (and the autopilot) can
// read which rectangle to sweep.
platform::SceneObject& workedField(GameplayRig& rig, const std::string& name, const FarmArea& area,
                                   platform::SceneObject* parent, bool active);

// Seed spots in rows over a field: each a trigger tagged "SunFlowerSeed"
// whose first child is its plant, counted once (CountedSeedSpot).
struct SpotLayout {
    float spacing;     // between spots, along X and Z
    float margin;      // kept free along the field's edges
    const char* plant; // the plant's mesh
    platform::Vec3 plantScale;
    bool plantsShown; // whether the plants stand before the task
};
platform::SceneObject& seedSpots(GameplayRig& rig, const std::string& name, const FarmArea& area,
                                 const SpotLayout& layout, platform::SceneObject* parent, bool active);

// A level's end scene, inactive: its camera and caption (the shot's `seconds`
// are unused). While it plays it keeps the driving controls hidden and takes
// the view from the gameplay camera.
platform::SceneObject& endScene(GameplayRig& rig, int level, const Shot& view);

// The skip control of `level`: a granted skip hides the start scene and its
// own control and shows what the hand-over shows (the introduction panel, the
// HUD, the vehicles and the gameplay camera), then `alsoShown`, in order.
template <typename HandOver>
void skipToHandOver(GameplayRig& rig, int level, const HandOver& end,
                    std::initializer_list<platform::SceneObject*> alsoShown) {
    std::vector<platform::SceneObject*> shown{end.Introduction, end.Canvas, end.Tractor, end.Camera};
    shown.insert(shown.end(), alsoShown);
    rig.setSkip(level - 1, {end.startScene, rig.skips[level - 1]}, std::move(shown));
}

// The check that ends a field level once `slider` is full: it plays the end
// scene (a shot of `view`) and shows the level-complete panel, hiding the
// driving controls, the slider and the pause button.
void wireFieldCheck(GameplayRig& rig, int level, SliderCompletionCheck& check, platform::Slider& slider,
                    const Shot& view);
template <typename Check>
Check& fieldCheck(GameplayRig& rig, int level, const std::string& name, platform::Slider& slider,
                  const Shot& view) {
    auto& check = rig.object(name, rig.levelRoots[level - 1]).addComponent<Check>();
    wireFieldCheck(rig, level, check, slider, view);
    return check;
}

// The start of the sowing or spraying task, one per garage tractor since each
// start sequence releases one vehicle: a start sequence on the UI with its bar
// as a child, so the bar goes when the sequence ends. The bar's button starts
// the sequence, then runs `tractorOperation` on that tractor. Each tractor's
// `startField` points at its own start sequence.
void fieldTaskStarts(GameplayRig& rig, const std::string& name, const std::string& caption,
                     platform::SceneObject* Tractor::*startField, const std::string& tractorOperation);

// The task controllers of the three garage tractors (not the harvester's).
std::vector<Tractor*> garageTractors(const GameplayRig& rig);

// The pose at the south-west corner of the sowing field where the sowing and
// the spraying begin; both levels share it, as the tractors have one
// `targetObject` for both.
platform::SceneObject& sowingFieldStart(GameplayRig& rig);

// Readies the garage tractors for their task on the sowing field: each starts
// from sowingFieldStart and is fitted out by `equip`, and the level setup
// hitches their tools (each tractor's `tool`) for the level.
void equipForSowingField(GameplayRig& rig, platform::SceneObject* Tractor::*tool,
                         std::vector<platform::SceneObject*> LevelHandler::*hitchedTools,
                         const std::function<void(Tractor&)>& equip);

// The ground of a coverage task (levels 2 and 4): soil whose tracks are
// counted on a grid of `cellsX` x `cellsZ`, its slider full once `share` of
// the cells are worked.
struct SoilLayout {
    platform::Vec3 center;
    platform::Vec3 size;
    int cellsX;
    int cellsZ;
    float share;
};
// Soil laid out for a tool that marks it with `trackers` across `toolWidth`
// metres, one mark each per tracker every 0.2 s at up to `topSpeed`. A cell
// is at least as long as a tracker moves between two marks and at least as
// wide as the ground between two trackers, whichever way the tool crosses it:
// every cell under a pass is marked, and a cell covered means the tool has
// worked about that much ground, so the slider fills only once `share` of
// the field shows worked, however it is driven.
SoilLayout soilFor(platform::Vec3 center, platform::Vec3 size, float toolWidth, int trackers, float topSpeed,
                   float share);
// The soil, tagged "Mud" and drawn as `mesh`: the tractors' tracks on it fill
// the coverage slider.
platform::SceneObject& trackedSoil(GameplayRig& rig, const std::string& name, const std::string& mesh,
                                   const SoilLayout& soil, platform::SceneObject* parent, bool active);
// The check that ends a coverage level once the coverage slider is full: it
// plays the end scene (a shot of `view`) and shows `doneName`, a flat patch
// of `doneMesh` over the soil, the ground as the task leaves it.
void coverageCheck(GameplayRig& rig, int level, const Shot& view, const SoilLayout& soil,
                   const std::string& doneName, const std::string& doneMesh);

} // namespace fw
