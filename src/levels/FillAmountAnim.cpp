#include "levels/FillAmountAnim.h"

#include "platform/engine/Time.h"
#include "platform/ui/Widgets.h"

namespace fw {

void FillAmountAnim::update() {
    if (!coolingDown || !cooldown) {
        return;
    }
    float dt = static_cast<float>(time().deltaTime());
    if (dt <= 0.0f) {
        return; // paused: nothing moves, and a zero wait must not make 0 x infinity
    }
    // No wait at all fills at once, the limit of an ever shorter wait.
    float step = waitTime > 0.0f ? 0.1f / waitTime * dt : 1.0f;
    cooldown->setFillAmount(cooldown->fillAmount() + step);
}

} // namespace fw
