#pragma once

#include "app/view/UiModel.h"
#include "app/window/DriveInput.h"
#include "app/window/UiPainter.h"
#include "platform/vehicle/MobileInput.h"

#include <limits>
#include <string>
#include <vector>

namespace fw::platform {
class Engine;
}

namespace fw::window {

// Something drawn that the mouse can press, where it was drawn (window pixels).
struct DrawnButton {
    enum class Kind { Choice, Drive, Wheel, Horn, Slider };
    Kind kind = Kind::Choice;
    Rect rect;
    std::string label;
    int choice = -1;  // Choice: index into choices()
    DriveKey drive{}; // Drive: the touch button
    bool locked = false;
    float fill = 0.0f; // Slider: where its knob was drawn, 0..1
    float trackX = 0, trackWidth = 0; // Slider: its bar, in window pixels (the rect reaches past both ends)
};

// What the drawing of a frame leaves for the input until the next one: where
// each button was drawn, the choices they press, and where the mouse is.
struct WindowScreen {
    std::vector<DrawnButton> buttons;
    std::vector<view::Choice> choices;
    float scale = 1.0f; // window pixels per layout unit
    Rect wheelArea;     // the on-screen wheel, in layout units
    float pointerX = -1, pointerY = -1;
    bool pointerDown = false;
    // The notice line: a link being opened, a failure to store, a locked button pressed.
    std::string notice;
    double noticeLeft = 0; // real seconds it stays up
    static constexpr double kNoticeSeconds = 6.0;
    // A problem ("! ...") stays up until another notice replaces it.
    void showNotice(const std::string& text) {
        noticeLeft = text.starts_with("! ") ? std::numeric_limits<double>::infinity() : kNoticeSeconds;
        notice = text;
    }
};

// The steering method the player chose (the wheel when the game has none).
platform::MobileInputMode steeringModeOf(const platform::Engine& engine);

} // namespace fw::window
