#pragma once

#include "farming/SliderCompletionCheck.h"

namespace fw {

// Ends a spraying level when the spray slider reaches 400, hiding the field.
class SprayChker1 : public FieldCompletionCheck {
public:
    SprayChker1() : FieldCompletionCheck("SprayChker1", 400) {}
};

} // namespace fw
