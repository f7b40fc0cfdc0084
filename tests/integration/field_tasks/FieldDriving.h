#pragma once

#include "app/FieldSweep.h"
#include "app/view/HudValues.h"
#include "app/view/KeptReadings.h"
#include "app/view/SceneQueries.h"
#include "farming/MudArea.h"
#include "farming/TyreTracker.h"
#include "platform/physics/Rigidbody.h"
#include "scenes/gameplay/CountedSeedSpot.h"
#include "support/GameplayDriver.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace fw::test {

// A field level played up to the moment its field is handed to the player,
// then driven over the field in a pattern, by the vehicle's inputs alone,
// while it keeps what the field shows worked: the coverage grid's cells (what
// the faces draw), the ground the tool's trackers actually passed over, or the
// seed spots whose plant the task changed (sown, grown, cut).
class FieldDriving {
public:
    GameplayDriver game;

    // Loads `level` (counted from 1) and plays it as a player does until the
    // vehicle is released onto the field with its progress bar shown.
    bool releasedOntoTheField(int level) {
        game.startLevel(level - 1);
        // The level's seed spots as laid out, before any is worked.
        spots.clear();
        const std::string root = "Level" + std::to_string(level);
        for (const auto& o : game.scene().objects()) {
            platform::SceneObject* top = o.get();
            while (top->parent()) {
                top = top->parent();
            }
            if (o->getComponent<CountedSeedSpot>() && top->name() == root) {
                platform::SceneObject* plant = o->child(0);
                spots.push_back({plant, plant->activeSelf(), plant->localScale()});
            }
        }
        if (!game.runUntil([&] { return game.shown("UI/Canvas"); }, 15)) {
            return false;
        }
        bool released = game.runUntil(
            [&] {
                if (game.driving() && game.progressSlider() && !game.marker() && !startButton()) {
                    return true;
                }
                if (platform::Button* start = startButton()) {
                    start->press();
                    game.frame();
                } else if (platform::SceneObject* marker = game.marker(); marker && game.driving()) {
                    game.steerAround(*game.vehicle(), marker->position());
                } else {
                    game.frame();
                }
                return false;
            },
            120);
        if (!released) {
            return false;
        }
        vehicle = game.vehicle();
        field = game.field()->worldBounds();
        mud = nullptr;
        for (MudArea* area : game.onScreen<MudArea>()) {
            mud = area;
        }
        truth.assign(static_cast<size_t>(truthColumns() * truthRows()), false);
        return true;
    }

    // The share of the field that shows worked now.
    float shownWorked() const {
        if (mud) {
            return static_cast<float>(mud->coveredCount) / static_cast<float>(mud->totalCells);
        }
        if (spots.empty()) {
            return 0;
        }
        long changed = std::count_if(spots.begin(), spots.end(), [](const Spot& s) {
            return s.plant->activeSelf() != s.shownBefore || s.plant->localScale() != s.scaleBefore;
        });
        return static_cast<float>(changed) / static_cast<float>(spots.size());
    }
    // Of the soil, the share the tool's trackers have passed over (each
    // working the ground between it and the next), sampled every frame: the
    // ground the coverage grid stands for. Levels with seed spots show it directly.
    float actuallyWorked() const {
        if (!mud) {
            return shownWorked();
        }
        return static_cast<float>(std::count(truth.begin(), truth.end(), true)) /
               static_cast<float>(truth.size());
    }

    bool completed() const { return completedAt >= 0; }

    // Runs frames of `drive` until the level completes (its check takes the
    // vehicle off the screen) or `seconds` pass; keeps the shares worked at
    // the moment of completion.
    void driveFor(double seconds, const std::function<void(platform::SceneObject&)>& drive) {
        for (int i = 0, n = game.framesIn(seconds); i < n && !completed(); ++i) {
            if (!vehicle->activeInHierarchy()) {
                completedAt = game.now();
                break;
            }
            drive(*vehicle);
            trackTruth();
            if (i % kFramesBetweenHudLooks == 0) {
                lookAtHud();
            }
        }
        if (completed()) {
            shownAtCompletion = shownWorked();
            workedAtCompletion = actuallyWorked();
        }
    }

