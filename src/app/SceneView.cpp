/*
 * Sorts what the active scene objects show into the lists of a view. A look empties the view, has
 * the index bring itself up to date and hand over its active objects, then reads each one's
 * indexed parts for state that can change between gatherings, such as enabling or the mesh. The
 * name and tag tests further down are shared with the index, so both agree on what is a panel,
 * seed spot or task zone. The view holds plain pointers it does not own, good only while the
 * objects live.
 */
#include "app/SceneView.h"

#include "app/SceneViewIndex.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/render/Render.h"
#include "platform/ui/Widgets.h"
#include "platform/vehicle/VehicleController.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

namespace fw {

namespace {

constexpr std::string_view kSeedSpotTag = "SunFlowerSeed";

// The zones of the tractor's and the harvester's trigger tables ("Mud" is the
// field's ground, worked rather than driven to).
constexpr std::array<std::string_view, 12> kTaskZoneTags = {
    "Pick",         "Cltivator", "Tank",    "WaterTank", "Seeder",      "Seeding",
    "SprayMachine", "Spray",     "Trolly1", "Trolly2",   "WheatTrolly", "HarvesterStart",
};

bool endsWith(std::string_view text, std::string_view suffix) {
    // The size test comes first because the subtraction is unsigned: "Map" against "Panel" would
    // give 3 - 5 and wrap round.
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// What one active object shows, read from what the index keeps of it.
void see(SceneView& view, const SceneViewIndex::Listed& listed, std::span<const SceneViewIndex::Part> parts) {
    using Kind = SceneViewIndex::Kind;
    platform::SceneObject& object = *listed.object;
    if (listed.panel) {
        view.panels.push_back(&object);
    }
    // Targets and fields depend on several components of one object together, so these are
    // collected first and judged after the loop.
    platform::BoxCollider* trigger = nullptr;
    platform::BoxCollider* box = nullptr;
    platform::Renderer* renderer = nullptr;
    for (const SceneViewIndex::Part& part : parts) {
        platform::Behaviour* behaviour = part.behaviour;
        // The index keeps parts whether enabled or not, so each look has to ask again.
        if (!behaviour->isAlive() || !behaviour->isActiveAndEnabled()) {
            continue;
        }
        switch (part.kind) {
        case Kind::Button:
            if (auto* button = static_cast<platform::Button*>(behaviour); button->pressable()) {
                view.buttons.push_back(button);
            }
            break;
        case Kind::Slider:
            view.sliders.push_back(static_cast<platform::Slider*>(behaviour));
            break;
        case Kind::BoxCollider:
            // With several box colliders, `box` ends as the last enabled one while `trigger` keeps
            // the first that is a trigger.
            box = static_cast<platform::BoxCollider*>(behaviour);
            if (box->isTrigger() && !trigger) {
                trigger = box;
            }
            break;
        case Kind::Renderer:
            renderer = static_cast<platform::Renderer*>(behaviour);
            break;
        case Kind::VehicleController:
            view.vehicles.push_back(static_cast<platform::VehicleController*>(behaviour));
            break;
        case Kind::VehicleCamera:
            view.cameras.push_back(static_cast<platform::VehicleCamera*>(behaviour));
            break;
        }
    }
    const std::string_view mesh = renderer ? std::string_view(renderer->mesh) : std::string_view();
    // A tagged zone needs no renderer: a trigger tagged "Tank" is a target with an empty mesh,
    // while an untagged one needs the "marker" mesh.
    if (trigger && (mesh == "marker" || isTaskZoneTag(object.tag()))) {
        view.targets.push_back(trigger);
    }
    if (box && renderer && (mesh == "field" || mesh == "mud")) {
        view.fields.push_back(box);
    }
}

} // namespace

SceneView SceneView::look(const platform::Engine& engine) {
    // A throwaway index walks every scene again, so repeated looks should pass a kept one. The
    // view points at scene objects, not into the index, and outlives it.
    SceneViewIndex index;
    return look(engine, index);
}

// An object the index lists shows what it shows while it is active in the
// hierarchy, which it is only while every object above it is.
SceneView SceneView::look(const platform::Engine& engine, SceneViewIndex& index) {
    SceneView view;
    view.lookAgain(engine, index);
    return view;
}

void SceneView::lookAgain(const platform::Engine& engine, SceneViewIndex& index) {
    clear();
    for (const SceneViewIndex::Listed* listed : index.activeObjects(engine)) {
        see(*this, *listed, index.partsOf(*listed));
    }
}

void SceneView::clear() {
    buttons.clear();
    sliders.clear();
    targets.clear();
    fields.clear();
    vehicles.clear();
    cameras.clear();
    panels.clear();
}

bool isSeedSpot(const platform::SceneObject& object) {
    return object.compareTag(kSeedSpotTag);
}

bool isSeedSpotTag(std::string_view tag) {
    return tag == kSeedSpotTag;
}

bool isPanelName(std::string_view name) {
    return endsWith(name, "Panel");
}

namespace {
// Depth first, the object first, through active objects only.
const platform::Text* textIn(const platform::SceneObject& object) {
    // An inactive object ends the search for its whole branch.
    if (!object.activeInHierarchy()) {
        return nullptr;
    }
    if (const auto* text = firstOfKind<const platform::Text>(object, "Text")) {
        return text;
    }
    for (const platform::SceneObject* child : object.children()) {
        if (const platform::Text* text = textIn(*child)) {
            return text;
        }
    }
    return nullptr;
}
} // namespace

const platform::Text* buttonText(const platform::Button& button) {
    return textIn(button.object());
}

std::string buttonLabel(const platform::Button& button) {
    if (const platform::Text* text = buttonText(button)) {
        return text->text;
    }
    // A button without a text and one whose text is empty give the same result; buttonText tells
    // them apart.
    return {};
}

bool isTaskZoneTag(const std::string& tag) {
    return std::find(kTaskZoneTags.begin(), kTaskZoneTags.end(), tag) != kTaskZoneTags.end();
}

} // namespace fw
