/*
 * Holds the table of mesh kinds and finds a row by its mesh name. An id is a row's position in
 * that table, so all(), find() and MeshKinds::of() must go by the same order, and a row put in the
 * middle shifts the ids after it.
 */
#include "app/view/MeshKinds.h"

#include <unordered_map>

namespace fw::view {

namespace {

// Short names for the shared layers, to keep the rows in step with the header: a ring (7) lies
// over a bird (6), under a marker (8) and a tractor (9).
constexpr int kZone = MeshKinds::kZoneLayer;
constexpr int kMarker = MeshKinds::kMarkerLayer;
constexpr int kVehicle = MeshKinds::kVehicleLayer;

// In the order of the terminal's legend. One glyph a thing: two kinds share a
// glyph only when they are the same thing to the player (a bridge is road, a
// box is a prop).
const std::vector<MeshKind> kKinds = {
    {"box", 'o', Tone::Prop, 5, ""},
    {"ground", '.', Tone::Ground, 0, "ground"},
    {"field", ',', Tone::Field, 1, "field"},
    {"mud", '~', Tone::Mud, 1, "mud (= worked)"},
    {"road", ':', Tone::Road, 2, "road"},
    {"wall", '#', Tone::Wall, 3, "wall"},
    {"fence", 'I', Tone::Wall, 3, "fence"},
    {"cloud", '`', Tone::Ground, 0, "cloud's shadow"},
    {"river", ';', Tone::Water, 1, "river"},
    {"bridge", ':', Tone::Road, 2, "bridge"},
    {"sign", '!', Tone::Prop, 5, "sign"},
    {"belt", '-', Tone::Prop, 5, "belt"},
    {"bird", 'v', Tone::Prop, 6, "bird"},
    {"ring", '\'', Tone::Marker, kZone, "pulse at a marker"},
    {"building", '%', Tone::Wall, 3, "building"},
    {"tree", 'Y', Tone::Plant, 4, "tree"},
    {"plant", '"', Tone::Plant, 4, "plant"},
    {"wheat", 'w', Tone::Wheat, 4, "wheat"},
    {"prop", 'o', Tone::Prop, 5, "prop"},
    {"tool", 't', Tone::Prop, 5, "tool"},
    {"trolley", 'u', Tone::Prop, 5, "trolley"},
    {"tank", 'O', Tone::Water, 5, "tank"},
    {"seeder", 's', Tone::Prop, 5, "seeder"},
    {"sprayer", 'y', Tone::Prop, 5, "sprayer"},
    {"car", 'c', Tone::Vehicle, 6, "car"},
    {"train", 'n', Tone::Vehicle, 6, "train"},
    {"marker", '*', Tone::Marker, kMarker, "go here"},
    {"tractor", 'T', Tone::Vehicle, kVehicle, "tractor"},
    {"harvester", 'H', Tone::Vehicle, kVehicle, "harvester"},
};

} // namespace

const std::vector<MeshKind>& MeshKinds::all() {
    return kKinds;
}

MeshKindId MeshKinds::find(std::string_view name) {
    // Built at the first call and kept. The keys view the names in the table, which are string
    // literals and so outlive the map.
    static const std::unordered_map<std::string_view, MeshKindId> byName = [] {
        std::unordered_map<std::string_view, MeshKindId> map;
        for (MeshKindId id = 0; id < kKinds.size(); ++id) {
            // emplace keeps the entry already there, so of two rows with one name the earlier
            // would be found.
            map.emplace(kKinds[id].name, id);
        }
        return map;
    }();
    auto it = byName.find(name);
    return it == byName.end() ? box() : it->second;
}

MeshKindId MeshKinds::box() {
    // The box must stay the first row, as unknown names are drawn by this id.
    return 0;
}

} // namespace fw::view