    // ---- The patterns ---------------------------------------------------------

    // Forward along a narrow band of the field, back in reverse, shifting
    // 0.35 m to 1 m across before each run, to and fro within `band` metres.
    void narrowBandShuttle(double seconds, float band) {
        const float shifts[] = {0.35f, 0.6f, 1.0f, 0.45f, 0.8f, 0.5f, 0.7f};
        const float x0 = std::clamp(vehicle->position().x, field.min.x + 2, field.max.x - 2 - band);
        float line = x0;
        float direction = 1;
        int run = 0;
        bool forward = true;
        driveFor(seconds, [&](platform::SceneObject& v) {
            const float endZ = forward ? field.max.z + 3 : field.min.z - 3;
            if (forward ? v.position().z > endZ : v.position().z < endZ) {
                forward = !forward;
                float shift = shifts[run++ % std::size(shifts)];
                if (line + direction * shift > x0 + band || line + direction * shift < x0) {
                    direction = -direction;
                }
                line += direction * shift;
            }
            const platform::Vec3 target{line, 0, forward ? field.max.z + 6 : field.min.z - 6};
            if (forward) {
                game.steerToward(v, target);
            } else {
                reverseToward(v, target);
            }
        });
    }

    // Back-and-forth lanes one working width apart, turning off the field.
    void toolWidthLanes(double seconds, float width) {
        FieldSweep lanes(field, width, minTurnRadius(), vehicle->position());
        driveFor(seconds, [&](platform::SceneObject& v) { game.steerToward(v, lanes.target(v.position())); });
    }

    // Round the field's edge and inward, one working width a lap, through
    // each corner and round at the vehicle's tightest radius; the middle, once
    // too narrow to turn round in, in runs along it.
    void spiral(double seconds, float width) {
        const float radius = minTurnRadius();
        std::vector<Leg> legs;
        float inset = width / 2;
        for (;; inset += width) {
            const float x0 = field.min.x + inset, x1 = field.max.x - inset;
            const float z0 = field.min.z + inset, z1 = field.max.z - inset;
            if (x1 - x0 < 2 * radius || z1 - z0 < 2 * radius) {
                break;
            }
            legs.push_back({{x0, 0, z0}, {x0, 0, z1 + kPastCorner}});
            legs.push_back({{x0, 0, z1}, {x1 + kPastCorner, 0, z1}});
            legs.push_back({{x1, 0, z1}, {x1, 0, z0 - kPastCorner}});
            legs.push_back({{x1, 0, z0}, {x0 + width - kPastCorner, 0, z0}});
        }
        // What is left in the middle, in runs off both ends, every other run first.
        const float left = field.min.x + inset - width / 2, right = field.max.x - inset + width / 2;
        const int runs = std::max(1, static_cast<int>(std::ceil((right - left) / width)));
        bool up = true;
        for (int pass = 0; pass < 2; ++pass) {
            for (int run = pass; run < runs; run += 2) {
                const float x = std::min(left + width * (static_cast<float>(run) + 0.5f), right - width / 2);
                const platform::Vec3 south{x, 0, field.min.z - kPastCorner};
                const platform::Vec3 north{x, 0, field.max.z + kPastCorner};
                legs.push_back(up ? Leg{south, north} : Leg{north, south});
                up = !up;
            }
        }
        size_t next = 0;
        driveFor(seconds, [&](platform::SceneObject& v) {
            while (next < legs.size() && legs[next].passed(v.position())) {
                ++next;
            }
            if (next < legs.size()) {
                game.steerToward(v, legs[next].ahead(v.position(), kLookAhead));
            } else {
                spiralLeft = spiralLeft < 0 ? 1 - shownWorked() : spiralLeft;
                toNearestUnworked(v);
            }
        });
    }

    // What the spiral itself left unworked, once it was driven (-1 before).
    float spiralLeft = -1;

