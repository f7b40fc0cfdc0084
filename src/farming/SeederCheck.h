#pragma once

#include "farming/SliderCompletionCheck.h"

namespace fw {

// Ends the sowing level when the seed slider reaches 800.
class SeederCheck : public SliderCompletionCheck {
public:
    SeederCheck() : SliderCompletionCheck("SeederCheck", 800) {}

    int count = 0;

protected:
    int& doneFlag() override { return count; }
};

} // namespace fw
