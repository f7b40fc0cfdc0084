/*
 * Builds the shared parts of a level as scene objects: the start scene, field with its seed spots,
 * task start bars, end scene and completion check. Each function creates objects through the rig,
 * under a level root or a given parent, and sets pointers between them, so the rig's roots and UI
 * must exist first. Field levels count spots and finish through a slider check, while coverage
 * levels count marked grid cells and finish through a progress check. Both checks get their end
 * scene from the same builder. Levels are numbered from 1 here, hence the `level - 1` lookups.
 */
#include "scenes/gameplay/LevelPieces.h"

#include "core/LevelHandler.h"
#include "farming/MudArea.h"
#include "farming/MudAreaTracker.h"
#include "farming/ProgressChecker.h"
#include "farming/SliderCompletionCheck.h"
#include "farming/StartGamePlaySeeding.h"
#include "farming/Tractor.h"
#include "levels/LevelComplete.h"
#include "levels/levelendscene.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/Render.h"
#include "platform/ui/Widgets.h"
#include "scenes/gameplay/CountedSeedSpot.h"

#include <cmath>

namespace fw {

namespace {
// Low: the tools and the harvester's cutter reach down to it, the vehicles'
// bodies pass above.
const platform::Vec3 kSpotSize{0.5f, 0.4f, 0.5f};
// Room for the tractor and its tool between the pose and the field's edge.
constexpr float kFieldStartInset = 3;
// The worked soil's texture: finer than a terminal cell, coarse enough to upload often.
constexpr int kWorkedTexels = 128;

// Counts the spots that fit along one side, with both ends inside the margin. A 40 m side with a
// margin of 1 and a spacing of 1.45 leaves 38 m, which holds 26 whole gaps and so 27 spots.
int spotsAlong(float size, const SpotLayout& layout) {
    float usable = size - 2 * layout.margin;
    // A side shorter than its two margins gets no spots; one exactly as long as them still gets
    // one. The spacing must be above zero.
    return usable < 0 ? 0 : static_cast<int>(std::floor(usable / layout.spacing)) + 1;
}
} // namespace

StartScene buildStartScene(GameplayRig& rig, int level, std::span<const Shot> shots) {
    StartScene start;
    start.root = &rig.object("StartScene", rig.levelRoots[level - 1]);
    // The root has to exist by now, as the shots are made under it; the same call fills `delays`
    // to go with them.
    start.shots = rig.shots(shots, *start.root, start.delays);
    return start;
}

platform::SceneObject& prop(GameplayRig& rig, const std::string& name, const std::string& mesh,
                            platform::Vec3 at, float heading, platform::Vec3 size,
                            platform::SceneObject* parent, bool active) {
    platform::SceneObject& o = rig.visible(name, mesh, at, size, parent, active);
    o.setEulerAngles({0, heading, 0});
    return o;
}

platform::SceneObject& effect(GameplayRig& rig, const std::string& name, platform::Vec3 at,
                              platform::SceneObject* parent) {
    platform::SceneObject& o = rig.object(name, parent, false, at);
    // Ties the particles to the object being shown, so nothing here has to start them.
    o.addComponent<platform::ParticleSystem>().playOnAwake = true;
    return o;
}

platform::SceneObject& workedField(GameplayRig& rig, const std::string& name, const FarmArea& area,
                                   platform::SceneObject* parent, bool active) {
    platform::SceneObject& field = rig.object(name, parent, active, area.center);
    field.addComponent<platform::Renderer>().mesh = "field";
    // The box is 1 m high and centred half a metre down, so its top (-0.5 + 0.5) lies level with
    // the object itself.
    field.addComponent<platform::BoxCollider>(platform::Vec3{0, -0.5f, 0},
                                              platform::Vec3{area.sizeX, 1, area.sizeZ}, false);
    return field;
}

platform::SceneObject& seedSpots(GameplayRig& rig, const std::string& name, const FarmArea& area,
                                 const SpotLayout& layout, platform::SceneObject* parent, bool active) {
    platform::SceneObject& group = rig.object(name, parent, active, area.center);
    int columns = spotsAlong(area.sizeX, layout);
    int rows = spotsAlong(area.sizeZ, layout);
    // The first spot stands one margin in from the low X and Z edges. Whatever the spacing doesn't
    // use up is left at the far edges: 0.3 m on a 40 m side at 1.45 m.
    platform::Vec3 corner =
        area.center + platform::Vec3{layout.margin - area.sizeX / 2, 0, layout.margin - area.sizeZ / 2};
    // Made once for the field's thousands of spots.
    const std::string spotName = "Spot", spotTag = "SunFlowerSeed", plantName = "Plant", plantMesh = layout.plant;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            platform::Vec3 at = corner + platform::Vec3{column * layout.spacing, 0, row * layout.spacing};
            platform::SceneObject& spot = rig.zone(spotName, spotTag, at, kSpotSize, &group);
            spot.addComponent<CountedSeedSpot>();
            // The plant must stay the spot's first child, so add any further children after it. It
            // is made even when hidden, which lets the task reveal it later.
            rig.visible(plantName, plantMesh, at, layout.plantScale, &spot, layout.plantsShown);
        }
    }
    return group;
}

