#include "app/terminal/WorldView.h"

#include "app/view/MeshKinds.h"
#include "farming/MudArea.h"
#include "platform/physics/Collider.h"
#include "platform/render/Render.h"
#include "platform/vehicle/VehicleController.h"

#include <algorithm>
#include <cmath>

namespace fw::terminal {

namespace {

constexpr int kZoneLayer = view::MeshKinds::kZoneLayer;
constexpr int kVehicleLayer = view::MeshKinds::kVehicleLayer;
// A plant taller than this has grown (sprouts and fresh sowing stand lower).
constexpr float kGrownPlantHeight = 1.0f;

// Tags on trigger zones that are part of no task (seed spots are drawn as plants).
bool isTaskZoneTag(const std::string& tag) {
    return tag != "Untagged" && tag != "SunFlowerSeed";
}

using Footprint = view::GroundRect;

// Maps world ground points to cells of the view's area and back.
struct Projection {
    Rect area;
    platform::Vec3 centre;
    float perColumn;
    float perRow;

    int column(float x) const {
        return area.x + static_cast<int>(std::floor((x - centre.x) / perColumn + area.width * 0.5f));
    }
    int row(float z) const {
        return area.y + static_cast<int>(std::floor((centre.z - z) / perRow + area.height * 0.5f));
    }
    float worldX(int column) const {
        return centre.x + (column - area.x + 0.5f - area.width * 0.5f) * perColumn;
    }
    float worldZ(int row) const { return centre.z - (row - area.y + 0.5f - area.height * 0.5f) * perRow; }

