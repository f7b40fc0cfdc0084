#include "app/window/WindowFrontEnd.h"

#include "app/view/HudValues.h"
#include "app/view/SceneQueries.h"
#include "platform/engine/Engine.h"

#include <algorithm>
#include <cmath>

namespace fw::window {

WindowFrontEnd::WindowFrontEnd(platform::Engine& engine, platform::ads::AdsNetwork* network,
                               const FontAtlas& atlas)
    : m_engine(engine),
      m_dialogs(network, false,
                [this](view::Choice confirmed) { m_commands.makeConfirmedPurchase(confirmed); }),
      m_commands(engine, network, m_dialogs), m_painter(atlas),
      m_input(engine, m_dialogs, m_commands, m_drive, m_screen),
      m_panels(engine, network, m_dialogs, m_commands, m_drive, m_screen, m_painter) {}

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
    const float scale = std::clamp(
        std::min(static_cast<float>(pixelWidth) / 1280.0f, static_cast<float>(pixelHeight) / 720.0f), 0.4f,
        3.0f);
    m_painter.setScale(scale);
    m_screen.scale = scale;
    const int width = static_cast<int>(std::lround(static_cast<float>(pixelWidth) / scale));
    const int height = static_cast<int>(std::lround(static_cast<float>(pixelHeight) / scale));
    m_screen.choices = m_dialogs.choices();
    Overlay shown = m_dialogs.overlay();
    view::WorldModel world = view::readWorld(m_engine);
    m_drawsWorld = world.hasWorld && shown != Overlay::Ad;
    m_camera.follow(world.pose, realDtSeconds);
    const float aspect = static_cast<float>(pixelWidth) / static_cast<float>(std::max(1, pixelHeight));
    buildDrawList(world, m_camera, aspect, m_engine.time().unscaledTime(), m_drawList);
    if (shown == Overlay::Ad) {
        m_panels.drawAd(width, height);
        return;
    }
    view::UiModel ui = view::readUi(m_engine);
    m_panels.setHudValues(view::readHudValues(m_engine));
    if (shown == Overlay::None) {
        m_screen.choices = ui.choices;
    }
    // The HUD keeps clear of a banner at the top; banners lie over the game, panels over them.
    std::vector<Rect> banners = m_panels.bannerRects(width, height);
    float top = 0, bottom = 0;
    for (const Rect& r : banners) {
        if (r.y <= 0.0f) {
            top = std::max(top, r.h);
        } else if (r.y + r.h >= static_cast<float>(height)) {
            bottom = std::max(bottom, r.h);
        }
    }
    DrivingView driving{view::drivenVehicle(m_engine), m_camera.target(),
                        m_drawList.projection * m_drawList.view};
    m_panels.drawDriving(world, driving, width, height, bottom);
    m_panels.drawHud(ui.hud, width, top);
    m_panels.drawBanners(banners);
    m_panels.drawPanels(ui.panels, width, height);
    drawDialogs(width, height);
}

void WindowFrontEnd::drawDialogs(int width, int height) {
    using Overlay = view::Dialogs::Overlay;
    Overlay shown = m_dialogs.overlay();
    if (shown != Overlay::None) {
        m_screen.buttons.clear(); // the dialog's buttons are the only ones that answer now
    }
    if (shown == Overlay::Consent) {
        m_panels.drawDialog(
            "Privacy",
            "This game shows ads. May our partners use data from this device to show ads that fit you?",
            width, height);
    } else if (shown == Overlay::Quit) {
        m_panels.drawDialog("Quit", "Quit fieldwork? Your progress is saved.", width, height);
    } else if (shown == Overlay::Confirm) {
        m_panels.drawDialog("Are you sure?", m_dialogs.confirming()->confirm, width, height);
    }
}

} // namespace fw::window
