#pragma once

#include "app/view/Dialogs.h"
#include "app/view/HudValues.h"
#include "app/view/PanelLayout.h"
#include "app/view/PlayerCommands.h"
#include "app/view/ScreenLayout.h"
#include "app/view/UiModel.h"
#include "app/view/WorldModel.h"
#include "app/window/DriveInput.h"
#include "app/render/Mat4.h"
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

using render::Mat4;

// What the driving controls are drawn around this frame.
struct DrivingView {
    platform::VehicleController* vehicle = nullptr; // the driven one, this frame only
    platform::Vec3 mapCentre;                       // where the camera looks: the minimap's centre
    Mat4 viewProjection;                            // the world's, for the arrow to an off-screen marker
    const view::WorldModel* world = nullptr;        // what the minimap shows of the worked ground
    platform::Vec3 eye;                             // where the camera stands
};

// Draws the window's interface over the world: the HUD, the panels, the
// banners, a full-screen ad, a dialog and the driving controls, each button
// kept in the screen where it was drawn for the mouse to find.
class WindowPanels {
public:
    WindowPanels(platform::Engine& engine, view::KeptReadings& kept, platform::ads::AdsNetwork* network,
                 const view::Dialogs& dialogs, const view::PlayerCommands& commands, const DriveInput& drive,
                 WindowScreen& screen, UiPainter& painter);

    void setHudValues(view::HudValues hud) { m_hud = std::move(hud); }

    // Each in layout units: `area` is the screen less the banners at its edges.
    // `live`: its buttons answer; under a panel only its texts and bars show.
    void drawHud(const view::UiSection& hud, const view::Box& area, bool live);
    void drawPanels(const std::vector<view::UiSection>& panels, const std::vector<view::PanelCard>& cards);
    std::vector<Rect> bannerRects(const view::LayoutUnits& units) const;
    void drawBanners(const std::vector<Rect>& banners);
    void drawAd(int width, int height);
    void drawDialog(view::UiSection dialog, const view::Box& area);
    void drawNotice(const std::string& text, const view::Box& area);
    void drawDriving(const DrivingView& driving, const view::Box& area);
    // The glow and beam of the vehicles' lit headlights, over the world and under the interface.
    void drawLamps(const DrivingView& driving, const view::LayoutUnits& units);

private:
    struct ButtonLook {
        bool locked = false;
        bool selected = false;
    };
    void addButton(DrawnButton button); // given in layout units, kept in window pixels
    bool hovered(const Rect& layoutRect) const;
    void drawButton(const Rect& r, const std::vector<std::string>& lines, float textScale, const ButtonLook& look,
                    const platform::Color& color);
    void placeButton(const view::UiItem& item, const Rect& r, const std::vector<std::string>& lines,
                     float textScale, const platform::Color& color);
    void drawCard(const view::UiSection& panel, const view::PanelCard& card, const platform::Color& buttonColor);
    void drawPanelLine(const view::UiItem& item, const view::PlacedItem& placed, const Rect& box);
    void drawBar(const view::UiItem& item, float x, float y, float width, bool inPanel);
    void drawMinimap(const DrivingView& driving, const Rect& area);
    void drawMarkerArrow(const DrivingView& driving, const view::Box& area);
    void drawWheel(const DrivingView& driving, float bottom);

    platform::Engine& m_engine;
    view::KeptReadings& m_kept;
    platform::ads::AdsNetwork* m_network;
    const view::Dialogs& m_dialogs;
    const view::PlayerCommands& m_commands;
    const DriveInput& m_drive;
    WindowScreen& m_screen;
    UiPainter& m_painter;
    view::HudValues m_hud;
};

} // namespace fw::window
