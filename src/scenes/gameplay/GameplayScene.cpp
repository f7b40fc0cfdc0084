#include "scenes/gameplay/GameplayScene.h"

#include "ads/LevelDoneCallAd.h"
#include "core/GameManager.h"
#include "core/GameplayCanvas.h"
#include "core/LevelHandler.h"
#include "core/Spawner.h"
#include "farming/ActivateSeedChild.h"
#include "farming/AxisRotator.h"
#include "farming/Control.h"
#include "farming/Horn.h"
#include "farming/Target.h"
#include "farming/ToolAttachEnabler.h"
#include "farming/Tractor.h"
#include "farming/TractorSeedCollector.h"
#include "farming/TractorWaypointFollower.h"
#include "farming/Train.h"
#include "farming/TyreTracker.h"
#include "farming/Waypoint.h"
#include "farming/WaypointFollower.h"
#include "farming/har.h"
#include "farming/harvester.h"
#include "levels/Animationtexture.h"
#include "levels/AutoRotater.h"
#include "levels/AxisMove.h"
#include "levels/CameraDistanceAdjuster.h"
#include "levels/Fade.h"
#include "levels/LevelOneSkip.h"
#include "levels/LookAtCamera.h"
#include "levels/OrbitSpawner.h"
#include "levels/RectangleControl.h"
#include "levels/SquareOrbitSpawner.h"
#include "levels/Timer.h"
#include "menu/FarmingMusic.h"
#include "menu/StoredVolumes.h"
#include "menu/WeatherManager.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Render.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Widgets.h"
#include "platform/vehicle/VehicleController.h"
#include "scenes/gameplay/FollowActiveVehicle.h"
#include "scenes/gameplay/GameplayLabels.h"
#include "scenes/gameplay/GameplayLevels.h"
#include "scenes/gameplay/GameplayRig.h"
#include "scenes/gameplay/TowedLoad.h"
#include "scenes/gameplay/WheelGauge.h"

#include <span>
#include <string>

