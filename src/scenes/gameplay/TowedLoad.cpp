/*
 * Holds down the speed and acceleration of the nearest vehicle above this object, and lifts its
 * camera's minimum rise where needed. Old values are saved on enable and put back on disable.
 */
#include "scenes/gameplay/TowedLoad.h"

#include "platform/engine/SceneObject.h"
#include "platform/vehicle/VehicleController.h"

#include <algorithm>

namespace fw {

void TowedLoad::onEnable() {
    for (platform::SceneObject* o = object().parent(); o && !m_vehicle; o = o->parent()) {
        m_vehicle = o->getComponent<platform::VehicleController>();
    }
    if (!m_vehicle) {
        return;
    }
    m_maxSpeedBefore = m_vehicle->maxSpeed;
    m_accelerationBefore = m_vehicle->acceleration;
    m_vehicle->maxSpeed = std::min(m_vehicle->maxSpeed, topSpeed);
    m_vehicle->acceleration *= accelerationScale;
    if (camera) {
        m_riseBefore = camera->minRise;
        camera->minRise = std::max(camera->minRise, riseToSeeOver());
        m_raisedCamera = true;
    }
}

float TowedLoad::riseToSeeOver() const {
    // Room above the load's top edge nearest the tractor.
    constexpr float kMargin = 0.1f;
    const platform::Vec3 at = object().localPosition();
    const platform::Vec3 size = object().localScale();
    // A top 1 m above the look height and a front edge 4 m back give 1 / 4 + 0.1 = 0.35.
    const float top = at.y + size.y / 2 - platform::VehicleCamera::kLookHeight;
    const float front = -(at.z + size.z / 2);
    return top > 0 && front > 0 ? top / front + kMargin : 0.0f;
}

void TowedLoad::onDisable() {
    if (m_raisedCamera && camera) {
        camera->minRise = m_riseBefore;
    }
    m_raisedCamera = false;
    if (m_vehicle) {
        m_vehicle->maxSpeed = m_maxSpeedBefore;
        m_vehicle->acceleration = m_accelerationBefore;
        // The search in onEnable() stops at once while this is set, so clearing it makes the next
        // hitch look for its vehicle afresh.
        m_vehicle = nullptr;
    }
}

} // namespace fw
