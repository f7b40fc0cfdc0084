/*
 * Caps the speed of the nearest vehicle above it in the hierarchy and scales its acceleration
 * while enabled, then writes the saved values back.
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
    // A vehicle already slower than `topSpeed` keeps its own maximum: 3 against 4 stays 3.
    m_vehicle->maxSpeed = std::min(m_vehicle->maxSpeed, topSpeed);
    m_vehicle->acceleration *= accelerationScale;
}

void TowedLoad::onDisable() {
    if (m_vehicle) {
        m_vehicle->maxSpeed = m_maxSpeedBefore;
        m_vehicle->acceleration = m_accelerationBefore;
        m_vehicle = nullptr;
    }
}

} // namespace fw