platform::SceneObject& endScene(GameplayRig& rig, int level, const Shot& view) {
    platform::SceneObject& end = rig.cutCamera("EndScene", view, rig.levelRoots[level - 1]);
    end.addComponent<levelendscene>().contrller = rig.mobileControl;
    end.addComponent<LevelComplete>().Levels = rig.gameplayCamera;
    return end;
}

// Holds the wiring that doesn't depend on the check's type, so the `fieldCheck` template only adds
// the component and calls this. The end scene is made here, so a level can add to
// `levelCompleteScene` only afterwards.
void wireFieldCheck(GameplayRig& rig, int level, SliderCompletionCheck& check, platform::Slider& slider,
                    const Shot& view) {
    check.progressSlider = &slider;
    check.levelCompletePanel = rig.levelCompletePanel;
    check.levelCompleteScene = &endScene(rig, level, view);
    check.Control = rig.mobileControl;
    check.Main = &slider.object();
    check.BG = rig.pauseButton;
    check.Tractor = rig.playerVehicles;
}

void fieldTaskStarts(GameplayRig& rig, const std::string& name, const std::string& caption,
                     platform::SceneObject* Tractor::*startField, const std::string& tractorOperation) {
    // Goes by index because the slot number ends up in the starter's name: if slot 2 is empty, the
    // others are still 1 and 3.
    for (size_t i = 0; i < rig.tractors.size(); ++i) {
        platform::SceneObject* vehicle = rig.tractors[i];
        Tractor* tractor = vehicle ? vehicle->getComponent<Tractor>() : nullptr;
        if (!tractor) {
            continue;
        }
        platform::SceneObject& starter = rig.object(name + std::to_string(i + 1), rig.uiRoot, false);
        auto& sequence = starter.addComponent<StartGamePlaySeeding>();
        sequence.Canvas = rig.canvas;
        sequence.Tractor = vehicle;
        sequence.Bar = &rig.panel("Bar", &starter);
        rig.text("Caption", caption, sequence.Bar);
        // The button is made with StartGame as its first action and the tractor's operation is
        // bound second; this order makes the sequence start before the tool does.
        rig.button("Start", sequence.Bar, sequence, "StartGame").onClick.bind(*tractor, tractorOperation);
        tractor->*startField = &starter;
    }
}

// Skips empty slots and vehicles without a Tractor, so the result can be shorter than
// `rig.tractors` and its indexes need not match the slots.
std::vector<Tractor*> garageTractors(const GameplayRig& rig) {
    std::vector<Tractor*> out;
    for (platform::SceneObject* vehicle : rig.tractors) {
        if (Tractor* t = vehicle ? vehicle->getComponent<Tractor>() : nullptr) {
            out.push_back(t);
        }
    }
    return out;
}

platform::SceneObject& sowingFieldStart(GameplayRig& rig) {
    // Whichever level is built first makes the pose and later calls find it. The path must keep
    // matching the name and parent used below, or each call would add another pose.
    if (platform::SceneObject* existing = rig.scene.find("Farm/SowingFieldStart")) {
        return *existing;
    }
    const FarmArea& field = rig.sowingField;
    // On a 40 x 50 m field this is 17 m west and 22 m south of the centre.
    platform::Vec3 corner = field.center + platform::Vec3{kFieldStartInset - field.sizeX / 2, 0,
                                                          kFieldStartInset - field.sizeZ / 2};
    return rig.pose("SowingFieldStart", corner, 0, rig.farm);
}

