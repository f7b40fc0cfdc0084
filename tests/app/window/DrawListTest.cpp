// The draw list a frame is made of, read back without a screen: which meshes,
// how many instances, what the camera leaves out.
#ifdef FIELDWORK_WINDOW

#include "app/window/DrawListBuilder.h"
#include "support/Frame.h"

#include <gtest/gtest.h>

#include <cmath>

namespace fw::window {
namespace {

using platform::Vec3;

// North is +z here: the eye is 10 behind the origin and 5 up, looking at a point just above it.
// Tests that depend on what is in view choose their positions to suit this pose.
view::WorldModel worldLookingNorth() {
    view::WorldModel world;
    world.hasWorld = true;
    world.pose.eye = {0, 5, -10};
    world.pose.target = {0, 1, 0};
    world.pose.following = true;
    return world;
}

view::WorldThing thing(std::string mesh, Vec3 at, Vec3 size = {1, 1, 1}) {
    view::WorldThing t;
    t.kind = view::MeshKinds::find(mesh);
    t.mesh = std::move(mesh);
    t.base = at;
    t.size = size;
    return t;
}

DrawList draw(const view::WorldModel& world, double clock = 0.0) {
    ChaseCamera camera;
    camera.follow(world.pose, test::kFrame);
    return DrawListBuilder().build(world, camera, 16.0f / 9.0f, clock);
}

size_t model(std::string_view name) {
    return MeshLibrary::find(name).value();
}

TEST(MeshLibrary, EveryModelIsMadeOfWholeTrianglesInsideItsUnitBox) {
    for (render::MeshId id = 0; id < MeshLibrary::models().size(); ++id) {
        SCOPED_TRACE(std::string(MeshLibrary::models()[id].name));
        render::MeshData mesh = MeshLibrary::mesh(id);
        ASSERT_FALSE(mesh.vertices.empty());
        EXPECT_EQ(mesh.vertices.size() % 3, 0u);
        for (const render::Vertex& v : mesh.vertices) {
            EXPECT_LE(std::fabs(v.position[0]), 0.56f);
            EXPECT_LE(std::fabs(v.position[2]), 0.56f);
            EXPECT_GE(v.position[1], -0.01f);
            EXPECT_LE(v.position[1], 1.01f);
        }
    }
}

TEST(DrawList, AnUnknownMeshIsABoxOfTheObjectsSize) {
    view::WorldModel world = worldLookingNorth();
    world.things.push_back(thing("windmill", {2, 0, 5}, {2, 3, 4}));
    DrawList list = draw(world);
    const std::vector<Instance>& boxes = list.batches[MeshLibrary::box()];
    ASSERT_EQ(boxes.size(), 1u);
    const Mat4& m = boxes[0].model;
    EXPECT_FLOAT_EQ(m.at(0, 0), 2.0f);
    EXPECT_FLOAT_EQ(m.at(1, 1), 3.0f);
    EXPECT_FLOAT_EQ(m.at(2, 2), 4.0f);
    EXPECT_FLOAT_EQ(m.at(0, 3), 2.0f);
    EXPECT_FLOAT_EQ(m.at(2, 3), 5.0f);
}

TEST(DrawList, RepeatedThingsAreOneInstancedBatchAndWhatTheCameraCannotSeeIsLeftOut) {
    view::WorldModel world = worldLookingNorth();
    int ahead = 0;
    for (int row = 0; row < 40; ++row) {
        for (int column = 0; column < 48; ++column) {
            Vec3 at{static_cast<float>(column - 24), 0, static_cast<float>(row - 20) * 2.0f};
            world.things.push_back(thing("wheat", at, {0.6f, 1.2f, 0.6f}));
            ahead += at.z > -8.0f;
        }
    }
    DrawList list = draw(world);
    const size_t wheat = list.batches[model("wheat")].size();
    EXPECT_GT(wheat, 0u);
    EXPECT_LE(wheat, static_cast<size_t>(ahead)) << "rows behind the eye are not drawn";
    EXPECT_EQ(wheat + list.culled, world.things.size());
    EXPECT_GT(list.culled, 200u);
}

// Grown sunflowers stand as tall as the chase camera: those between it and the
// vehicle it follows, or right by the camera, are left out, so the vehicle stays
// in view. Crops beside the line of sight, other things on it, and crops under a
// camera that follows nothing stay drawn.
TEST(DrawList, CropsBetweenTheChaseCameraAndItsVehicleAreLeftOut) {
    const Vec3 onTheWay{0, 2.5f, -5}; // halfway along the eye's line to the target, at its height
    const Vec3 beside{3, 0, -5};
    const Vec3 byTheEye{1.5f, 4, -10};
    struct Case {
        const char* mesh;
        Vec3 at;
        bool following;
        size_t drawn;
    };
    for (const Case& c : {Case{"plant", onTheWay, true, 0}, Case{"wheat", onTheWay, true, 0},
                          Case{"plant", byTheEye, true, 0}, Case{"plant", beside, true, 1},
                          Case{"tree", onTheWay, true, 1},
                          Case{"plant", onTheWay, false, 1}}) {
        SCOPED_TRACE(std::string(c.mesh) + (c.following ? " following" : " still"));
        view::WorldModel world = worldLookingNorth();
        world.pose.following = c.following;
        world.things.push_back(thing(c.mesh, c.at, {0.7f, 1.0f, 0.7f}));
        EXPECT_EQ(draw(world).batches[model(c.mesh)].size(), c.drawn);
    }
}

TEST(DrawList, VehiclesTurnTheirWheelsWithTheirSpeedAndTheCombineItsReel) {
    view::WorldModel world = worldLookingNorth();
    view::WorldThing tractor = thing("tractor", {0, 0, 0}, {2.4f, 2.5f, 4});
    tractor.speed = 5;
    tractor.steer = 1;
    world.things.push_back(tractor);
    world.things.push_back(thing("harvester", {6, 0, 4}, {3, 3, 6}));
    DrawList early = draw(world, 1.0);
    DrawList later = draw(world, 1.1);
    ASSERT_EQ(early.batches[MeshLibrary::wheel()].size(), 8u) << "four wheels a vehicle";
    EXPECT_EQ(early.batches[MeshLibrary::reel()].size(), 1u);
    // A wheel found by where it stands: the list keeps a kind's instances nearest first.
    auto wheelAt = [](const DrawList& list, bool tractor, bool front) {
        for (const Instance& i : list.batches[MeshLibrary::wheel()]) {
            const float x = i.model.at(0, 3), z = i.model.at(2, 3);
            if ((x < 3) == tractor && x < (tractor ? 0.0f : 6.0f) && (z > (tractor ? 0.0f : 4.0f)) == front) {
                return i;
            }
        }
        ADD_FAILURE() << "no such wheel";
        return Instance{};
    };
    // The tractor's rear wheels spin between the two frames; the resting combine's do not.
    auto column = [](const Instance& i) {
        return Vec3{i.model.at(0, 1), i.model.at(1, 1), i.model.at(2, 1)};
    };
    EXPECT_GT(platform::distance(column(wheelAt(early, true, false)), column(wheelAt(later, true, false))),
              0.05f);
    EXPECT_LT(platform::distance(column(wheelAt(early, false, false)), column(wheelAt(later, false, false))),
              1e-4f);
    // Full steer turns the front wheels, not the rear ones.
    EXPECT_GT(std::fabs(wheelAt(early, true, true).model.at(2, 0)), 0.1f);
    EXPECT_LT(std::fabs(wheelAt(early, true, false).model.at(2, 0)), 1e-4f);
}

TEST(DrawList, RainFallsAndThunderFlashesOnlyInTheirWeather) {
    view::WorldModel world = worldLookingNorth();
    EXPECT_TRUE(draw(world).batches[MeshLibrary::drop()].empty());
    world.light.rain = true;
    EXPECT_GT(draw(world).batches[MeshLibrary::drop()].size(), 100u);
    int flashes = 0;
    for (int frame = 0; frame < 60 * 14; ++frame) {
        flashes += draw(world, frame * test::kFrame).flash > 0;
    }
    EXPECT_EQ(flashes, 0);
    world.light.thunder = true;
    for (int frame = 0; frame < 60 * 14; ++frame) {
        flashes += draw(world, frame * test::kFrame).flash > 0;
    }
    EXPECT_GT(flashes, 2);
    EXPECT_LT(flashes, 30) << "a flash, not a strobe";
}

// A worked field's coverage reaches the renderer as bytes under an id that lasts
// while the field does; its stamp moves only when the coverage changed, and a
// new scene's field is another field even where it takes the same place.
TEST(DrawList, CoverageKeepsItsIdAndChangesItsStampOnlyWithTheWork) {
    view::WorldModel world = worldLookingNorth();
    platform::Texture2D tracks(4, 2);
    std::vector<platform::Color> black(8, platform::Color{0, 0, 0, 1});
    tracks.setPixels(black);
    tracks.apply();
    view::WorldThing field = thing("field", {0, 0, 5}, {8, 1, 8});
    field.coverage = &tracks;
    field.coverageScale = {8, 1, 8};
    world.things.push_back(field);
    ChaseCamera camera;
    camera.follow(world.pose, test::kFrame);
    DrawListBuilder builder;
    auto patchOf = [&] {
        DrawList list = builder.build(world, camera, 16.0f / 9.0f, 0.0);
        EXPECT_EQ(list.mud.size(), 1u);
        return list.mud.empty() ? MudPatch{} : list.mud[0];
    };
    const MudPatch first = patchOf();
    ASSERT_EQ(first.width, 4);
    ASSERT_EQ(first.height, 2);
    const MudPatch again = patchOf();
    EXPECT_EQ(again.id, first.id);
    EXPECT_EQ(again.stamp, first.stamp) << "unchanged coverage is not sent again";

    black[1 * 4 + 3] = platform::Color{};
    tracks.setPixels(black);
    tracks.apply();
    const MudPatch worked = patchOf();
    EXPECT_EQ(worked.id, first.id);
    EXPECT_NE(worked.stamp, first.stamp);
    std::vector<uint8_t> cells(worked.cells, worked.cells + 8);
    EXPECT_EQ(cells, (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 0, 255})) << "rows along z, white is worked";

    world.sceneLoad += 1;
    EXPECT_NE(patchOf().id, first.id);
}

TEST(ChaseCamera, EasesAfterItsVehicleButJumpsWithACut) {
    view::ViewPose pose;
    pose.following = true;
    pose.eye = {0, 4, -8};
    pose.target = {0, 1, 0};
    ChaseCamera camera;
    camera.follow(pose, test::kFrame);
    EXPECT_EQ(camera.eye(), pose.eye) << "the first pose is taken as it is";
    pose.eye.z += 2;
    pose.target.z += 2;
    camera.follow(pose, test::kFrame);
    EXPECT_GT(camera.eye().z, -8.0f);
    EXPECT_LT(camera.eye().z, -6.5f) << "a frame closes part of the gap";
    for (int i = 0; i < 120; ++i) {
        camera.follow(pose, test::kFrame);
    }
    EXPECT_NEAR(camera.eye().z, -6.0f, 0.01f);
    pose.eye = {300, 4, 300};
    pose.target = {300, 1, 308};
    camera.follow(pose, test::kFrame);
    EXPECT_EQ(camera.eye(), pose.eye) << "a new level or a cut is not flown to";
}

} // namespace
} // namespace fw::window

#endif
