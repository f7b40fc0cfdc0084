/*
 * Turns the scene's active objects into the flat model a 3D front end draws. One walk sorts them:
 * a drawn object becomes a thing, an undrawn one may become a vehicle lamp or a task zone's
 * outline, and the rest are dropped. Things and zones get their boxes from the same fitting step.
 * After the walk the eye is chosen from the chase camera, the driven vehicle or the plain camera,
 * and sun, sky, fog and weather are gathered. The model holds plain pointers into the scene, so it
 * must not be used after those objects are gone.
 */
#include "app/view/WorldModel.h"

#include "app/view/ActiveComponents.h"
#include "app/view/SceneQueries.h"
#include "farming/MudArea.h"
#include "farming/MudAreaTracker.h"
#include "platform/physics/Collider.h"
#include "platform/render/RenderSettings.h"
#include "platform/vehicle/VehicleController.h"

#include <algorithm>
#include <cmath>

namespace fw::view {

namespace {

// Trigger tags that mark no task: seed spots are drawn as their plants.
bool isTaskZone(const platform::SceneObject& object) {
    return object.tag() != "Untagged" && object.tag() != "SunFlowerSeed" && object.tag() != "Mud";
}

// Walks all components because an object may carry several boxes and the first may be switched
// off. Null means no usable box, which fitToObject answers with the object's scale.
platform::BoxCollider* enabledBox(const platform::SceneObject& object) {
    for (const auto& component : object.components()) {
        auto* box = component->as<platform::BoxCollider>();
        if (box && box->isAlive() && box->enabled()) {
            return box;
        }
    }
    return nullptr;
}

// The box a thing fills: its collider's when it has one (vehicles, fields), else
// its scale standing on its position.
void fitToObject(WorldThing& thing, const platform::SceneObject& object, const platform::BoxCollider* box) {
    thing.rotation = object.rotation();
    platform::Vec3 scale = object.lossyScale();
    // A mirrored object has a negative scale, but a size must be positive.
    scale = {std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
    if (box) {
        thing.size = box->size.scaled(scale);
        platform::Vec3 centre = object.transformPoint(box->center);
        // The base is the middle of the box's bottom face, reached along the object's own up axis
        // so that it stays right on a slope. A box 2 high at scale 1.5 is 3 high, so its base lies
        // 1.5 below the centre.
        thing.base = centre - thing.rotation * platform::Vec3{0, thing.size.y * 0.5f, 0};
    } else {
        thing.size = scale;
        thing.base = object.position();
    }
}

ViewPose behind(const platform::SceneObject& target, float distance, float height) {
    ViewPose pose;
    platform::Vec3 forward = target.forward();
    // Flattened so that a vehicle pitching on a slope does not swing the eye up or down, and the
    // distance stays horizontal.
    forward = platform::Vec3{forward.x, 0, forward.z}.normalized();
    pose.target = target.position() + platform::Vec3{0, 1.2f, 0};
    // For a vehicle at the origin facing +z, distance 10 and height 5 put the eye at (0, 5, -10),
    // looking at (0, 1.2, 0).
    pose.eye = target.position() - forward * distance + platform::Vec3{0, height, 0};
    pose.following = true;
    return pose;
}

// Tries the chase camera's live target first, then the driven vehicle, then the camera's own
// place. With neither camera nor vehicle the ViewPose defaults stand.
ViewPose poseOf(const platform::Engine& engine) {
    platform::Camera* camera = platform::Camera::main(engine);
    auto* follow = camera ? camera->object().getComponent<platform::VehicleCamera>() : nullptr;
    const bool hasTarget = follow && follow->isActiveAndEnabled() && follow->target &&
                           follow->target->isAlive() && follow->target->activeInHierarchy();
    platform::VehicleController* vehicle = drivenVehicle(engine);
    ViewPose pose;
    if (hasTarget) {
        // A camera without a chase component keeps its own view even while a vehicle is driven;
        // the fixed 10 and 5 serve only a scene with no main camera.
        pose = behind(*follow->target, follow->distance, follow->standingHeight());
    } else if (vehicle && (!camera || follow)) {
        // A chase camera that has not picked its vehicle yet (its first frame) stands
        // where it is about to be, not wherever its object was left.
        pose = follow ? behind(vehicle->object(), follow->distance, follow->standingHeight())
                      : behind(vehicle->object(), 10.0f, 5.0f);
    } else if (camera) {
        // A camera left on the ground (the menu's, at the origin) sees the land
        // edge-on; it looks from a person's eye height instead.
        constexpr float kEyeHeight = 1.6f;
        pose.eye = camera->object().position();
        pose.eye.y = std::max(pose.eye.y, kEyeHeight);
        // Measured from the raised eye, so lifting the eye does not tilt the view. The 10 only
        // sets a direction.
        pose.target = pose.eye + camera->object().forward() * 10.0f;
    }
    // The lens comes from the camera even when the pose was worked out from a vehicle.
    if (camera) {
        pose.fieldOfView = camera->fieldOfView;
        pose.farClip = camera->farClipPlane;
    }
    return pose;
}

WorldLight lightOf(const platform::Engine& engine) {
    WorldLight light;
    Weather weather = readWeather(engine);
    light.night = weather.night;
    light.rain = weather.rain;
    light.thunder = weather.thunder;
    if (auto* settings = engine.findSystem<platform::RenderSettings>()) {
        light.ambient = settings->ambientLight;
        light.fog = settings->fog;
        light.fogColor = settings->fogColor;
        // Zero while fog is off, so code that reads only the density draws none.
        light.fogDensity = settings->fog ? settings->fogDensity : 0.0f;
        // A sky material left white takes the weather's colour.
        if (!settings->skybox.name.empty() && !(settings->skybox.color == platform::Color{})) {
            light.sky = settings->skybox.color;
        } else if (light.night) {
            // The order settles mixed weather: night wins over thunder, and thunder over rain. In
            // clear daytime the default sky stays.
            light.sky = {0.04f, 0.06f, 0.14f, 1};
        } else if (light.thunder) {
            light.sky = {0.25f, 0.27f, 0.32f, 1};
        } else if (light.rain) {
            light.sky = {0.5f, 0.54f, 0.6f, 1};
        }
    }
    // The walk goes on after a match, so this flag keeps the first enabled light and ignores later
    // ones. With none, the default sun remains.
    bool lit = false;
    forEachActive<platform::Light>(engine, [&](platform::Light& sun) {
        if (!lit && sun.isActiveAndEnabled()) {
            light.sun = sun.color;
            light.sunIntensity = sun.intensity;
            lit = true;
        }
    });
    return light;
}

} // namespace

WorldModel readWorld(const platform::Engine& engine) {
    WorldModel world;
    // Thousands of objects a frame: each component is looked up once, and only
    // where the cheaper checks leave it possible.
    forEachActiveObject(engine, [&](platform::SceneObject& object) {
        auto* renderer = object.getComponent<platform::Renderer>();
        // An object whose Renderer is switched off is treated like one without a Renderer, so it
        // can still be a lamp or a zone.
        if (!renderer || !renderer->isActiveAndEnabled()) {
            // A light on a vehicle: its headlights, switched on by the scene.
            if (auto* light = object.getComponent<platform::Light>(); light && light->isActiveAndEnabled() &&
                                                                      object.parent() &&
                                                                      object.parent()->getComponent<platform::VehicleController>()) {
                world.lamps.push_back({object.position(), object.forward(), light->color, light->intensity});
                return;
            }
            if (!isTaskZone(object)) {
                return;
            }
            platform::BoxCollider* box = enabledBox(object);
            if (box && box->isTrigger()) {
                WorldThing zone;
                zone.mesh = "zone";
                // A zone has no mesh kind, so `kind` keeps its box default and this flag is what
                // tells it apart.
                zone.zone = true;
                zone.identity = &object;
                zone.color = {1.0f, 0.85f, 0.2f, 1};
                fitToObject(zone, object, box);
                world.things.push_back(std::move(zone));
            }
            return;
        }
        WorldThing thing;
        thing.mesh = renderer->mesh;
        thing.kind = MeshKinds::find(thing.mesh);
        thing.color = renderer->material.color;
        thing.identity = &object;
        fitToObject(thing, object, enabledBox(object));
        const auto* vehicle = object.getComponent<platform::VehicleController>();
        if (vehicle) {
            thing.speed = vehicle->speed();
            thing.steer = vehicle->steerInput;
        }
        // This cheap test spares the two component lookups below for everything that is not a
        // field.
        if (object.compareTag("Mud") || thing.mesh == "field" || thing.mesh == "mud") {
            if (auto* mud = object.getComponent<MudArea>(); mud && mud->isActiveAndEnabled()) {
                thing.mud = mud;
            }
            if (auto* tracker = object.getComponent<MudAreaTracker>();
                tracker && tracker->isActiveAndEnabled() && tracker->mudTexture) {
                thing.coverage = tracker->mudTexture;
                // The texture covers the object's local unit square, so it needs the object's own
                // position and signed scale, not the fitted base and size, which may come from a
                // collider.
                thing.coverageOrigin = object.position();
                thing.coverageScale = object.lossyScale();
            }
        }
        // Once true it stays true for the rest of the walk. Lamps and zones return earlier and
        // never set it.
        world.hasWorld = world.hasWorld || thing.mesh == "ground" || vehicle != nullptr;
        world.things.push_back(std::move(thing));
    });
    world.sceneLoad = engine.scenes().loadCount();
    world.pose = poseOf(engine);
    world.light = lightOf(engine);
    return world;
}

} // namespace fw::view
