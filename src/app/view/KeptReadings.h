#pragma once

#include "app/view/SceneQueries.h"

#include <map>
#include <vector>

namespace fw::platform {
class Renderer;
class SceneObject;
} // namespace fw::platform

namespace fw::view {

// What the readers of the scenes gather from thousands of objects and keep
// from frame to frame while the scenes stand still. A front end holds one and
// hands it to every reader it calls; each list carries the engine and stamps it
// was gathered at, so one kept for another engine is gathered again, never
// mixed up. Not to be shared between threads.
class KeptReadings {
public:
    // The renderers the map and the markers read (guidance markers and the
    // ground, roads, fields and buildings), in the order of every scene's list
    // of renderers: a few hundred out of the thousands the ears of a field add.
    // Each is to be checked live as read.
    const std::vector<platform::Renderer*>& mapRenderers(const platform::Engine& engine);

    // The seed spots active in each field (their parent), not counting one
    // under a mud field being worked.
    const std::map<const platform::SceneObject*, int>& activeSpotsByField(const platform::Engine& engine);

    // The objects every child of which is a seed spot (a field's thousands),
    // still to be worked or spent, sorted for a binary search.
    const std::vector<const platform::SceneObject*>& fieldsOfSpots(const platform::Engine& engine);

private:
    // What makes each list stale: the renderers and the fields change only
    // when objects are made or destroyed; the spots left also when one is
    // switched or enabled.
    KeptStamps m_mapRenderersAt{false};
    KeptStamps m_activeSpotsAt{true};
    KeptStamps m_fieldsOfSpotsAt{false};

    std::vector<platform::Renderer*> m_mapRenderers;
    std::map<const platform::SceneObject*, int> m_activeSpotsByField;
    std::vector<const platform::SceneObject*> m_fieldsOfSpots;
};

} // namespace fw::view
