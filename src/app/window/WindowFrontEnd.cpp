#include "app/window/WindowFrontEnd.h"

#include "app/view/HudValues.h"
#include "app/view/SceneQueries.h"
#include "app/view/ScreenLayout.h"
#include "platform/engine/Engine.h"

#include <algorithm>
#include <cmath>

namespace fw::window {

WindowFrontEnd::WindowFrontEnd(platform::Engine& engine, platform::ads::AdsNetwork* network,
                               const FontAtlas& atlas)
    : m_engine(engine),
      m_dialogs(network, false,
                [this](view::Choice confirmed) { m_commands.makeConfirmedPurchase(confirmed); }),
      m_commands(engine, m_kept, network, m_dialogs), m_painter(atlas),
      m_input(engine, m_dialogs, m_commands, m_drive, m_screen),
      m_panels(engine, m_kept, network, m_dialogs, m_commands, m_drive, m_screen, m_painter) {}

void WindowFrontEnd::beforeFrame(double realDtSeconds) {
    // Nobody drives while an ad, the consent form or the quit question covers the game.
    view::PlayerCommands::Driven driven = m_commands.changeVehicle();
    if (driven.changed) {
        m_drive.releaseAll();
    }
    m_drive.apply(realDtSeconds, steeringModeOf(m_engine), driven.vehicle);
}

void WindowFrontEnd::compose(int pixelWidth, int pixelHeight, double realDtSeconds) {
    using Overlay = view::Dialogs::Overlay;
    m_painter.clear();
    m_screen.buttons.clear();
    // The interface is laid out for 1280x720 and scaled to the window, as a phone
    // game scales its canvas to the screen.
    const view::LayoutUnits units = view::layoutUnits(pixelWidth, pixelHeight);
    m_painter.setScale(units.scale);
    m_screen.scale = units.scale;
    const int width = static_cast<int>(units.width);
    const int height = static_cast<int>(units.height);
    m_screen.choices = m_dialogs.choices();
    Overlay shown = m_dialogs.overlay();
    view::WorldModel world = view::readWorld(m_engine);
    m_drawsWorld = world.hasWorld && shown != Overlay::Ad;
    m_camera.follow(world.pose, realDtSeconds);
    const float aspect = static_cast<float>(pixelWidth) / static_cast<float>(std::max(1, pixelHeight));
    m_drawListBuilder.build(world, m_camera, aspect, m_engine.time().unscaledTime(), m_drawList);
    if (shown == Overlay::Ad) {
        m_panels.drawAd(width, height);
        return;
    }
    view::UiModel ui = view::readUi(m_engine, m_kept);
    m_panels.setHudValues(view::readHudValues(m_engine, m_kept));
    if (shown == Overlay::None) {
        m_screen.choices = ui.choices;
    }
    // Banners lie over the game at its edges; the guidance, the HUD and the
    // panels keep to the area they leave, so no banner covers them.
    std::vector<Rect> banners = m_panels.bannerRects(units);
    std::vector<view::Box> bannerBoxes;
    for (const Rect& r : banners) {
        bannerBoxes.push_back({r.x, r.y, r.w, r.h});
    }
    const view::Box clear = view::clearOfBanners(units, bannerBoxes);
    DrivingView driving{view::drivenVehicle(m_engine), m_camera.target(), m_drawList.projection * m_drawList.view,
                        &world, m_camera.eye()};
    m_panels.drawLamps(driving, units);
    m_panels.drawBanners(banners);
    const std::vector<view::PanelCard> cards =
        view::arrangePanels(ui.panels, clear, view::panelCards(), view::panelStyle());
    // Under a panel (paused, the level complete) the HUD is not live: only the
    // panel answers, and the HUD's texts keep to the left of it.
    if (cards.empty()) {
        m_panels.drawDriving(driving, clear);
        m_panels.drawHud(ui.hud, clear, true);
    } else {
        view::Box beside = clear;
        for (const view::PanelCard& card : cards) {
            beside.w = std::min(beside.w, card.card.x - beside.x);
        }
        if (beside.w > 2 * view::HudStyle{}.barWidth) {
            m_panels.drawHud(ui.hud, beside, false);
        }
    }
    m_panels.drawPanels(ui.panels, cards);
    m_screen.noticeLeft = std::max(0.0, m_screen.noticeLeft - realDtSeconds);
    if (m_screen.noticeLeft > 0) {
        m_panels.drawNotice(m_screen.notice, clear);
    }
    if (shown != Overlay::None) {
        m_screen.buttons.clear(); // the dialog's buttons are the only ones that answer now
        m_panels.drawDialog(m_dialogs.panel(), clear);
    }
}

} // namespace fw::window
