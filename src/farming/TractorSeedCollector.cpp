/*
 * Adds one for each contact with a "SunFlowerSeed" object and pushes the new total to whichever of
 * the two sliders are linked.
 */
#include "farming/TractorSeedCollector.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Widgets.h"

namespace fw {

void TractorSeedCollector::onTriggerEnter(platform::Collider& other) {
    if (!other.object().compareTag("SunFlowerSeed")) {
        return;
    }
    // With maxSeed at 1400, the contact that lifts 1399 to 1400 completes the count; a later one
    // reaches 1401 and is clamped back to 1400.
    ++seedCount;
    bool complete = seedCount >= maxSeed;
    if (complete) {
        // Clamp before showing, so the sliders never read above the limit.
        seedCount = maxSeed;
    }
    for (platform::Slider* slider : {seedSlider, spraySlider}) {
        if (slider) {
            slider->setValue(static_cast<float>(seedCount));
        }
    }
    if (complete) {
        log().message("Seed collection complete!");
    }
}

} // namespace fw
