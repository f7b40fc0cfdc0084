#pragma once

#include "platform/engine/Sequence.h"

#include <functional>
#include <vector>

namespace fw {

namespace platform {
class Behaviour;
class SceneObject;
} // namespace platform

// The introduction every level script plays: each shot in turn, under the fade
// overlay, for its entry of `delays` in scaled seconds. `extraStep` runs with
// the shot index after the shot and the overlay are up, before the wait. The
// running index is kept in `i`, the level script's own field. A `delays` list
// shorter than the shots is reported and ends the introduction at the first
// shot without a time; the sequence never hands over control.
platform::Sequence playCutScenes(platform::Behaviour& owner, const std::vector<platform::SceneObject*>& shots,
                                 const std::vector<float>& delays, platform::SceneObject* fade, int& i,
                                 std::function<void(int)> extraStep = {});

} // namespace fw
