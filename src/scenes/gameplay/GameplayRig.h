#pragma once

#include "platform/engine/Math.h"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace fw {

class Scene;
class SceneObject;
class Slider;
class Text;
class Button;
class Behaviour;
class Tractor;
class harvester;
class MudArea;
class GameManager;
class LevelHandler;
class WeatherManager;
class Spawner;
class VehicleCamera;

// A rectangle of the farm on the ground plane: its centre and its size along X and Z.
struct FarmArea {
    Vec3 center;
    float sizeX = 0;
    float sizeZ = 0;
};

// One shot of a cut scene: a camera placed at `camera` looking at `lookAt`,
// with a caption the player reads, on screen for `seconds`.
struct Shot {
    const char* caption;
    Vec3 camera;
    Vec3 lookAt;
    float seconds;
};

// The objects of the gameplay scene that every level shares, built by
// buildGameplayScene before the level builders run, and the small builders the
// level files lay their own objects out with. A level keeps its own objects
// under its root (levelRoots[index]) so they exist only while it is played.
struct GameplayRig {
    static constexpr int kLevels = 10;

    explicit GameplayRig(Scene& scene);

    Scene& scene;

    // ---- Building blocks -------------------------------------------------------
    // A plain object at a world position.
    SceneObject& object(const std::string& name, SceneObject* parent = nullptr, bool active = true,
                        Vec3 at = {});
    // Something the player sees: a renderer with `mesh`, its size the local scale.
    SceneObject& visible(const std::string& name, const std::string& mesh, Vec3 at, Vec3 scale,
                         SceneObject* parent = nullptr, bool active = true);
    // A guidance marker: a visible trigger the player drives to (inactive until shown).
    SceneObject& marker(const std::string& name, Vec3 at, SceneObject* parent, bool active = false);
    // A task zone: an invisible trigger carrying a tag of the tractor's trigger table.
    SceneObject& zone(const std::string& name, const std::string& tag, Vec3 at, Vec3 size,
                      SceneObject* parent, bool active = true);
    // A pose: where a vehicle is placed, facing `heading` degrees about Y.
    SceneObject& pose(const std::string& name, Vec3 at, float heading, SceneObject* parent);
    // A UI panel (a named object under a canvas), inactive unless asked.
    SceneObject& panel(const std::string& name, SceneObject* parent, bool active = false);
    // A text the player reads.
    Text& text(const std::string& name, const std::string& line, SceneObject* parent, bool active = true);
    // A button with its label, its click bound to `operation` of `target`.
    Button& button(const std::string& label, SceneObject* parent, Behaviour& target,
                   const std::string& operation);
    // A progress slider with its caption, on the HUD canvas, inactive.
    Slider& progressSlider(const std::string& name, const std::string& caption, float max);

    // A cut-scene camera with its caption; inactive unless asked.
    SceneObject& cutCamera(const std::string& name, const Shot& shot, SceneObject* parent,
                           bool active = false);
    // The shots of a level's introduction under its start scene, in playing order,
    // with their times appended to `delays`.
    std::vector<SceneObject*> shots(std::span<const Shot> list, SceneObject& startScene,
                                    std::vector<float>& delays);
    // A level's introduction panel: its line typed out on screen, gone 4 s after it shows.
    SceneObject& introduction(int level, const std::string& line);
    // The skip control of `level` (counted from 0): what a granted skip hides and shows.
    void setSkip(int level, std::vector<SceneObject*> toDisable, std::vector<SceneObject*> toEnable);

    // Every drivable vehicle's task controller (the three tractors and the harvester),
    // for the level builders to wire the fields of their rows on all of them.
    std::vector<Tractor*> taskControllers() const;
    // Places `pose` as the start of level `level` for all player vehicles.
    void addSpawnPoint(int level, SceneObject& pose);

    // ---- The farm ----------------------------------------------------------------
    SceneObject* farm = nullptr;   // root of the scenery
    SceneObject* ground = nullptr; // solid ground everywhere
    FarmArea yard;
    FarmArea mudField;                // worked with the cultivator (level 2)
    FarmArea wateringField;           // watered (level 4)
    FarmArea sowingField;             // sown and sprayed (levels 6 and 8)
    FarmArea wheatField;              // harvested (level 9)
    FarmArea unloadingPoint;          // where the trolleys take the wheat (level 10)
    SceneObject* yardStart = nullptr; // the vehicles' designed place, facing +Z
    SceneObject* train = nullptr;

    // Holders of the guidance markers the tractor hides on arrival. A level puts
    // its own marker under the holder named by the tractor's field and shows it;
    // the tractor hides the holder, and with it the marker.
    SceneObject* waypoint1 = nullptr;
    SceneObject* waypoint2 = nullptr;
    SceneObject* waterwaypoint2 = nullptr;
    SceneObject* waterwaypoint6 = nullptr;
    SceneObject* waterwaypoint7 = nullptr;

    // ---- HUD and panels ----------------------------------------------------------
    SceneObject* uiRoot = nullptr;        // always shown: panels live here
    SceneObject* canvas = nullptr;        // the gameplay HUD, shown at the hand-over
    SceneObject* mobileControl = nullptr; // the driving controls on the HUD
    SceneObject* steeringToggle = nullptr;
    SceneObject* horn = nullptr;
    SceneObject* pauseButton = nullptr;
    Text* levelText = nullptr;
    Slider* coverageSlider = nullptr; // mud field and watering, range 0..1
    Slider* seedSlider = nullptr;     // sowing, 0..1400
    Slider* spraySlider = nullptr;    // spraying, 0..1400
    Slider* harvestSlider = nullptr;  // harvest, 0..1400
    SceneObject* timer = nullptr;     // a countdown on the HUD for levels against the clock, inactive
    SceneObject* fade = nullptr;      // the self-hiding fade overlay
    SceneObject* pausePanel = nullptr;
    SceneObject* levelCompletePanel = nullptr;
    SceneObject* adPanel = nullptr;
    SceneObject* adsNotAvailable = nullptr;

    // ---- Vehicles and camera ------------------------------------------------------
    SceneObject* playerVehicles = nullptr;   // root of the four, shown at the hand-over
    std::array<SceneObject*, 3> tractors{};  // the garage choices
    SceneObject* harvesterVehicle = nullptr; // the vehicle of the harvest level
    harvester* harvesterController = nullptr;
    SceneObject* gameplayCamera = nullptr; // carries the vehicle camera
    VehicleCamera* vehicleCamera = nullptr;

    // ---- Managers ---------------------------------------------------------------------
    GameManager* gameManager = nullptr;
    LevelHandler* levelHandler = nullptr;
    WeatherManager* weatherManager = nullptr;
    Spawner* spawner = nullptr;

    // ---- Levels -------------------------------------------------------------------------
    std::array<SceneObject*, kLevels> levelRoots{}; // inactive; the level setup shows one
    std::array<SceneObject*, kLevels> skips{};      // each level's skip control
};

} // namespace fw