    // The cells a ground rectangle covers, inside the area: first and last column, first and last row.
    struct Cells {
        int c0, c1, r0, r1;
    };
    Cells cellsUnder(const Footprint& f) const {
        return {std::max(column(f.minX), area.x), std::min(column(f.maxX), area.x + area.width - 1),
                std::max(row(f.maxZ), area.y), std::min(row(f.minZ), area.y + area.height - 1)};
    }
};

struct Drawable {
    const platform::SceneObject* object;
    Footprint footprint;
    const MeshLook* look;
    const MudArea* mud;
    bool outline;
    bool vehicle;
};

// Whether a view cell shows worked ground: at least half of it lies on
// covered cells of the mud grid, sampled on a fixed pattern across it, so a
// field looks as worked on the map as its grid says.
bool coveredUnder(const MudArea& mud, const Projection& view, int column, int row) {
    if (mud.cellSizeX <= 0.0f || mud.cellSizeZ <= 0.0f) {
        return false;
    }
    constexpr int kSamples = 4;
    const float x0 = view.worldX(column) - view.perColumn * 0.5f;
    const float z0 = view.worldZ(row) - view.perRow * 0.5f;
    int covered = 0;
    for (int i = 0; i < kSamples; ++i) {
        for (int j = 0; j < kSamples; ++j) {
            const float x = x0 + view.perColumn * (static_cast<float>(i) + 0.5f) / kSamples;
            const float z = z0 + view.perRow * (static_cast<float>(j) + 0.5f) / kSamples;
            const int gx = static_cast<int>(std::floor((x - mud.areaStart.x) / mud.cellSizeX));
            const int gz = static_cast<int>(std::floor((z - mud.areaStart.z) / mud.cellSizeZ));
            covered += mud.isCovered(gx, gz) ? 1 : 0;
        }
    }
    return 2 * covered >= kSamples * kSamples;
}

// The view's centre on the lattice of its cells: the map scrolls a whole cell
// at a time, and a ground point stays in the same cell while the view moves.
platform::Vec3 onCellLattice(platform::Vec3 centre, float perColumn, float perRow) {
    return {std::round(centre.x / perColumn) * perColumn, centre.y, std::round(centre.z / perRow) * perRow};
}

void drawOne(CellGrid& grid, const Projection& view, const Drawable& d) {
    auto [c0, c1, r0, r1] = view.cellsUnder(d.footprint);
    for (int r = r0; r <= r1; ++r) {
        for (int c = c0; c <= c1; ++c) {
            bool edge = r == r0 || r == r1 || c == c0 || c == c1;
            if (d.outline && !edge) {
                continue;
            }
            if (d.mud && coveredUnder(*d.mud, view, c, r)) {
                grid.put(c, r, '=', Ink::Worked);
                continue;
            }
            uint8_t attrs = d.look->ink == Ink::Marker ? AttrBold : AttrNone;
            grid.put(c, r, d.look->glyph, d.look->ink, attrs);
        }
    }
}

// A vehicle's own length and width along its heading: its solid box, else its scale.
struct BodyShape {
    float halfLength;
    float halfWidth;
};

BodyShape bodyOf(const platform::SceneObject& object) {
    platform::Vec3 scale = object.lossyScale();
    platform::Vec3 size{std::fabs(scale.x), 0, std::fabs(scale.z)};
    for (platform::BoxCollider* box : object.getComponents<platform::BoxCollider>()) {
        if (box->enabled() && !box->isTrigger()) {
            size = {std::fabs(box->size.x * scale.x), 0, std::fabs(box->size.z * scale.z)};
            break;
        }
    }
    return {std::max(size.z, 0.5f) * 0.5f, std::max(size.x, 0.5f) * 0.5f};
}

// A vehicle is drawn turned with its heading: every cell whose centre lies on
// its body, and its nose as the heading's arrow. Cells are twice as tall as
// wide, so a body narrower than a cell still gets the cell under its centre.
void drawVehicle(CellGrid& grid, const Projection& view, const Drawable& d) {
    platform::Vec3 forward = d.object->forward();
    forward = platform::Vec3{forward.x, 0, forward.z};
    if (forward.length() < 1e-6f) {
        forward = {0, 0, 1};
    }
    forward = forward.normalized();
    platform::Vec3 right{forward.z, 0, -forward.x};
    platform::Vec3 centre = d.object->position();
    BodyShape body = bodyOf(*d.object);
    auto [c0, c1, r0, r1] = view.cellsUnder(d.footprint);
    for (int r = r0; r <= r1; ++r) {
        for (int c = c0; c <= c1; ++c) {
            platform::Vec3 offset = platform::Vec3{view.worldX(c), 0, view.worldZ(r)} - centre;
            offset.y = 0;
            float along = offset.x * forward.x + offset.z * forward.z;
            float across = offset.x * right.x + offset.z * right.z;
            if (std::fabs(along) <= body.halfLength && std::fabs(across) <= body.halfWidth) {
                grid.put(c, r, d.look->glyph, d.look->ink);
            }
        }
    }
    grid.put(view.column(centre.x), view.row(centre.z), d.look->glyph, d.look->ink);
    platform::Vec3 nose = centre + forward * std::max(body.halfLength - view.perColumn * 0.5f, 0.0f);
    grid.put(view.column(nose.x), view.row(nose.z), WorldView::headingGlyph(forward), d.look->ink, AttrBold);
}

// A marker beyond the view's edge: a '*' on the edge towards it, with its distance.
void pointAt(CellGrid& grid, const Projection& view, const platform::SceneObject& marker) {
    platform::Vec3 p = marker.position();
    float dx = (p.x - view.centre.x) / view.perColumn;
    float dy = (view.centre.z - p.z) / view.perRow;
    float halfW = view.area.width * 0.5f;
    float halfH = view.area.height * 0.5f;
    if (halfW <= 0.0f || halfH <= 0.0f) {
        return;
    }
    float scale = std::min(std::fabs(dx) > 0 ? halfW / std::fabs(dx) : 1e9f,
                           std::fabs(dy) > 0 ? halfH / std::fabs(dy) : 1e9f);
    int column = view.area.x + static_cast<int>(std::lround(view.area.width * 0.5f + dx * scale));
    int row = view.area.y + static_cast<int>(std::lround(view.area.height * 0.5f + dy * scale));
    column = std::clamp(column, view.area.x, view.area.x + view.area.width - 1);
    row = std::clamp(row, view.area.y, view.area.y + view.area.height - 1);
    float metres = std::sqrt((p.x - view.centre.x) * (p.x - view.centre.x) +
                             (p.z - view.centre.z) * (p.z - view.centre.z));
    std::string label = std::to_string(static_cast<int>(std::lround(metres))) + "m";
    grid.put(column, row, '*', Ink::Marker, AttrBold);
    int labelX = dx > 0 ? column - 1 - static_cast<int>(label.size()) : column + 2;
    labelX = std::clamp(labelX, view.area.x, view.area.x + view.area.width - static_cast<int>(label.size()));
    grid.text(labelX, row, label, Ink::Marker, AttrBold);
}

const MeshLook kZoneLook{"zone", '+', Ink::Zone, kZoneLayer, "task zone"};
const MeshLook kGrownPlantLook{"plant", '&', Ink::Plant, 4, "grown plant"};

// A plant shows whether it has grown (sprayed, ripe), which its height tells.
const MeshLook& lookOfObject(const platform::SceneObject& object, const platform::Renderer& renderer) {
    const MeshLook& look = lookOf(renderer.mesh);
    if (renderer.mesh == "plant" && std::fabs(object.lossyScale().y) > kGrownPlantHeight) {
        return kGrownPlantLook;
    }
    return look;
}

// What an object shows from above: its renderer, else the outline of its task zone.
void gatherOne(const platform::SceneObject& object, std::vector<Drawable>& drawables) {
    auto* renderer = object.getComponent<platform::Renderer>();
    if (renderer && renderer->enabled()) {
        const MeshLook& look = lookOfObject(object, *renderer);
        auto* mud = object.getComponent<MudArea>();
        bool vehicle = look.layer == kVehicleLayer;
        drawables.push_back({&object, view::footprintOf(object), &look, mud && mud->enabled() ? mud : nullptr,
                             false, vehicle});
        return;
    }
    auto* box = object.getComponent<platform::BoxCollider>();
    if (box && box->enabled() && box->isTrigger() && isTaskZoneTag(object.tag())) {
        platform::Bounds b = box->worldBounds();
        drawables.push_back({&object, {b.min.x, b.max.x, b.min.z, b.max.z}, &kZoneLook, nullptr, true, false});
    }
}

// An ear of a seed spot: a wheat renderer on a child of a spot. Spots stay
// where the level lays them out, so their ears never move.
bool isStandingEar(const platform::SceneObject& object) {
    auto* renderer = object.getComponent<platform::Renderer>();
    return renderer && renderer->enabled() && renderer->mesh == "wheat" && object.parent() &&
           object.parent()->compareTag("SunFlowerSeed");
}

// Every view cell the cover reaches into, as drawing each rectangle over its cells would.
void drawCover(CellGrid& grid, const Projection& view, const CoverGrid& cover, const MeshLook& look) {
    auto [c0, c1, r0, r1] = view.cellsUnder(cover.bounds());
    const float halfWidth = static_cast<float>(view.area.width) * 0.5f;
    const float halfHeight = static_cast<float>(view.area.height) * 0.5f;
    auto square = [](float metres) { return static_cast<int>(std::lround(metres / CoverGrid::kStep)); };
    for (int r = r0; r <= r1; ++r) {
        const float top = view.centre.z - (static_cast<float>(r - view.area.y) - halfHeight) * view.perRow;
        const int z1 = square(top);
        const int z0 = square(top - view.perRow);
        for (int c = c0; c <= c1; ++c) {
            const float left = view.centre.x + (static_cast<float>(c - view.area.x) - halfWidth) * view.perColumn;
            if (cover.anyIn(square(left), square(left + view.perColumn), z0, z1)) {
                grid.put(c, r, look.glyph, look.ink);
            }
        }
    }
}

bool isOpenGround(Ink ink) {
    return ink == Ink::Ground || ink == Ink::Field || ink == Ink::Mud || ink == Ink::Worked ||
           ink == Ink::Road;
}

// Weather over the drawn world. Each effect changes glyphs or attributes, not
// only colours: fog blanks what lies beyond sight, night dims what lies beyond
// the headlights, rain streaks the open ground, thunder flashes the whole view.
void applyWeather(CellGrid& grid, const Projection& view, const view::Weather& weather, double clockSeconds) {
    if (!weather.night && !weather.fog && !weather.rain) {
        return;
    }
    constexpr float kHeadlights = 14.0f;
    float sight = weather.fog ? std::clamp(3.0f / std::max(weather.fogDensity, 1e-3f), 10.0f, 200.0f) : 1e9f;
    auto tick = static_cast<int64_t>(std::floor(clockSeconds * 8.0));
    bool flash = weather.thunder && std::fmod(clockSeconds, 7.0) < 0.15;
    for (int r = view.area.y; r < view.area.y + view.area.height; ++r) {
        for (int c = view.area.x; c < view.area.x + view.area.width; ++c) {
            Cell cell = grid.at(c, r);
            bool open = isOpenGround(cell.ink);
            float dx = view.worldX(c) - view.centre.x;
            float dz = view.worldZ(r) - view.centre.z;
            float distance = std::sqrt(dx * dx + dz * dz);
            if (distance > sight) {
                cell = Cell{' ', Ink::Fog};
            } else if (weather.fog && distance > sight * 0.6f && open) {
                cell.ink = Ink::Fog;
            }
            if (weather.night && distance > kHeadlights && cell.ink != Ink::Fog) {
                cell.ink = cell.ink == Ink::Marker || cell.ink == Ink::Player ? cell.ink : Ink::Night;
                cell.attrs |= AttrDim;
            }
            if (weather.rain && open && cell.glyph != '=') {
                // A fixed scatter that falls one row per tick.
                uint32_t h =
                    static_cast<uint32_t>(c) * 73856093u ^ static_cast<uint32_t>(r - tick) * 19349663u;
                if (h % 23u == 0u) {
                    cell = Cell{'/', Ink::Rain};
                }
            }
            if (flash) {
                cell.attrs |= AttrReverse;
            }
            grid.put(c, r, cell);
        }
    }
}

} // namespace

namespace {

Ink inkOf(view::Tone tone) {
    switch (tone) {
    case view::Tone::Ground:
        return Ink::Ground;
    case view::Tone::Field:
        return Ink::Field;
    case view::Tone::Mud:
        return Ink::Mud;
    case view::Tone::Road:
        return Ink::Road;
    case view::Tone::Wall:
        return Ink::Wall;
    case view::Tone::Water:
        return Ink::Water;
    case view::Tone::Plant:
        return Ink::Plant;
    case view::Tone::Wheat:
        return Ink::Wheat;
    case view::Tone::Prop:
        return Ink::Prop;
    case view::Tone::Vehicle:
        return Ink::Vehicle;
    case view::Tone::Marker:
        return Ink::Marker;
    }
    return Ink::Prop;
}

// The look of every mesh kind, by the kind's id.
const std::vector<MeshLook>& looksByKind() {
    static const std::vector<MeshLook> looks = [] {
        std::vector<MeshLook> all;
        for (const view::MeshKind& kind : view::MeshKinds::all()) {
            all.push_back({kind.name, kind.glyph, inkOf(kind.tone), kind.layer, kind.legend});
        }
        return all;
    }();
    return looks;
}

} // namespace

const std::vector<MeshLook>& meshLooks() {
    static const std::vector<MeshLook> listed = [] {
        std::vector<MeshLook> looks;
        for (const MeshLook& look : looksByKind()) {
            if (!look.legend.empty()) {
                looks.push_back(look);
            }
        }
        return looks;
    }();
    return listed;
}

const MeshLook& grownPlantLook() {
    return kGrownPlantLook;
}

const MeshLook& lookOf(std::string_view mesh) {
    return looksByKind()[view::MeshKinds::find(mesh)];
}

void WorldView::zoomIn() {
    metresPerColumn = std::max(0.25f, metresPerColumn * 0.5f);
}
void WorldView::zoomOut() {
    metresPerColumn = std::min(8.0f, metresPerColumn * 2.0f);
}

char WorldView::headingGlyph(const platform::Vec3& forward) {
    if (std::fabs(forward.x) < 1e-6f && std::fabs(forward.z) < 1e-6f) {
        return 'o';
    }
    float degrees = std::atan2(forward.x, forward.z) * 57.29578f; // 0 north, 90 east
    int sector = static_cast<int>(std::floor((degrees + 22.5f + 360.0f) / 45.0f)) % 8;
    // N NE E SE S SW W NW: the diagonals are corners that open away from the
    // heading, '7' the top-right corner for north-east and so on round.
    static constexpr char arrows[8] = {'^', '7', '>', 'J', 'v', 'L', '<', 'F'};
    return arrows[sector];
}

const WorldView::Gathered& WorldView::gathered(const platform::Engine& engine) const {
    Gathered& g = m_gathered;
    if (!g.stamps.renew(engine)) {
        return g;
    }
    g.others.clear();
    g.earsAt = 0;
    std::vector<view::GroundRect> ears;
    std::vector<const platform::SceneObject*> earObjects;
    view::forEachActiveObject(engine, [&](const platform::SceneObject& object) {
        if (isStandingEar(object)) {
            if (earObjects.empty()) {
                g.earsAt = g.others.size();
            }
            ears.push_back(view::footprintOf(object));
            earObjects.push_back(&object);
        } else if (object.getComponent<platform::Renderer>() ||
                   (object.getComponent<platform::BoxCollider>() && isTaskZoneTag(object.tag()))) {
            // Seed spots without a renderer of their own show nothing: left out.
            g.others.push_back(&object);
        }
    });
    if (!g.ears.build(ears)) {
        // Too wide a spread for the cover: drawn one by one like the rest.
        g.others.insert(g.others.begin() + static_cast<std::ptrdiff_t>(g.earsAt), earObjects.begin(),
                        earObjects.end());
    }
    return g;
}

void WorldView::draw(const platform::Engine& engine, CellGrid& grid, const Rect& area,
                     const view::Weather& weather, double clockSeconds) const {
    const float perRow = metresPerColumn * 2.0f;
    Projection view{area, onCellLattice(view::viewCentre(engine), metresPerColumn, perRow), metresPerColumn,
                    perRow};
    grid.fill(area, Cell{' ', Ink::Ground});
    platform::VehicleController* driven = view::drivenVehicle(engine);

    const Gathered& scene = gathered(engine);
    const MeshLook& earLook = lookOf("wheat");
    std::vector<Drawable> drawables;
    for (size_t i = 0; i <= scene.others.size(); ++i) {
        if (i == scene.earsAt && !scene.ears.empty()) {
            drawables.push_back({nullptr, scene.ears.bounds(), &earLook, nullptr, false, false});
        }
        if (i < scene.others.size()) {
            gatherOne(*scene.others[i], drawables);
        }
    }
    // Lower layers first; the driven vehicle last of all, so nothing hides it.
    std::stable_sort(drawables.begin(), drawables.end(), [&](const Drawable& a, const Drawable& b) {
        bool aDriven = driven && a.object == &driven->object();
        bool bDriven = driven && b.object == &driven->object();
        if (aDriven != bDriven) {
            return bDriven;
        }
        return a.look->layer < b.look->layer;
    });
    float viewHalfX = area.width * 0.5f * view.perColumn;
    float viewHalfZ = area.height * 0.5f * view.perRow;
    std::vector<const Drawable*> offScreen;
    for (const Drawable& d : drawables) {
        if (d.footprint.maxX < view.centre.x - viewHalfX || d.footprint.minX > view.centre.x + viewHalfX ||
            d.footprint.maxZ < view.centre.z - viewHalfZ || d.footprint.minZ > view.centre.z + viewHalfZ) {
            if (d.look->ink == Ink::Marker) {
                offScreen.push_back(&d);
            }
            continue;
        }
        Drawable shown = d;
        MeshLook playerLook = *d.look;
        if (driven && d.object == &driven->object()) {
            playerLook.ink = Ink::Player;
            shown.look = &playerLook;
        }
        if (!d.object) {
            drawCover(grid, view, scene.ears, *d.look);
        } else if (shown.vehicle) {
            drawVehicle(grid, view, shown);
        } else {
            drawOne(grid, view, shown);
        }
    }
    applyWeather(grid, view, weather, clockSeconds);
    for (const Drawable* d : offScreen) {
        pointAt(grid, view, *d->object);
    }
}

} // namespace fw::terminal
