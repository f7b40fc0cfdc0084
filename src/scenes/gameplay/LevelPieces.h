#pragma once

#include "platform/engine/Math.h"

#include <span>
#include <string>
#include <vector>

namespace fw {

struct FarmArea;
struct GameplayRig;
class SceneObject;
class Tractor;

// The pieces the field levels (5 to 10) are laid out with. Each level file
// keeps its designer values in tables and builds its objects from these.

// One shot of a level's introduction: where its camera stands, what it looks
// at, the caption typed out under it and how long it stays on screen.
struct Shot {
    const char* name;
    Vec3 camera;
    Vec3 lookAt;
    const char* caption;
    float seconds;
};

// A level's introduction scene: an active root under the level root holding
// the shots, each inactive with its camera and caption. The level script and
// the start-scene end behaviour go on `root`, so deactivating the start scene
// (the hand-over or a granted skip) stops both.
struct StartScene {
    SceneObject* root = nullptr;
    std::vector<SceneObject*> shots;
    std::vector<float> delays;
};
StartScene buildStartScene(GameplayRig& rig, int level, std::span<const Shot> shots);

// The level's introduction panel: its task in one line, typed out when the
// hand-over shows it; it hides itself a few seconds later.
SceneObject& introductionPanel(GameplayRig& rig, int level, const std::string& task);

// Makes a granted skip equal to the hand-over: it hides the start scene and the
// skip control and shows `handOver` in the hand-over's order.
void wireSkip(GameplayRig& rig, int level, SceneObject& startScene, std::vector<SceneObject*> handOver);

// An inactive camera at `at` looking at `target`: a hitching or end-scene view.
SceneObject& cameraAt(GameplayRig& rig, const std::string& name, Vec3 at, Vec3 target, SceneObject* parent);

// A prop the introduction or the scenery shows.
SceneObject& prop(GameplayRig& rig, const std::string& name, const std::string& mesh, Vec3 at, float heading,
                  Vec3 size, SceneObject* parent, bool active = true);

// An effect (particles playing while shown), inactive.
SceneObject& effect(GameplayRig& rig, const std::string& name, Vec3 at, SceneObject* parent);

// A field being worked: its area is the solid collider of an object drawn as
// "field", its top at ground level, so the player (and the autopilot) can
// read which rectangle to sweep.
SceneObject& workedField(GameplayRig& rig, const std::string& name, const FarmArea& area, SceneObject* parent,
                         bool active);

// Seed spots in rows over a field: each a trigger tagged "SunFlowerSeed"
// whose first child is its plant.
struct SpotLayout {
    float spacing;     // between spots, along X and Z
    float margin;      // kept free along the field's edges
    const char* plant; // the plant's mesh
    Vec3 plantScale;
    bool plantsShown; // whether the plants stand before the task
};
SceneObject& seedSpots(GameplayRig& rig, const std::string& name, const FarmArea& area, const SpotLayout& layout,
                       SceneObject* parent, bool active);

// A level's end scene, inactive: its camera and caption. While it plays it
// keeps the driving controls hidden and takes the view from the gameplay camera.
SceneObject& endScene(GameplayRig& rig, int level, Vec3 camera, Vec3 lookAt, const std::string& caption);

// The start of the sowing or spraying task, one per garage tractor since each
// start sequence releases one vehicle: a start sequence on the UI with its bar
// as a child, so the bar goes when the sequence ends. The bar's button starts
// the sequence, then runs `tractorOperation` on that tractor. Each tractor's
// `startField` points at its own start sequence.
void fieldTaskStarts(GameplayRig& rig, const std::string& name, const std::string& caption,
                     SceneObject* Tractor::*startField, const std::string& tractorOperation);

// The pose at the south-west corner of the sowing field where the sowing and
// the spraying begin; both levels share it, as the tractors have one
// `targetObject` for both.
SceneObject& sowingFieldStart(GameplayRig& rig);

} // namespace fw
