#pragma once

#include "platform/engine/Math.h"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace fw {

namespace platform {
class Scene;
class SceneObject;
class Slider;
class RawImage;
class Text;
class Button;
class Behaviour;
} // namespace platform
class Tractor;
class harvester;
class MudArea;
class GameManager;
class LevelHandler;
class WeatherManager;
class Spawner;
namespace platform {
class VehicleCamera;
} // namespace platform

// A rectangle of the farm on the ground plane: its centre and its size along X and Z.
struct FarmArea {
    platform::Vec3 center;
    float sizeX = 0;
    float sizeZ = 0;
};

// The tools that work a field's soil, the cultivator and the water tank's spray
// bar: their working width, the trackers across it that mark the soil, and the
// working speed they hold the tractor to. The soil of levels 2 and 4 is laid
// out for them.
struct SoilTool {
    float width;
    int trackers;
    float topSpeed;
};
constexpr SoilTool kSoilTool{3.0f, 4, 4.0f};

// One shot of a cut scene: a camera placed at `camera` looking at `lookAt`,
// with a caption the player reads, on screen for `seconds`.
struct Shot {
    const char* caption;
    platform::Vec3 camera;
    platform::Vec3 lookAt;
    float seconds;
};

// The objects of the gameplay scene that every level shares, built by
// buildGameplayScene before the level builders run, and the small builders the
// level files lay their own objects out with. A level keeps its own objects
// under its root (levelRoots[index]) so they exist only while it is played.
struct GameplayRig {
    static constexpr int kLevels = 10;

    explicit GameplayRig(platform::Scene& scene);

    platform::Scene& scene;

    // ---- Building blocks -------------------------------------------------------
    // A plain object at a world position.
    platform::SceneObject& object(const std::string& name, platform::SceneObject* parent = nullptr,
                                  bool active = true, platform::Vec3 at = {});
    // Something the player sees: a renderer with `mesh`, its size the local scale.
    platform::SceneObject& visible(const std::string& name, const std::string& mesh, platform::Vec3 at,
                                   platform::Vec3 scale, platform::SceneObject* parent = nullptr,
                                   bool active = true);
    // A solid thing the player sees and cannot drive through (a wall, a fence):
    // its collider fills its size, standing on the ground.
    platform::SceneObject& solid(const std::string& name, const std::string& mesh, platform::Vec3 at,
                                 platform::Vec3 size, platform::SceneObject* parent = nullptr,
                                 bool active = true);
    // A guidance marker: a visible trigger the player drives to (inactive until shown).
    platform::SceneObject& marker(const std::string& name, platform::Vec3 at, platform::SceneObject* parent,
                                  bool active = false);
    // A task zone: an invisible trigger carrying a tag of the tractor's trigger table.
    platform::SceneObject& zone(const std::string& name, const std::string& tag, platform::Vec3 at,
                                platform::Vec3 size, platform::SceneObject* parent, bool active = true);
    // A pose: where a vehicle is placed, facing `heading` degrees about Y.
    platform::SceneObject& pose(const std::string& name, platform::Vec3 at, float heading,
                                platform::SceneObject* parent);
    // A UI panel (a named object under a canvas), inactive unless asked.
    platform::SceneObject& panel(const std::string& name, platform::SceneObject* parent, bool active = false);
    // A text the player reads.
    platform::Text& text(const std::string& name, const std::string& line, platform::SceneObject* parent,
                         bool active = true);
    // A button with its label, its click bound to `operation` of `target`.
    platform::Button& button(const std::string& label, platform::SceneObject* parent,
                             platform::Behaviour& target, const std::string& operation);
    // A progress slider with its caption, on the HUD canvas, inactive.
    platform::Slider& progressSlider(const std::string& name, const std::string& caption, float max);

    // A cut-scene camera with its caption; inactive unless asked.
    platform::SceneObject& cutCamera(const std::string& name, const Shot& shot, platform::SceneObject* parent,
                                     bool active = false);
    // The shots of a level's introduction under its start scene, in playing order,
    // with their times appended to `delays`.
    std::vector<platform::SceneObject*> shots(std::span<const Shot> list, platform::SceneObject& startScene,
                                              std::vector<float>& delays);
    // A level's introduction panel: its line typed out on screen, gone 4 s after it shows.
    platform::SceneObject& introduction(int level, const std::string& line);
    // A level's task on the HUD, shown with the HUD for as long as the level is played.
    platform::Text& objective(int level, const std::string& line);
    // The skip control of `level` (counted from 0): what a granted skip hides and shows.
    void setSkip(int level, std::vector<platform::SceneObject*> toDisable,
                 std::vector<platform::SceneObject*> toEnable);

