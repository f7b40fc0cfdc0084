#pragma once

#include "farming/SliderCompletionCheck.h"

namespace fw {

// Ends the harvest when the harvest slider reaches 1400, hiding the field.
class HarCheck : public FieldCompletionCheck {
public:
    HarCheck() : FieldCompletionCheck("HarCheck", 1400) {}
};

} // namespace fw
