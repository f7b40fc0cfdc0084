/*
 * Turns a world into per-mesh batches of instances plus patches of field coverage for one frame.
 * The camera is eased by its own call and a build merely reads its eye and target, so it should be
 * moved first. A build resets the list, culls each thing, adds the survivors with their wheels,
 * reels and coverage, then lays land to the horizon, adds rain and sorts the solid batches.
 * Coverage bytes live in a map kept between builds, and the list points into that map, so a list
 * must not be drawn after the next build.
 */
#include "app/window/DrawListBuilder.h"

#include "farming/MudArea.h"

#include <algorithm>
#include <cmath>

namespace fw::window {

using platform::Quat;
using platform::Vec3;

// The first call, a scene that is not following, or a target more than 25 m from the last one
// places the camera at once. Otherwise both points ease toward the goal.
void ChaseCamera::follow(const view::ViewPose& goal, double dtSeconds) {
    constexpr float kJumpMetres = 25.0f;
    if (!m_placed || !goal.following || platform::distance(goal.target, m_target) > kJumpMetres) {
        m_eye = goal.eye;
        m_target = goal.target;
        m_placed = true;
        return;
    }
    // About a fifth of a second to close most of the gap, independent of frame rate.
    float t = 1.0f - static_cast<float>(std::exp(-dtSeconds * 8.0));
    // At 60 frames a second t is about 0.12, and after 0.2 s about 80% of the gap is closed. The
    // target moves at twice that fraction, capped at 1 so that a long frame cannot overshoot.
    m_eye = platform::lerp(m_eye, goal.eye, t);
    m_target = platform::lerp(m_target, goal.target, std::min(1.0f, t * 2.0f));
}

namespace {

// Shared by the projection and the cull test, so both agree on where the view begins.
constexpr float kNear = 0.3f;
// Crops nearer the chase camera than this fill the screen's edges; they are left out.
constexpr float kCropClearanceMetres = 3.0f;

using render::Model;

// The colour's own alpha is dropped: the instance gets 1.
Instance instance(const Mat4& model, const platform::Color& tint = {}) {
    return {model, {tint.r, tint.g, tint.b, 1.0f}};
}

// Whether a sphere meets the line of sight from the eye to what the camera looks at.
bool onLineOfSight(const Vec3& eye, const Vec3& target, const Vec3& centre, float radius) {
    // Finds the point of the eye-to-target segment nearest the centre. With the target 10 m ahead
    // and a centre 4 m ahead and 1 m aside, along is 0.4 and the distance 1 m, so a radius of 1.5
    // m meets the line. When eye and target coincide, along is 0 and the eye itself is tested.
    const Vec3 sight = target - eye;
    const float length2 = platform::dot(sight, sight);
    const float along = length2 > 0 ? std::clamp(platform::dot(centre - eye, sight) / length2, 0.0f, 1.0f) : 0.0f;
    const Vec3 nearest = eye + sight * along;
    return platform::dot(centre - nearest, centre - nearest) < radius * radius;
}

// Whether a sphere lies at least partly inside the view's frustum.
bool visible(const Mat4& view, float tanHalfY, float aspect, float farClip, const Vec3& centre,
             float radius) {
    // The view looks down negative z, so depth is positive in front of the eye.
    Vec3 v = view.transformPoint(centre);
    float depth = -v.z;
    if (depth + radius < kNear || depth - radius > farClip) {
        return false;
    }
    // The side planes lean, so a sphere touches one from as far as radius / cos(half angle) beyond
    // it. A slack of 1.5 radii covers half angles up to about 48 degrees.
    float slack = radius * 1.5f;
    return std::fabs(v.y) <= depth * tanHalfY + slack && std::fabs(v.x) <= depth * tanHalfY * aspect + slack;
}

void addWheels(DrawList& list, const view::WorldThing& thing, const Model& model, double clock) {
    const render::WheelLayout& w = model.wheels;
    // A wheel's turn follows the distance rolled; the clock stands in for it.
    float roll = static_cast<float>(std::fmod(clock * thing.speed, 1000.0));
    for (int axle = 0; axle < 2; ++axle) {
        bool front = axle == 0;
        float radius = (front ? w.frontRadius : w.rearRadius) * thing.size.y;
        float z = (front ? w.frontZ : w.rearZ) * thing.size.z;
        // Distance over radius is the turn in radians: 2 m on a 0.5 m wheel is 4 radians, about
        // 229 degrees. The 0.1 floor keeps a zero radius from dividing by zero.
        float spin = roll / std::max(radius, 0.1f) * platform::kRadToDeg;
        float steerAngle = front ? thing.steer * 30.0f : 0.0f;
        for (float side : {-1.0f, 1.0f}) {
            // The hub sits one radius above the base, so the wheel rests on the thing's own floor.
            Vec3 local{side * w.halfTrack * thing.size.x, radius, z};
            Vec3 at = thing.base + thing.rotation * local;
            // Read from the right: the wheel spins about its axle, is then steered, and last takes
            // the vehicle's rotation. Steering before the spin would make the axle itself wobble.
            Quat turn = thing.rotation * Quat::euler(0, steerAngle, 0) * Quat::euler(spin, 0, 0);
            Vec3 scale{w.width * thing.size.x, radius * 2, radius * 2};
            list.batches[MeshLibrary::wheel()].push_back(instance(Mat4::trs(at, turn, scale)));
        }
    }
}

// The reel sits at the front end of the thing and turns 120 degrees a second. The angle wraps
// after a full turn, every 3 s, so the wrap does not show.
void addReel(DrawList& list, const view::WorldThing& thing, double clock) {
    Vec3 at = thing.base + thing.rotation * Vec3{0, 0.4f * thing.size.y, 0.5f * thing.size.z};
    float turn = static_cast<float>(std::fmod(clock * 120.0, 360.0));
    Quat spin = thing.rotation * Quat::euler(turn, 0, 0);
    float reach = thing.size.y * 0.45f;
    list.batches[MeshLibrary::reel()].push_back(
        instance(Mat4::trs(at, spin, {thing.size.x * 1.05f, reach, reach})));
}

void addRain(DrawList& list, const Vec3& around, double clock) {
    // Drops on a fixed lattice around the eye, falling with the clock: no state
    // and no randomness, so a frame depends on the time alone.
    constexpr int kSide = 14;
    constexpr float kSpacing = 3.0f;
    const float fall = static_cast<float>(std::fmod(clock * 9.0, 12.0));
    // Snapping to multiples of 3 m keeps the drops at fixed places in the world while the eye
    // moves within a cell: an x of 7.5 gives 6, and -1 gives -3.
    const float baseX = std::floor(around.x / kSpacing) * kSpacing;
    const float baseZ = std::floor(around.z / kSpacing) * kSpacing;
    for (int i = 0; i < kSide; ++i) {
        for (int j = 0; j < kSide; ++j) {
            // A fixed hash of the cell gives each drop the same jitter in every frame. The indices
            // stop at 13, so both products fit an int.
            unsigned h = static_cast<unsigned>(i * 73856093) ^ static_cast<unsigned>(j * 19349663);
            float jitter = static_cast<float>(h % 1000) / 1000.0f;
            float x = baseX + (static_cast<float>(i) - kSide / 2.0f + jitter) * kSpacing;
            float z = baseZ + (static_cast<float>(j) - kSide / 2.0f + jitter) * kSpacing;
            // Heights run from 12 m down to just above 0. With fall 10 and jitter 0.5 the sum is
            // 16, which wraps to 4 and puts the drop at 8 m. The fall wraps at the same 12 m, so
            // its own wrap causes no jump.
            float y = 12.0f - std::fmod(fall + jitter * 12.0f, 12.0f);
            list.batches[MeshLibrary::drop()].push_back(instance(
                Mat4::trs({x, y, z}, Quat::identity(), {0.03f, 0.7f, 0.03f}), {0.7f, 0.75f, 0.85f, 1}));
        }
    }
}

// Nearest first: a solid thing in front hides what stands behind it before
// that is shaded.
void sortNearestFirst(std::vector<Instance>& batch, const Vec3& eye) {
    // Elements 12 to 14 of the matrix are its translation. Squared distance gives the same order
    // without a square root.
    auto distance = [&eye](const Instance& i) {
        const Vec3 away = Vec3{i.model.m[12], i.model.m[13], i.model.m[14]} - eye;
        return platform::dot(away, away);
    };
    std::sort(batch.begin(), batch.end(),
              [&distance](const Instance& a, const Instance& b) { return distance(a) < distance(b); });
}

render::Color rgb(const platform::Color& c) {
    return {c.r, c.g, c.b, c.a};
}

// The shading the world's light asks for.
render::Lighting lighting(const view::WorldLight& light) {
    render::Lighting out;
    out.sky = rgb(light.sky);
    const float sun = light.sunIntensity;
    out.sun = {light.sun.r * sun, light.sun.g * sun, light.sun.b * sun, 1};
    // The added 0.1 keeps surfaces from going fully black when the scene's ambient light is zero.
    out.ambient = {light.ambient.r * 0.6f + 0.1f, light.ambient.g * 0.6f + 0.1f,
                   light.ambient.b * 0.6f + 0.1f, 1};
    out.fog = rgb(light.fog ? light.fogColor : light.sky);
    // Without fog the far land still fades a little into the sky.
    out.fogDensity = light.fog ? light.fogDensity : 0.0025f;
    return out;
}

// The window's model of each mesh kind, by the kind's id: looked up by name once.
const std::vector<render::MeshId>& modelOfKind() {
    static const std::vector<render::MeshId> models = [] {
        std::vector<render::MeshId> ids;
        for (const view::MeshKind& kind : view::MeshKinds::all()) {
            // An unmatched name becomes a box and is not skipped, because the list is indexed by
            // kind and a gap would shift every later entry.
            ids.push_back(MeshLibrary::find(kind.name).value_or(MeshLibrary::box()));
        }
        return ids;
    }();
    return models;
}

} // namespace

// The list is returned by value, but its coverage patches still point into this builder and last
// until its next build.
DrawList DrawListBuilder::build(const view::WorldModel& world, const ChaseCamera& camera, float aspect,
                                double clockSeconds) {
    DrawList list;
    build(world, camera, aspect, clockSeconds, list);
    return list;
}

void DrawListBuilder::build(const view::WorldModel& world, const ChaseCamera& camera, float aspect,
                            double clockSeconds, DrawList& list) {
    if (world.sceneLoad != m_sceneLoad) {
        // Another scene: an address seen before now holds another field.
        m_coverage.clear();
        // The id counter is not reset here, so a new field at an old address still gets an id of
        // its own.
        m_sceneLoad = world.sceneLoad;
    }
    // Marks every entry unused; coverageOf marks again those this frame needs, and the rest are
    // erased at the end.
    for (auto& [source, coverage] : m_coverage) {
        coverage.used = false;
    }
    // Clearing each batch, without replacing it, keeps its storage for this frame.
    for (std::vector<Instance>& batch : list.batches) {
        batch.clear();
    }
    list.mud.clear();
    list.culled = 0;
    list.flash = 0.0f;
    list.light = lighting(world.light);
    list.eye = camera.eye();
    // The bounded distance serves the projection, the cull test and the width of the horizon land
    // alike.
    const float farClip = std::clamp(world.pose.farClip, 50.0f, 2000.0f);
    list.view = Mat4::lookAt(camera.eye(), camera.target(), Vec3::up());
    list.projection = Mat4::perspective(world.pose.fieldOfView, aspect, kNear, farClip);
    const float tanHalfY = std::tan(world.pose.fieldOfView * platform::kDegToRad * 0.5f);
    if (world.light.thunder) {
        // A short double flash every seven seconds.
        double phase = std::fmod(clockSeconds, 7.0);
        // A clock of 14.22 s gives phase 0.22, inside the second flash; phase 0.1 falls in the
        // dark gap between the two.
        list.flash = phase < 0.08 || (phase > 0.2 && phase < 0.26) ? 1.0f : 0.0f;
    }

    for (const view::WorldThing& thing : world.things) {
        // Half the diagonal of the size encloses the whole box: 3 by 4 by 12 gives 6.5. The base
        // is at the bottom, so the centre is raised by half the height along the thing's own up
        // direction.
        float radius = thing.size.length() * 0.5f;
        Vec3 centre = thing.base + thing.rotation * Vec3{0, thing.size.y * 0.5f, 0};
        if (!visible(list.view, tanHalfY, aspect, farClip, centre, radius)) {
            ++list.culled;
            continue;
        }
        // Zones are laid flat at 2 cm, above flat models at height 0 and below field coverage at 4
        // cm.
        if (thing.zone) {
            Vec3 flat{thing.size.x, 1.0f, thing.size.z};
            list.batches[MeshLibrary::zone()].push_back(
                instance(Mat4::trs({thing.base.x, 0.02f, thing.base.z}, thing.rotation, flat)));
            continue;
        }
        const render::MeshId index = modelOfKind()[thing.kind];
        const Model& model = MeshLibrary::models()[index];
        // Crops are hidden just while the camera follows something. They count as culled, and
        // their coverage is skipped as well.
        if (model.crop && world.pose.following &&
            (onLineOfSight(camera.eye(), camera.target(), centre, radius) ||
             platform::distance(camera.eye(), centre) < kCropClearanceMetres + radius)) {
            ++list.culled;
            continue;
        }
        // The sum stops short of 3 to allow for rounding: three channels of 0.999 still take the
        // default colour.
        platform::Color tint =
            thing.color.r + thing.color.g + thing.color.b >= 2.99f ? platform::Color{} : thing.color;
        // A flat model ignores its thing's height and vertical size, which keeps it under the
        // zones.
        if (model.flat) {
            Vec3 base{thing.base.x, 0.0f, thing.base.z};
            list.batches[index].push_back(
                instance(Mat4::trs(base, thing.rotation, {thing.size.x, 1, thing.size.z}), tint));
        } else {
            list.batches[index].push_back(instance(Mat4::trs(thing.base, thing.rotation, thing.size), tint));
        }
        if (model.vehicle) {
            addWheels(list, thing, model, clockSeconds);
        }
        if (model.reel) {
            addReel(list, thing, clockSeconds);
        }
        addCoverage(thing, list);
    }
    // Land to the horizon under everything, so a scene's small floor (the garage)
    // never ends in sky. Last of its batch: where the scene's own ground lies
    // nearer, the depth test rejects it before it is shaded.
    const Vec3 below{camera.target().x, -0.1f, camera.target().z};
    // Twice the far clip wide and centred below the target, it reaches one far clip distance to
    // each side.
    list.batches[MeshLibrary::ground()].push_back(
        instance(Mat4::trs(below, Quat::identity(), {farClip * 2, 1, farClip * 2}), {0.85f, 0.9f, 0.85f, 1}));
    if (world.light.rain) {
        addRain(list, camera.eye(), clockSeconds);
    }
    for (render::MeshId id = 0; id < list.batches.size(); ++id) {
        // The size check comes first because there may be more batches than library models; those
        // extra batches are sorted too. Flat models keep the order in which they were added.
        if (id >= MeshLibrary::models().size() || !MeshLibrary::models()[id].flat) {
            sortNearestFirst(list.batches[id], camera.eye());
        }
    }
    // Must follow the loop over things. A thing culled this frame never reached addCoverage, so
    // its entry goes, and it returns later under a new id with its bytes read afresh.
    dropUnusedCoverage();
}

void DrawListBuilder::addCoverage(const view::WorldThing& thing, DrawList& list) {
    if (thing.mud && thing.mud->cellSizeX > 0 && thing.mud->cellSizeZ > 0) {
        const MudArea& mud = *thing.mud;
        Coverage& coverage = coverageOf(&mud, mud.coveredCount);
        // Empty bytes mean a new or changed source, so an unchanged field skips this walk over its
        // cells. Cells are stored row by row: in a grid 10 wide, x 3 and z 2 is byte 23.
        if (coverage.cells.empty()) {
            coverage.cells.resize(static_cast<size_t>(mud.gridSizeX * mud.gridSizeZ));
            for (int z = 0; z < mud.gridSizeZ; ++z) {
                for (int x = 0; x < mud.gridSizeX; ++x) {
                    coverage.cells[static_cast<size_t>(z * mud.gridSizeX + x)] =
                        mud.isCovered(x, z) ? 255 : 0;
                }
            }
        }
        Vec3 size{mud.cellSizeX * static_cast<float>(mud.gridSizeX), 1,
                  mud.cellSizeZ * static_cast<float>(mud.gridSizeZ)};
        // The area starts at a corner while the patch is placed by its middle: 20 cells of 0.5 m
        // starting at 4 span 10 m, with the middle at 9.
        Vec3 middle{mud.areaStart.x + size.x * 0.5f, 0.04f, mud.areaStart.z + size.z * 0.5f};
        list.mud.push_back({coverage.id, coverage.stamp, mud.gridSizeX, mud.gridSizeZ, coverage.cells.data(),
                            Mat4::trs(middle, Quat::identity(), size)});
    }
    // Tested separately from the mud, so a thing with both adds two patches. This one turns with
    // its thing, whereas the mud grid stays aligned to the axes.
    if (thing.coverage) {
        const platform::Texture2D& texture = *thing.coverage;
        Coverage& coverage = coverageOf(&texture, texture.uploads());
        if (coverage.cells.empty()) {
            coverage.cells.resize(static_cast<size_t>(texture.width() * texture.height()));
            for (int z = 0; z < texture.height(); ++z) {
                for (int x = 0; x < texture.width(); ++x) {
                    coverage.cells[static_cast<size_t>(z * texture.width() + x)] =
                        texture.pixel(x, z).r > 0.5f ? 255 : 0;
                }
            }
        }
        Vec3 lifted = thing.coverageOrigin + Vec3{0, 0.04f, 0};
        list.mud.push_back(
            {coverage.id, coverage.stamp, texture.width(), texture.height(), coverage.cells.data(),
             Mat4::trs(lifted, thing.rotation, {thing.coverageScale.x, 1, thing.coverageScale.z})});
    }
}

// The coverage kept for a source, emptied of its bytes when the source changed
// since they were read.
DrawListBuilder::Coverage& DrawListBuilder::coverageOf(const void* source, int version) {
    // A new entry has version -1, so a source whose count starts at 0 is read on first sight.
    // Adding entries to the map leaves earlier ones in place, so cell pointers already in the list
    // stay good.
    auto [it, added] = m_coverage.try_emplace(source);
    Coverage& coverage = it->second;
    if (added) {
        coverage.id = m_nextId++;
    }
    if (coverage.version != version) {
        coverage.version = version;
        coverage.cells.clear();
        // A moved stamp under the same id tells that the bytes differ from those of an earlier
        // frame.
        ++coverage.stamp;
    }
    coverage.used = true;
    return coverage;
}

void DrawListBuilder::dropUnusedCoverage() {
    std::erase_if(m_coverage, [](const auto& entry) { return !entry.second.used; });
}

} // namespace fw::window
