#pragma once

#include "scenes/gameplay/GameplayRig.h"

#include <span>
#include <string>
#include <vector>

namespace fw {

class SceneObject;
class Tractor;

// The pieces the field levels (5 to 10) are laid out with. Each level file
// keeps its designer values in tables and builds its objects from these.
// `level` is the number the player sees, 1 to 10.

// A level's introduction scene under its root: the shots, each a camera with
// its caption, inactive until the level script shows them. The level script
// and the start-scene end behaviour go on `root`, so deactivating the start
// scene (the hand-over or a granted skip) stops both.
struct StartScene {
    SceneObject* root = nullptr;
    std::vector<SceneObject*> shots;
    std::vector<float> delays;
};
StartScene buildStartScene(GameplayRig& rig, int level, std::span<const Shot> shots);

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
SceneObject& seedSpots(GameplayRig& rig, const std::string& name, const FarmArea& area,
                       const SpotLayout& layout, SceneObject* parent, bool active);

// A level's end scene, inactive: its camera and caption (the shot's `seconds`
// are unused). While it plays it keeps the driving controls hidden and takes
// the view from the gameplay camera.
SceneObject& endScene(GameplayRig& rig, int level, const Shot& view);

// The start of the sowing or spraying task, one per garage tractor since each
// start sequence releases one vehicle: a start sequence on the UI with its bar
// as a child, so the bar goes when the sequence ends. The bar's button starts
// the sequence, then runs `tractorOperation` on that tractor. Each tractor's
// `startField` points at its own start sequence.
void fieldTaskStarts(GameplayRig& rig, const std::string& name, const std::string& caption,
                     SceneObject* Tractor::*startField, const std::string& tractorOperation);

// The task controllers of the three garage tractors (not the harvester's).
std::vector<Tractor*> garageTractors(const GameplayRig& rig);

// The pose at the south-west corner of the sowing field where the sowing and
// the spraying begin; both levels share it, as the tractors have one
// `targetObject` for both.
SceneObject& sowingFieldStart(GameplayRig& rig);

} // namespace fw
