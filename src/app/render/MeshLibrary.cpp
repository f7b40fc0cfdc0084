/*
 * Holds the catalogue of low-poly models and builds the triangles of one on request. An id is a
 * position: first the entries of kModels, then those of kParts, so the two tables together number
 * 0 to count() - 1. find() turns a name into an id for the models only, while the parts have no
 * names and are reached through their own methods. mesh() runs the build function behind an id on
 * a new, empty mesh and hands the result over. Both tables are filled during static
 * initialization, so static initializers elsewhere must not count on them.
 */
#include "app/render/MeshLibrary.h"

#include <cmath>

namespace fw::render {

using platform::Vec3;

namespace {

constexpr Color kRed{0.78f, 0.16f, 0.12f, 1};
constexpr Color kGreenPaint{0.2f, 0.55f, 0.22f, 1};
constexpr Color kYellow{0.93f, 0.75f, 0.15f, 1};
constexpr Color kDark{0.12f, 0.12f, 0.13f, 1};
constexpr Color kGlass{0.55f, 0.75f, 0.85f, 1};
constexpr Color kGrey{0.55f, 0.56f, 0.58f, 1};
constexpr Color kSteel{0.42f, 0.45f, 0.5f, 1};
constexpr Color kWood{0.5f, 0.33f, 0.18f, 1};
constexpr Color kLeaf{0.22f, 0.5f, 0.2f, 1};
constexpr Color kWheat{0.86f, 0.74f, 0.36f, 1};
constexpr Color kBlue{0.2f, 0.4f, 0.75f, 1};

// The parts are stacked by matching heights: the glass stands on the floor's top at 0.56 and ends
// at the roof's underside at 0.95. Moving one means moving its neighbours. The exhaust starts on
// the bonnet at 0.68 and ends at 0.93, still below the roof.
void tractor(MeshBuilder& b, const Color& paint) {
    b.box({-0.42f, 0.25f, -0.5f}, {0.42f, 0.5f, 0.5f}, paint);    // chassis
    b.box({-0.3f, 0.5f, 0.05f}, {0.3f, 0.68f, 0.5f}, paint);      // bonnet
    b.box({-0.4f, 0.5f, -0.5f}, {0.4f, 0.56f, 0.02f}, kDark);     // floor
    b.box({-0.38f, 0.56f, -0.45f}, {0.38f, 0.95f, 0.0f}, kGlass); // cab glass
    b.box({-0.42f, 0.95f, -0.5f}, {0.42f, 1.0f, 0.04f}, paint);   // roof
    b.cylinderY({0.18f, 0.68f, 0.35f}, 0.03f, 0.25f, kDark, 6);   // exhaust
}

// The header takes the full width of the unit box and the body only 0.9 of it, so an instance's
// width is the width of the header.
void harvester(MeshBuilder& b) {
    b.box({-0.45f, 0.25f, -0.5f}, {0.45f, 0.72f, 0.3f}, kGreenPaint);
    b.box({-0.3f, 0.72f, -0.1f}, {0.15f, 1.0f, 0.3f}, kGlass);
    b.box({-0.32f, 0.98f, -0.12f}, {0.17f, 1.0f, 0.32f}, kGreenPaint);
    b.box({0.2f, 0.72f, -0.5f}, {0.45f, 0.9f, -0.1f}, kGreenPaint); // grain tank
    b.box({-0.5f, 0.1f, 0.3f}, {0.5f, 0.35f, 0.5f}, kYellow);       // header under the reel
}

// An open box: a floor and four walls that stand on its top at 0.38. The walls overlap at the
// corners, which doesn't show because they share one paint.
void trailer(MeshBuilder& b, const Color& paint) {
    b.box({-0.5f, 0.3f, -0.5f}, {0.5f, 0.38f, 0.5f}, kWood);
    b.box({-0.5f, 0.38f, -0.5f}, {-0.45f, 1.0f, 0.5f}, paint);
    b.box({0.45f, 0.38f, -0.5f}, {0.5f, 1.0f, 0.5f}, paint);
    b.box({-0.5f, 0.38f, -0.5f}, {0.5f, 1.0f, -0.45f}, paint);
    b.box({-0.5f, 0.38f, 0.45f}, {0.5f, 1.0f, 0.5f}, paint);
}

// The order matters, as an entry's index is its id. A new entry in the middle shifts the ids after
// it, those of the parts included, and "box" must stay first because named() falls back to id 0.
const std::vector<Model> kModels = [] {
    // The bodies that take one of these layouts add no wheels of their own and start above y = 0,
    // the car at 0.2 for example.
    const WheelLayout tractorWheels{0.32f, -0.28f, 0.22f, 0.36f, 0.42f, 0.16f};
    const WheelLayout evenWheels{0.3f, -0.3f, 0.22f, 0.22f, 0.45f, 0.1f};
    const WheelLayout harvesterWheels{0.15f, -0.35f, 0.3f, 0.2f, 0.46f, 0.12f};
    // The values after the build function are matched to Model's fields by position, and those
    // left out keep their defaults. A field added in the middle of Model would shift them in every
    // entry that spells them out.
    std::vector<Model> models = {
        {"box",
         [](MeshBuilder& b) {
             b.box({-0.5f, 0, -0.5f}, {0.5f, 1, 0.5f}, kGrey);
         }},
        {"ground",
         [](MeshBuilder& b) {
             b.quad(0.0f, {0.42f, 0.62f, 0.3f, 1});
         },
         false,
         {},
         false,
         true},
        {"field",
         [](MeshBuilder& b) {
             // The flat squares lie at different heights, so that overlapping ones don't compete
             // for the same depth: ground 0, river 0.01, road 0.015, field 0.02 and mud 0.03.
             b.quad(0.02f, {0.55f, 0.42f, 0.26f, 1});
         },
         false,
         {},
         false,
         true},
        {"mud",
         [](MeshBuilder& b) {
             b.quad(0.03f, {0.5f, 0.36f, 0.22f, 1});
         },
         false,
         {},
         false,
         true},
        {"road",
         [](MeshBuilder& b) {
             b.quad(0.015f, {0.35f, 0.35f, 0.36f, 1});
         },
         false,
         {},
         false,
         true},
        {"river",
         [](MeshBuilder& b) {
             b.quad(0.01f, {0.2f, 0.45f, 0.7f, 1});
         },
         false,
         {},
         false,
         true},
        {"wall",
         [](MeshBuilder& b) {
             b.box({-0.5f, 0, -0.5f}, {0.5f, 1, 0.5f}, {0.7f, 0.62f, 0.5f, 1});
         }},
        {"building",
         [](MeshBuilder& b) {
             b.box({-0.5f, 0, -0.5f}, {0.5f, 0.7f, 0.5f}, {0.72f, 0.3f, 0.22f, 1});
             b.triangle({-0.5f, 0.7f, -0.5f}, {0.5f, 0.7f, -0.5f}, {0, 1, -0.5f}, {0.4f, 0.2f, 0.15f, 1});
             b.triangle({-0.5f, 0.7f, 0.5f}, {0, 1, 0.5f}, {0.5f, 0.7f, 0.5f}, {0.4f, 0.2f, 0.15f, 1});
             b.box({-0.55f, 0.7f, -0.52f}, {0.0f, 0.72f, 0.52f}, {0.35f, 0.35f, 0.38f, 1});
             b.box({0.0f, 0.7f, -0.52f}, {0.55f, 0.72f, 0.52f}, {0.35f, 0.35f, 0.38f, 1});
             // The door stands out 0.01 from the wall. Flush with it, the two faces would have the
             // same depth and flicker.
             b.box({-0.2f, 0, 0.5f}, {0.2f, 0.5f, 0.51f}, {0.95f, 0.95f, 0.9f, 1});
         }},
        {"tree",
         [](MeshBuilder& b) {
             b.cylinderY({0, 0, 0}, 0.08f, 0.4f, kWood, 6);
             // The crown starts at 0.3, below the trunk's top at 0.4, so no gap shows between
             // them, and ends at 0.3 + 0.7 = 1.
             b.coneY({0, 0.3f, 0}, 0.5f, 0.7f, kLeaf, 8);
         }},
        {"plant",
         [](MeshBuilder& b) {
             b.cylinderY({0, 0, 0}, 0.06f, 0.8f, {0.3f, 0.6f, 0.2f, 1}, 5);
             // The head sits right on the stem's end at 0.8.
             b.cylinderY({0, 0.8f, 0}, 0.35f, 0.12f, {0.95f, 0.8f, 0.1f, 1}, 8);
         },
         false,
         {},
         false,
         false,
         false,
         true},
        {"wheat",
         [](MeshBuilder& b) {
             // Three cones of unequal height, placed so that the radii stay in the unit box: the
             // first reaches x = -0.2 - 0.25 = -0.45.
             b.coneY({-0.2f, 0, -0.2f}, 0.25f, 1.0f, kWheat, 5);
             b.coneY({0.2f, 0, 0.15f}, 0.25f, 0.9f, kWheat, 5);
             b.coneY({0.0f, 0, 0.25f}, 0.2f, 0.95f, {0.8f, 0.68f, 0.3f, 1}, 5);
         },
         false,
         {},
         false,
         false,
         true,
         true},
        {"fence",
         [](MeshBuilder& b) {
             b.box({-0.5f, 0.55f, -0.1f}, {0.5f, 0.65f, 0.1f}, kWood);
             b.box({-0.5f, 0.25f, -0.1f}, {0.5f, 0.35f, 0.1f}, kWood);
             // The posts stand at the very ends, so pieces set end to end meet post to post.
             b.box({-0.5f, 0, -0.2f}, {-0.4f, 0.9f, 0.2f}, kWood);
             b.box({0.4f, 0, -0.2f}, {0.5f, 0.9f, 0.2f}, kWood);
         }},
        {"sign",
         [](MeshBuilder& b) {
             b.box({-0.05f, 0, -0.05f}, {0.05f, 0.6f, 0.05f}, kWood);
             b.box({-0.5f, 0.5f, -0.08f}, {0.5f, 1.0f, 0.08f}, {0.95f, 0.9f, 0.7f, 1});
         }},
        {"ring",
         [](MeshBuilder& b) {
             // A solid disc rather than an open ring, since cylinderY() closes the top.
             b.cylinderY({0, 0, 0}, 0.5f, 0.15f, kYellow, 16);
         }},
        {"bird",
         [](MeshBuilder& b) {
             b.box({-0.1f, 0.4f, -0.4f}, {0.1f, 0.6f, 0.4f}, kDark);
             b.triangle({-0.5f, 0.5f, 0}, {0, 0.5f, 0.2f}, {0, 0.5f, -0.2f}, kDark);
             // The mirrored wing lists its last two corners the other way round, so that the
             // computed normal points up on both wings.
             b.triangle({0.5f, 0.5f, 0}, {0, 0.5f, -0.2f}, {0, 0.5f, 0.2f}, kDark);
         }},
        {"cloud",
         [](MeshBuilder& b) {
             b.box({-0.5f, 0.2f, -0.3f}, {0.5f, 0.7f, 0.3f}, {0.97f, 0.97f, 1, 1});
             b.box({-0.25f, 0.5f, -0.2f}, {0.3f, 1.0f, 0.25f}, {0.97f, 0.97f, 1, 1});
         }},
        {"prop",
         [](MeshBuilder& b) {
             b.box({-0.5f, 0, -0.5f}, {0.5f, 1, 0.5f}, {0.65f, 0.5f, 0.3f, 1});
         }},
        {"tool",
         [](MeshBuilder& b) {
             b.box({-0.5f, 0.3f, -0.3f}, {0.5f, 0.45f, 0.3f}, kRed);
             // Five tines, from -0.4 to 0.4. The limit is a little over 0.4 because the repeated
             // addition of 0.2 is not exact and could otherwise lose the last one.
             for (float x = -0.4f; x <= 0.41f; x += 0.2f) {
                 b.box({x - 0.03f, 0, -0.1f}, {x + 0.03f, 0.3f, 0.05f}, kSteel);
             }
             b.box({-0.06f, 0.3f, 0.3f}, {0.06f, 0.4f, 0.5f}, kSteel);
         }},
        {"seeder",
         [](MeshBuilder& b) {
             b.box({-0.5f, 0.2f, -0.4f}, {0.5f, 0.35f, 0.3f}, kBlue);
             b.box({-0.45f, 0.35f, -0.3f}, {0.45f, 0.9f, 0.2f}, {0.3f, 0.5f, 0.85f, 1});
             // The roller's radius equals the height of its centre, so it just touches the ground.
             b.cylinderX({0, 0.12f, -0.4f}, 0.12f, 0.5f, kSteel, 8);
         }},
        {"sprayer",
         [](MeshBuilder& b) {
             b.cylinderY({0, 0.25f, 0}, 0.3f, 0.6f, {0.95f, 0.95f, 0.92f, 1}, 12);
             b.box({-0.5f, 0.25f, -0.45f}, {0.5f, 0.3f, -0.4f}, kSteel); // boom
             b.box({-0.2f, 0.15f, -0.3f}, {0.2f, 0.25f, 0.4f}, kYellow);
         }},
        {"tank",
         [](MeshBuilder& b) {
             b.cylinderY({0, 0.25f, 0}, 0.45f, 0.75f, {0.25f, 0.5f, 0.8f, 1}, 14);
             b.box({-0.3f, 0.15f, -0.4f}, {0.3f, 0.25f, 0.4f}, kSteel);
         }},
        {"marker",
         [](MeshBuilder& b) {
             b.cylinderY({0, 0, 0}, 0.5f, 0.06f, {1.0f, 0.85f, 0.1f, 1}, 16);
             // The negative height turns the cone over: its base is at 1.0 and its tip at 0.6,
             // pointing down at the disc.
             b.coneY({0, 1.0f, 0}, 0.22f, -0.4f, {1.0f, 0.55f, 0.05f, 1}, 8);
         }},
        {"bridge",
         [](MeshBuilder& b) {
             b.box({-0.42f, 0, -0.5f}, {0.42f, 0.55f, 0.5f}, {0.6f, 0.58f, 0.55f, 1}); // deck
             // Seven planks 0.1 wide at steps of 0.15, which leaves gaps of 0.05. The first begins
             // at -0.5 and the last ends at 0.5, flush with the deck.
             for (float z = -0.45f; z <= 0.46f; z += 0.15f) {
                 b.box({-0.42f, 0.55f, z - 0.05f}, {0.42f, 0.6f, z + 0.05f}, kWood); // planks
             }
             b.box({-0.5f, 0, -0.5f}, {-0.42f, 1, 0.5f}, kSteel); // kerbs along the sides
             b.box({0.42f, 0, -0.5f}, {0.5f, 1, 0.5f}, kSteel);
         }},
        {"belt",
         [](MeshBuilder& b) {
             b.box({-0.5f, 0.1f, -0.5f}, {-0.4f, 0.9f, 0.5f}, kSteel); // side frames
             b.box({0.4f, 0.1f, -0.5f}, {0.5f, 0.9f, 0.5f}, kSteel);
             b.box({-0.4f, 0.3f, -0.47f}, {0.4f, 0.6f, 0.47f}, kDark); // the belt
             // Nine strips from -0.4 to 0.4, standing on the belt's top at 0.6; the limit has the
             // same slack for rounding.
             for (float z = -0.4f; z <= 0.41f; z += 0.1f) {
                 b.box({-0.38f, 0.6f, z - 0.015f}, {0.38f, 0.75f, z + 0.015f}, kWheat); // grain on its slats
             }
             // The rollers are centred on the belt's ends at half its height, and their radius of
             // 0.03 brings the whole to exactly 0.5.
             b.cylinderX({0, 0.45f, -0.47f}, 0.03f, 0.4f, kSteel, 8); // end rollers
             b.cylinderX({0, 0.45f, 0.47f}, 0.03f, 0.4f, kSteel, 8);
         }},
        {"tractor", [](MeshBuilder& b) { tractor(b, kRed); }, true, tractorWheels},
        {"harvester", harvester, true, harvesterWheels, true},
        {"trolley",
         [](MeshBuilder& b) {
             trailer(b, {0.75f, 0.2f, 0.15f, 1});
         },
         true, evenWheels},
        {"car",
         [](MeshBuilder& b) {
             b.box({-0.5f, 0.2f, -0.5f}, {0.5f, 0.55f, 0.5f}, kBlue);
             b.box({-0.45f, 0.55f, -0.3f}, {0.45f, 0.95f, 0.2f}, kGlass);
         },
         true, evenWheels},
        {"train",
         [](MeshBuilder& b) {
             b.box({-0.5f, 0.1f, -0.5f}, {0.5f, 0.8f, 0.5f}, {0.2f, 0.3f, 0.25f, 1});
             b.box({-0.45f, 0.8f, -0.5f}, {0.45f, 1.0f, 0.0f}, {0.6f, 0.1f, 0.1f, 1});
             b.cylinderY({0, 0.8f, 0.35f}, 0.08f, 0.2f, kDark, 6);
         }},
    };
    return models;
}();

// Centred on the origin instead of standing on y = 0, so that a rotation about x turns it in
// place. Its diameter and width are both 1, so the scale of an instance is the wheel's size.
void wheel(MeshBuilder& b) {
    b.cylinderX({0, 0, 0}, 0.5f, 0.5f, kDark, 12);
    // Reaches 0.02 past the end discs at 0.5; a shorter bar would be hidden inside the cylinder.
    b.box({-0.52f, -0.12f, -0.12f}, {0.52f, 0.12f, 0.12f}, kYellow); // hub, shows the turning
}

// Centred on its axle like the wheel. Four bars sit a quarter turn apart at a radius of 0.4: the
// first at z = 0.4, the second at y = 0.4.
void reel(MeshBuilder& b) {
    b.cylinderX({0, 0, 0}, 0.08f, 0.5f, kSteel, 6);
    for (int i = 0; i < 4; ++i) {
        float a = platform::kPi * 0.5f * static_cast<float>(i);
        Vec3 c{0, std::sin(a) * 0.4f, std::cos(a) * 0.4f};
        b.box(c - Vec3{0.5f, 0.04f, 0.04f}, c + Vec3{0.5f, 0.04f, 0.04f}, kYellow);
    }
}

// A glowing frame on the ground: a task zone's outline.
void zone(MeshBuilder& b) {
    const Color glow{1.0f, 0.9f, 0.3f, 1};
    // A share of the zone's size, not a fixed width: a zone stretched to 10 gets a border of 0.4.
    const float t = 0.04f;
    b.box({-0.5f, 0, -0.5f}, {0.5f, 0.05f, -0.5f + t}, glow);
    b.box({-0.5f, 0, 0.5f - t}, {0.5f, 0.05f, 0.5f}, glow);
    b.box({-0.5f, 0, -0.5f}, {-0.5f + t, 0.05f, 0.5f}, glow);
    b.box({0.5f - t, 0, -0.5f}, {0.5f, 0.05f, 0.5f}, glow);
}

void drop(MeshBuilder& b) {
    b.box({-0.5f, 0, -0.5f}, {0.5f, 1, 0.5f}, {1, 1, 1, 1});
}

// The order must match the offsets in wheel(), reel(), zone() and drop(), which are 0 to 3 from
// the end of kModels.
const std::vector<void (*)(MeshBuilder&)> kParts = {wheel, reel, zone, drop};

// An unknown name gives id 0, the first model, instead of an error.
MeshId named(std::string_view name) {
    std::optional<MeshId> id = MeshLibrary::find(name);
    return id ? *id : 0;
}

} // namespace

const std::vector<Model>& MeshLibrary::models() {
    return kModels;
}

// Compares the names one after another and exactly, case included; of two equal names the first
// wins.
std::optional<MeshId> MeshLibrary::find(std::string_view name) {
    for (size_t i = 0; i < kModels.size(); ++i) {
        if (kModels[i].name == name) {
            return i;
        }
    }
    return std::nullopt;
}

MeshId MeshLibrary::box() {
    // Looked up once, at the first call, and remembered from then on.
    static const MeshId id = named("box");
    return id;
}
MeshId MeshLibrary::ground() {
    static const MeshId id = named("ground");
    return id;
}
MeshId MeshLibrary::wheel() {
    return kModels.size();
}
MeshId MeshLibrary::reel() {
    return kModels.size() + 1;
}
MeshId MeshLibrary::zone() {
    return kModels.size() + 2;
}
MeshId MeshLibrary::drop() {
    return kModels.size() + 3;
}
MeshId MeshLibrary::count() {
    return kModels.size() + kParts.size();
}

// An id of count() or more matches neither table and gives a mesh without vertices. The build
// functions run again at each call, so the caller should keep the result.
MeshData MeshLibrary::mesh(MeshId id) {
    MeshData data;
    MeshBuilder builder(data);
    if (id < kModels.size()) {
        kModels[id].build(builder);
    } else if (id < count()) {
        // Part ids go on from the models', so the subtraction gives the index: wheel() becomes 0
        // and drop() 3.
        kParts[id - kModels.size()](builder);
    }
    return data;
}

} // namespace fw::render
