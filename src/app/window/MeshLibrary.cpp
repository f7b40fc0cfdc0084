/*
 * Models are built in code here: a table pairs each mesh name with a build function, and three
 * more functions make the wheel, reel and zone meshes on first use and keep them. A build function
 * receives a MeshBuilder, which appends coloured triangles to the MeshData it was made for. The
 * table stores the functions, not vertices, so a kind's mesh exists once a caller runs its build.
 * Lookups by name go through meshKindIndex, whose result also addresses the list from meshKinds().
 */
#include "app/window/MeshLibrary.h"

#include <cmath>

namespace fw::window {

using platform::Color;
using platform::Vec3;

namespace {

// Stores one vertex for the builder methods. Vertex has three colour floats, so alpha is dropped
// here and the fourth value of the colours below has no effect on a mesh.
void put(MeshData& mesh, const Vec3& p, const Vec3& n, const Color& c) {
    mesh.vertices.push_back({{p.x, p.y, p.z}, {n.x, n.y, n.z}, {c.r, c.g, c.b}});
}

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

// The body starts at y = 0.25, which leaves room for the wheels, since those are a separate mesh
// placed by the kind's WheelLayout. Bonnet and exhaust have positive z because the nose points
// that way; the cab glass ends at z = 0.
void tractor(MeshBuilder& b, const Color& paint) {
    b.box({-0.42f, 0.25f, -0.5f}, {0.42f, 0.5f, 0.5f}, paint);    // chassis
    b.box({-0.3f, 0.5f, 0.05f}, {0.3f, 0.68f, 0.5f}, paint);      // bonnet
    b.box({-0.4f, 0.5f, -0.5f}, {0.4f, 0.56f, 0.02f}, kDark);     // floor
    b.box({-0.38f, 0.56f, -0.45f}, {0.38f, 0.95f, 0.0f}, kGlass); // cab glass
    b.box({-0.42f, 0.95f, -0.5f}, {0.42f, 1.0f, 0.04f}, paint);   // roof
    // Stands on the bonnet top at 0.68 and ends at 0.68 + 0.25 = 0.93, just under the roof at
    // 0.95.
    b.cylinderY({0.18f, 0.68f, 0.35f}, 0.03f, 0.25f, kDark, 6);   // exhaust
}

// The body stops at z = 0.3 and leaves the last 0.2 of the length to the header. The reel itself
// is a separate mesh, requested by the flag in this kind's table row.
void harvester(MeshBuilder& b) {
    b.box({-0.45f, 0.25f, -0.5f}, {0.45f, 0.72f, 0.3f}, kGreenPaint);
    b.box({-0.3f, 0.72f, -0.1f}, {0.15f, 1.0f, 0.3f}, kGlass);
    b.box({-0.32f, 0.98f, -0.12f}, {0.17f, 1.0f, 0.32f}, kGreenPaint);
    b.box({0.2f, 0.72f, -0.5f}, {0.45f, 0.9f, -0.1f}, kGreenPaint); // grain tank
    b.box({-0.5f, 0.1f, 0.3f}, {0.5f, 0.35f, 0.5f}, kYellow);       // header under the reel
}

// A floor with four walls 0.05 thick and no lid, so the inside shows from above. Trolley and truck
// both use it, so a change here alters both.
void trailer(MeshBuilder& b, const Color& paint) {
    b.box({-0.5f, 0.3f, -0.5f}, {0.5f, 0.38f, 0.5f}, kWood);
    b.box({-0.5f, 0.38f, -0.5f}, {-0.45f, 1.0f, 0.5f}, paint);
    b.box({0.45f, 0.38f, -0.5f}, {0.5f, 1.0f, 0.5f}, paint);
    b.box({-0.5f, 0.38f, -0.5f}, {0.5f, 1.0f, -0.45f}, paint);
    b.box({-0.5f, 0.38f, 0.45f}, {0.5f, 1.0f, 0.5f}, paint);
}

// The box has to stay first, because meshKindIndex answers 0 for a name it can't find. The list is
// filled during static initialisation, so static initialisers in other source files can't count on
// it being ready. Names are views onto string literals, which last as long as the program.
const std::vector<MeshKind> kKinds = [] {
    // The values are frontZ, rearZ, frontRadius, rearRadius, halfTrack and width. A tractor's rear
    // radius of 0.36 makes a wheel 0.72 of the box height across, against 0.44 in front; the
    // harvester is the other way round, with 0.6 in front and 0.4 behind.
    const WheelLayout tractorWheels{0.32f, -0.28f, 0.22f, 0.36f, 0.42f, 0.16f};
    const WheelLayout evenWheels{0.3f, -0.3f, 0.22f, 0.22f, 0.45f, 0.1f};
    const WheelLayout harvesterWheels{0.15f, -0.35f, 0.3f, 0.2f, 0.46f, 0.12f};
    std::vector<MeshKind> kinds = {
        {"box",
         [](MeshBuilder& b) {
             b.box({-0.5f, 0, -0.5f}, {0.5f, 1, 0.5f}, kGrey);
         }},
        {"ground",
         [](MeshBuilder& b) {
             // Each flat kind has its own height so that overlapping ones don't compete for the
             // same depth: ground 0, river 0.01, road 0.015, field 0.02, mud 0.03. A new flat kind
             // needs a height of its own as well. The values after the function are vehicle,
             // wheels, reel and flat, so only the last is switched on.
             b.quad(0.0f, {0.42f, 0.62f, 0.3f, 1});
         },
         false,
         {},
         false,
         true},
        {"field",
         [](MeshBuilder& b) {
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
             // The door stands 0.01 proud of the wall at z = 0.5. Flush with it, the two surfaces
             // would share a depth and flicker. The shed's door does the same.
             b.box({-0.2f, 0, 0.5f}, {0.2f, 0.5f, 0.51f}, {0.95f, 0.95f, 0.9f, 1});
         }},
        {"tree",
         [](MeshBuilder& b) {
             b.cylinderY({0, 0, 0}, 0.08f, 0.4f, kWood, 6);
             // The crown starts at 0.3 while the trunk runs to 0.4, so the overlap hides the join;
             // its tip lands on 0.3 + 0.7 = 1.
             b.coneY({0, 0.3f, 0}, 0.5f, 0.7f, kLeaf, 8);
         }},
        {"plant",
         [](MeshBuilder& b) {
             b.cylinderY({0, 0, 0}, 0.06f, 0.8f, {0.3f, 0.6f, 0.2f, 1}, 5);
             b.cylinderY({0, 0.8f, 0}, 0.35f, 0.12f, {0.95f, 0.8f, 0.1f, 1}, 8);
         }},
        {"wheat",
         [](MeshBuilder& b) {
             b.coneY({-0.2f, 0, -0.2f}, 0.25f, 1.0f, kWheat, 5);
             b.coneY({0.2f, 0, 0.15f}, 0.25f, 0.9f, kWheat, 5);
             b.coneY({0.0f, 0, 0.25f}, 0.2f, 0.95f, {0.8f, 0.68f, 0.3f, 1}, 5);
         }},
        {"fence",
         [](MeshBuilder& b) {
             b.box({-0.5f, 0.55f, -0.1f}, {0.5f, 0.65f, 0.1f}, kWood);
             b.box({-0.5f, 0.25f, -0.1f}, {0.5f, 0.35f, 0.1f}, kWood);
             // Posts and rails both reach x = -0.5 and 0.5, so fence pieces set side by side join
             // without a gap.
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
             b.cylinderY({0, 0, 0}, 0.5f, 0.15f, kYellow, 16);
         }},
        {"bird",
         [](MeshBuilder& b) {
             b.box({-0.1f, 0.4f, -0.4f}, {0.1f, 0.6f, 0.4f}, kDark);
             // Each wing is a single triangle. The second lists its inner corners in the opposite
             // order, because mirroring the points alone would turn its normal downwards.
             b.triangle({-0.5f, 0.5f, 0}, {0, 0.5f, 0.2f}, {0, 0.5f, -0.2f}, kDark);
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
             // Gives five tines, at x = -0.4, -0.2, 0, 0.2 and 0.4. The bound is 0.41 because
             // repeated float addition may land slightly above 0.4, and the last tine would then
             // be lost.
             for (float x = -0.4f; x <= 0.41f; x += 0.2f) {
                 b.box({x - 0.03f, 0, -0.1f}, {x + 0.03f, 0.3f, 0.05f}, kSteel);
             }
             b.box({-0.06f, 0.3f, 0.3f}, {0.06f, 0.4f, 0.5f}, kSteel);
         }},
        {"seeder",
         [](MeshBuilder& b) {
             b.box({-0.5f, 0.2f, -0.4f}, {0.5f, 0.35f, 0.3f}, kBlue);
             b.box({-0.45f, 0.35f, -0.3f}, {0.45f, 0.9f, 0.2f}, {0.3f, 0.5f, 0.85f, 1});
             // Centre height and radius are both 0.12, so the roller just touches y = 0.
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
             // The negative height turns the cone upside down: its base is at 1.0 and its tip at
             // 1.0 - 0.4 = 0.6, pointing at the disc below.
             b.coneY({0, 1.0f, 0}, 0.22f, -0.4f, {1.0f, 0.55f, 0.05f, 1}, 8);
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
        {"truck",
         [](MeshBuilder& b) {
             b.box({-0.5f, 0.2f, 0.2f}, {0.5f, 1.0f, 0.5f}, {0.9f, 0.9f, 0.85f, 1});
             trailer(b, kGrey);
         },
         true, evenWheels},
        {"train",
         [](MeshBuilder& b) {
             b.box({-0.5f, 0.1f, -0.5f}, {0.5f, 0.8f, 0.5f}, {0.2f, 0.3f, 0.25f, 1});
             b.box({-0.45f, 0.8f, -0.5f}, {0.45f, 1.0f, 0.0f}, {0.6f, 0.1f, 0.1f, 1});
             b.cylinderY({0, 0.8f, 0.35f}, 0.08f, 0.2f, kDark, 6);
         }},
        {"shed",
         [](MeshBuilder& b) {
             b.box({-0.5f, 0, -0.5f}, {0.5f, 0.75f, 0.5f}, {0.6f, 0.25f, 0.2f, 1});
             b.box({-0.52f, 0.75f, -0.52f}, {0.52f, 0.82f, 0.52f}, kGrey);
             b.box({-0.35f, 0, 0.5f}, {0.35f, 0.6f, 0.51f}, kDark);
         }},
    };
    return kinds;
}();

} // namespace

// Computes one normal from the corner order and gives it to all three vertices, so the facet is
// shaded evenly. Seen from the side the normal points to, the corners run counter-clockwise;
// swapping two of them turns it round. Corners on one line give a zero cross product and so no
// usable direction.
void MeshBuilder::triangle(const Vec3& a, const Vec3& b, const Vec3& c, const Color& color) {
    Vec3 n = platform::cross(b - a, c - a).normalized();
    put(m_mesh, a, n, color);
    put(m_mesh, b, n, color);
    put(m_mesh, c, n, color);
}

// Expects lo to be below hi on each axis. The normals come from a fixed table, so swapped corners
// would leave them pointing into the box. One box adds 6 faces of 6 vertices, 36 in all.
void MeshBuilder::box(const Vec3& lo, const Vec3& hi, const Color& color) {
    const Vec3 p[8] = {{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {lo.x, hi.y, lo.z},
                       {lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}};
    // Row f belongs to entry f of the normals table, so the two must be reordered together.
    // Corners run counter-clockwise seen from outside: row 0, {0, 3, 2, 1}, is the lo.z side and
    // goes with (0, 0, -1).
    const int faces[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 4, 7, 3},
                             {1, 2, 6, 5}, {3, 7, 6, 2}, {0, 1, 5, 4}};
    const Vec3 normals[6] = {{0, 0, -1}, {0, 0, 1}, {-1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
    for (int f = 0; f < 6; ++f) {
        const int* q = faces[f];
        // Splits the face into triangles 0-1-2 and 0-2-3, which share a diagonal.
        for (int i : {0, 1, 2, 0, 2, 3}) {
            put(m_mesh, p[q[i]], normals[f], color);
        }
    }
}

// Each side adds 12 vertices: two triangles for the skin and one for each end cap. A side count of
// zero adds nothing.
void MeshBuilder::cylinderX(const Vec3& c, float radius, float halfWidth, const Color& color, int sides) {
    for (int i = 0; i < sides; ++i) {
        float a0 = 2 * platform::kPi * static_cast<float>(i) / static_cast<float>(sides);
        float a1 = 2 * platform::kPi * static_cast<float>(i + 1) / static_cast<float>(sides);
        Vec3 r0{0, std::sin(a0) * radius, std::cos(a0) * radius};
        Vec3 r1{0, std::sin(a1) * radius, std::cos(a1) * radius};
        Vec3 left{-halfWidth, 0, 0};
        Vec3 right{halfWidth, 0, 0};
        // The sum of the two edge radii points at the middle of the facet, so each side gets one
        // flat normal.
        Vec3 n = (r0 + r1).normalized();
        put(m_mesh, c + left + r0, n, color);
        put(m_mesh, c + right + r0, n, color);
        put(m_mesh, c + right + r1, n, color);
        put(m_mesh, c + left + r0, n, color);
        put(m_mesh, c + right + r1, n, color);
        put(m_mesh, c + left + r1, n, color);
        // End caps are lighter than the skin, so a dark wheel still shows its face: a red of 0.12
        // becomes 0.12 * 1.6 + 0.2 = 0.392. Nothing clamps the result, so a bright input colour
        // can go above 1.
        Color hub{color.r * 1.6f + 0.2f, color.g * 1.6f + 0.2f, color.b * 1.4f + 0.1f, 1};
        triangle(c + right, c + right + r1, c + right + r0, hub);
        triangle(c + left, c + left + r0, c + left + r1, hub);
    }
}

// Adds 9 vertices per side: two skin triangles and one wedge of the top disc. The bottom stays
// open.
void MeshBuilder::cylinderY(const Vec3& base, float radius, float height, const Color& color, int sides) {
    Vec3 up{0, height, 0};
    for (int i = 0; i < sides; ++i) {
        float a0 = 2 * platform::kPi * static_cast<float>(i) / static_cast<float>(sides);
        float a1 = 2 * platform::kPi * static_cast<float>(i + 1) / static_cast<float>(sides);
        Vec3 r0{std::cos(a0) * radius, 0, std::sin(a0) * radius};
        Vec3 r1{std::cos(a1) * radius, 0, std::sin(a1) * radius};
        Vec3 n = (r0 + r1).normalized();
        put(m_mesh, base + r0, n, color);
        put(m_mesh, base + r1, n, color);
        put(m_mesh, base + r1 + up, n, color);
        put(m_mesh, base + r0, n, color);
        put(m_mesh, base + r1 + up, n, color);
        put(m_mesh, base + r0 + up, n, color);
        triangle(base + up, base + r0 + up, base + r1 + up, color);
    }
}

// One triangle per side from the rim to the tip, with no disc under it. The height may be
// negative, which puts the tip below the base.
void MeshBuilder::coneY(const Vec3& base, float radius, float height, const Color& color, int sides) {
    Vec3 tip = base + Vec3{0, height, 0};
    for (int i = 0; i < sides; ++i) {
        float a0 = 2 * platform::kPi * static_cast<float>(i) / static_cast<float>(sides);
        float a1 = 2 * platform::kPi * static_cast<float>(i + 1) / static_cast<float>(sides);
        Vec3 r0{std::cos(a0) * radius, 0, std::sin(a0) * radius};
        Vec3 r1{std::cos(a1) * radius, 0, std::sin(a1) * radius};
        triangle(base + r0, base + r1, tip, color);
    }
}

void MeshBuilder::quad(float y, const Color& color) {
    const Vec3 up{0, 1, 0};
    // Both triangles are ordered so that their winding agrees with the upward normal. The size is
    // fixed at the full unit square.
    for (const Vec3& p : {Vec3{-0.5f, y, -0.5f}, Vec3{0.5f, y, 0.5f}, Vec3{0.5f, y, -0.5f},
                          Vec3{-0.5f, y, -0.5f}, Vec3{-0.5f, y, 0.5f}, Vec3{0.5f, y, 0.5f}}) {
        put(m_mesh, p, up, color);
    }
}

const std::vector<MeshKind>& meshKinds() {
    return kKinds;
}

// Searches in table order, so the first row wins if a name appears twice. An empty or unknown name
// falls through to the end.
size_t meshKindIndex(std::string_view name) {
    for (size_t i = 0; i < kKinds.size(); ++i) {
        if (kKinds[i].name == name) {
            return i;
        }
    }
    return 0; // the box
}

// The reference stays valid for the whole run, because the table is const and its rows don't move.
const MeshKind& meshKind(std::string_view name) {
    return kKinds[meshKindIndex(name)];
}

// Centred on the origin instead of standing on y = 0, so a rotation about the x axis spins it in
// place. Later calls return the same object.
const MeshData& wheelMesh() {
    static const MeshData mesh = [] {
        MeshData m;
        MeshBuilder b(m);
        b.cylinderX({0, 0, 0}, 0.5f, 0.5f, kDark, 12);
        // The bar reaches 0.52, past the tyre's 0.5, so its square ends stick out on both sides.
        b.box({-0.52f, -0.12f, -0.12f}, {0.52f, 0.12f, 0.12f}, kYellow); // hub, shows the turning
        return m;
    }();
    return mesh;
}

// Centred on the x axis like the wheel, so it also turns in place.
const MeshData& reelMesh() {
    static const MeshData mesh = [] {
        MeshData m;
        MeshBuilder b(m);
        b.cylinderX({0, 0, 0}, 0.08f, 0.5f, kSteel, 6);
        for (int i = 0; i < 4; ++i) {
            float a = platform::kPi * 0.5f * static_cast<float>(i);
            // Places four bars a quarter turn apart, 0.4 from the axis: i = 0 gives (0, 0, 0.4)
            // and i = 1 gives (0, 0.4, 0), apart from rounding. With a half thickness of 0.04 they
            // stay within the radius of 0.5.
            Vec3 c{0, std::sin(a) * 0.4f, std::cos(a) * 0.4f};
            b.box(c - Vec3{0.5f, 0.04f, 0.04f}, c + Vec3{0.5f, 0.04f, 0.04f}, kYellow);
        }
        return m;
    }();
    return mesh;
}

const MeshData& zoneMesh() {
    // A glowing frame on the ground with four short posts: the zone's outline.
    static const MeshData mesh = [] {
        MeshData m;
        MeshBuilder b(m);
        const Color glow{1.0f, 0.9f, 0.3f, 1};
        // Strip width as a fraction of the zone, measured inwards: the strip at +x runs from 0.46
        // to 0.5, so the frame doesn't reach past the zone's edge.
        const float t = 0.04f;
        b.box({-0.5f, 0, -0.5f}, {0.5f, 0.05f, -0.5f + t}, glow);
        b.box({-0.5f, 0, 0.5f - t}, {0.5f, 0.05f, 0.5f}, glow);
        b.box({-0.5f, 0, -0.5f}, {-0.5f + t, 0.05f, 0.5f}, glow);
        b.box({0.5f - t, 0, -0.5f}, {0.5f, 0.05f, 0.5f}, glow);
        return m;
    }();
    return mesh;
}

} // namespace fw::window
