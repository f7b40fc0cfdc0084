#include "app/window/WindowPanels.h"

#include "app/view/SceneQueries.h"
#include "app/window/AdView.h"
#include "farming/Horn.h"
#include "platform/ads_sdk/AdsNetwork.h"
#include "platform/engine/Engine.h"
#include "platform/vehicle/VehicleController.h"

#include <algorithm>
#include <cmath>

namespace fw::window {

using platform::Color;

namespace {

constexpr Color kPanel{0.09f, 0.13f, 0.22f, 0.92f};
constexpr Color kPanelTitle{0.96f, 0.55f, 0.12f, 1};
constexpr Color kButton{0.22f, 0.66f, 0.27f, 1};
constexpr Color kHudButton{0.16f, 0.45f, 0.8f, 0.95f};
constexpr Color kLocked{0.45f, 0.47f, 0.5f, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kShadow{0, 0, 0, 0.55f};
constexpr Color kGold{1.0f, 0.8f, 0.15f, 1};
constexpr Color kBarBack{0.05f, 0.07f, 0.1f, 0.8f};
constexpr Color kBarFill{0.35f, 0.85f, 0.3f, 1};

Color shade(const Color& c, float by) {
    return {std::clamp(c.r * by, 0.0f, 1.0f), std::clamp(c.g * by, 0.0f, 1.0f),
            std::clamp(c.b * by, 0.0f, 1.0f), c.a};
}

bool bannerAtTop(const platform::ads::BannerState& banner) {
    return banner.position == platform::ads::AdPosition::Top ||
           banner.position == platform::ads::AdPosition::TopLeft ||
           banner.position == platform::ads::AdPosition::TopRight;
}

void padlock(UiPainter& p, float x, float y, float size) {
    p.ring(x + size * 0.5f, y + size * 0.4f, size * 0.3f, size * 0.1f, {0.95f, 0.85f, 0.4f, 1}, 14);
    p.roundRect({x + size * 0.1f, y + size * 0.4f, size * 0.8f, size * 0.55f}, size * 0.1f,
                {0.95f, 0.75f, 0.2f, 1});
    p.rect({x + size * 0.45f, y + size * 0.55f, size * 0.1f, size * 0.2f}, {0.3f, 0.2f, 0.05f, 1});
}

void coin(UiPainter& p, float cx, float cy, float radius) {
    p.circle(cx, cy, radius, {0.85f, 0.6f, 0.05f, 1});
    p.circle(cx, cy, radius * 0.75f, kGold);
    p.rect({cx - radius * 0.15f, cy - radius * 0.45f, radius * 0.3f, radius * 0.9f}, {0.85f, 0.6f, 0.05f, 1});
}

} // namespace

WindowPanels::WindowPanels(platform::Engine& engine, platform::ads::AdsNetwork* network,
                           const view::Dialogs& dialogs, const view::PlayerCommands& commands,
                           const DriveInput& drive, WindowScreen& screen, UiPainter& painter)
    : m_engine(engine), m_network(network), m_dialogs(dialogs), m_commands(commands), m_drive(drive),
      m_screen(screen), m_painter(painter) {}

void WindowPanels::addButton(DrawnButton button) {
    const float s = m_screen.scale;
    button.rect = {button.rect.x * s, button.rect.y * s, button.rect.w * s, button.rect.h * s};
    m_screen.buttons.push_back(std::move(button));
}

bool WindowPanels::hovered(const Rect& layoutRect) const {
    const float s = m_screen.scale;
    return layoutRect.contains(m_screen.pointerX / s, m_screen.pointerY / s);
}

float WindowPanels::wrapText(float x, float y, float width, FontSize size, const std::string& text,
                             const Color& color, bool measureOnly) {
    const FontAtlas& atlas = m_painter.atlas();
    const float line = static_cast<float>(atlas.lineHeight(size));
    std::string current;
    float top = y;
    auto flush = [&] {
        if (!measureOnly) {
            m_painter.text(x, y, size, current, color);
        }
        y += line;
        current.clear();
    };
    size_t i = 0;
    while (i < text.size()) {
        size_t end = text.find(' ', i);
        std::string word = text.substr(i, end == std::string::npos ? std::string::npos : end - i);
        i = end == std::string::npos ? text.size() : end + 1;
        std::string tried = current.empty() ? word : current + " " + word;
        if (!current.empty() && static_cast<float>(atlas.textWidth(size, tried)) > width) {
            flush();
            current = word;
        } else {
            current = tried;
        }
    }
    if (!current.empty()) {
        flush();
    }
    return y - top;
}

void WindowPanels::drawButton(const Rect& r, const std::string& label, bool locked, const Color& color,
                              FontSize size) {
    bool hover = hovered(r);
    bool pressed = hover && m_screen.pointerDown;
    Color face = locked ? kLocked : color;
    face = pressed ? shade(face, 0.75f) : hover ? shade(face, 1.18f) : face;
    float sink = pressed ? 3.0f : 0.0f;
    m_painter.roundRect({r.x, r.y + 4, r.w, r.h}, 10, shade(face, 0.55f));
    m_painter.roundRect({r.x, r.y + sink, r.w, r.h}, 10, face);
    Rect label_area{r.x, r.y + sink, r.w, r.h};
    if (locked) {
        padlock(m_painter, r.x + 8, r.y + sink + (r.h - 24) * 0.5f, 24);
        label_area.x += 24;
        label_area.w -= 24;
    }
    m_painter.textCentred({label_area.x + 1, label_area.y + 2, label_area.w, label_area.h}, size, label,
                          kShadow);
    m_painter.textCentred(label_area, size, label, kWhite);
}

void WindowPanels::drawHud(const view::UiSection& hud, int width, float top) {
    const FontAtlas& atlas = m_painter.atlas();
    float lineY = top + 56;
    float barY = top + 14;
    float buttonY = top + 70;
    // The level number as a badge at the top left, however the HUD words it.
    if (!m_hud.level.empty()) {
        std::string label = "Level " + m_hud.level;
        float w = static_cast<float>(atlas.textWidth(FontSize::Title, label)) + 32;
        m_painter.roundRect({14, top + 12, w, 40}, 20, {0.96f, 0.55f, 0.12f, 0.95f});
        m_painter.text(30, top + 14, FontSize::Title, label, kWhite);
    }
    for (const view::UiItem& item : hud.items) {
        switch (item.kind) {
        case view::UiItem::Kind::Line: {
            if (!item.text.empty() && item.text == m_hud.horn) {
                break; // drawn with the driving controls
            }
            if (!item.text.empty() && item.text == m_hud.coins) {
                // The coin balance: a chip at the top left with its coin.
                float w = static_cast<float>(atlas.textWidth(FontSize::Title, item.text)) + 64;
                m_painter.roundRect({14, top + 12, w, 40}, 20, kShadow);
                coin(m_painter, 34, top + 32, 15);
                m_painter.text(56, top + 14, FontSize::Title, item.text, kWhite);
                break;
            }
            if (!item.text.empty() && (item.text == m_hud.level || item.text == "Level " + m_hud.level)) {
                break; // the badge
            }
            float w = std::min(static_cast<float>(width) * 0.45f, 560.0f);
            float h = wrapText(0, 0, w, FontSize::Normal, item.text, kWhite, true);
            m_painter.roundRect({14, lineY - 2, w + 20, h + 6}, 8, kShadow);
            wrapText(24, lineY, w, FontSize::Normal, item.text, kWhite);
            lineY += h + 10;
            break;
        }
        case view::UiItem::Kind::Bar: {
            float w = 360;
            float x = (static_cast<float>(width) - w) * 0.5f;
            m_painter.roundRect({x - 8, barY - 4, w + 16, 50}, 10, kShadow);
            m_painter.text(x, barY - 2, FontSize::Small, item.text, kWhite);
            float vw = static_cast<float>(atlas.textWidth(FontSize::Small, item.value));
            m_painter.text(x + w - vw, barY - 2, FontSize::Small, item.value, kWhite);
            m_painter.roundRect({x, barY + 20, w, 18}, 9, kBarBack);
            m_painter.roundRect({x, barY + 20, std::max(18.0f, w * std::clamp(item.fill, 0.0f, 1.0f)), 18}, 9,
                                kBarFill);
            barY += 58;
            break;
        }
        case view::UiItem::Kind::Button: {
            float w = std::max(120.0f, static_cast<float>(atlas.textWidth(FontSize::Normal, item.text)) + 36);
            Rect r{static_cast<float>(width) - w - 16, buttonY, w, 46};
            drawButton(r, item.text, item.locked, kHudButton);
            addButton({DrawnButton::Kind::Choice, r, item.text, item.choice, {}, item.locked});
            buttonY += 56;
            break;
        }
        }
    }
}

void WindowPanels::drawPanels(const std::vector<view::UiSection>& panels, int width, int height) {
    if (panels.empty()) {
        return;
    }
    // Side by side while they fit, the last read (the one on top) rightmost.
    const float cardWidth =
        std::min(520.0f, (static_cast<float>(width) - 40) / static_cast<float>(panels.size()) - 20);
    float x = (static_cast<float>(width) - (cardWidth + 20) * static_cast<float>(panels.size()) + 20) * 0.5f;
    for (const view::UiSection& panel : panels) {
        drawPanel(panel, x, cardWidth, height);
        x += cardWidth + 20;
    }
}

float WindowPanels::measurePanel(const view::UiSection& panel, float inner, int perRow) {
    float h = 0;
    int inRow = 0;
    for (const view::UiItem& item : panel.items) {
        if (item.kind == view::UiItem::Kind::Button) {
            if (inRow == 0) {
                h += 62;
            }
            inRow = (inRow + 1) % perRow;
            continue;
        }
        inRow = 0;
        h += item.kind == view::UiItem::Kind::Line
                 ? wrapText(0, 0, inner, FontSize::Normal, item.text, kWhite, true) + 4
                 : 50;
    }
    return h;
}

// One panel as a card of the height it needs, centred: its title, then its lines, bars and buttons.
void WindowPanels::drawPanel(const view::UiSection& panel, float x, float cardWidth, int height) {
    const float inner = cardWidth - 40;
    const int perRow = inner >= 420 ? 3 : 2;
    const float buttonWidth = (inner - 12 * static_cast<float>(perRow - 1)) / static_cast<float>(perRow);
    const float titleHeight = 54;
    float cardHeight =
        std::min(static_cast<float>(height) - 40, titleHeight + measurePanel(panel, inner, perRow) + 24);
    float y = (static_cast<float>(height) - cardHeight) * 0.5f;
    m_painter.roundRect({x + 4, y + 6, cardWidth, cardHeight}, 16, {0, 0, 0, 0.4f});
    m_painter.roundRect({x, y, cardWidth, cardHeight}, 16, kPanel);
    m_painter.roundRect({x, y, cardWidth, titleHeight}, 16, kPanelTitle);
    m_painter.rect({x, y + titleHeight - 16, cardWidth, 16}, kPanelTitle);
    m_painter.textCentred({x, y, cardWidth, titleHeight}, FontSize::Title, panel.title, kWhite);
    float cy = y + titleHeight + 12;
    const float bottom = y + cardHeight - 8;
    int buttonsInRow = 0;
    for (const view::UiItem& item : panel.items) {
        if (cy > bottom) {
            break;
        }
        if (item.kind == view::UiItem::Kind::Button) {
            float bx = x + 20 + static_cast<float>(buttonsInRow) * (buttonWidth + 12);
            Rect r{bx, cy, buttonWidth, 50};
            drawButton(r, item.text, item.locked, kButton);
            addButton({DrawnButton::Kind::Choice, r, item.text, item.choice, {}, item.locked});
            buttonsInRow = (buttonsInRow + 1) % perRow;
            if (buttonsInRow == 0) {
                cy += 62;
            }
            continue;
        }
        if (buttonsInRow != 0) {
            cy += 62;
            buttonsInRow = 0;
        }
        cy += item.kind == view::UiItem::Kind::Line ? drawPanelLine(item, x, cy, inner)
                                                    : drawPanelBar(item, x, cy, inner);
    }
}

float WindowPanels::drawPanelLine(const view::UiItem& item, float x, float cy, float inner) {
    const FontAtlas& atlas = m_painter.atlas();
    if (!item.text.empty() && item.text == m_hud.coins) {
        coin(m_painter, x + 32, cy + 12, 12);
        m_painter.text(x + 52, cy, FontSize::Normal, item.text, kGold);
        return static_cast<float>(atlas.lineHeight(FontSize::Normal)) + 6;
    }
    if (item.locked) {
        padlock(m_painter, x + 20, cy, 22);
        m_painter.text(x + 48, cy, FontSize::Normal, "Locked", kGold);
        return static_cast<float>(atlas.lineHeight(FontSize::Normal)) + 4;
    }
    return wrapText(x + 20, cy, inner, FontSize::Normal, item.text, kWhite) + 4;
}

float WindowPanels::drawPanelBar(const view::UiItem& item, float x, float cy, float inner) {
    const FontAtlas& atlas = m_painter.atlas();
    m_painter.text(x + 20, cy, FontSize::Small, item.text, kWhite);
    float vw = static_cast<float>(atlas.textWidth(FontSize::Small, item.value));
    m_painter.text(x + 20 + inner - vw, cy, FontSize::Small, item.value, kWhite);
    m_painter.roundRect({x + 20, cy + 22, inner, 16}, 8, kBarBack);
    m_painter.roundRect({x + 20, cy + 22, std::max(16.0f, inner * std::clamp(item.fill, 0.0f, 1.0f)), 16}, 8,
                        kBarFill);
    if (item.choice >= 0 && item.choice < static_cast<int>(m_screen.choices.size()) &&
        m_screen.choices[static_cast<size_t>(item.choice)].adjust) {
        // A slider the player moves: a knob to drag along the bar.
        const float knobX = x + 20 + inner * std::clamp(item.fill, 0.0f, 1.0f);
        const Rect track{x + 20, cy + 14, inner, 32};
        m_painter.circle(knobX, cy + 30, hovered(track) ? 15.0f : 13.0f, kWhite);
        DrawnButton handle{DrawnButton::Kind::Slider, track, item.text, item.choice, {}, false};
        handle.fill = item.fill;
        addButton(handle);
    }
    return 50;
}

std::vector<Rect> WindowPanels::bannerRects(int width, int height) const {
    std::vector<Rect> rects;
    if (!m_network) {
        return rects;
    }
    // The phone's long side spans the window's width: banners keep their share of the screen.
    const platform::ads::ScreenMetrics& screen = m_network->screen();
    const float scale =
        static_cast<float>(width) / static_cast<float>(std::max({screen.widthPx, screen.heightPx, 1}));
    for (const platform::ads::BannerState& banner : m_network->banners()) {
        if (!banner.visible) {
            continue;
        }
        float w = std::min(static_cast<float>(width), static_cast<float>(banner.pixels.width) * scale);
        float h =
            std::min(static_cast<float>(height) * 0.3f, static_cast<float>(banner.pixels.height) * scale);
        float x = (static_cast<float>(width) - w) * 0.5f;
        if (banner.position == platform::ads::AdPosition::TopLeft ||
            banner.position == platform::ads::AdPosition::BottomLeft) {
            x = 0;
        } else if (banner.position == platform::ads::AdPosition::TopRight ||
                   banner.position == platform::ads::AdPosition::BottomRight) {
            x = static_cast<float>(width) - w;
        }
        float y = bannerAtTop(banner) ? 0 : static_cast<float>(height) - h;
        if (banner.position == platform::ads::AdPosition::Center) {
            y = (static_cast<float>(height) - h) * 0.5f;
        }
        rects.push_back({x, y, w, h});
    }
    return rects;
}

void WindowPanels::drawBanners(const std::vector<Rect>& banners) {
    for (const Rect& r : banners) {
        m_painter.rect(r, {0.95f, 0.95f, 0.97f, 0.96f});
        m_painter.rect({r.x, r.y, 26, 16}, {0.95f, 0.7f, 0.1f, 1});
        m_painter.text(r.x + 3, r.y, FontSize::Small, "Ad", {0.1f, 0.1f, 0.1f, 1});
        m_painter.textCentred(r, FontSize::Normal, "Advertisement", {0.2f, 0.25f, 0.35f, 1});
    }
}

void WindowPanels::drawAd(int width, int height) {
    std::optional<platform::ads::ShowingAd> ad = m_network->showingAd();
    if (!ad) {
        return;
    }
    AdNotice notice = adNotice(*m_network, *ad);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    m_painter.rect({0, 0, w, h}, {0.1f, 0.1f, 0.14f, 1});
    m_painter.roundRect({w * 0.2f, h * 0.22f, w * 0.6f, h * 0.5f}, 24, {0.25f, 0.55f, 0.9f, 1});
    m_painter.textCentred({0, h * 0.3f, w, 40}, FontSize::Title, "ADVERTISEMENT", kWhite);
    m_painter.textCentred({0, h * 0.4f, w, 30}, FontSize::Normal, notice.kind, kWhite);
    if (!notice.reward.empty()) {
        m_painter.textCentred({0, h * 0.5f, w, 30}, FontSize::Normal, notice.reward, kGold);
    }
    if (!notice.close.empty()) {
        m_painter.textCentred({0, h * 0.8f, w, 30}, FontSize::Normal, notice.close, kWhite);
    }
    if (ad->closable && !m_screen.choices.empty()) {
        Rect close{w - 70, 20, 50, 50};
        bool hover = hovered(close);
        m_painter.circle(close.centreX(), close.centreY(), 25,
                         hover ? Color{0.9f, 0.3f, 0.3f, 1} : Color{0.3f, 0.3f, 0.35f, 1});
        m_painter.textCentred(close, FontSize::Title, "X", kWhite);
        addButton({DrawnButton::Kind::Choice, close, "Close", 0, {}, false});
    }
}

void WindowPanels::drawDialog(const std::string& title, const std::string& text, int width, int height) {
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    m_painter.rect({0, 0, w, h}, {0, 0, 0, 0.5f});
    const float cardWidth = std::min(560.0f, w - 40);
    const float inner = cardWidth - 48;
    float textHeight = wrapText(0, 0, inner, FontSize::Normal, text, kWhite, true);
    float cardHeight = 54 + textHeight + 24 + 62 + 10;
    Rect card{(w - cardWidth) * 0.5f, (h - cardHeight) * 0.5f, cardWidth, cardHeight};
    m_painter.roundRect({card.x + 4, card.y + 6, card.w, card.h}, 16, {0, 0, 0, 0.4f});
    m_painter.roundRect(card, 16, kPanel);
    m_painter.roundRect({card.x, card.y, card.w, 54}, 16, kPanelTitle);
    m_painter.rect({card.x, card.y + 38, card.w, 16}, kPanelTitle);
    m_painter.textCentred({card.x, card.y, card.w, 54}, FontSize::Title, title, kWhite);
    wrapText(card.x + 24, card.y + 66, inner, FontSize::Normal, text, kWhite);
    const float count = static_cast<float>(std::max<size_t>(1, m_screen.choices.size()));
    const float buttonWidth = (inner - 12 * (count - 1)) / count;
    for (size_t i = 0; i < m_screen.choices.size(); ++i) {
        Rect r{card.x + 24 + static_cast<float>(i) * (buttonWidth + 12), card.y + card.h - 70, buttonWidth,
               50};
        drawButton(r, m_screen.choices[i].label, false, i == 0 ? kButton : kHudButton);
        addButton({DrawnButton::Kind::Choice, r, m_screen.choices[i].label, static_cast<int>(i), {}, false});
    }
}

void WindowPanels::drawMinimap(const view::WorldModel& world, const platform::Vec3& centre,
                               const Rect& area) {
    constexpr float kMetres = 120.0f; // across the map
    m_painter.roundRect(area, 12, {0.05f, 0.1f, 0.05f, 0.7f});
    const float scale = area.w / kMetres;
    auto toMap = [&](float x, float z) {
        return std::pair<float, float>{area.centreX() + (x - centre.x) * scale,
                                       area.centreY() - (z - centre.z) * scale};
    };
    auto inside = [&](float mx, float my) { return area.contains(mx, my); };
    for (const view::WorldThing& thing : world.things) {
        if (thing.mesh == "ground") {
            continue;
        }
        auto [mx, my] = toMap(thing.base.x, thing.base.z);
        Color dot{0.7f, 0.7f, 0.7f, 1};
        float size = 3;
        if (thing.mesh == "field" || thing.mesh == "mud") {
            float w = std::min(thing.size.x * scale, area.w), d = std::min(thing.size.z * scale, area.h);
            float x0 = std::max(area.x, mx - w * 0.5f), y0 = std::max(area.y, my - d * 0.5f);
            float x1 = std::min(area.x + area.w, mx + w * 0.5f),
                  y1 = std::min(area.y + area.h, my + d * 0.5f);
            if (x1 > x0 && y1 > y0) {
                m_painter.rect({x0, y0, x1 - x0, y1 - y0}, {0.55f, 0.4f, 0.22f, 0.9f});
            }
            continue;
        }
        if (!inside(mx, my)) {
            continue;
        }
        if (thing.mesh == "marker" || thing.mesh == "zone") {
            dot = kGold;
            size = 5;
        } else if (thing.mesh == "tractor" || thing.mesh == "harvester") {
            dot = {0.9f, 0.2f, 0.2f, 1};
            size = 5;
        } else if (thing.mesh == "wheat" || thing.mesh == "plant") {
            continue; // thousands of spots would hide the map
        }
        m_painter.rect({mx - size * 0.5f, my - size * 0.5f, size, size}, dot);
    }
    m_painter.circle(area.centreX(), area.centreY(), 4, kWhite, 10);
}

void WindowPanels::drawMarkerArrow(const DrivingView& driving, int width, int height) {
    platform::VehicleController* vehicle = driving.vehicle;
    if (!vehicle) {
        return;
    }
    std::optional<platform::Vec3> marker = view::nearestMarker(m_engine, vehicle->object().position());
    if (!marker) {
        return;
    }
    const Mat4& viewProjection = driving.viewProjection;
    auto clip = viewProjection.project(*marker + platform::Vec3{0, 1, 0});
    float nx = clip[0] / std::max(std::fabs(clip[3]), 1e-4f);
    float ny = clip[1] / std::max(std::fabs(clip[3]), 1e-4f);
    bool onScreen = clip[3] > 0 && std::fabs(nx) < 1 && std::fabs(ny) < 1;
    if (onScreen) {
        return;
    }
    if (clip[3] < 0) {
        nx = -nx;
        ny = -ny;
    }
    // Onto the screen's edge, in the marker's direction from the centre.
    float len = std::max(std::fabs(nx), std::fabs(ny));
    nx /= len;
    ny /= len;
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    float cx = (nx * 0.9f + 1) * 0.5f * w;
    float cy = (1 - (ny * 0.85f + 1) * 0.5f) * h;
    float angle = std::atan2(-ny * h, nx * w);
    float ca = std::cos(angle), sa = std::sin(angle);
    auto at = [&](float fx, float fy) {
        return std::pair<float, float>{cx + fx * ca - fy * sa, cy + fx * sa + fy * ca};
    };
    m_painter.circle(cx, cy, 26, {0, 0, 0, 0.45f});
    auto [tx, ty] = at(20, 0);
    auto [lx, ly] = at(-12, -14);
    auto [rx, ry] = at(-12, 14);
    m_painter.triangle(tx, ty, lx, ly, rx, ry, kGold);
}

void WindowPanels::drawDriving(const view::WorldModel& world, const DrivingView& driving, int width,
                               int height, float bottomInset) {
    platform::VehicleController* vehicle = driving.vehicle;
    if (!vehicle || m_dialogs.overlay() != view::Dialogs::Overlay::None) {
        return;
    }
    // The controls stand above a banner at the bottom, where a thumb can reach them.
    const float w = static_cast<float>(width), h = static_cast<float>(height) - bottomInset;
    // Speed readout, bottom centre.
    int kmh = static_cast<int>(std::lround(std::fabs(vehicle->speed()) * 3.6f));
    Rect speed{w * 0.5f - 70, h - 74, 140, 58};
    m_painter.roundRect(speed, 14, kShadow);
    m_painter.textCentred({speed.x, speed.y - 6, speed.w, speed.h}, FontSize::Title, std::to_string(kmh),
                          kWhite);
    m_painter.textCentred({speed.x, speed.y + 20, speed.w, speed.h}, FontSize::Small, "km/h", kWhite);

    drawMinimap(world, driving.mapCentre, {w - 196, h - 196, 180, 180});
    drawMarkerArrow(driving, width, height);

    auto touchButton = [&](const Rect& r, DriveKey key, const std::string& label, const Color& color) {
        bool held = m_drive.held(key);
        m_painter.circle(r.centreX(), r.centreY(), r.w * 0.5f, held ? shade(color, 0.7f) : color);
        m_painter.textCentred(r, FontSize::Title, label, kWhite);
        addButton({DrawnButton::Kind::Drive, r, label, -1, key, false});
    };
    switch (steeringModeOf(m_engine)) {
    case platform::MobileInputMode::TouchScreen:
        touchButton({24, h - 130, 96, 96}, DriveKey::Left, "<", {0.2f, 0.2f, 0.25f, 0.7f});
        touchButton({136, h - 130, 96, 96}, DriveKey::Right, ">", {0.2f, 0.2f, 0.25f, 0.7f});
        break;
    case platform::MobileInputMode::SteeringWheel: {
        m_screen.wheelArea = {24, h - 214, 190, 190};
        float cx = m_screen.wheelArea.centreX(), cy = m_screen.wheelArea.centreY();
        float turn = m_drive.wheel() * 2.2f; // radians at full lock
        m_painter.ring(cx, cy, 92, 18, {0.12f, 0.12f, 0.14f, 0.85f});
        for (float spoke : {0.0f, 2.094f, 4.189f}) {
            float a = turn + spoke - platform::kPi * 0.5f;
            for (float t = 0.15f; t < 0.95f; t += 0.12f) {
                m_painter.circle(cx + std::cos(a) * 80 * t, cy + std::sin(a) * 80 * t, 7,
                                 {0.2f, 0.2f, 0.23f, 0.9f}, 8);
            }
        }
        m_painter.circle(cx + std::cos(turn - platform::kPi * 0.5f) * 83,
                         cy + std::sin(turn - platform::kPi * 0.5f) * 83, 7, {0.95f, 0.3f, 0.2f, 1}, 10);
        m_painter.circle(cx, cy, 22, {0.25f, 0.25f, 0.3f, 1});
        addButton({DrawnButton::Kind::Wheel, m_screen.wheelArea, "wheel", -1, {}, false});
        break;
    }
    case platform::MobileInputMode::Gyro: {
        Rect level{24, h - 70, 220, 40};
        m_painter.roundRect(level, 20, kShadow);
        float x = level.centreX() + m_drive.tilt() * (level.w * 0.5f - 20);
        m_painter.circle(x, level.centreY(), 15, kGold);
        m_painter.text(level.x + 8, level.y - 24, FontSize::Small, "tilt: A / D", kWhite);
        break;
    }
    }
    touchButton({w - 330, h - 130, 96, 96}, DriveKey::Brake, "B", {0.8f, 0.2f, 0.2f, 0.8f});
    touchButton({w - 330, h - 240, 96, 96}, DriveKey::Gas, "G", {0.2f, 0.7f, 0.25f, 0.8f});
    if (m_engine.findObjectOfType<Horn>()) {
        Rect horn{w - 440, h - 110, 76, 76};
        m_painter.circle(horn.centreX(), horn.centreY(), 38,
                         m_commands.hornHeld() ? Color{0.7f, 0.55f, 0.1f, 0.9f}
                                               : Color{0.95f, 0.75f, 0.15f, 0.85f});
        m_painter.textCentred(horn, FontSize::Small, "HORN", kWhite);
        addButton({DrawnButton::Kind::Horn, horn, "Horn", -1, {}, false});
    }
}

} // namespace fw::window
