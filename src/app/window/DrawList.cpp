/*
 * Turns a WorldModel and an eased camera into one frame's batches of instances, one batch per
 * mesh. ChaseCamera::follow has to run before the list is built, because the view matrix, the
 * culling and the rain all read the eye or target it stores. Each visible thing goes into the
 * batch of its mesh kind, and vehicles add wheels and reels to the batches MeshIds places after
 * the kinds. Mud coverage goes into a separate list of patches. Movement of wheels, reels, rain
 * and lightning is computed from the clock passed in, so no animation state is kept here.
 */
#include "app/window/DrawList.h"

#include "app/window/MeshLibrary.h"
#include "farming/MudArea.h"

#include <algorithm>
#include <cmath>

namespace fw::window {

using platform::Quat;
using platform::Vec3;

// Shared parts are numbered after the mesh kinds: with 10 kinds the wheel is 10, the reel 11, the
// zone 12, the drop 13 and the count 14. A new part needs its own offset and a larger count, since
// DrawList sizes its batches by it.
size_t MeshIds::wheel() {
    return meshKinds().size();
}
size_t MeshIds::reel() {
    return meshKinds().size() + 1;
}
size_t MeshIds::zone() {
    return meshKinds().size() + 2;
}
size_t MeshIds::drop() {
    return meshKinds().size() + 3;
}
size_t MeshIds::count() {
    return meshKinds().size() + 4;
}

// Counts the batches only; mud patches are not included.
size_t DrawList::instanceCount() const {
    size_t n = 0;
    for (const auto& batch : batches) {
        n += batch.size();
    }
    return n;
}

// Jumps straight to the goal on the first call, when the goal follows no vehicle, or when its
// target lies more than 25 m from the eased one.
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
    // At 60 frames a second t is about 0.125; after 0.2 s some 80% of the gap is closed.
    m_eye = platform::lerp(m_eye, goal.eye, t);
    // The target eases at twice the eye's step. From about 0.09 s a frame t passes 0.5, and the
    // cap keeps the target from overshooting.
    m_target = platform::lerp(m_target, goal.target, std::min(1.0f, t * 2.0f));
}

