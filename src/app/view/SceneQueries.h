#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fw {
namespace platform {
class Button;
class SceneObject;
class VehicleController;
} // namespace platform
} // namespace fw

namespace fw::view {

class KeptReadings;

// Calls fn(SceneObject&) for every live object active in the hierarchy, the
// surviving objects first, each scene in creation order.
template <class Fn>
void forEachActiveObject(const platform::Engine& engine, Fn&& fn) {
    engine.scenes().forEachScene([&](const platform::Scene& scene) {
        for (const auto& object : scene.objects()) {
            if (object->isAlive() && object->activeInHierarchy()) {
                fn(*object);
            }
        }
    });
}

// The engine and stamps a reading of the scenes was gathered at: a reader
// keeps what it gathered and gathers again only once `renew` says the scenes
// changed. Which objects exist and how they are tagged (the structure and tag
// stamps) always count; which of them are live (the activity stamp) when
// `activity` is set.
class KeptStamps {
public:
    explicit KeptStamps(bool activity) : m_activity(activity) {}
    // True (and the stamps taken) when what was gathered no longer holds.
    bool renew(const platform::Engine& engine) {
        const uint64_t activity = m_activity ? engine.activityStamp() : 0;
        if (m_engine == engine.serial() && m_structure == engine.structureStamp() &&
            m_tags == engine.tagStamp() && m_activityStamp == activity) {
            return false;
        }
        m_engine = engine.serial();
        m_structure = engine.structureStamp();
        m_tags = engine.tagStamp();
        m_activityStamp = activity;
        return true;
    }

private:
    bool m_activity;
    uint64_t m_engine = 0;
    uint64_t m_structure = 0;
    uint64_t m_tags = 0;
    uint64_t m_activityStamp = 0;
};

// The first pressable button on screen bound to `first`, else one bound to
// `second` (say "pause", else "resume"); null when there is none.
platform::Button* buttonBoundTo(const platform::Engine& engine, std::string_view first,
                                std::string_view second);

// The vehicle the player drives: the one the active camera follows when it has
// an enabled controller, else the first enabled controller on screen.
platform::VehicleController* drivenVehicle(const platform::Engine& engine);

// How fast a vehicle moves, in m/s (negative in reverse): nothing while its body
// is held still (kinematic), whatever speed its controller kept.
float groundSpeed(const platform::VehicleController& vehicle);

// The ground point the active camera shows: the vehicle it follows, or where it
// looks at the ground (a few metres ahead when it looks at the horizon).
platform::Vec3 viewCentre(const platform::Engine& engine);

// The active guidance marker (a "marker" renderer) nearest to a ground point.
std::optional<platform::Vec3> nearestMarker(const platform::Engine& engine, KeptReadings& kept,
                                            const platform::Vec3& from);

// The centre of the nearest mud field being worked that `from` lies outside
// of: where to head back to once off the field, as no marker shows the way then.
std::optional<platform::Vec3> fieldOutside(const platform::Engine& engine, const platform::Vec3& from);

// Near the end of a field task, the nearest part of the field still to be
// worked: the middle of an unworked cell of a mud field whose bar is three
// quarters full, or a seed spot still to be sown, sprayed or cut once three
// quarters of its field's spots are. Nothing earlier, or with nothing left.
std::optional<platform::Vec3> nearestUnworked(const platform::Engine& engine, KeptReadings& kept,
                                              const platform::Vec3& from);

// A rectangle of the ground plane, in metres.
struct GroundRect {
    float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
    bool contains(const platform::Vec3& p) const {
        return p.x >= minX && p.x <= maxX && p.z >= minZ && p.z <= maxZ;
    }
    void include(const GroundRect& other);
};

// Where an object lies on the ground: its enabled box collider's bounds, else
// its position and scale.
GroundRect footprintOf(const platform::SceneObject& object);

// What a small map of the area in play shows: the farm's ground with its roads,
// fields and buildings, the field to work now, the markers and the vehicle.
struct AreaMap {
    enum class Kind { Ground, Road, Field, Building };
    struct Feature {
        Kind kind;
        GroundRect area;
        bool current = false; // the field the task is about: the nearest marker's, or the one to head back to
    };
    GroundRect bounds;             // the farm's ground, and everything below when it reaches further
    std::vector<Feature> features; // in the order drawn: ground, roads, fields, buildings
    std::vector<platform::Vec3> markers;
    std::optional<platform::Vec3> vehicle;
    platform::Vec3 vehicleForward;
};
// Empty (no features, no vehicle) when no vehicle is driven or followed.
AreaMap readAreaMap(const platform::Engine& engine, KeptReadings& kept);

// What a renderer's mesh is on the map, if the map shows it.
std::optional<AreaMap::Kind> mapKindOf(std::string_view mesh);

// The width a vehicle works in one pass: across the trackers of the tool it
// pulls (a cultivator's tines), else a little less than its own body.
float workingWidth(const platform::SceneObject& vehicle);

// Compass bearing in whole degrees (0 north, 90 east) of a ground direction, and
// its point name ("N", "NE" ...).
int bearingDegrees(const platform::Vec3& direction);
std::string_view compassPoint(int degrees);

// The weather as the scene shows it. Read from the render state the weather
// behaviours switch: a playing rain or thunder effect, a night sky, fog.
struct Weather {
    bool night = false;
    bool rain = false;
    bool thunder = false;
    bool fog = false;
    float fogDensity = 0.0f;

    std::string label() const; // "Night Rain", "" for a clear day
};
Weather readWeather(const platform::Engine& engine);

// Lower-case copy, for matching designer names.
std::string lowerCase(std::string_view text);

} // namespace fw::view