namespace fw {
namespace {

// The farm, in metres: +Z is north, the yard at the south, fields around the
// crossing of the two farm roads. Everything stands on one flat ground.
constexpr float kGroundSize = 300;

struct Place {
    FarmArea GameplayRig::*area;
    const char* name;
    const char* mesh;
    FarmArea value;
};
const Place kPlaces[] = {
    {&GameplayRig::yard, "Yard", "ground", {{0, 0, -20}, 40, 30}},
    {&GameplayRig::mudField, "MudFieldPlot", "field", {{60, 0, 80}, 40, 40}},
    {&GameplayRig::wateringField, "WateringFieldPlot", "field", {{-60, 0, 80}, 40, 40}},
    {&GameplayRig::sowingField, "SowingFieldPlot", "field", {{-60, 0, -60}, 40, 50}},
    {&GameplayRig::wheatField, "WheatFieldPlot", "field", {{60, 0, -60}, 40, 50}},
    {&GameplayRig::unloadingPoint, "UnloadingPoint", "ground", {{110, 0, 10}, 16, 16}},
};

struct Scenery {
    const char* name;
    const char* mesh;
    platform::Vec3 at;
    platform::Vec3 size;
};
const Scenery kScenery[] = {
    {"NorthRoad", "road", {0, 0, 52}, {6, 0.05f, 144}},
    {"CrossRoad", "road", {0, 0, 40}, {220, 0.05f, 6}},
    {"EastRoad", "road", {95, 0, 10}, {30, 0.05f, 6}},
    // Low enough to drive over.
    {"YardWallWest", "wall", {-21, 0, -20}, {0.5f, 0.25f, 30}},
    {"YardWallEast", "wall", {21, 0, -20}, {0.5f, 0.25f, 30}},
    {"TrainTrack", "road", {0, 0, 130}, {280, 0.05f, 3}},
};

// Solid, as they look: the buildings, the trees and the haystack stop a
// vehicle as a fence does (and it can always back away from them).
const Scenery kBuildings[] = {
    {"Barn", "building", {-18, 0, -32}, {14, 8, 10}},
    {"Shed", "building", {18, 0, -32}, {10, 5, 8}},
    {"House", "building", {-32, 0, -12}, {8, 6, 8}},
    {"Oak1", "tree", {-10, 0, 20}, {4, 8, 4}},
    {"Oak2", "tree", {12, 0, 18}, {4, 8, 4}},
    {"Oak3", "tree", {-30, 0, 45}, {4, 8, 4}},
    {"Oak4", "tree", {30, 0, 45}, {4, 8, 4}},
    {"Poplar1", "tree", {-95, 0, 20}, {3, 10, 3}},
    {"Poplar2", "tree", {95, 0, -20}, {3, 10, 3}},
    {"Haystack", "prop", {-8, 0, -35}, {3, 2, 3}},
};

// Solid: the fence along the farm's border, just inside the ground's edge, so
// no vehicle leaves the farm.
constexpr float kBorder = kGroundSize / 2 - 2;
const Scenery kWalls[] = {
    {"BorderFenceNorth", "fence", {0, 0, kBorder}, {2 * kBorder, 1.5f, 0.5f}},
    {"BorderFenceSouth", "fence", {0, 0, -kBorder}, {2 * kBorder, 1.5f, 0.5f}},
    {"BorderFenceEast", "fence", {kBorder, 0, 0}, {0.5f, 1.5f, 2 * kBorder}},
    {"BorderFenceWest", "fence", {-kBorder, 0, 0}, {0.5f, 1.5f, 2 * kBorder}},
};

// The train shuttles along the track north of the fields; its sound zone
// reaches over the two northern fields.
const platform::Vec3 kTrainStops[] = {{-130, 0, 130}, {130, 0, 130}};
constexpr float kTrainSpeed = 12;
const platform::Vec3 kTrainSoundZone{260, 6, 60};

// Life around the farm, moving by itself (no controller, no colliders, so
// nothing here is mistaken for the player's vehicle or a task).
// A neighbour works the field east of the wheat in passes.
const platform::Vec3 kNeighbourFieldCorner{100, 0, -90};
constexpr float kNeighbourFieldWidth = 30;
constexpr float kNeighbourFieldLength = 40;
// A car drives in along the east road and parks by the house.
const platform::Vec3 kCarRoute[] = {{140, 0, 40}, {3, 0, 40}, {3, 0, -2}, {-26, 0, -2}};
const platform::Vec3 kCarParked{-26, 0, -2};
// A delivery van shuttles between the yard and the unloading point.
const platform::Vec3 kVanRoute[] = {{10, 0, -5}, {10, 0, 37}, {104, 0, 37}, {104, 0, 10}};
// A windmill turns and the yard's weather vane swings.
const platform::Vec3 kWindmill{-110, 0, -20};
const platform::Vec3 kVane{0, 9, -32};

// The river north of the fields flows east, its banks too steep to drive
// down; the farm road crosses it on a bridge, whose deck levels a tractor
// that drives onto it.
constexpr float kRiverZ = 118;
const platform::Vec3 kRiverReach{144, 0.6f, 6};
const platform::Vec3 kBridge{8, 0.25f, 8};
const platform::Vec2 kRiverFlow{0.4f, 0};
// Birds circle over the wheat; clouds drift round the farm.
const platform::Vec3 kBirdsOver{60, 14, -60};
constexpr int kBirds = 7;
const platform::Vec3 kCloudsFrom{-110, 40, -110};
constexpr float kCloudRound = 220;
constexpr int kClouds = 5;
// Signs at the fields face whoever looks at them.
struct Sign {
    const char* name;
    platform::Vec3 at;
};
const Sign kSigns[] = {{"MudFieldSign", {38, 0, 44}},
                       {"WateringFieldSign", {-30, 0, 50}},
                       {"SowingFieldSign", {-34, 0, -30}},
                       {"WheatFieldSign", {34, 0, -30}}};

void buildRiver(GameplayRig& rig, platform::SceneObject& life) {
    for (float side : {-1.0f, 1.0f}) {
        float x = side * (kBridge.x + kRiverReach.x) / 2;
        platform::SceneObject& reach =
            rig.solid(side < 0 ? "RiverWest" : "RiverEast", "river", {x, 0, kRiverZ}, kRiverReach, &life);
        reach.addComponent<Animationtexture>().Animationspeed = kRiverFlow;
    }
    platform::SceneObject& bridge = rig.solid("Bridge", "bridge", {0, 0, kRiverZ}, kBridge, &life);
    rig.zone("BridgeDeck", "Untagged", {0, 0, kRiverZ}, {kBridge.x, 2, kBridge.z}, &bridge)
        .addComponent<Target>();
}

void buildSkies(GameplayRig& rig, platform::SceneObject& life) {
    // The templates wait, hidden, for the spawners to copy them.
    platform::SceneObject& templates = rig.object("Templates", &life, false);
    platform::SceneObject& bird = rig.visible("Bird", "bird", {}, {0.6f, 0.2f, 0.6f}, &templates);
    platform::SceneObject& cloud = rig.visible("Cloud", "cloud", {}, {16, 4, 10}, &templates);

    auto& birds = rig.object("Birds", &life, true, kBirdsOver).addComponent<OrbitSpawner>();
    birds.objectToSpawn = &bird;
    birds.numberOfObjects = kBirds;
    birds.radius = 14;
    birds.orbitSpeed = 0.35f;
    auto& clouds = rig.object("Clouds", &life, true, kCloudsFrom).addComponent<SquareOrbitSpawner>();
    clouds.objectToSpawn = &cloud;
    clouds.numberOfObjects = kClouds;
    clouds.width = clouds.length = kCloudRound;
    clouds.speed = 3;
}

// After the vehicles: the signs face the gameplay camera.
void buildSigns(GameplayRig& rig) {
    platform::SceneObject* life = rig.scene.find("Farm/AmbientLife");
    platform::Camera* view = rig.gameplayCamera->getComponent<platform::Camera>();
    for (const Sign& s : kSigns) {
        platform::SceneObject& sign = rig.visible(s.name, "sign", s.at, {2, 2.5f, 0.2f}, life);
        sign.addComponent<LookAtCamera>().lookAtCamera = view;
    }
}

void buildAmbientLife(GameplayRig& rig) {
    platform::SceneObject& life = rig.object("AmbientLife", rig.farm);
    buildRiver(rig, life);
    buildSkies(rig, life);
    rig.visible("NeighbourField", "field",
                kNeighbourFieldCorner +
                    platform::Vec3{kNeighbourFieldWidth / 2, 0, kNeighbourFieldLength / 2},
                {kNeighbourFieldWidth + 4, 0.02f, kNeighbourFieldLength + 4}, &life);
    platform::SceneObject& neighbour =
        rig.visible("NeighbourTractor", "tractor", kNeighbourFieldCorner, {2.4f, 2, 4}, &life);
    auto& passes = neighbour.addComponent<TractorWaypointFollower>();
    passes.fieldWidth = kNeighbourFieldWidth;
    passes.fieldLength = kNeighbourFieldLength;

    platform::SceneObject& car = rig.visible("Car", "car", kCarRoute[0], {2, 1.5f, 4.5f}, &life);
    auto& drive = car.addComponent<Waypoint>();
    for (const platform::Vec3& at : kCarRoute) {
        drive.waypoints.push_back(&rig.object("CarWaypoint", &life, true, at));
    }
    drive.moveSpeed = 10;
    drive.Idle = &rig.visible("ParkedCar", "car", kCarParked, {2, 1.5f, 4.5f}, &life, false);

    platform::SceneObject& van = rig.visible("Van", "car", kVanRoute[0], {2.2f, 2.5f, 5}, &life);
    auto& shuttle = van.addComponent<WaypointFollower>();
    for (const platform::Vec3& at : kVanRoute) {
        shuttle.waypoints.push_back(&rig.object("VanWaypoint", &life, true, at));
    }
    shuttle.moveSpeed = 7;

    rig.solid("Windmill", "prop", kWindmill, {3, 14, 3}, &life);
    platform::SceneObject& blades =
        rig.visible("WindmillBlades", "prop", kWindmill + platform::Vec3{0, 12, 2}, {10, 10, 0.3f}, &life);
    blades.addComponent<AutoRotater>().zspeed = 40;
    platform::SceneObject& vane = rig.visible("WeatherVane", "prop", kVane, {0.3f, 0.3f, 1.5f}, &life);
    auto& swing = vane.addComponent<AxisMove>();
    swing.moveAxis = AxisMove::Axis::Y;
    swing.moveDistance = 0.3f;
    swing.moveSpeed = 0.5f;
}

// The tractor: body, wheels and its tools, hidden until a level attaches them.
const platform::Vec3 kTractorBody{2.4f, 2.0f, 4.0f};
struct Wheel {
    const char* name;
    platform::Vec3 at;
    float radius;
};
const Wheel kTractorWheels[] = {
    {"WheelFL", {-1.1f, 0.5f, 1.3f}, 0.5f},
    {"WheelFR", {1.1f, 0.5f, 1.3f}, 0.5f},
    {"WheelRL", {-1.2f, 0.8f, -1.2f}, 0.8f},
    {"WheelRR", {1.2f, 0.8f, -1.2f}, 0.8f},
};
// What a tool does to the tractor pulling it: the working speed it holds the
// tractor to, how much of the tractor's pull it leaves, and how many trackers
// across its working width mark the soil it works (the cultivator's tines,
// the tank's nozzles).
struct Towing {
    float topSpeed;
    float accelerationScale;
    int trackers;
};
constexpr Towing kWorking{kSoilTool.topSpeed, 0.7f, kSoilTool.trackers};
constexpr Towing kSowing{5.0f, 0.8f, 0};
constexpr Towing kHauling{6.0f, 0.6f, 0};
struct Tool {
    platform::SceneObject* Tractor::*field;
    const char* name;
    const char* mesh;
    platform::Vec3 at;
    platform::Vec3 size;
    bool animatesOnAttach; // the cultivator waits for its start button instead
    Towing towing;
    // A field tool is solid over its whole width, down to the ground: it
    // meets fences and walls, and the seed spots it passes over.
    bool solid;
};
const Tool kTools[] = {
    {&Tractor::Cltivator, "Cultivator", "tool", {0, 0.4f, -3.2f}, {3, 0.8f, 1.5f}, false, kWorking, true},
    {&Tractor::WaterTank, "WaterTank", "tank", {0, 1.0f, -3.6f}, {2.2f, 2, 3}, true, kWorking, true},
    {&Tractor::seeder, "Seeder", "seeder", {0, 0.6f, -3.4f}, {3.5f, 1.2f, 2}, true, kSowing, true},
    {&Tractor::Spraymachine, "Sprayer", "sprayer", {0, 1.0f, -3.4f}, {6, 1.2f, 2}, true, kSowing, true},
    {&Tractor::Trolly1, "Trolley1", "trolley", {0, 1.0f, -5.0f}, {2.4f, 2, 4}, true, kHauling, false},
    {&Tractor::Trolly2, "Trolley2", "trolley", {0, 1.0f, -9.5f}, {2.4f, 2, 4}, true, kHauling, false},
};
// The tractors' bodies ride this high: above the seed spots, which only
// their tools reach.
constexpr float kTractorClearance = 0.5f;
// The garage's three tractors, true to what the garage lists: top speeds of
// 30, 38 and 45 km/h; the more power, the quicker away, and the bigger the
// tractor, the wider it turns.
struct TractorModel {
    const char* name;
    float maxSpeed;
    float acceleration;
    float minTurnRadius;
};
const TractorModel kTractorModels[] = {
    {"Tractor1", 8.3f, 2.5f, 4.0f}, {"Tractor2", 10.6f, 3.5f, 4.5f}, {"Tractor3", 12.5f, 4.5f, 5.0f}};

// The harvester: 20 km/h, slow to pick up and wide in its turns. Its body sits
// high on its wheels, above the wheat, so only the running cutter reaches the ears.
const platform::Vec3 kHarvesterBody{3.4f, 3.0f, 6.5f};
constexpr float kHarvesterClearance = 1.3f;
const TractorModel kHarvesterModel{"Harvester", 5.5f, 1.5f, 6.5f};
const platform::Vec3 kCutterSize{6, 1.2f, 1.5f};

// Sound: the engine's authored level, the music's, and the level's tunes.
constexpr float kEngineVolume = 0.25f;
constexpr float kMusicVolume = 0.6f;
const std::vector<std::string> kLevelMusic = {"level_theme_morning", "level_theme_furrows", "level_theme_dusk"};

const platform::Color kHeadLightColor{1.0f, 0.95f, 0.75f, 1};
constexpr float kHeadLightIntensity = 1.5f;

// What the weather manager switches.
struct LightSetup {
    platform::Light* WeatherManager::*field;
    const char* name;
    platform::Color color;
    float intensity;
};
const LightSetup kLights[] = {
    {&WeatherManager::dayLight, "DayLight", {1, 0.96f, 0.88f, 1}, 1.0f},
    {&WeatherManager::nightLight, "NightLight", {0.55f, 0.6f, 0.9f, 1}, 0.35f},
    {&WeatherManager::rainLight, "RainLight", {0.8f, 0.82f, 0.85f, 1}, 0.6f},
    {&WeatherManager::thunderLight, "ThunderLight", {0.6f, 0.6f, 0.7f, 1}, 0.45f},
};

void buildFarm(GameplayRig& rig) {
    rig.farm = &rig.object("Farm");
    // Solid, its top at height 0: the wheels stand on it.
    rig.ground = &rig.object("Ground", rig.farm);
    rig.ground->addComponent<platform::Renderer>().mesh = "ground";
    rig.ground->addComponent<platform::BoxCollider>(platform::Vec3{0, -0.5f, 0},
                                                    platform::Vec3{kGroundSize, 1, kGroundSize}, false);
    for (const Place& p : kPlaces) {
        rig.*p.area = p.value;
        rig.visible(p.name, p.mesh, p.value.center, {p.value.sizeX, 0.02f, p.value.sizeZ}, rig.farm);
    }
    for (const Scenery& s : kScenery) {
        rig.visible(s.name, s.mesh, s.at, s.size, rig.farm);
    }
    for (const auto& list : {std::span<const Scenery>(kBuildings), std::span<const Scenery>(kWalls)}) {
        for (const Scenery& s : list) {
            rig.solid(s.name, s.mesh, s.at, s.size, rig.farm);
        }
    }
    rig.yardStart = &rig.pose("YardStart", rig.yard.center, 0, rig.farm);

    platform::SceneObject& train = rig.object("Train", rig.farm, false, kTrainStops[0]);
    train.addComponent<platform::Renderer>().mesh = "train";
    train.addComponent<platform::BoxCollider>(platform::Vec3{0, 2, 0}, platform::Vec3{30, 4, 3}, false);
    auto& route = train.addComponent<WaypointFollower>();
    for (const platform::Vec3& stop : kTrainStops) {
        route.waypoints.push_back(&rig.object("TrainStop", rig.farm, true, stop));
    }
    route.moveSpeed = kTrainSpeed;
    // Moved by its route, not by physics; its sound zone moves with it.
    train.addComponent<platform::Rigidbody>().isKinematic = true;
    platform::SceneObject& sound = rig.object("TrainSoundZone", &train);
    sound.addComponent<platform::BoxCollider>(platform::Vec3{0, 3, -kTrainSoundZone.z / 2}, kTrainSoundZone,
                                              true);
    auto& horn = sound.addComponent<platform::AudioSource>();
    horn.clip = "train";
    horn.loop = true;
    horn.playOnAwake = true;
    horn.setEnabled(false);
    sound.addComponent<Train>();
    rig.train = &train;

    for (platform::SceneObject** holder :
         {&rig.waypoint1, &rig.waypoint2, &rig.waterwaypoint2, &rig.waterwaypoint6, &rig.waterwaypoint7}) {
        *holder = &rig.object("Waypoints", rig.farm);
    }
    rig.waypoint1->setName("waypoint1");
    rig.waypoint2->setName("waypoint2");
    rig.waterwaypoint2->setName("waterwaypoint2");
    rig.waterwaypoint6->setName("waterwaypoint6");
    rig.waterwaypoint7->setName("waterwaypoint7");
}

void buildHud(GameplayRig& rig) {
    rig.uiRoot = &rig.object("UI");
    rig.canvas = &rig.object("Canvas", rig.uiRoot, false);
    rig.levelText = &rig.text("LevelText", "", rig.canvas);

    rig.mobileControl = &rig.object("MobileControl", rig.canvas);
    for (const char* pedal : {"Throttle", "Brake", "SteerLeft", "SteerRight"}) {
        rig.object(pedal, rig.mobileControl).addComponent<platform::Image>().sprite = pedal;
    }
    platform::SceneObject& toggle = rig.object("SteeringToggle", rig.canvas);
    Control& control = toggle.addComponent<Control>();
    rig.button("Steering", &toggle, control, "ToggleControl");
    rig.steeringToggle = &toggle;

    // The horn sounds while it is held: pointer events, not a click.
    platform::SceneObject& hornButton = rig.object("Horn", rig.canvas);
    hornButton.addComponent<platform::Image>();
    rig.text("Label", "Horn", &hornButton);
    Horn& horn = hornButton.addComponent<Horn>();
    platform::SceneObject& hornSound = rig.object("HornSound", &hornButton, false);
    auto& honk = hornSound.addComponent<platform::AudioSource>();
    honk.clip = "horn";
    honk.loop = true;
    honk.playOnAwake = true;
    horn._hornsound = &hornSound;
    auto& pointer = hornButton.addComponent<platform::PointerEvents>();
    pointer.addEntry(platform::PointerEventType::PointerDown).bind(horn, "OnPointerDown");
    pointer.addEntry(platform::PointerEventType::PointerUp).bind(horn, "OnPointerUp");
    rig.horn = &hornButton;

    rig.coverageSlider = &rig.progressSlider("CoverageSlider", "Field worked", 1);
    rig.fieldMap = &rig.object("FieldMap", &rig.coverageSlider->object()).addComponent<platform::RawImage>();
    // Each bar is full when its check ends the level: 800 spots sown or
    // sprayed, 1,400 ears cut.
    rig.seedSlider = &rig.progressSlider("SeedSlider", "Seeds sown", 800);
    rig.spraySlider = &rig.progressSlider("SpraySlider", "Plants sprayed", 800);
    rig.harvestSlider = &rig.progressSlider("HarvestSlider", "Wheat harvested", 1400);

    rig.timer = &rig.object("Timer", rig.canvas, false);
    // A level against the clock sets its time and shows the timer, which starts on showing.
    rig.timer->addComponent<Timer>().timerText = &rig.text("TimerText", "", rig.timer);

    rig.fade = &rig.panel("Fade", rig.uiRoot);
    rig.fade->addComponent<Fade>();
    rig.adPanel = &rig.panel("AdPanel", rig.uiRoot);
    rig.text("Message", "Advertisement", rig.adPanel);
    rig.adsNotAvailable = &rig.panel("AdsNotAvailablePanel", rig.uiRoot);
    rig.text("Message", "Ads not available. Check your connection.", rig.adsNotAvailable);
}

void buildManagers(GameplayRig& rig) {
    platform::SceneObject& managers = rig.object("Managers");
    GameManager& gm = rig.object("GameManager", &managers).addComponent<GameManager>();
    rig.gameManager = &gm;
    gm.leveltxt = rig.levelText;
    gm.AdPanel = rig.adPanel;

    rig.pauseButton = &rig.button("Pause", rig.canvas, gm, "pause").object();
    rig.pausePanel = &rig.panel("PausePanel", rig.uiRoot);
    rig.pausePanel->addComponent<RectangleControl>(); // a banner while paused
    gm.pausePanel = rig.pausePanel;
    rig.text("Title", "Paused", rig.pausePanel);
    rig.button("Resume", rig.pausePanel, gm, "resume");
    rig.button("Restart", rig.pausePanel, gm, "retry");
    rig.button("Home", rig.pausePanel, gm, "home");
    struct Steering {
        const char* label;
        const char* operation;
        platform::SceneObject* GameManager::*marker;
    };
    for (const Steering& s : {Steering{"Steering Wheel", "Steering", &GameManager::SteeringSelected},
                              Steering{"Buttons", "Buttons", &GameManager::ButtonsSelected},
                              Steering{"Tilt", "Tilt", &GameManager::TiltSelected}}) {
        platform::Button& option = rig.button(s.label, rig.pausePanel, gm, s.operation);
        gm.*s.marker = &rig.object("Selected", &option.object(), false);
        (gm.*s.marker)->addComponent<platform::Image>().sprite = "tick";
    }

    rig.levelCompletePanel = &rig.panel("LevelCompletePanel", rig.uiRoot);
    rig.text("Title", "Level Complete!", rig.levelCompletePanel);
    rig.text("Reward", "+500 coins", rig.levelCompletePanel);
    // The level is completed whichever way the player leaves it: Retry and
    // Home keep its reward as Next does (paid once).
    rig.button("Next", rig.levelCompletePanel, gm, "nextbutton");
    rig.button("Retry", rig.levelCompletePanel, gm, "keepCompletedLevel").onClick.bind(gm, "retry");
    rig.button("Home", rig.levelCompletePanel, gm, "keepCompletedLevel").onClick.bind(gm, "home");
    rig.levelCompletePanel->addComponent<LevelDoneCallAd>().AdPanel = rig.adPanel;

    WeatherManager& weather = rig.object("WeatherManager", &managers).addComponent<WeatherManager>();
    weather.daySkybox.name = "DaySky";
    weather.nightSkybox.name = "NightSky";
    weather.rainSkybox.name = "RainSky";
    weather.thunderSkybox.name = "ThunderSky";
    for (const LightSetup& l : kLights) {
        // The authored look is the day's.
        platform::Light& light = rig.object(l.name, rig.farm, l.field == &WeatherManager::dayLight)
                                     .addComponent<platform::Light>();
        light.color = l.color;
        light.intensity = l.intensity;
        weather.*l.field = &light;
    }
    weather.rainPartical = &rig.object("RainEffect", rig.farm, false);
    weather.rain = &weather.rainPartical->addComponent<platform::ParticleSystem>();
    weather.ThunderRainPartical = &rig.object("ThunderRainEffect", rig.farm, false);
    weather.thunder = &weather.ThunderRainPartical->addComponent<platform::ParticleSystem>();
    rig.weatherManager = &weather;

    rig.spawner = &rig.object("Spawner", &managers).addComponent<Spawner>();
    rig.levelHandler = &rig.object("LevelHandler", &managers).addComponent<LevelHandler>();
}

void addWheels(GameplayRig& rig, platform::SceneObject& vehicle) {
    for (const Wheel& w : kTractorWheels) {
        platform::SceneObject& wheel = rig.object(w.name, &vehicle);
        wheel.setLocalPosition(w.at);
        wheel.addComponent<platform::WheelCollider>().radius = w.radius;
    }
}

// Trackers across a tool's working width, level with its underside: each
// reports the soil under it to the field's coverage grid. The tool is scaled to
// its size, so their places are given in its own units.
void addTrackers(GameplayRig& rig, platform::SceneObject& tool, platform::Vec3 toolSize, int count,
                 platform::Rigidbody& body) {
    for (int i = 0; i < count; ++i) {
        float across = kSoilTool.width * ((static_cast<float>(i) + 0.5f) / static_cast<float>(count) - 0.5f);
        platform::SceneObject& tracker = rig.object("Tracker" + std::to_string(i + 1), &tool);
        tracker.setLocalPosition({across / toolSize.x, -0.5f + 0.4f / toolSize.y, 0});
        auto& contact = tracker.addComponent<platform::WheelCollider>();
        contact.radius = 0.4f;
        TyreTracker& tyre = tracker.addComponent<TyreTracker>();
        tyre.wheelCollider = &contact;
        tyre.tractorRigidbody = &body;
    }
}

// A drivable vehicle: body, controller and the task controller with its seed-spot pair.
Tractor& drivable(GameplayRig& rig, const std::string& tag, const std::string& mesh, platform::Vec3 size,
                  float clearance, const TractorModel& model) {
    platform::SceneObject& v = rig.object(model.name, rig.playerVehicles, false, rig.yard.center);
    v.setTag(tag);
    v.addComponent<platform::Renderer>().mesh = mesh;
    v.addComponent<platform::Rigidbody>();
    v.addComponent<platform::BoxCollider>(platform::Vec3{0, (size.y + clearance) / 2, 0},
                                          platform::Vec3{size.x, size.y - clearance, size.z}, false);
    auto& drive = v.addComponent<platform::VehicleController>();
    drive.maxSpeed = model.maxSpeed;
    drive.acceleration = model.acceleration;
    drive.minTurnRadius = model.minTurnRadius;
    addWheels(rig, v);
    v.addComponent<TractorSeedCollector>();
    // Only the tractors show what they sow: on the harvester it would stand the
    // plant up again on the very contact its cutter cuts it.
    if (tag == "Tractor") {
        v.addComponent<ActivateSeedChild>();
    }
    // The engine's note, heard while this vehicle is driven.
    auto& engineSound = v.addComponent<platform::AudioSource>();
    engineSound.clip = "engine";
    engineSound.loop = true;
    engineSound.playOnAwake = true;
    engineSound.volume = kEngineVolume;
    // Headlights, switched on by the weather in the dark.
    platform::SceneObject& lights = rig.object("HeadLights", &v, false);
    lights.setLocalPosition({0, size.y * 0.6f, size.z * 0.5f});
    platform::Light& beam = lights.addComponent<platform::Light>();
    beam.color = kHeadLightColor;
    beam.intensity = kHeadLightIntensity;
    rig.weatherManager->headLights.push_back(&lights);
    Tractor& t = v.addComponent<Tractor>();
    t.rccCamera = rig.gameplayCamera;
    t.Camera = rig.gameplayCamera;
    t.fade = rig.fade;
    t.Canvas = rig.canvas;
    t.GameCompleted = rig.levelCompletePanel;
    t.mobilecontrol = rig.mobileControl;
    t.waypoint1 = rig.waypoint1;
    t.waypoint2 = rig.waypoint2;
    t.waterwaypoint2 = rig.waterwaypoint2;
    t.waterwaypoint6 = rig.waterwaypoint6;
    t.waterwaypoint7 = rig.waterwaypoint7;
    return t;
}

void buildVehicles(GameplayRig& rig) {
    rig.gameplayCamera = &rig.object("GameplayCamera", nullptr, false);
    rig.gameplayCamera->setTag("MainCamera");
    platform::Camera& camera = rig.gameplayCamera->addComponent<platform::Camera>();
    rig.vehicleCamera = &rig.gameplayCamera->addComponent<platform::VehicleCamera>();
    rig.gameplayCamera->addComponent<CameraDistanceAdjuster>().cameras = {&camera};
    auto& follow = rig.gameplayCamera->addComponent<FollowActiveVehicle>();

    // Inactive until the hand-over shows the one the level setup picked.
    rig.playerVehicles = &rig.object("PlayerVehicles", nullptr, false);
    for (size_t i = 0; i < rig.tractors.size(); ++i) {
        const TractorModel& model = kTractorModels[i];
        Tractor& t = drivable(rig, "Tractor", "tractor", kTractorBody, kTractorClearance, model);
        platform::SceneObject& v = t.object();
        for (const Tool& tool : kTools) {
            platform::SceneObject& o = rig.visible(tool.name, tool.mesh, {}, tool.size, &v, false);
            o.setLocalPosition(tool.at);
            o.addComponent<platform::Animator>().setEnabled(false);
            if (tool.animatesOnAttach) {
                o.addComponent<ToolAttachEnabler>().set = &o;
            }
            auto& load = o.addComponent<TowedLoad>();
            load.topSpeed = tool.towing.topSpeed;
            load.accelerationScale = tool.towing.accelerationScale;
            load.camera = rig.vehicleCamera;
            addTrackers(rig, o, tool.size, tool.towing.trackers, *v.getComponent<platform::Rigidbody>());
            if (tool.solid) {
                // In the tool's own units, from the ground (its vehicle's
                // height) to the tool's top.
                const float bottom = -tool.at.y / tool.size.y;
                o.addComponent<platform::BoxCollider>(platform::Vec3{0, (bottom + 0.5f) / 2, 0},
                                                      platform::Vec3{1, 0.5f - bottom, 1}, false);
            }
            t.*tool.field = &o;
        }
        auto& seeds = *v.getComponent<TractorSeedCollector>();
        seeds.seedSlider = rig.seedSlider;
        seeds.spraySlider = rig.spraySlider;
        t.seedSlider = &rig.seedSlider->object();
        t.SpraySlider = &rig.spraySlider->object();
        rig.tractors[i] = &v;
    }

    Tractor& h =
        drivable(rig, "Harvester", "harvester", kHarvesterBody, kHarvesterClearance, kHarvesterModel);
    platform::SceneObject& hv = h.object();
    auto& harvestCount = *hv.getComponent<TractorSeedCollector>();
    harvestCount.seedSlider = rig.harvestSlider;
    harvestCount.spraySlider = rig.harvestSlider;
    harvester& hc = hv.addComponent<harvester>();
    hc.fade = rig.fade;
    hc.Canvas = rig.canvas;
    hc.HavSlider = &rig.harvestSlider->object();
    platform::SceneObject& cutter = rig.object("Cutter", &hv);
    cutter.setLocalPosition({0, 0.6f, kHarvesterBody.z / 2 + 1});
    cutter.addComponent<platform::Renderer>().mesh = "tool";
    // The cutting machine cuts: it is shown once the harvest starts, so no ear
    // is cut or counted before the start zone and its button.
    hc.Havmachine = &rig.object("CuttingMachine", &cutter, false);
    hc.Havmachine->addComponent<platform::BoxCollider>(platform::Vec3{}, kCutterSize, false);
    hc.Havmachine->addComponent<har>();
    hc.Havmachine->addComponent<platform::Animator>().setEnabled(false);
    hc.Havmachinerotation = &rig.object("Reel", &cutter);
    hc.Havmachinerotation->addComponent<AxisRotator>().setEnabled(false);
    rig.harvesterVehicle = &hv;
    rig.harvesterController = &hc;

    follow.vehicles = {rig.tractors[0], rig.tractors[1], rig.tractors[2], rig.harvesterVehicle};
    platform::SceneObject& wheel = rig.object("SteeringWheel", rig.mobileControl);
    wheel.addComponent<platform::Image>().sprite = "steering_wheel";
    auto& gauge = wheel.addComponent<WheelGauge>();
    gauge.vehicles = follow.vehicles;
    gauge.readout = &rig.text("Angle", WheelGauge::describe(0), &wheel);
    rig.spawner->objectToSpawn = follow.vehicles;

    LevelHandler& handler = *rig.levelHandler;
    handler.Tractors = follow.vehicles;
    handler.rccCamera = rig.gameplayCamera;
    handler.Train = rig.train;
}

void buildLevelRoots(GameplayRig& rig) {
    LevelHandler& handler = *rig.levelHandler;
    for (int i = 0; i < GameplayRig::kLevels; ++i) {
        std::string n = std::to_string(i + 1);
        rig.levelRoots[i] = &rig.object("Level" + n, nullptr, false);
        // The skip control: a button that trades a rewarded ad for the introduction.
        platform::SceneObject& skip = rig.object("Skip" + n, rig.uiRoot, false);
        auto& skipper = skip.addComponent<LevelOneSkip>();
        skipper.ADSNOTAVAILABLE = rig.adsNotAvailable;
        rig.button(gameplaylabels::SkipIntro, &skip, skipper, "SkipRewardBtn");
        rig.skips[i] = &skip;
        handler.Level.push_back(rig.levelRoots[i]);
        handler.SKIP.push_back(&skip);
    }
    // Once the HUD is up there is no introduction left to skip.
    rig.canvas->addComponent<GameplayCanvas>().objectsToDisable.assign(rig.skips.begin(), rig.skips.end());
}

} // namespace

// The level's music, a few tunes in turn, and the volumes the player set in the
// menu put back on every source of the scene: the music at the music volume,
// everything else at the sound volume.
void buildSound(GameplayRig& rig) {
    platform::SceneObject& sound = rig.object("LevelAudio");
    platform::SceneObject& musicObject = rig.object("LevelMusic", &sound);
    auto& music = musicObject.addComponent<platform::AudioSource>();
    music.loop = true;
    music.volume = kMusicVolume;
    musicObject.addComponent<FarmingMusic>().musicClips = kLevelMusic;
    auto& stored = sound.addComponent<StoredVolumes>();
    stored.musicSources = {&music};
    std::vector<platform::SceneObject*> pending(rig.scene.roots().begin(), rig.scene.roots().end());
    while (!pending.empty()) {
        platform::SceneObject* object = pending.back();
        pending.pop_back();
        // Read in place: most of the thousands of objects have no source at all.
        for (const auto& component : object->components()) {
            auto* source = component->as<platform::AudioSource>();
            if (source && component->isAlive() && source != &music) {
                stored.effectSources.push_back(source);
            }
        }
        pending.insert(pending.end(), object->children().begin(), object->children().end());
    }
}

void buildGameplayScene(platform::Scene& scene) {
    GameplayRig rig(scene);
    buildFarm(rig);
    buildAmbientLife(rig);
    buildHud(rig);
    buildManagers(rig);
    buildVehicles(rig);
    buildSigns(rig);
    buildLevelRoots(rig);
    for (auto* build : {buildLevel1, buildLevel2, buildLevel3, buildLevel4, buildLevel5, buildLevel6,
                        buildLevel7, buildLevel8, buildLevel9, buildLevel10}) {
        build(rig);
    }
    buildSound(rig);
}

} // namespace fw