namespace {

// Shared by the projection and the culling test, which must agree on where the view begins.
constexpr float kNear = 0.3f;

Instance instance(const Mat4& model, const platform::Color& tint = {}) {
    return {model, {tint.r, tint.g, tint.b, 1.0f}};
}

// Whether a sphere lies at least partly inside the view's frustum.
bool visible(const Mat4& view, float tanHalfY, float aspect, float farClip, const Vec3& centre,
             float radius) {
    // The camera looks down its negative z axis, so depth is the negated z.
    Vec3 v = view.transformPoint(centre);
    float depth = -v.z;
    if (depth + radius < kNear || depth - radius > farClip) {
        return false;
    }
    // The side planes slant, so a sphere reaches in from further out than its radius measured
    // along x or y. The exact margin is radius / cos(half angle), which 1.5 covers up to about 48
    // degrees.
    float slack = radius * 1.5f;
    return std::fabs(v.y) <= depth * tanHalfY + slack && std::fabs(v.x) <= depth * tanHalfY * aspect + slack;
}

// The wheel layout is in fractions of the vehicle's box, so each length is multiplied by the
// matching side of its size.
void addWheels(DrawList& list, const view::WorldThing& thing, const MeshKind& kind, double clock) {
    const WheelLayout& w = kind.wheels;
    // A wheel's turn follows the distance rolled; the clock stands in for it.
    float roll = static_cast<float>(std::fmod(clock * thing.speed, 1000.0));
    for (int axle = 0; axle < 2; ++axle) {
        bool front = axle == 0;
        float radius = (front ? w.frontRadius : w.rearRadius) * thing.size.y;
        float z = (front ? w.frontZ : w.rearZ) * thing.size.z;
        // Distance over radius is the angle in radians: 1 m on a 0.5 m wheel is 2 rad, about 115
        // degrees. The lower limit avoids a division by zero for a vehicle without height.
        float spin = roll / std::max(radius, 0.1f) * platform::kRadToDeg;
        float steerAngle = front ? thing.steer * 30.0f : 0.0f;
        for (float side : {-1.0f, 1.0f}) {
            Vec3 local{side * w.halfTrack * thing.size.x, radius, z};
            Vec3 at = thing.base + thing.rotation * local;
            // Applied from right to left: the wheel rolls about its axle, then steers, then takes
            // the vehicle's turn. Swapping the last two would make a steered wheel wobble.
            Quat turn = thing.rotation * Quat::euler(0, steerAngle, 0) * Quat::euler(spin, 0, 0);
            Vec3 scale{w.width * thing.size.x, radius * 2, radius * 2};
            list.batches[MeshIds::wheel()].push_back(instance(Mat4::trs(at, turn, scale)));
        }
    }
}

// Spins at 120 degrees a second, one turn every 3 s, whether or not the vehicle moves. The
// remainder is taken in double, before the narrowing, so a long-running clock loses no smoothness.
void addReel(DrawList& list, const view::WorldThing& thing, double clock) {
    Vec3 at = thing.base + thing.rotation * Vec3{0, 0.4f * thing.size.y, 0.5f * thing.size.z};
    float turn = static_cast<float>(std::fmod(clock * 120.0, 360.0));
    Quat spin = thing.rotation * Quat::euler(turn, 0, 0);
    float reach = thing.size.y * 0.45f;
    list.batches[MeshIds::reel()].push_back(
        instance(Mat4::trs(at, spin, {thing.size.x * 1.05f, reach, reach})));
}

void addRain(DrawList& list, const Vec3& around, double clock) {
    // Drops on a fixed lattice around the eye, falling with the clock: no state
    // and no randomness, so a frame depends on the time alone.
    constexpr int kSide = 14;
    constexpr float kSpacing = 3.0f;
    // The 12 here must match the 12 m fall below, or all drops would jump when the clock wraps.
    const float fall = static_cast<float>(std::fmod(clock * 9.0, 12.0));
    // Snapping to the spacing keeps the drops in place in the world while the eye moves within one
    // 3 m cell.
    const float baseX = std::floor(around.x / kSpacing) * kSpacing;
    const float baseZ = std::floor(around.z / kSpacing) * kSpacing;
    for (int i = 0; i < kSide; ++i) {
        for (int j = 0; j < kSide; ++j) {
            // The products are made as int before the cast. The largest, 13 * 73856093, fits 32
            // bits; a kSide above 30 would overflow.
            unsigned h = static_cast<unsigned>(i * 73856093) ^ static_cast<unsigned>(j * 19349663);
            float jitter = static_cast<float>(h % 1000) / 1000.0f;
            float x = baseX + (static_cast<float>(i) - kSide / 2.0f + jitter) * kSpacing;
            float z = baseZ + (static_cast<float>(j) - kSide / 2.0f + jitter) * kSpacing;
            // Jitter also offsets the height: fall 3 and jitter 0.5 give 12 - 9 = 3 m.
            float y = 12.0f - std::fmod(fall + jitter * 12.0f, 12.0f);
            list.batches[MeshIds::drop()].push_back(instance(
                Mat4::trs({x, y, z}, Quat::identity(), {0.03f, 0.7f, 0.03f}), {0.7f, 0.75f, 0.85f, 1}));
        }
    }
}

} // namespace

DrawList buildDrawList(const view::WorldModel& world, const ChaseCamera& camera, float aspect,
                       double clockSeconds) {
    DrawList list;
    buildDrawList(world, camera, aspect, clockSeconds, list);
    return list;
}