    // Every drivable vehicle's task controller (the three tractors and the harvester),
    // for the level builders to wire the fields of their rows on all of them.
    std::vector<Tractor*> taskControllers() const;
    // Places `pose` as the start of level `level` for all player vehicles.
    void addSpawnPoint(int level, platform::SceneObject& pose);

    // ---- The farm ----------------------------------------------------------------
    platform::SceneObject* farm = nullptr;   // root of the scenery
    platform::SceneObject* ground = nullptr; // solid ground everywhere
    FarmArea yard;
    FarmArea mudField;                          // worked with the cultivator (level 2)
    FarmArea wateringField;                     // watered (level 4)
    FarmArea sowingField;                       // sown and sprayed (levels 6 and 8)
    FarmArea wheatField;                        // harvested (level 9)
    FarmArea unloadingPoint;                    // where the trolleys take the wheat (level 10)
    platform::SceneObject* yardStart = nullptr; // the vehicles' designed place, facing +Z
    platform::SceneObject* train = nullptr;

    // Holders of the guidance markers the tractor hides on arrival. A level puts
    // its own marker under the holder named by the tractor's field and shows it;
    // the tractor hides the holder, and with it the marker.
    platform::SceneObject* waypoint1 = nullptr;
    platform::SceneObject* waypoint2 = nullptr;
    platform::SceneObject* waterwaypoint2 = nullptr;
    platform::SceneObject* waterwaypoint6 = nullptr;
    platform::SceneObject* waterwaypoint7 = nullptr;

    // ---- HUD and panels ----------------------------------------------------------
    platform::SceneObject* uiRoot = nullptr;        // always shown: panels live here
    platform::SceneObject* canvas = nullptr;        // the gameplay HUD, shown at the hand-over
    platform::SceneObject* mobileControl = nullptr; // the driving controls on the HUD
    platform::SceneObject* steeringToggle = nullptr;
    platform::SceneObject* horn = nullptr;
    platform::SceneObject* pauseButton = nullptr;
    platform::Text* levelText = nullptr;
    platform::Slider* coverageSlider = nullptr; // mud field and watering, range 0..1
    platform::RawImage* fieldMap = nullptr;     // the worked soil's texture, with the coverage slider
    platform::Slider* seedSlider = nullptr;     // sowing, 0..1400
    platform::Slider* spraySlider = nullptr;    // spraying, 0..1400
    platform::Slider* harvestSlider = nullptr;  // harvest, 0..1400
    platform::SceneObject* timer = nullptr; // a countdown on the HUD for levels against the clock, inactive
    platform::SceneObject* fade = nullptr;  // the self-hiding fade overlay
    platform::SceneObject* pausePanel = nullptr;
    platform::SceneObject* levelCompletePanel = nullptr;
    platform::SceneObject* adPanel = nullptr;
    platform::SceneObject* adsNotAvailable = nullptr;

    // ---- Vehicles and camera ------------------------------------------------------
    platform::SceneObject* playerVehicles = nullptr;   // root of the four, shown at the hand-over
    std::array<platform::SceneObject*, 3> tractors{};  // the garage choices
    platform::SceneObject* harvesterVehicle = nullptr; // the vehicle of the harvest level
    harvester* harvesterController = nullptr;
    platform::SceneObject* gameplayCamera = nullptr; // carries the vehicle camera
    platform::VehicleCamera* vehicleCamera = nullptr;

    // ---- Managers ---------------------------------------------------------------------
    GameManager* gameManager = nullptr;
    LevelHandler* levelHandler = nullptr;
    WeatherManager* weatherManager = nullptr;
    Spawner* spawner = nullptr;

    // ---- Levels -------------------------------------------------------------------------
    std::array<platform::SceneObject*, kLevels> levelRoots{}; // inactive; the level setup shows one
    std::array<platform::SceneObject*, kLevels> skips{};      // each level's skip control
};

} // namespace fw
