/*
 * Answers questions about the running scene for the view: which vehicle is driven, what lies
 * around it, where to go next, how wide it works and what the weather is. The vehicle followed by
 * the main camera comes first in these answers, with a search of the scene as the fallback.
 * readAreaMap builds on most of the other queries: it takes the vehicle, sorts map renderers into
 * features and markers, picks a goal and then measures the bounds. Scans of map renderers and
 * spots go through KeptReadings, which the caller passes in. The pointers returned belong to the
 * scene.
 */
#include "app/view/SceneQueries.h"

#include "app/view/ActiveComponents.h"
#include "app/view/KeptReadings.h"
#include "farming/MudArea.h"
#include "farming/TyreTracker.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Render.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Widgets.h"
#include "platform/vehicle/VehicleController.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>

namespace fw::view {

std::string lowerCase(std::string_view text) {
    std::string out(text);
    // The unsigned char parameter matters: tolower is undefined for a negative char, which bytes
    // beyond ASCII can be.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

namespace {

// The main camera's follow component, or null unless it is active and its target is alive and
// active in the scene. Callers may therefore use `target` without testing it again.
platform::VehicleCamera* followingCamera(const platform::Engine& engine) {
    platform::Camera* camera = platform::Camera::main(engine);
    if (!camera) {
        return nullptr;
    }
    auto* follow = camera->object().getComponent<platform::VehicleCamera>();
    if (follow && follow->isActiveAndEnabled() && follow->target && follow->target->isAlive() &&
        follow->target->activeInHierarchy()) {
        return follow;
    }
    return nullptr;
}

// Visits the kept map renderers that pass the activity test at this moment. The callers in this
// file test enabled() themselves.
template <class Fn>
void forEachActiveMapRenderer(const platform::Engine& engine, KeptReadings& kept, Fn&& fn) {
    for (platform::Renderer* renderer : kept.mapRenderers(engine)) {
        if (isActiveFirst<platform::Renderer>(*renderer)) {
            fn(*renderer);
        }
    }
}

} // namespace

// Names are matched whole and in lower case. Any other mesh gives nullopt and stays off the map's
// features; readAreaMap picks out "marker" before it asks here.
std::optional<AreaMap::Kind> mapKindOf(std::string_view mesh) {
    if (mesh == "ground") {
        return AreaMap::Kind::Ground;
    }
    if (mesh == "road") {
        return AreaMap::Kind::Road;
    }
    // Wheat stands as one plant per spot: the field plot under it is what the map shows.
    if (mesh == "field" || mesh == "mud") {
        return AreaMap::Kind::Field;
    }
    // Walls are fences round the fields: at the map's scale they would cover them.
    if (mesh == "building") {
        return AreaMap::Kind::Building;
    }
    return std::nullopt;
}

// The order of the names outranks the order of the scene: a pressable button bound to `second` is
// considered only after the whole scene has been searched for `first`. Null when neither is found.
platform::Button* buttonBoundTo(const platform::Engine& engine, std::string_view first,
                                std::string_view second) {
    for (std::string_view wanted : {first, second}) {
        platform::Button* found = nullptr;
        forEachActive<platform::Button>(engine, [&](platform::Button& button) {
            // Returning here only skips one button, it does not end the scan, so `found` has to be
            // tested to keep the first match.
            if (found || !button.pressable()) {
                return;
            }
            for (const platform::Binding& binding : button.onClick.bindings()) {
                if (binding.operation == wanted) {
                    found = &button;
                }
            }
        });
        if (found) {
            return found;
        }
    }
    return nullptr;
}

// The camera's target wins when it carries an active controller, which settles the matter where
// several vehicles are active. Otherwise it is the first active one met, or null.
platform::VehicleController* drivenVehicle(const platform::Engine& engine) {
    if (platform::VehicleCamera* follow = followingCamera(engine)) {
        auto* controller = follow->target->getComponent<platform::VehicleController>();
        if (controller && controller->isActiveAndEnabled()) {
            return controller;
        }
    }
    platform::VehicleController* first = nullptr;
    forEachActive<platform::VehicleController>(engine, [&](platform::VehicleController& controller) {
        if (!first && controller.isActiveAndEnabled()) {
            first = &controller;
        }
    });
    return first;
}

float groundSpeed(const platform::VehicleController& vehicle) {
    auto* body = vehicle.object().getComponent<platform::Rigidbody>();
    // A kinematic body is not moved by physics forces, so it counts as standing still whatever
    // speed the controller reports.
    return body && body->isKinematic ? 0.0f : vehicle.speed();
}

// The followed vehicle's position if there is one, else the spot on the ground the camera looks
// at, else the driven vehicle, else the origin. Only the camera's spot has its height set to 0.
platform::Vec3 viewCentre(const platform::Engine& engine) {
    if (platform::VehicleCamera* follow = followingCamera(engine)) {
        return follow->target->position();
    }
    platform::Camera* camera = platform::Camera::main(engine);
    if (!camera) {
        if (platform::VehicleController* vehicle = drivenVehicle(engine)) {
            return vehicle->object().position();
        }
        return platform::Vec3::zero();
    }
    platform::Vec3 eye = camera->object().position();
    platform::Vec3 look = camera->object().forward();
    constexpr float kFarthest = 40.0f;
    float along = kFarthest;
    // The ray meets the ground after eye.y / -look.y: from height 10 with look.y at -0.5 that is
    // 20 units along. From height 30 it would be 60 and is cut to 40. A level or upward look never
    // meets the ground, and the threshold also keeps the divisor away from zero.
    if (look.y < -0.05f && eye.y > 0.0f) {
        along = std::min(eye.y / -look.y, kFarthest);
    }
    platform::Vec3 ground = eye + look * along;
    return {ground.x, 0.0f, ground.z};
}

std::optional<platform::Vec3> nearestMarker(const platform::Engine& engine, KeptReadings& kept,
                                            const platform::Vec3& from) {
    std::optional<platform::Vec3> best;
    float bestDistance = 0.0f;
    forEachActiveMapRenderer(engine, kept, [&](platform::Renderer& renderer) {
        if (!renderer.enabled() || renderer.mesh != "marker") {
            return;
        }
        platform::Vec3 p = renderer.object().position();
        // Height is left out of the comparison, but the position returned keeps the marker's own
        // height.
        float distance = (platform::Vec3{p.x, 0, p.z} - platform::Vec3{from.x, 0, from.z}).length();
        if (!best || distance < bestDistance) {
            best = p;
            bestDistance = distance;
        }
    });
    return best;
}

// The centre of the nearest field that `from` is not standing in, or nullopt. Nearness is measured
// to the centre, not the edge, so a large field close by can lose to a small one.
std::optional<platform::Vec3> fieldOutside(const platform::Engine& engine, const platform::Vec3& from) {
    std::optional<platform::Vec3> best;
    float bestDistance = 0.0f;
    forEachActive<MudArea>(engine, [&](MudArea& area) {
        MudArea* mud = &area;
        if (!mud->enabled() || mud->cellSizeX <= 0.0f || mud->cellSizeZ <= 0.0f) {
            return;
        }
        // The grid starts at areaStart and grows towards positive x and z. With 40 cells of 0.5
        // from x = 10, the field runs from 10 to 30 and its centre is at 20.
        float sizeX = mud->cellSizeX * static_cast<float>(mud->gridSizeX);
        float sizeZ = mud->cellSizeZ * static_cast<float>(mud->gridSizeZ);
        float x = from.x - mud->areaStart.x;
        float z = from.z - mud->areaStart.z;
        // The edges count as inside.
        if (x >= 0.0f && x <= sizeX && z >= 0.0f && z <= sizeZ) {
            return;
        }
        platform::Vec3 centre{mud->areaStart.x + sizeX * 0.5f, 0.0f, mud->areaStart.z + sizeZ * 0.5f};
        float distance = (centre - platform::Vec3{from.x, 0, from.z}).length();
        if (!best || distance < bestDistance) {
            best = centre;
            bestDistance = distance;
        }
    });
    return best;
}

// Points to leftover work only where a field is nearly done; before that there is plenty
// everywhere and the answer is nullopt. Mud cells and spots compete in the same search, so the
// nearest of either kind wins.
std::optional<platform::Vec3> nearestUnworked(const platform::Engine& engine, KeptReadings& kept,
                                              const platform::Vec3& from) {
    constexpr float kNearTheEnd = 0.75f;
    std::optional<platform::Vec3> best;
    auto consider = [&](platform::Vec3 at) {
        if (!best || groundDistance(at, from) < groundDistance(*best, from)) {
            best = at;
        }
    };
    forEachActive<MudArea>(engine, [&](MudArea& mud) {
        if (mud.isActiveAndEnabled() && mud.totalCells > 0) {
            // The covered share is scaled by fillFactor: 60 of 100 cells at a factor of 1.25 gives
            // 0.75, just enough to qualify. The totalCells test above keeps the division valid.
            const float bar =
                mud.fillFactor * static_cast<float>(mud.coveredCount) / static_cast<float>(mud.totalCells);
            if (bar >= kNearTheEnd) {
                if (std::optional<platform::Vec3> cell = mud.nearestUncovered(from)) {
                    consider(*cell);
                }
            }
        }
    });
    // Spots left, counted per field (their parent holds all of that field's spots).
    for (const auto& [field, remaining] : kept.activeSpotsByField(engine)) {
        // The same threshold seen from the other side: with 40 children, 10 spots left qualify and
        // 11 do not.
        if (static_cast<float>(remaining) > (1 - kNearTheEnd) * static_cast<float>(field->childCount())) {
            continue;
        }
        for (const platform::SceneObject* spot : field->children()) {
            if (spot->activeInHierarchy() && spot->compareTag("SunFlowerSeed")) {
                consider(spot->position());
            }
        }
    }
    return best;
}

void GroundRect::include(const GroundRect& other) {
    minX = std::min(minX, other.minX);
    maxX = std::max(maxX, other.maxX);
    minZ = std::min(minZ, other.minZ);
    maxZ = std::max(maxZ, other.maxZ);
}

// The first enabled box collider decides. Without one, the object's scale is taken as its full
// size, centred on its position and with its rotation ignored.
GroundRect footprintOf(const platform::SceneObject& object) {
    for (platform::BoxCollider* box : object.getComponents<platform::BoxCollider>()) {
        if (box->enabled()) {
            platform::Bounds b = box->worldBounds();
            return {b.min.x, b.max.x, b.min.z, b.max.z};
        }
    }
    platform::Vec3 p = object.position();
    platform::Vec3 half = object.lossyScale() * 0.5f;
    // A mirrored object has a negative scale, and fabs keeps min below max: at x = 10 with a scale
    // of -4 the footprint is still 8 to 12.
    return {p.x - std::fabs(half.x), p.x + std::fabs(half.x), p.z - std::fabs(half.z),
            p.z + std::fabs(half.z)};
}


// Returns an untouched map when there is neither a driven nor a followed vehicle. The features
// must be complete before the goal is matched against them and the bounds are taken.
AreaMap readAreaMap(const platform::Engine& engine, KeptReadings& kept) {
    AreaMap map;
    // The vehicle driven, or the one the camera stays on while it is held still
    // (lowering a tool at the field).
    const platform::SceneObject* shown = nullptr;
    if (platform::VehicleController* driven = drivenVehicle(engine)) {
        shown = &driven->object();
    } else if (platform::VehicleCamera* follow = followingCamera(engine)) {
        shown = follow->target;
    }
    if (!shown) {
        return map;
    }
    platform::Vec3 at = shown->position();
    map.vehicle = at;
    map.vehicleForward = shown->forward();
    forEachActiveMapRenderer(engine, kept, [&](platform::Renderer& renderer) {
        if (!renderer.enabled()) {
            return;
        }
        if (renderer.mesh == "marker") {
            map.markers.push_back(renderer.object().position());
        } else if (std::optional<AreaMap::Kind> kind = mapKindOf(renderer.mesh)) {
            map.features.push_back({*kind, footprintOf(renderer.object())});
        }
    });
    // Groups the features in the order of the Kind enumerators, so reordering that enum reorders
    // the map. Being stable, the sort keeps the scan order within a kind.
    std::stable_sort(map.features.begin(), map.features.end(),
                     [](const AreaMap::Feature& a, const AreaMap::Feature& b) { return a.kind < b.kind; });

    // A marker outranks any field; the nearest field outside the vehicle's is used only when no
    // marker is up. Every field that contains the goal becomes current, so overlapping plots can
    // share it.
    std::optional<platform::Vec3> goal = nearestMarker(engine, kept, at);
    if (!goal) {
        goal = fieldOutside(engine, at);
    }
    for (AreaMap::Feature& feature : map.features) {
        if (feature.kind == AreaMap::Kind::Field && goal && feature.area.contains(*goal)) {
            feature.current = true;
        }
    }

    // The first rectangle replaces the bounds instead of widening them, so the default value of
    // map.bounds never stretches the map.
    bool first = true;
    auto include = [&](const GroundRect& area) {
        if (first) {
            map.bounds = area;
            first = false;
        } else {
            map.bounds.include(area);
        }
    };
    for (const AreaMap::Feature& feature : map.features) {
        include(feature.area);
    }
    // The vehicle is included even with no features, so the bounds are always set. Alone, it gives
    // a rectangle of zero size, which whoever scales by the bounds must allow for.
    include({at.x, at.x, at.z, at.z});
    for (const platform::Vec3& marker : map.markers) {
        include({marker.x, marker.x, marker.z, marker.z});
    }
    return map;
}

namespace {
// Widens left and right to the enabled trackers below `o` and counts them. The caller must start
// left at the highest float and right at the lowest. An inactive object ends the descent, so
// trackers on a tool that is switched off do not count.
void activeTrackersAcross(const platform::SceneObject& vehicle, const platform::SceneObject& o, float& left,
                          float& right, int& trackers) {
    if (!o.activeInHierarchy()) {
        return;
    }
    const auto* tracker = o.getComponent<TyreTracker>();
    if (tracker && tracker->enabled()) {
        // Measured in the vehicle's local space, so its heading does not alter the width.
        const float across = vehicle.inverseTransformPoint(o.position()).x;
        left = std::min(left, across);
        right = std::max(right, across);
        ++trackers;
    }
    for (size_t i = 0; i < o.childCount(); ++i) {
        activeTrackersAcross(vehicle, *o.child(i), left, right, trackers);
    }
}

// The widest solid box among a vehicle's parts (its tools, a cutter) across
// the vehicle, in metres; 0 when it has none.
float widestPartAcross(const platform::SceneObject& vehicle) {
    float widest = 0.0f;
    // A std::function because the lambda calls itself by name through the reference it captures.
    std::function<void(const platform::SceneObject&)> visit = [&](const platform::SceneObject& o) {
        if (!o.activeInHierarchy()) {
            return;
        }
        const auto* box = o.getComponent<platform::BoxCollider>();
        // The vehicle's own box is left out, as it is the body and not a tool, but its children
        // are still visited. Triggers are not solid.
        if (&o != &vehicle && box && box->enabled() && !box->isTrigger()) {
            widest = std::max(widest, std::fabs(box->size.x * o.lossyScale().x));
        }
        for (size_t i = 0; i < o.childCount(); ++i) {
            visit(*o.child(i));
        }
    };
    visit(vehicle);
    return widest;
}

} // namespace

// Tries three sources in turn: the spread of the tyre trackers, the widest tool, then the
// vehicle's own box. Trackers win even when a wider tool is attached.
float workingWidth(const platform::SceneObject& vehicle) {
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    int trackers = 0;
    activeTrackersAcross(vehicle, vehicle, left, right, trackers);
    if (trackers > 1) {
        // The outermost trackers are n - 1 gaps apart, but n strips are worked, so one more gap is
        // added. Four trackers from -1.5 to 1.5 span 3 and give 3 * 4 / 3 = 4. A single tracker
        // has no gap to measure and would divide by zero.
        return (right - left) * static_cast<float>(trackers) / static_cast<float>(trackers - 1);
    }
    // A tool that works what it passes over (a seeder, a cutter): a little
    // less than its width, so that passes overlap.
    constexpr float kOverlap = 0.9f;
    if (const float tool = widestPartAcross(vehicle); tool > 0.0f) {
        return tool * kOverlap;
    }
    // Kept only when the vehicle has no box. Otherwise the shorter side is taken as the width: a
    // box of 2 by 5 gives 1.6, and one of 6 by 9 gives 4.8, held to 4.
    float width = 2.5f;
    if (const auto* box = vehicle.getComponent<platform::BoxCollider>()) {
        const platform::Bounds own = box->worldBounds();
        width = std::clamp(std::min(own.size().x, own.size().z) * 0.8f, 1.5f, 4.0f);
    }
    return width;
}

// Degrees clockwise from +z, with +x at 90, always 0 to 359. The arguments are x then z for that
// reason.
int bearingDegrees(const platform::Vec3& direction) {
    double degrees = std::atan2(direction.x, direction.z) * 180.0 / 3.14159265358979;
    int whole = static_cast<int>(std::lround(degrees));
    // In C++ the remainder keeps the sign, so a direction along -x, at -90, needs the added turn
    // to become 270.
    return ((whole % 360) + 360) % 360;
}

std::string_view compassPoint(int degrees) {
    static constexpr std::string_view points[8] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
    // Adding 22 centres the sectors on their points: 22 is still N and 23 is NE. At the top, 337
    // gives sector 7, NW, while 338 gives 8, which the last remainder wraps to N. Negative degrees
    // are brought into range first.
    int sector = ((degrees % 360 + 360) % 360 + 22) / 45 % 8;
    return points[sector];
}

// Words are joined by single spaces, such as "Night Rain Fog", and clear daytime weather gives an
// empty string. Thunder stands in place of rain, since readWeather sets both for a storm.
std::string Weather::label() const {
    std::string out;
    auto add = [&](const char* word) { out += out.empty() ? word : std::string(" ") + word; };
    if (night) {
        add("Night");
    }
    if (thunder) {
        add("Thunder");
    } else if (rain) {
        add("Rain");
    }
    if (fog) {
        add("Fog");
    }
    return out;
}

// Night and fog come from the render settings, and keep their defaults when there are none. Rain
// and thunder are recognised by the names of particle effects that are playing, so renaming an
// effect or a skybox can change the weather shown.
Weather readWeather(const platform::Engine& engine) {
    Weather weather;
    if (auto* settings = engine.findSystem<platform::RenderSettings>()) {
        weather.night = lowerCase(settings->skybox.name).find("night") != std::string::npos;
        weather.fog = settings->fog;
        weather.fogDensity = settings->fogDensity;
    }
    forEachActive<platform::ParticleSystem>(engine, [&](platform::ParticleSystem& effect) {
        if (!effect.isPlaying()) {
            return;
        }
        std::string name = lowerCase(effect.object().name());
        // Tested before rain, so an effect whose name holds both words counts as thunder.
        if (name.find("thunder") != std::string::npos) {
            weather.thunder = true;
            weather.rain = true;
        } else if (name.find("rain") != std::string::npos) {
            weather.rain = true;
        }
    });
    return weather;
}

} // namespace fw::view