    // The share shown worked when the HUD first pointed to what is left to work
    // (-1 while it has not), and whether it pointed at unworked ground each time.
    float hudPointedAt = -1;
    bool hudPointedRight = true;
    view::KeptReadings hudReadings; // what the HUD's reader keeps between looks

    platform::SceneObject* vehicle = nullptr;
    platform::Bounds field{};
    MudArea* mud = nullptr;
    double completedAt = -1;
    float shownAtCompletion = 0;
    float workedAtCompletion = 0;

private:
    struct Spot {
        platform::SceneObject* plant;
        bool shownBefore;
        platform::Vec3 scaleBefore;
    };
    std::vector<Spot> spots;
    static constexpr float kTruthCell = 0.25f;
    static constexpr float kPastCorner = 3;
    static constexpr float kLookAhead = 5;

    // A straight run: driven toward the point `ahead` of the vehicle's place
    // on it, done once the vehicle is past its end.
    struct Leg {
        platform::Vec3 from;
        platform::Vec3 to;

        platform::Vec3 direction() const { return (to - from).normalized(); }
        bool passed(platform::Vec3 at) const { return dot(at - to, direction()) > 0; }
        platform::Vec3 ahead(platform::Vec3 at, float distance) const {
            const platform::Vec3 d = direction();
            return from + d * (dot(at - from, d) + distance);
        }
    };
    std::vector<bool> truth;

    platform::Button* startButton() {
        for (const char* label : {"Start", "Start Watering"}) {
            if (platform::Button* b = game.button(label)) {
                return b;
            }
        }
        return nullptr;
    }
    float minTurnRadius() const { return vehicle->getComponent<platform::VehicleController>()->minTurnRadius; }
    int truthColumns() const { return static_cast<int>(std::ceil(field.size().x / kTruthCell)); }
    int truthRows() const { return static_cast<int>(std::ceil(field.size().z / kTruthCell)); }

    static constexpr int kFramesBetweenHudLooks = 30;

    void lookAtHud() {
        if (!vehicle->activeInHierarchy()) {
            return;
        }
        const std::string line = view::readHudValues(game.engine, hudReadings).leftToWork;
        std::optional<platform::Vec3> left =
            view::nearestUnworked(game.engine, hudReadings, vehicle->position());
        if (line.empty() != !left.has_value()) {
            hudPointedRight = false;
        }
        if (!left) {
            return;
        }
        if (hudPointedAt < 0) {
            hudPointedAt = shownWorked();
        }
        // At unworked ground, and none nearer (two spots may be as near).
        std::optional<platform::Vec3> truly = nearestUnworked(vehicle->position());
        const platform::Vec3 at = vehicle->position();
        if (!truly || !unworkedAt(*left) || groundDistance(*left, at) > groundDistance(*truly, at) + 0.01f) {
            hudPointedRight = false;
        }
    }

    // The middle of the unworked cell or seed spot nearest to `at`, if any.
    std::optional<platform::Vec3> nearestUnworked(platform::Vec3 at) const {
        std::optional<platform::Vec3> best;
        auto consider = [&](platform::Vec3 p) {
            if (!best || groundDistance(p, at) < groundDistance(*best, at)) {
                best = p;
            }
        };
        if (mud) {
            if (std::optional<platform::Vec3> cell = mud->nearestUncovered(at)) {
                consider(*cell);
            }
        }
        for (const Spot& s : spots) {
            if (s.plant->activeSelf() == s.shownBefore && s.plant->localScale() == s.scaleBefore) {
                consider(s.plant->position());
            }
        }
        return best;
    }

    bool unworkedAt(platform::Vec3 p) const {
        if (mud) {
            const int x = static_cast<int>(std::floor((p.x - mud->areaStart.x) / mud->cellSizeX));
            const int z = static_cast<int>(std::floor((p.z - mud->areaStart.z) / mud->cellSizeZ));
            return !mud->isCovered(x, z);
        }
        return std::any_of(spots.begin(), spots.end(), [&](const Spot& s) {
            return groundDistance(s.plant->position(), p) < 0.01f && s.plant->activeSelf() == s.shownBefore &&
                   s.plant->localScale() == s.scaleBefore;
        });
    }

