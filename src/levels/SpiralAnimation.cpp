/*
 * Runs each pulse from two sides: a repeating call sets the scale to zero and counts the pulse,
 * and update then grows it frame by frame. When x reaches maxScale, update restores the start
 * scale, hides the object and books its return half an interval later. isExpanding tells update
 * whether there is growth to do.
 */
#include "levels/SpiralAnimation.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"

namespace fw {

SpiralAnimation::SpiralAnimation() : platform::Behaviour("SpiralAnimation") {
    operation("StartExpand", &SpiralAnimation::StartExpand);
    operation("ReactivateCircle", &SpiralAnimation::ReactivateCircle);
}

void SpiralAnimation::start() {
    m_startScale = object().localScale();
    invokeRepeating("StartExpand", 0.0, timeBetween);
}

void SpiralAnimation::StartExpand() {
    // Checked before counting, so with totalPulses at 5 the sixth call ends the animation.
    if (pulseCount >= totalPulses) {
        // For good: a reappearance still pending from the last pulse is dropped too.
        cancelInvoke("StartExpand");
        cancelInvoke("ReactivateCircle");
        object().setActive(false);
        return;
    }
    object().setLocalScale(platform::Vec3::zero());
    isExpanding = true;
    ++pulseCount;
}

void SpiralAnimation::update() {
    if (!isExpanding) {
        return;
    }
    const float grow = expandSpeed * static_cast<float>(time().deltaTime());
    object().setLocalScale(object().localScale() + platform::Vec3::one() * grow);
    if (object().localScale().x >= maxScale) {
        isExpanding = false;
        object().setLocalScale(m_startScale);
        object().setActive(false);
        invoke("ReactivateCircle", timeBetween * 0.5);
    }
}

void SpiralAnimation::ReactivateCircle() {
    object().setActive(true);
}

} // namespace fw