void buildDrawList(const view::WorldModel& world, const ChaseCamera& camera, float aspect,
                   double clockSeconds, DrawList& list) {
    // Only the inner vectors are emptied: the outer one must keep its MeshIds::count() entries,
    // which are indexed without a check. The list still holds the last frame, so a new field of
    // DrawList needs a reset here too.
    for (std::vector<Instance>& batch : list.batches) {
        batch.clear();
    }
    list.mud.clear();
    list.culled = 0;
    list.flash = 0.0f;
    list.light = world.light;
    list.eye = camera.eye();
    const float farClip = std::clamp(world.pose.farClip, 50.0f, 2000.0f);
    list.view = Mat4::lookAt(camera.eye(), camera.target(), Vec3::up());
    list.projection = Mat4::perspective(world.pose.fieldOfView, aspect, kNear, farClip);
    const float tanHalfY = std::tan(world.pose.fieldOfView * platform::kDegToRad * 0.5f);
    if (world.light.thunder) {
        // A short double flash every seven seconds.
        double phase = std::fmod(clockSeconds, 7.0);
        // At 14.05 s the phase is 0.05 and the flash is on; at 14.1 s it is dark, and at 14.23 s
        // it is on again.
        list.flash = phase < 0.08 || (phase > 0.2 && phase < 0.26) ? 1.0f : 0.0f;
    }

    for (const view::WorldThing& thing : world.things) {
        // Half the box's diagonal, measured from its centre, encloses the box at any rotation.
        float radius = thing.size.length() * 0.5f;
        Vec3 centre = thing.base + thing.rotation * Vec3{0, thing.size.y * 0.5f, 0};
        if (!visible(list.view, tanHalfY, aspect, farClip, centre, radius)) {
            ++list.culled;
            continue;
        }
        if (thing.mesh == "zone") {
            Vec3 flat{thing.size.x, 1.0f, thing.size.z};
            list.batches[MeshIds::zone()].push_back(
                instance(Mat4::trs({thing.base.x, 0.02f, thing.base.z}, thing.rotation, flat)));
            continue;
        }
        const size_t index = meshKindIndex(thing.mesh);
        const MeshKind& kind = meshKinds()[index];
        // A colour whose channels add up to 2.99 or more counts as white and leaves the mesh's own
        // colours as built.
        platform::Color tint =
            thing.color.r + thing.color.g + thing.color.b >= 2.99f ? platform::Color{} : thing.color;
        // Flat kinds lie at height 0 with a y scale of 1, whatever the object's own height and
        // thickness.
        if (kind.flat) {
            Vec3 base{thing.base.x, 0.0f, thing.base.z};
            list.batches[index].push_back(
                instance(Mat4::trs(base, thing.rotation, {thing.size.x, 1, thing.size.z}), tint));
        } else {
            list.batches[index].push_back(instance(Mat4::trs(thing.base, thing.rotation, thing.size), tint));
        }
        if (kind.vehicle) {
            addWheels(list, thing, kind, clockSeconds);
        }
        if (kind.reel) {
            addReel(list, thing, clockSeconds);
        }
        if (thing.mud && thing.mud->cellSizeX > 0 && thing.mud->cellSizeZ > 0) {
            const MudArea& mud = *thing.mud;
            Vec3 size{mud.cellSizeX * static_cast<float>(mud.gridSizeX), 1,
                      mud.cellSizeZ * static_cast<float>(mud.gridSizeZ)};
            // areaStart is the grid's low corner, while the patch is placed by its middle: 40
            // cells of 0.5 from x = 10 are 20 wide, with the middle at x = 20. The 0.04 lifts it
            // over flat ground at 0 and zones at 0.02.
            Vec3 middle{mud.areaStart.x + size.x * 0.5f, 0.04f, mud.areaStart.z + size.z * 0.5f};
            list.mud.push_back({&mud, nullptr, Mat4::trs(middle, Quat::identity(), size)});
        }
        // Tested apart from the grid above, so one thing can add both patches.
        if (thing.coverage) {
            Vec3 lifted = thing.coverageOrigin + Vec3{0, 0.04f, 0};
            list.mud.push_back(
                {nullptr, thing.coverage,
                 Mat4::trs(lifted, thing.rotation, {thing.coverageScale.x, 1, thing.coverageScale.z})});
        }
    }
    // Land to the horizon under everything, so a scene's small floor (the garage)
    // never ends in sky. Last of its batch: where the scene's own ground lies
    // nearer, the depth test rejects it before it is shaded.
    const Vec3 below{camera.target().x, -0.1f, camera.target().z};
    // Twice the far clip lets the square reach that distance on each side of the target. It skips
    // the culling test.
    list.batches[meshKindIndex("ground")].push_back(
        instance(Mat4::trs(below, Quat::identity(), {farClip * 2, 1, farClip * 2}), {0.85f, 0.9f, 0.85f, 1}));
    if (world.light.rain) {
        addRain(list, camera.eye(), clockSeconds);
    }
}

} // namespace fw::window
