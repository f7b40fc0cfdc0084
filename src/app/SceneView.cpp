#include "app/SceneView.h"

#include "app/SceneViewIndex.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/render/Render.h"
#include "platform/ui/Widgets.h"
#include "platform/vehicle/VehicleController.h"

#include <algorithm>
#include <array>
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
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// What one active object shows.
void see(SceneView& view, platform::SceneObject& object) {
    if (isPanelName(object.name())) {
        view.panels.push_back(&object);
    }
    platform::BoxCollider* trigger = nullptr;
    platform::BoxCollider* box = nullptr;
    platform::Renderer* renderer = nullptr;
    for (const auto& component : object.components()) {
        platform::Behaviour* behaviour = component->asBehaviour();
        if (!behaviour || !behaviour->isAlive() || !behaviour->isActiveAndEnabled()) {
            continue;
        }
        const std::string_view type = behaviour->typeName();
        if (type == "Button") {
            auto* button = static_cast<platform::Button*>(behaviour);
            if (button->pressable()) {
                view.buttons.push_back(button);
            }
        } else if (type == "Slider") {
            view.sliders.push_back(static_cast<platform::Slider*>(behaviour));
        } else if (type == "BoxCollider") {
            box = static_cast<platform::BoxCollider*>(behaviour);
            if (box->isTrigger() && !trigger) {
                trigger = box;
            }
        } else if (type == "Renderer") {
            renderer = static_cast<platform::Renderer*>(behaviour);
        } else if (type == "VehicleController") {
            view.vehicles.push_back(static_cast<platform::VehicleController*>(behaviour));
        } else if (type == "VehicleCamera") {
            view.cameras.push_back(static_cast<platform::VehicleCamera*>(behaviour));
        }
    }
    const bool marker = renderer && renderer->mesh == "marker";
    if (trigger && (marker || isTaskZoneTag(object.tag()))) {
        view.targets.push_back(trigger);
    }
    if (box && renderer && (renderer->mesh == "field" || renderer->mesh == "mud")) {
        view.fields.push_back(box);
    }
}

} // namespace

SceneView SceneView::look(const platform::Engine& engine) {
    SceneViewIndex index;
    return look(engine, index);
}

// An object the index lists shows what it shows while it is active in the
// hierarchy, which it is only while every object above it is.
SceneView SceneView::look(const platform::Engine& engine, SceneViewIndex& index) {
    SceneView view;
    for (platform::SceneObject* object : index.activeObjects(engine)) {
        see(view, *object);
    }
    return view;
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

std::string buttonLabel(const platform::Button& button) {
    if (const platform::Text* text = textIn(button.object())) {
        return text->text;
    }
    return {};
}

bool isTaskZoneTag(const std::string& tag) {
    return std::find(kTaskZoneTags.begin(), kTaskZoneTags.end(), tag) != kTaskZoneTags.end();
}

} // namespace fw
