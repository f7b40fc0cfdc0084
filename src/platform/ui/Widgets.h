#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/ui/SceneEvent.h"

#include <string>

namespace fw {

// A text widget: what the player reads.
class Text : public Behaviour {
public:
    Text() : Behaviour("Text") {}
    explicit Text(std::string text) : Behaviour("Text"), text(std::move(text)) {}

    std::string text;
};

// A button: presses call its click event when the button can be pressed.
class Button : public Behaviour {
public:
    Button() : Behaviour("Button") {}

    bool interactable = true;
    SceneEvent onClick;

    // Whether a player could press it now: on screen, enabled and interactable.
    bool pressable() const { return interactable && isActiveAndEnabled(); }
    // A player's press; ignored (returns false) when the button cannot be pressed.
    bool press();
};

// A slider: its value always stays inside its range; a change calls onValueChanged
// with the new value.
class Slider : public Behaviour {
public:
    Slider() : Behaviour("Slider") {}

    float minValue() const { return m_min; }
    float maxValue() const { return m_max; }
    float value() const { return m_value; }
    bool wholeNumbers() const { return m_wholeNumbers; }
    // 0..1 position of the value inside the range.
    float normalizedValue() const;

    void setRange(float min, float max);
    void setWholeNumbers(bool whole);
    void setValue(float value);
    // Set without calling the listeners (as scene set-up does).
    void setValueWithoutNotify(float value);

    SceneEvent onValueChanged;

private:
    float clampToRange(float v) const;

    float m_min = 0.0f;
    float m_max = 1.0f;
    float m_value = 0.0f;
    bool m_wholeNumbers = false;
};

// An image; fill amount is kept inside 0..1.
class Image : public Behaviour {
public:
    Image() : Behaviour("Image") {}

    float fillAmount() const { return m_fill; }
    void setFillAmount(float fill);
    std::string sprite;

private:
    float m_fill = 1.0f;
};

} // namespace fw

namespace fw {

class Texture2D;

// Shows a texture owned elsewhere (by the behaviour that draws into it).
class RawImage : public Behaviour {
public:
    RawImage() : Behaviour("RawImage") {}
    Texture2D* texture = nullptr;
};

} // namespace fw
