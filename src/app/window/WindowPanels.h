#pragma once

#include "app/view/Dialogs.h"
#include "app/view/HudValues.h"
#include "app/view/PlayerCommands.h"
#include "app/view/UiModel.h"
#include "app/view/WorldModel.h"
#include "app/window/DriveInput.h"
#include "app/window/Mat4.h"
#include "app/window/UiPainter.h"
#include "app/window/WindowScreen.h"

#include <string>
#include <vector>

namespace fw {
namespace platform {
class Engine;
class VehicleController;
} // namespace platform
namespace platform::ads {
class AdsNetwork;
}
} // namespace fw

namespace fw::window {

// What the driving controls are drawn around this frame.
struct DrivingView {
    platform::VehicleController* vehicle = nullptr; // the driven one, this frame only
    platform::Vec3 mapCentre;                       // where the camera looks: the minimap's centre
    Mat4 viewProjection;                            // the world's, for the arrow to an off-screen marker
};

// Draws the window's interface over the world: the HUD, the panels, the
// banners, a full-screen ad, a dialog and the driving controls, each button
// kept in the screen where it was drawn for the mouse to find.
class WindowPanels {
public:
    WindowPanels(platform::Engine& engine, platform::ads::AdsNetwork* network, const view::Dialogs& dialogs,
                 const view::PlayerCommands& commands, const DriveInput& drive, WindowScreen& screen,
                 UiPainter& painter);

    void setHudValues(view::HudValues hud) { m_hud = std::move(hud); }

    void drawHud(const view::UiSection& hud, int width, float top);
    void drawPanels(const std::vector<view::UiSection>& panels, int width, int height);
    std::vector<Rect> bannerRects(int width, int height) const;
    void drawBanners(const std::vector<Rect>& banners);
    void drawAd(int width, int height);
    void drawDialog(const std::string& title, const std::string& text, int width, int height);
    void drawDriving(const view::WorldModel& world, const DrivingView& driving, int width, int height,
                     float bottomInset);

private:
    void addButton(DrawnButton button); // given in layout units, kept in window pixels
    bool hovered(const Rect& layoutRect) const;
    void drawButton(const Rect& r, const std::string& label, bool locked, const platform::Color& color,
                    FontSize size = FontSize::Normal);
    void drawPanel(const view::UiSection& panel, float x, float cardWidth, int height);
    float measurePanel(const view::UiSection& panel, float inner, int perRow);
    float drawPanelLine(const view::UiItem& item, float x, float cy, float inner);
    float drawPanelBar(const view::UiItem& item, float x, float cy, float inner);
    void drawMinimap(const view::WorldModel& world, const platform::Vec3& centre, const Rect& area);
    void drawMarkerArrow(const DrivingView& driving, int width, int height);
    float wrapText(float x, float y, float width, FontSize size, const std::string& text,
                   const platform::Color& color, bool measureOnly = false);

    platform::Engine& m_engine;
    platform::ads::AdsNetwork* m_network;
    const view::Dialogs& m_dialogs;
    const view::PlayerCommands& m_commands;
    const DriveInput& m_drive;
    WindowScreen& m_screen;
    UiPainter& m_painter;
    view::HudValues m_hud;
};

} // namespace fw::window
