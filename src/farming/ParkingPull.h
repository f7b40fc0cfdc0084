#pragma once

#include <vector>

namespace fw {

namespace platform {
class SceneObject;
} // namespace platform

// One physics step of a parking zone pulling vehicles into place: each
// non-empty entry moves its X and Z toward the zone's by the factor dt
// (clamped to 0..1), keeping its height, and turns toward the zone's rotation
// by the factor lerpspeed x dt.
void pullIntoParking(const std::vector<platform::SceneObject*>& vehicles, const platform::SceneObject& zone,
                     float lerpspeed, float dt);

} // namespace fw