    // Drives over the nearest unworked ground with the tool; a place inside the
    // vehicle's turning circle is first left behind, driving straight on.
    void toNearestUnworked(platform::SceneObject& v) {
        std::optional<platform::Vec3> target = nearestUnworked(toolPosition(v));
        if (!target) {
            game.frame();
            return;
        }
        const float radius = minTurnRadius();
        const platform::Vec3 side = cross(platform::Vec3{0, 1, 0}, v.forward()).normalized() * radius;
        if (groundDistance(*target, v.position() + side) < radius ||
            groundDistance(*target, v.position() - side) < radius) {
            auto& c = *v.getComponent<platform::VehicleController>();
            c.steerInput = 0;
            c.throttleInput = 1;
            game.frame();
            return;
        }
        // The tool, not the vehicle, is to pass over it.
        game.steerToward(v, *target + (v.position() - toolPosition(v)));
    }

    // Where the vehicle's working tool is: its first solid child, else the vehicle.
    platform::Vec3 toolPosition(platform::SceneObject& v) const {
        for (platform::SceneObject* child : v.children()) {
            auto* box = child->getComponent<platform::BoxCollider>();
            if (child->activeInHierarchy() && box && box->enabled() && !box->isTrigger()) {
                return child->position();
            }
            for (platform::SceneObject* grand : child->children()) {
                auto* inner = grand->getComponent<platform::BoxCollider>();
                if (grand->activeInHierarchy() && inner && inner->enabled() && !inner->isTrigger()) {
                    return grand->position();
                }
            }
        }
        return v.position();
    }

    // Steers the vehicle's tail toward `target`, backing at full throttle.
    void reverseToward(platform::SceneObject& v, platform::Vec3 target) {
        auto& c = *v.getComponent<platform::VehicleController>();
        platform::Vec3 back = v.forward() * -1.0f;
        platform::Vec3 d = target - v.position();
        double error = std::remainder(std::atan2(d.x, d.z) - std::atan2(back.x, back.z), 2 * std::numbers::pi);
        c.steerInput = static_cast<float>(-std::clamp(error * 180 / std::numbers::pi / 20.0, -1.0, 1.0));
        c.throttleInput = -1;
        c.brakeInput = 0;
        game.frame();
    }

    // Each tracker works the ground for half the spacing to either side of it.
    void trackTruth() {
        if (!mud || !vehicle->activeInHierarchy()) {
            return;
        }
        std::vector<TyreTracker*> trackers;
        std::function<void(platform::SceneObject&)> collect = [&](platform::SceneObject& o) {
            for (TyreTracker* t : o.getComponents<TyreTracker>()) {
                if (t->isActiveAndEnabled()) {
                    trackers.push_back(t);
                }
            }
            for (platform::SceneObject* child : o.children()) {
                collect(*child);
            }
        };
        collect(*vehicle);
        auto* body = vehicle->getComponent<platform::Rigidbody>();
        if (trackers.size() < 2 || !body || body->velocity.length() <= 0.5f) {
            return;
        }
        const float reach =
            groundDistance(trackers[0]->object().position(), trackers[1]->object().position()) / 2;
        const int columns = truthColumns(), rows = truthRows();
        for (TyreTracker* t : trackers) {
            platform::Vec3 at = t->object().position();
            for (float dx = -reach; dx <= reach; dx += kTruthCell / 2) {
                for (float dz = -reach; dz <= reach; dz += kTruthCell / 2) {
                    int cx = static_cast<int>(std::floor((at.x + dx - field.min.x) / kTruthCell));
                    int cz = static_cast<int>(std::floor((at.z + dz - field.min.z) / kTruthCell));
                    if (cx >= 0 && cz >= 0 && cx < columns && cz < rows) {
                        truth[static_cast<size_t>(cx * rows + cz)] = true;
                    }
                }
            }
        }
    }
};

} // namespace fw::test
