#pragma once

#include "app/terminal/CellGrid.h"
#include "app/terminal/ChoiceTags.h"
#include "app/terminal/DriveControls.h"
#include "app/terminal/WorldView.h"
#include "app/view/Dialogs.h"
#include "app/view/UiModel.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fw {
namespace platform {
class Engine;
class SceneObject;
class VehicleController;
} // namespace platform
namespace platform::ads {
class AdsNetwork;
}
} // namespace fw

namespace fw::terminal {

// A key as the front end understands it, decoded from the terminal.
struct Key {
    enum class Kind { Up, Down, Left, Right, Brake, Tab, BackTab, Enter, Escape, Digit, Char };
    Kind kind = Kind::Char;
    int digit = 0; // Digit: 0..9
    char ch = 0;   // Char: the (lower-case) letter or sign
};

// The game as a terminal player sees and plays it, apart from the terminal
// itself: it turns keys into the player's inputs before a frame and draws the
// scene into a grid after it. The program (or a test) owns the engine, the ad
// network and the screen.
class TerminalFrontEnd {
public:
    TerminalFrontEnd(platform::Engine& engine, platform::ads::AdsNetwork* network);

    void handle(const Key& key);
    // Before each frame, with the real time since the last one.
    void beforeFrame(double realDtSeconds);
    void draw(CellGrid& grid);
    // One line the program wants the player to read (a failed save, a link), kept until replaced.
    void showNotice(std::string text) { m_notice = std::move(text); }
    // Saves have failed: quitting then must not promise that the progress is kept.
    void progressNotSaved() { m_progressNotSaved = true; }

    bool quitConfirmed() const { return m_dialogs.quitConfirmed(); }
    bool askingToQuit() const { return m_dialogs.askingToQuit(); }
    bool askingToConfirm() const { return m_dialogs.confirming().has_value(); }
    const std::vector<view::Choice>& choices() const { return m_choices; }
    // The key that presses a choice now ("[3]"), as the screen shows it.
    std::string choiceTag(int choice) const;
    const WorldView& world() const { return m_world; }
    float framesPerSecond() const { return m_fps; }

private:
    using Overlay = view::Dialogs::Overlay;
    Overlay overlay() const { return m_dialogs.overlay(); }
    // The choices on screen now; `ui` is the UI model when this frame has read it already.
    void refreshChoices(const view::UiModel* ui = nullptr);
    void pressChoice(int index);
    void pressTag(char key);
    void confirmPurchase(view::Choice pending);
    bool adjustFocused(int steps);
    void moveFocus(int by);
    int focusIndex() const;
    bool pressBound(std::string_view first, std::string_view second);
    bool pressBack();
    void goBack();
    void soundHorn();
    void noticeSceneLoad();

    void drawStatus(CellGrid& grid, const view::Weather& weather);
    int drawHud(CellGrid& grid, const view::UiModel& ui);
    void drawPanels(CellGrid& grid, const view::UiModel& ui, int top, int bottom);
    std::string itemTag(const view::UiModel& ui, const view::UiItem& item) const;
    bool itemFocused(const view::UiModel& ui, const view::UiItem& item) const;
    std::string buttonText(const view::UiModel& ui, const view::UiItem& item, bool focused) const;
    // Rows the visible banners take at the top and bottom of the world (0 or 1 each).
    struct BannerRows {
        int top = 0;
        int bottom = 0;
    };
    BannerRows bannerRows() const;
    void drawBanners(CellGrid& grid, int top, int bottom);
    void drawAd(CellGrid& grid);
    void drawDialog(CellGrid& grid, const std::string& title, const std::vector<std::string>& lines);
    void drawHelp(CellGrid& grid);

    platform::Engine& m_engine;
    platform::ads::AdsNetwork* m_network;
    WorldView m_world;
    DriveControls m_drive;
    std::vector<view::Choice> m_choices;
    bool m_choicesStale = true;
    ChoiceTags m_tags;
    // An ad that comes up while a purchase is asked covers the question until closed.
    view::Dialogs m_dialogs;
    std::string m_objective;  // the last objective given in this scene
    uint64_t m_sceneLoad = 0; // the scene load the tags and the objective belong to
    bool m_showMap = true;
    const void* m_focus = nullptr;
    bool m_help = false;
    double m_hornLeft = 0.0;
    platform::SceneObject* m_hornObject = nullptr;
    const platform::VehicleController* m_lastVehicle = nullptr; // compared only, never followed
    float m_fps = 0.0f;
    std::string m_notice;
    bool m_progressNotSaved = false;
};

} // namespace fw::terminal
