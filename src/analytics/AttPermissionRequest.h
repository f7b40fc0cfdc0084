#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

// Stands where the tracking-permission prompt of one mobile platform would be
// asked; this build never asks, so it has no behaviour.
class AttPermissionRequest : public platform::Behaviour {
public:
    AttPermissionRequest() : platform::Behaviour("AttPermissionRequest") {}
};

} // namespace fw