void equipForSowingField(GameplayRig& rig, platform::SceneObject* Tractor::*tool,
                         std::vector<platform::SceneObject*> LevelHandler::*hitchedTools,
                         const std::function<void(Tractor&)>& equip) {
    platform::SceneObject& pose = sowingFieldStart(rig);
    std::vector<platform::SceneObject*> tools;
    for (Tractor* t : garageTractors(rig)) {
        t->targetObject = &pose;
        equip(*t);
        // Read after `equip` has run, so a tool that the callback sets is the one that gets
        // hitched.
        tools.push_back(t->*tool);
    }
    if (rig.levelHandler) {
        // Replaces the whole list, so a second call for the same member drops the earlier tools.
        rig.levelHandler->*hitchedTools = tools;
    }
}

SoilLayout soilFor(platform::Vec3 center, platform::Vec3 size, float toolWidth, int trackers, float topSpeed,
                   float share) {
    // A mark every 0.2 s, up to a frame late at 60 frames a second.
    constexpr float kMarkSeconds = 0.2f + 1.0f / 60;
    const float step = topSpeed * kMarkSeconds;
    const float between = toolWidth / static_cast<float>(std::max(trackers, 1));
    const float least = std::max(step, between);
    // Rounding down makes cells larger than the least size, never smaller, which keeps a pass from
    // skipping one. Only a side shorter than that size gets a smaller cell, as it still needs one.
    auto cellsAlong = [least](float length) { return std::max(1, static_cast<int>(std::floor(length / least))); };
    return {center, size, cellsAlong(size.x), cellsAlong(size.z), share};
}

platform::SceneObject& trackedSoil(GameplayRig& rig, const std::string& name, const std::string& mesh,
                                   const SoilLayout& soil, platform::SceneObject* parent, bool active) {
    platform::SceneObject& ground = rig.object(name, parent, active, soil.center);
    ground.setTag("Mud");
    ground.addComponent<platform::Renderer>().mesh = mesh;
    // Centred so that the top is 0.05 above the object's own height, whatever the soil's depth: 1
    // m deep soil is centred at -0.45.
    ground.addComponent<platform::BoxCollider>(platform::Vec3{0, -soil.size.y / 2 + 0.05f, 0}, soil.size,
                                               false);
    auto& area = ground.addComponent<MudArea>();
    area.gridSizeX = soil.cellsX;
    area.gridSizeZ = soil.cellsZ;
    area.progressSlider = rig.coverageSlider;
    // Scales progress so the slider is full at `share`: 0.8 gives a factor of 1.25, and 80% of the
    // cells then count as 1. The share must be above zero.
    area.fillFactor = 1.0f / soil.share;
    area.Tractors.assign(rig.tractors.begin(), rig.tractors.end());
    // The worked ground's texture over the soil's square, turning from black to
    // white where it is worked; the HUD shows it as a map of the field.
    platform::SceneObject& worked = rig.object("WorkedTexture", &ground, true, soil.center);
    // Must match the soil's X and Z size, or the marks on the map would drift from the ground
    // worked.
    worked.setLocalScale({soil.size.x, 1, soil.size.z});
    auto& texture = worked.addComponent<MudAreaTracker>();
    texture.resolution = kWorkedTexels;
    texture.debugTexturePreview = rig.fieldMap;
    area.workedTexture = &texture;
    return ground;
}

void coverageCheck(GameplayRig& rig, int level, const Shot& view, const SoilLayout& soil,
                   const std::string& doneName, const std::string& doneMesh) {
    platform::SceneObject& end = endScene(rig, level, view);
    platform::SceneObject* root = rig.levelRoots[level - 1];
    auto& check = rig.object("FieldCheck", root).addComponent<ProgressChecker>();
    check.progressSlider = rig.coverageSlider;
    check.controller = rig.mobileControl;
    check.bg = &rig.coverageSlider->object();
    check.filler = rig.steeringToggle;
    check.levelCompleteUI = rig.levelCompletePanel;
    check.levelCompleteScene = &end;
    // Placed under the level root rather than the soil, so it can be shown even when the soil is
    // hidden.
    check.mudOn =
        &rig.visible(doneName, doneMesh, soil.center, {soil.size.x, 0.02f, soil.size.z}, root, false);
    check.Tractor = rig.playerVehicles;
}

} // namespace fw
