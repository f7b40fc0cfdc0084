#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/ui/SceneEvent.h"

#include <string>
#include <vector>

namespace fw::platform {

// What a text widget does with lines that do not fit its box's height.
enum class TextOverflow { Truncate, Overflow };

// A text widget: what the player reads. Laid out with a fixed-width font:
// every character (UTF-8 code point) advances half the font size, and a line
// is one font size high.
class Text : public Behaviour {
public:
    Text() : Behaviour("Text") {}
    explicit Text(std::string text) : Behaviour("Text"), text(std::move(text)) {}

    std::string text;
    int fontSize = 14;
    // Break lines at spaces (or inside a word longer than a line) to fit the width.
    bool wordWrap = false;
    TextOverflow overflow = TextOverflow::Truncate;

    float characterWidth() const;
    float lineHeight() const;
    // The lines as laid out in a box `width` wide; explicit newlines always break.
    std::vector<std::string> lines(float width) const;
    // Height the whole text needs at `width`.
    float preferredHeight(float width) const;
    // The lines drawn in a box of that size: all of them when overflowing, else
    // those that fit the height.
    std::vector<std::string> visibleLines(float width, float height) const;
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
    // 0..1 position of the value inside the range.
    float normalizedValue() const;

    void setRange(float min, float max);
    void setValue(float value);
    // Set without calling the listeners (as scene set-up does).
    void setValueWithoutNotify(float value);

    SceneEvent onValueChanged;

private:
    float clampToRange(float v) const;

    float m_min = 0.0f;
    float m_max = 1.0f;
    float m_value = 0.0f;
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

} // namespace fw::platform

namespace fw::platform {

class Texture2D;

// Shows a texture owned elsewhere (by the behaviour that draws into it).
class RawImage : public Behaviour {
public:
    RawImage() : Behaviour("RawImage") {}
    Texture2D* texture = nullptr;
};

} // namespace fw::platform
