#pragma once

#include "app/view/Dialogs.h"
#include "app/view/HudValues.h"
#include "app/view/UiModel.h"
#include "app/view/WorldModel.h"
#include "app/window/DrawListBuilder.h"
#include "app/window/DriveInput.h"
#include "app/window/UiPainter.h"

#include <optional>
#include <string>
#include <vector>

namespace fw {
namespace platform {
class Engine;
class SceneObject;
class Slider;
class VehicleController;
} // namespace platform
namespace platform::ads {
class AdsNetwork;
}
} // namespace fw

namespace fw::window {

// A key the window front end understands, decoded from the platform's events.
enum class Key { Up, Down, Left, Right, Brake, Back, Pause, Horn, Quit, Enter, Yes, No, CloseAd };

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
};

// The game as a window player sees and plays it, apart from the window itself:
// mouse and keys become the player's presses and inputs before a frame, and
// after it the scene becomes a draw list and an interface. The program (or a
// test) owns the engine, the network, the window and the renderer.
class WindowFrontEnd {
public:
    WindowFrontEnd(platform::Engine& engine, platform::ads::AdsNetwork* network, const FontAtlas& atlas);

    void key(Key key, bool down);
    void pointerMoved(float x, float y);
    void pointerDown(float x, float y);
    void pointerUp(float x, float y);

    // Before each frame, with the real time since the last one.
    void beforeFrame(double realDtSeconds);
    // After a frame: what to draw into a view of this size.
    void compose(int width, int height, double realDtSeconds);

    const DrawList& drawList() const { return m_drawList; }
    bool drawsWorld() const { return m_drawsWorld; }
    const UiPainter& painter() const { return m_painter; }
    const std::vector<DrawnButton>& buttons() const { return m_buttons; }
    const std::vector<view::Choice>& choices() const { return m_choices; }
    bool quitConfirmed() const { return m_dialogs.quitConfirmed(); }
    bool askingToQuit() const { return m_dialogs.askingToQuit(); }
    // The horn is down now (for the sound).
    bool hornHeld() const { return m_hornHeld; }
    int taps() const { return m_taps; } // buttons pressed so far, for the tap sound
    const DriveInput& drive() const { return m_drive; }

private:
    using Overlay = view::Dialogs::Overlay;
    Overlay overlay() const { return m_dialogs.overlay(); }
    platform::MobileInputMode steeringMode() const;
    void readChoices();
    void press(const DrawnButton& button);
    void pressBound(std::string_view first, std::string_view second);
    void setHorn(bool down);
    void wheelDrag(float x, float y);
    void sliderDrag(float x);
    const DrawnButton* buttonAt(float x, float y) const;
    void addButton(DrawnButton button); // given in layout units, kept in window pixels
    bool hovered(const Rect& layoutRect) const;

    void drawHud(const view::UiSection& hud, int width, float top);
    void drawPanels(const std::vector<view::UiSection>& panels, int width, int height);
    void drawButton(const Rect& r, const std::string& label, bool locked, const platform::Color& color,
                    FontSize size = FontSize::Normal);
    std::vector<Rect> bannerRects(int width, int height) const;
    void drawBanners(const std::vector<Rect>& banners);
    void drawAd(int width, int height);
    void drawDialog(const std::string& title, const std::string& text, int width, int height);
    void drawDriving(const view::WorldModel& world, int width, int height, float bottomInset);
    void drawMinimap(const view::WorldModel& world, const Rect& area);
    void drawMarkerArrow(const view::WorldModel& world, int width, int height);
    float wrapText(float x, float y, float width, FontSize size, const std::string& text,
                   const platform::Color& color, bool measureOnly = false);

    platform::Engine& m_engine;
    platform::ads::AdsNetwork* m_network;
    // A purchase asked here stays on top of an ad that comes up meanwhile.
    view::Dialogs m_dialogs;
    UiPainter m_painter;
    DrawList m_drawList;
    DrawListBuilder m_drawListBuilder;
    bool m_drawsWorld = false;
    ChaseCamera m_camera;
    DriveInput m_drive;
    std::vector<view::Choice> m_choices;
    view::HudValues m_hud;
    std::vector<std::pair<std::string, platform::Slider*>>
        m_movableSliders; // by their bar's label, this frame
    std::vector<DrawnButton> m_buttons;
    float m_pointerX = -1, m_pointerY = -1;
    bool m_pointerDown = false;
    int m_pressedButton = -1; // index into m_buttons of the button under a held mouse
    bool m_wheelDragged = false;
    std::string m_draggedSlider; // the label of the slider under a held mouse: found again each frame
    Rect m_wheelArea;
    bool m_hornHeld = false;
    platform::SceneObject* m_hornObject = nullptr;
    const platform::VehicleController* m_lastVehicle = nullptr; // compared only, never followed
    platform::VehicleController* m_vehicle = nullptr;           // the driven one, read once per compose
    int m_taps = 0;
};

} // namespace fw::window
