/*
 * Keeps widget numbers finite and in range before storing them, and runs listeners only for an
 * accepted press or a changed value.
 */
#include "platform/ui/Widgets.h"

#include <algorithm>
#include <cmath>

namespace fw::platform {

bool Button::press() {
    if (!pressable()) {
        return false;
    }
    onClick.invoke();
    return true;
}

float Slider::normalizedValue() const {
    return m_max > m_min ? (m_value - m_min) / (m_max - m_min) : 0.0f;
}

void Slider::setRange(float min, float max) {
    if (!std::isfinite(min) || !std::isfinite(max)) {
        return;
    }
    m_min = std::min(min, max);
    m_max = std::max(min, max);
    // Re-clamps to the new range: narrowing 0..1 to 0..0.5 moves 0.8 to 0.5 and notifies
    // listeners.
    setValue(m_value);
}

float Slider::clampToRange(float v) const {
    if (!std::isfinite(v)) {
        // Infinity also lands on the minimum, even positive infinity.
        v = m_min;
    }
    return std::clamp(v, m_min, m_max);
}

void Slider::setValue(float value) {
    float next = clampToRange(value);
    if (next == m_value) {
        return;
    }
    // Stored first, so a listener setting the same value again returns above instead of recursing.
    m_value = next;
    onValueChanged.invoke(m_value);
}

void Slider::setValueWithoutNotify(float value) {
    m_value = clampToRange(value);
}

void Image::setFillAmount(float fill) {
    m_fill = std::isfinite(fill) ? std::clamp(fill, 0.0f, 1.0f) : 0.0f;
}

} // namespace fw::platform
