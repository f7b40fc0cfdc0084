/*
 * Gathers three lists from the scenes and hands out references to the kept copies. Each list has
 * its own stamps: when renew() says they are out of date the list is cleared and filled again,
 * otherwise the last one is returned as it is. A returned reference is to a member, so a later
 * call can change what it shows.
 */
#include "app/view/KeptReadings.h"

#include "farming/MudArea.h"
#include "platform/render/Render.h"
#include "scenes/gameplay/CountedSeedSpot.h"

#include <algorithm>
#include <unordered_set>

namespace fw::view {

namespace {

// An object a walk takes as a mud field being worked rather than as a seed spot.
bool hasLiveMud(const platform::SceneObject& object) {
    // A mud area with no cells does not count, so a seed spot carrying one is still counted as a
    // spot.
    const auto* mud = object.getComponent<MudArea>();
    return mud && mud->isActiveAndEnabled() && mud->totalCells > 0;
}

template <class Fn>
void forEachSeedSpot(const platform::Engine& engine, Fn&& fn) {
    engine.scenes().forEachScene([&](const platform::Scene& scene) {
        if (const std::vector<platform::SceneObject*>* spots = scene.taggedWith("SunFlowerSeed")) {
            for (const platform::SceneObject* spot : *spots) {
                fn(scene, *spot);
            }
        }
    });
}

} // namespace

const std::vector<platform::Renderer*>& KeptReadings::mapRenderers(const platform::Engine& engine) {
    if (m_mapRenderersAt.renew(engine)) {
        m_mapRenderers.clear();
        engine.scenes().forEachScene([&](const platform::Scene& scene) {
            for (platform::Component* component : scene.componentsMadeAs<platform::Renderer>()) {
                auto* renderer = static_cast<platform::Renderer*>(component);
                // The marker mesh is asked for by name, so it is kept whatever mapKindOf makes of
                // it. Liveness is not tested here, which is why readers must do so.
                if (renderer->mesh == "marker" || mapKindOf(renderer->mesh)) {
                    m_mapRenderers.push_back(renderer);
                }
            }
        });
    }
    return m_mapRenderers;
}

const std::map<const platform::SceneObject*, int>&
KeptReadings::activeSpotsByField(const platform::Engine& engine) {
    if (m_activeSpotsAt.renew(engine)) {
        m_activeSpotsByField.clear();
        forEachSeedSpot(engine, [&](const platform::Scene& scene, const platform::SceneObject& spot) {
            // A spot counts only in the scene it belongs to now, so being listed by another scene
            // cannot count it twice. One without a parent has no field to count for.
            if (&spot.scene() == &scene && spot.isAlive() && spot.activeInHierarchy() &&
                spot.compareTag("SunFlowerSeed") && spot.parent() && !hasLiveMud(spot)) {
                ++m_activeSpotsByField[spot.parent()];
            }
        });
    }
    return m_activeSpotsByField;
}

const std::vector<const platform::SceneObject*>& KeptReadings::fieldsOfSpots(const platform::Engine& engine) {
    if (m_fieldsOfSpotsAt.renew(engine)) {
        m_fieldsOfSpots.clear();
        std::unordered_set<const platform::SceneObject*> seen;
        forEachSeedSpot(engine, [&](const platform::Scene&, const platform::SceneObject& spot) {
            const platform::SceneObject* field = spot.parent();
            // The insert comes last, so a field is marked as seen only by a tagged spot. Its
            // children are then checked once: a field of 2000 spots is walked once, not 2000
            // times. A field turned down stays marked and is not tried again.
            if (field && spot.compareTag("SunFlowerSeed") && seen.insert(field).second) {
                const auto& children = field->children();
                if (std::all_of(children.begin(), children.end(), [](const platform::SceneObject* child) {
                        return child->getComponent<CountedSeedSpot>() != nullptr;
                    })) {
                    m_fieldsOfSpots.push_back(field);
                }
            }
        });
        // Sorted by address, so the order says nothing about where the fields are; a search must
        // compare the pointers the same way.
        std::sort(m_fieldsOfSpots.begin(), m_fieldsOfSpots.end());
    }
    return m_fieldsOfSpots;
}

} // namespace fw::view
