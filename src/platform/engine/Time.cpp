/*
 * Advances the real clock by the full frame and the scaled clock by a capped, scaled one.
 */
#include "platform/engine/Time.h"

#include <algorithm>
#include <cmath>

namespace fw::platform {

void Time::setTimeScale(double scale) {
    // NaN would pass through clamp, so non-finite values leave the old scale.
    if (std::isfinite(scale)) {
        m_timeScale = std::clamp(scale, 0.0, 100.0);
    }
}

void Time::advance(int64_t realDtUs, detail::EngineKey) {
    realDtUs = std::max<int64_t>(realDtUs, 0);
    m_unscaledDeltaUs = realDtUs;
    m_unscaledUs += realDtUs;
    // At scale 0.5, a 500000 frame is capped to 333333 and adds 166667 scaled.
    int64_t capped = std::min(realDtUs, kMaxDeltaUs);
    m_deltaUs = m_timeScale == 1.0 ? capped : static_cast<int64_t>(std::llround(capped * m_timeScale));
    m_scaledUs += m_deltaUs;
    ++m_frameCount;
}

} // namespace fw::platform
