#pragma once

#include "farming/SliderCompletionCheck.h"

namespace fw {

// Ends the spraying level when the spray slider reaches 800, hiding the field.
class SprayCheck : public FieldCompletionCheck {
public:
    SprayCheck() : FieldCompletionCheck("SprayCheck", 800) {}
};

} // namespace fw
