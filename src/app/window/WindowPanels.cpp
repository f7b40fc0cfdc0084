/*
 * Draws the interface over the game, from the HUD, panel cards and dialogs to banners, the ad
 * screen and the driving controls, through a UiPainter. Drawing and input are joined here: what
 * can be pressed is drawn in layout units and also stored by addButton in window pixels, in the
 * screen list that WindowInput searches. The frame's scale, choices and HUD values must be set
 * before the drawing calls, because hit areas, sliders and badges are worked out from them. Calls
 * made later cover earlier ones, both on screen and under the pointer.
 */
#include "app/window/WindowPanels.h"

#include "app/view/SceneQueries.h"
#include "app/view/ScreenLayout.h"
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

// Colours are red, green, blue and alpha from 0 to 1; an alpha below 1 lets what was drawn before
// show through.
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

// A factor below 1 darkens and one above 1 lightens, with each channel held to 0..1. Alpha is
// kept, so a translucent face stays as translucent when hovered or pressed.
Color shade(const Color& c, float by) {
    return {std::clamp(c.r * by, 0.0f, 1.0f), std::clamp(c.g * by, 0.0f, 1.0f),
            std::clamp(c.b * by, 0.0f, 1.0f), c.a};
}

// The shackle is a full ring drawn first; the body starts at the ring's centre height and hides
// its lower half. The keyhole must come last to lie on the body.
void padlock(UiPainter& p, float x, float y, float size) {
    p.ring(x + size * 0.5f, y + size * 0.4f, size * 0.3f, size * 0.1f, {0.95f, 0.85f, 0.4f, 1}, 14);
    p.roundRect({x + size * 0.1f, y + size * 0.4f, size * 0.8f, size * 0.55f}, size * 0.1f,
                {0.95f, 0.75f, 0.2f, 1});
    p.rect({x + size * 0.45f, y + size * 0.55f, size * 0.1f, size * 0.2f}, {0.3f, 0.2f, 0.05f, 1});
}

// The mark is two thin triangles, a short stroke and a long one, that share their lowest point and
// the inner corner of the bend.
void tick(UiPainter& p, float cx, float cy, float size) {
    p.circle(cx, cy, size, kGold, 14);
    p.triangle(cx - size * 0.55f, cy, cx - size * 0.15f, cy + size * 0.45f, cx - size * 0.05f, cy + size * 0.1f,
               kWhite);
    p.triangle(cx - size * 0.15f, cy + size * 0.45f, cx + size * 0.6f, cy - size * 0.45f, cx - size * 0.05f,
               cy + size * 0.1f, kWhite);
}

// The offset is for boxes placed relative to a card's content; boxes already on the canvas pass
// none.
Rect rectOf(const view::Box& box, float dx = 0, float dy = 0) {
    return {box.x + dx, box.y + dy, box.w, box.h};
}

void coin(UiPainter& p, float cx, float cy, float radius) {
    p.circle(cx, cy, radius, {0.85f, 0.6f, 0.05f, 1});
    p.circle(cx, cy, radius * 0.75f, kGold);
    p.rect({cx - radius * 0.15f, cy - radius * 0.45f, radius * 0.3f, radius * 0.9f}, {0.85f, 0.6f, 0.05f, 1});
}

} // namespace

WindowPanels::WindowPanels(platform::Engine& engine, view::KeptReadings& kept,
                           platform::ads::AdsNetwork* network, const view::Dialogs& dialogs,
                           const view::PlayerCommands& commands, const DriveInput& drive,
                           WindowScreen& screen, UiPainter& painter)
    : m_engine(engine), m_kept(kept), m_network(network), m_dialogs(dialogs), m_commands(commands),
      m_drive(drive), m_screen(screen), m_painter(painter) {}

// Converts the hit area and slider track from layout units to window pixels, the units of pointer
// events. At a scale of 1.5 a button at x 24 and 96 wide is stored at x 36 and 144 wide. The
// slider's fill is a fraction and needs no scaling. Callers must pass unscaled values, or the
// scale would be applied twice.
void WindowPanels::addButton(DrawnButton button) {
    const float s = m_screen.scale;
    button.rect = {button.rect.x * s, button.rect.y * s, button.rect.w * s, button.rect.h * s};
    button.trackX *= s;
    button.trackWidth *= s;
    m_screen.buttons.push_back(std::move(button));
}

// Goes the opposite way to addButton: the pointer is divided by the scale and tested against the
// layout rectangle, so the scale must not be zero.
bool WindowPanels::hovered(const Rect& layoutRect) const {
    const float s = m_screen.scale;
    return layoutRect.contains(m_screen.pointerX / s, m_screen.pointerY / s);
}

// A button's face: locked ones grey with a padlock and no hover light (they
// answer no press), the chosen option ringed in gold with a tick.
void WindowPanels::drawButton(const Rect& r, const std::vector<std::string>& lines, float textScale,
                              const ButtonLook& look, const Color& color) {
    // Both effects depend on the pointer being over the button now. One that is held and then left
    // goes back to its normal look, matching the rule that a release elsewhere presses nothing.
    const bool hover = !look.locked && hovered(r);
    const bool pressed = hover && m_screen.pointerDown;
    Color face = look.locked ? kLocked : color;
    face = pressed ? shade(face, 0.75f) : hover ? shade(face, 1.18f) : face;
    // The darker base under the face sits 4 lower and does not move; lowering the face by 3 makes
    // the button seem pushed into it.
    const float sink = pressed ? 3.0f : 0.0f;
    if (look.selected) {
        // Reaches 4 beyond the face on each side and 12 further in height: 4 above, 4 for the base
        // that shows below, and 4 under that. It is drawn first so that only its rim is seen.
        m_painter.roundRect({r.x - 4, r.y - 4, r.w + 8, r.h + 12}, 13, kGold);
    }
    m_painter.roundRect({r.x, r.y + 4, r.w, r.h}, 10, shade(face, 0.55f));
    m_painter.roundRect({r.x, r.y + sink, r.w, r.h}, 10, face);
    const view::LayoutStyle style = view::panelStyle();
    Rect area{r.x + style.buttonPadding * 0.5f, r.y + sink, r.w - style.buttonPadding, r.h};
    if (look.locked) {
        // The padlock stands in the label's left margin and the room the layout kept for it.
        padlock(m_painter, r.x + 8, r.y + sink + (r.h - 24) * 0.5f, 24);
        // The label starts after the 8 margin, the 24 wide padlock and a gap of 4, which is 36
        // from the button's left edge. The width is then taken from the right edge, so the label
        // is centred in what remains.
        area.x = r.x + 8 + 24 + 4;
        area.w = r.right() - style.buttonPadding * 0.5f - area.x;
    }
    if (look.selected) {
        tick(m_painter, r.right() - 4, r.y + sink + 4, 9); // on the ring, clear of the label
    }
    const float lineHeight = static_cast<float>(m_painter.atlas().lineHeight(FontSize::Normal)) * textScale;
    // The lines are centred as one block: two lines of height 20 start 20 above the area's centre.
    float y = area.centreY() - lineHeight * static_cast<float>(lines.size()) * 0.5f;
    for (const std::string& line : lines) {
        // The shadow comes first, one unit right and two down, so the white text lies over it.
        m_painter.textCentred({area.x + 1, y + 2, area.w, lineHeight}, FontSize::Normal, line, kShadow, textScale);
        m_painter.textCentred({area.x, y, area.w, lineHeight}, FontSize::Normal, line, kWhite, textScale);
        y += lineHeight;
    }
}

// Draws a button and registers the same rectangle for input. Locked buttons are registered too,
// because WindowInput answers a click on one with a notice rather than a press.
void WindowPanels::placeButton(const view::UiItem& item, const Rect& r, const std::vector<std::string>& lines,
                               float textScale, const Color& color) {
    drawButton(r, lines, textScale, {item.locked, item.selected}, color);
    DrawnButton button{DrawnButton::Kind::Choice, r, item.text, item.choice, {}, item.locked};
    addButton(button);
}

// Draws the HUD's items, some as fixed badges and the rest where the shared layout puts them. With
// `live` false, as under a panel, the HUD's own buttons are left out altogether, so they neither
// show nor answer.
void WindowPanels::drawHud(const view::UiSection& hud, const view::Box& area, bool live) {
    const FontAtlas& atlas = m_painter.atlas();
    const float top = area.y;
    // The level number as a badge at the top left, however the HUD words it.
    if (!m_hud.level.empty()) {
        std::string label = "Level " + m_hud.level;
        float w = static_cast<float>(atlas.textWidth(FontSize::Title, label)) + 32;
        m_painter.roundRect({14, top + 12, w, 40}, 20, {0.96f, 0.55f, 0.12f, 0.95f});
        m_painter.text(30, top + 14, FontSize::Title, label, kWhite);
    }
    // What is drawn as a badge or with the driving controls is left out of the HUD's layout.
    view::UiSection laidOut;
    for (const view::UiItem& item : hud.items) {
        // A line is recognised as a badge by comparing its text with the HUD values read for this
        // frame. Empty texts are ruled out first, since an empty line would otherwise match a
        // value that is not set.
        const bool badge = item.kind == view::UiItem::Kind::Line && !item.text.empty() &&
                           (item.text == m_hud.horn || item.text == m_hud.coins || item.text == m_hud.level ||
                            item.text == "Level " + m_hud.level);
        if (item.kind == view::UiItem::Kind::Line && !item.text.empty() && item.text == m_hud.coins) {
            // The coin balance: a chip at the top left with its coin.
            float w = static_cast<float>(atlas.textWidth(FontSize::Title, item.text)) + 64;
            m_painter.roundRect({14, top + 12, w, 40}, 20, kShadow);
            coin(m_painter, 34, top + 32, 15);
            m_painter.text(56, top + 14, FontSize::Title, item.text, kWhite);
        }
        if (!badge && (live || item.kind != view::UiItem::Kind::Button)) {
            laidOut.items.push_back(item);
        }
    }
    const view::LayoutStyle style = view::panelStyle();
    for (const view::PlacedItem& placed : view::arrangeHud(laidOut, area, {}, style)) {
        // The placed index counts within the filtered list, not the original HUD items, so it must
        // be looked up in `laidOut`.
        const view::UiItem& item = laidOut.items[placed.item];
        const Rect r = rectOf(placed.box);
        switch (item.kind) {
        case view::UiItem::Kind::Line: {
            m_painter.roundRect(r, 8, kShadow);
            float y = r.y + style.lineGap;
            for (const std::string& line : placed.lines) {
                m_painter.text(r.x + style.buttonPadding * 0.5f, y, FontSize::Normal, line, kWhite);
                y += style.lineHeight;
            }
            break;
        }
        case view::UiItem::Kind::Bar:
            m_painter.roundRect({r.x - 8, r.y - 4, r.w + 16, r.h}, 10, kShadow);
            drawBar(item, r.x, r.y - 2, r.w, false);
            break;
        case view::UiItem::Kind::Button:
            placeButton(item, r, placed.lines, placed.textScale, kHudButton);
            break;
        }
    }
}

// The panels as cards of the shared layout.
void WindowPanels::drawPanels(const std::vector<view::UiSection>& panels, const std::vector<view::PanelCard>& cards) {
    // Card i belongs to panel i, so both lists must keep the same order; the shorter one ends the
    // loop.
    for (size_t i = 0; i < cards.size() && i < panels.size(); ++i) {
        drawCard(panels[i], cards[i], kButton);
    }
}

void WindowPanels::drawCard(const view::UiSection& panel, const view::PanelCard& card, const Color& buttonColor) {
    const Rect r = rectOf(card.card);
    m_painter.roundRect({r.x + 4, r.y + 6, r.w, r.h}, 16, {0, 0, 0, 0.4f});
    m_painter.roundRect(r, 16, kPanel);
    if (!panel.title.empty()) {
        const float band = view::panelCards().titleHeight - 12;
        m_painter.roundRect({r.x, r.y, r.w, band}, 16, kPanelTitle);
        // Squares off the lower corners of the rounded title band, so that it meets the card's
        // body in a straight edge.
        m_painter.rect({r.x, r.y + band - 16, r.w, 16}, kPanelTitle);
        m_painter.textCentred({r.x, r.y, r.w, band}, FontSize::Title, panel.title, kWhite);
    }
    for (const view::PlacedItem& placed : card.layout.items) {
        const view::UiItem& item = panel.items[placed.item];
        // Item boxes are measured from the card's content area, so its origin is added here.
        // drawHud needs no such offset.
        const Rect box = rectOf(placed.box, card.content.x, card.content.y);
        switch (item.kind) {
        case view::UiItem::Kind::Button:
            placeButton(item, box, placed.lines, placed.textScale, buttonColor);
            break;
        case view::UiItem::Kind::Line:
            drawPanelLine(item, placed, box);
            break;
        case view::UiItem::Kind::Bar:
            drawBar(item, box.x, box.y, box.w, true);
            break;
        }
    }
}

// A line that equals the coin balance gets a coin, and a locked line shows a padlock and the word
// "Locked" in place of its own text. The balance is checked first, so it wins if both apply. Other
// lines are drawn as the layout wrapped them.
void WindowPanels::drawPanelLine(const view::UiItem& item, const view::PlacedItem& placed, const Rect& box) {
    if (!item.text.empty() && item.text == m_hud.coins) {
        coin(m_painter, box.x + 12, box.y + 12, 12);
        m_painter.text(box.x + 32, box.y, FontSize::Normal, item.text, kGold);
        return;
    }
    if (item.locked) {
        padlock(m_painter, box.x, box.y, 22);
        m_painter.text(box.x + 28, box.y, FontSize::Normal, "Locked", kGold);
        return;
    }
    const float line = view::panelStyle().lineHeight;
    float y = box.y;
    for (const std::string& text : placed.lines) {
        m_painter.text(box.x, y, FontSize::Normal, text, kWhite);
        y += line;
    }
}

// A bar with its label and value above it; a slider the player moves has a knob
// to drag, its hit area reaching past both ends so the knob is grabbed at 0% and 100% too.
void WindowPanels::drawBar(const view::UiItem& item, float x, float y, float width, bool inPanel) {
    const FontAtlas& atlas = m_painter.atlas();
    m_painter.text(x, y, FontSize::Small, item.text, kWhite);
    float vw = static_cast<float>(atlas.textWidth(FontSize::Small, item.value));
    m_painter.text(x + width - vw, y, FontSize::Small, item.value, kWhite);
    const float barY = y + 22.0f, barH = inPanel ? 16.0f : 18.0f;
    m_painter.roundRect({x, barY, width, barH}, barH * 0.5f, kBarBack);
    // The filled part is never narrower than the bar is high, so a value of 0 still shows as a
    // round end rather than a sliver.
    m_painter.roundRect({x, barY, std::max(barH, width * std::clamp(item.fill, 0.0f, 1.0f)), barH}, barH * 0.5f,
                        kBarFill);
    // Only a bar whose choice exists and can be adjusted becomes a slider. Other bars are display
    // only and add nothing to the button list.
    if (item.choice >= 0 && item.choice < static_cast<int>(m_screen.choices.size()) &&
        m_screen.choices[static_cast<size_t>(item.choice)].adjust) {
        constexpr float kKnob = 15.0f;
        const float knobX = x + width * std::clamp(item.fill, 0.0f, 1.0f);
        // The area is 32 high, 8 above and 8 below a panel's 16 high bar, and reaches one knob
        // radius past either end.
        const Rect grab{x - kKnob, barY - 8, width + 2 * kKnob, 32};
        m_painter.circle(knobX, barY + barH * 0.5f, hovered(grab) ? kKnob : kKnob - 2, kWhite);
        DrawnButton handle{DrawnButton::Kind::Slider, grab, item.text, item.choice, {}, false};
        handle.fill = item.fill;
        // The track is the bar itself, without the extra reach of the grab area. WindowInput works
        // out the pointer's fraction from it, so the left end of the bar means 0 and the right end
        // 1.
        handle.trackX = x;
        handle.trackWidth = width;
        addButton(handle);
    }
}

// Without a network there are no banners and the list is empty. The rectangles are in layout
// units, and the caller uses the same ones to keep the other panels clear of them.
std::vector<Rect> WindowPanels::bannerRects(const view::LayoutUnits& units) const {
    std::vector<Rect> rects;
    if (m_network) {
        for (const view::Box& box : view::bannerBoxes(*m_network, units)) {
            rects.push_back(rectOf(box));
        }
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

// Covers the whole canvas, and draws nothing if the network has no ad showing. The title and the
// kind of ad are written each time, the reward and closing lines only when there is text for them.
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
    // The cross appears only when the ad can be closed and a choice exists, because the button is
    // tied to choice 0. Its hit area is the 50 by 50 square around the circle.
    if (ad->closable && !m_screen.choices.empty()) {
        Rect close{w - 70, 20, 50, 50};
        bool hover = hovered(close);
        m_painter.circle(close.centreX(), close.centreY(), 25,
                         hover ? Color{0.9f, 0.3f, 0.3f, 1} : Color{0.3f, 0.3f, 0.35f, 1});
        m_painter.textCentred(close, FontSize::Title, "X", kWhite);
        addButton({DrawnButton::Kind::Choice, close, "Close", 0, {}, false});
    }
}

// The dialog up now as a card of the shared layout over the dimmed game; its
// buttons are the dialog's choices, in order.
void WindowPanels::drawDialog(view::UiSection dialog, const view::Box& area) {
    // Rebuilds the full canvas from the free area, counting the margin before it twice: an area
    // starting at y 60 and 600 high gives 720. The dimming therefore covers the banners as well.
    m_painter.rect({0, 0, area.x * 2 + area.w, area.y * 2 + area.h}, {0, 0, 0, 0.5f});
    std::vector<view::PanelCard> cards = view::arrangePanels({dialog}, area, view::panelCards(), view::panelStyle());
    if (!cards.empty()) {
        drawCard(dialog, cards[0], kHudButton);
    }
}

// The map turns with the vehicle: its nose points up the map. Roads, fields
// (the one to work now brighter) and buildings, the worked ground of the fields
// in play, the markers, and the vehicle as an arrow at the centre.
void WindowPanels::drawLamps(const DrivingView& driving, const view::LayoutUnits& units) {
    // Draws the light of the vehicles' lamps as flat translucent shapes on the canvas: a beam on
    // the ground and, when seen from the front, the two lamps. Without a world there is nothing to
    // light.
    if (!driving.world) {
        return;
    }
    // A world point on the layout's canvas; false behind the eye.
    auto toScreen = [&](const platform::Vec3& p, float& x, float& y) {
        const auto clip = driving.viewProjection.project(p);
        // Dividing by a depth that is near zero or negative would throw the point far off or
        // mirror it, so such points are refused and x and y stay unset.
        if (clip[3] <= 0.1f) {
            return false;
        }
        // Projected coordinates run from -1 to 1 with y up, while the canvas has y down. On a 1280
        // by 720 canvas (0.5, 0.5) becomes x 960, y 180.
        x = (clip[0] / clip[3] + 1) * 0.5f * units.width;
        y = (1 - (clip[1] / clip[3] + 1) * 0.5f) * units.height;
        return true;
    };
    for (const view::Lamp& lamp : driving.world->lamps) {
        // The height is dropped so that the beam runs level along the ground even when the vehicle
        // is pitched.
        platform::Vec3 ahead{lamp.forward.x, 0, lamp.forward.z};
        ahead = ahead.normalized();
        // A quarter turn of `ahead` on the ground: facing (0, 0, 1) gives a side of (1, 0, 0).
        const platform::Vec3 side{ahead.z, 0, -ahead.x};
        // Lifted 5 cm above height zero before it is projected.
        const platform::Vec3 ground{lamp.position.x, 0.05f, lamp.position.z};
        // Opacity grows with the lamp's intensity, 0.2 at 1, and stops at 0.35 from an intensity
        // of 1.75 up.
        const Color beam{lamp.color.r, lamp.color.g, lamp.color.b, std::min(0.35f, 0.2f * lamp.intensity)};
        // The beam on the ground ahead of the nose, where the chase camera sees it
        // past the body: from 6 m to 22 m out, widening from 3 m to 10 m.
        float x[4], y[4];
        const platform::Vec3 corners[4] = {ground + ahead * 6.0f - side * 1.5f, ground + ahead * 6.0f + side * 1.5f,
                                           ground + ahead * 22.0f + side * 5.0f, ground + ahead * 22.0f - side * 5.0f};
        bool seen = true;
        for (int i = 0; i < 4; ++i) {
            // One corner behind the eye drops the whole beam. The later corners are then not
            // computed, so x and y may be read only when `seen` is still true.
            seen = seen && toScreen(corners[i], x[i], y[i]);
        }
        if (seen) {
            m_painter.triangle(x[0], y[0], x[1], y[1], x[2], y[2], beam);
            m_painter.triangle(x[0], y[0], x[2], y[2], x[3], y[3], beam);
        }
        // The lamps themselves only when they face the eye: from behind the body hides them.
        const platform::Vec3 toEye = driving.eye - lamp.position;
        // A positive product means the eye is in front of the lamps; height is left out of the
        // comparison.
        if (toEye.x * ahead.x + toEye.z * ahead.z <= 0) {
            continue;
        }
        // The two lamps stand 0.8 m to either side of the lamp's position, each a soft glow with a
        // small bright core on top.
        for (float across : {-0.8f, 0.8f}) {
            float lx = 0, ly = 0;
            if (toScreen(lamp.position + side * across, lx, ly)) {
                m_painter.circle(lx, ly, 9, {lamp.color.r, lamp.color.g, lamp.color.b, 0.5f}, 12);
                m_painter.circle(lx, ly, 4, {1, 1, 0.95f, 1}, 10);
            }
        }
    }
}

// The notice line along the top of the area the banners leave, over the HUD.
void WindowPanels::drawNotice(const std::string& text, const view::Box& area) {
    const view::LayoutStyle style = view::panelStyle();
    // Wrapped 80 narrower than the bar, which leaves 40 free on each side of the centred lines.
    // The bar's height then follows the number of lines, with 6 above and below.
    const std::vector<std::string> lines = view::wrapWords(text, area.w - 80, style.textWidth);
    const float h = static_cast<float>(lines.size()) * style.lineHeight + 12;
    m_painter.rect({area.x, area.y, area.w, h}, {0.1f, 0.1f, 0.12f, 0.9f});
    float y = area.y + 6;
    for (const std::string& line : lines) {
        m_painter.textCentred({area.x, y, area.w, style.lineHeight}, FontSize::Normal, line, kGold);
        y += style.lineHeight;
    }
}

void WindowPanels::drawMinimap(const DrivingView& driving, const Rect& area) {
    constexpr float kMetres = 120.0f; // across the map
    const view::AreaMap map = view::readAreaMap(m_engine, m_kept);
    m_painter.roundRect(area, 12, {0.05f, 0.1f, 0.05f, 0.75f});
    // Without a vehicle the map centres on the point the caller gives and keeps the world's z axis
    // pointing up.
    const platform::Vec3 centre = map.vehicle.value_or(driving.mapCentre);
    const platform::Vec3 forward = map.vehicle ? map.vehicleForward : platform::Vec3{0, 0, 1};
    const float heading = std::atan2(forward.x, forward.z);
    const float c = std::cos(heading), sn = std::sin(heading);
    // A map 180 wide has 1.5 units to the metre, so something 20 m ahead lies 30 above the centre.
    const float scale = area.w / kMetres;
    auto toMap = [&](float x, float z) {
        const float dx = x - centre.x, dz = z - centre.z;
        // Turned so that the vehicle's forward is up.
        const float right = dx * c - dz * sn, ahead = dx * sn + dz * c;
        return std::pair<float, float>{area.centreX() + right * scale, area.centreY() - ahead * scale};
    };
    // A ground rectangle, clipped to the map by dropping what lies outside it.
    auto quad = [&](float x0, float z0, float x1, float z1, const Color& color) {
        auto [ax, ay] = toMap(x0, z0);
        auto [bx, by] = toMap(x1, z0);
        auto [cx, cy] = toMap(x1, z1);
        auto [dx, dy] = toMap(x0, z1);
        auto in = [&](float px, float py) { return area.contains(px, py); };
        if (!in(ax, ay) && !in(bx, by) && !in(cx, cy) && !in(dx, dy)) {
            // A long road may cross the map with all four corners outside it, so its middle,
            // halfway between opposite corners, is tested before it is dropped.
            const float mx = (ax + cx) * 0.5f, my = (ay + cy) * 0.5f;
            if (!in(mx, my)) {
                return;
            }
        }
        auto clampX = [&](float v) { return std::clamp(v, area.x, area.x + area.w); };
        auto clampY = [&](float v) { return std::clamp(v, area.y, area.y + area.h); };
        // Corners beyond the edge are pulled onto it one axis at a time. This keeps the shape
        // within the map, though a turned rectangle that crosses the edge is bent rather than cut
        // exactly.
        m_painter.triangle(clampX(ax), clampY(ay), clampX(bx), clampY(by), clampX(cx), clampY(cy), color);
        m_painter.triangle(clampX(ax), clampY(ay), clampX(cx), clampY(cy), clampX(dx), clampY(dy), color);
    };
    // Features are painted in the order of the list, and the worked ground, markers and vehicle
    // follow, so those stay on top.
    for (const view::AreaMap::Feature& f : map.features) {
        Color color{0.2f, 0.35f, 0.15f, 0.9f};
        switch (f.kind) {
        case view::AreaMap::Kind::Ground:
            continue; // the map's own green
        case view::AreaMap::Kind::Road:
            color = {0.55f, 0.52f, 0.45f, 0.95f};
            break;
        case view::AreaMap::Kind::Field:
            color = f.current ? Color{0.7f, 0.5f, 0.25f, 1} : Color{0.45f, 0.33f, 0.18f, 0.95f};
            break;
        case view::AreaMap::Kind::Building:
            color = {0.75f, 0.3f, 0.25f, 0.95f};
            break;
        }
        quad(f.area.minX, f.area.minZ, f.area.maxX, f.area.maxZ, color);
    }
    // The worked ground: each field's coverage, a few cells a side.
    constexpr int kCells = 12;
    for (const view::WorldThing& thing : driving.world ? driving.world->things : std::vector<view::WorldThing>{}) {
        if (!thing.coverage) {
            continue;
        }
        const platform::Texture2D& t = *thing.coverage;
        const float w = thing.coverageScale.x, d = thing.coverageScale.z;
        for (int i = 0; i < kCells; ++i) {
            for (int j = 0; j < kCells; ++j) {
                // Reads one pixel at the middle of each of the 12 by 12 cells. For a texture 128
                // wide the columns run from 5 to 122, always inside it.
                const platform::Color px = t.pixel((2 * i + 1) * t.width() / (2 * kCells),
                                                   (2 * j + 1) * t.height() / (2 * kCells));
                // A cell counts as worked when its sampled red is at least 0.5; that single pixel
                // stands for the whole cell.
                if (px.r < 0.5f) {
                    continue;
                }
                // The coverage origin is the centre of the field, so half its size is taken off to
                // reach the first cell's corner.
                const float x0 = thing.coverageOrigin.x - w * 0.5f + w * static_cast<float>(i) / kCells;
                const float z0 = thing.coverageOrigin.z - d * 0.5f + d * static_cast<float>(j) / kCells;
                quad(x0, z0, x0 + w / kCells, z0 + d / kCells, {0.3f, 0.75f, 0.3f, 0.9f});
            }
        }
    }
    for (const platform::Vec3& marker : map.markers) {
        auto [mx, my] = toMap(marker.x, marker.z);
        if (area.contains(mx, my)) {
            m_painter.circle(mx, my, 5, kGold, 10);
        }
    }
    // The vehicle, heading up.
    const float vx = area.centreX(), vy = area.centreY();
    m_painter.triangle(vx, vy - 9, vx - 6, vy + 6, vx + 6, vy + 6, kWhite);
}

// An arrow at the edge of the area the banners leave, towards a marker off screen.
void WindowPanels::drawMarkerArrow(const DrivingView& driving, const view::Box& area) {
    platform::VehicleController* vehicle = driving.vehicle;
    if (!vehicle) {
        return;
    }
    // The way to a marker, else, near the end of a field task, to what is left to work.
    std::optional<platform::Vec3> marker =
        view::nearestMarker(m_engine, m_kept, vehicle->object().position());
    if (!marker) {
        // Looked up only when there is no marker, so markers take precedence over unworked ground.
        marker = view::nearestUnworked(m_engine, m_kept, vehicle->object().position());
    }
    if (!marker) {
        return;
    }
    const Mat4& viewProjection = driving.viewProjection;
    // Aims 1 m above the marker's own position.
    auto clip = viewProjection.project(*marker + platform::Vec3{0, 1, 0});
    float nx = clip[0] / std::max(std::fabs(clip[3]), 1e-4f);
    float ny = clip[1] / std::max(std::fabs(clip[3]), 1e-4f);
    const float fullHeight = area.y * 2 + area.h; // the banners stand evenly at the top and bottom or not at all
    const float screenY = (1 - (ny + 1) * 0.5f) * fullHeight;
    // A marker hidden behind a banner counts as off screen, because its height is compared with
    // the free area and not the whole canvas.
    bool onScreen = clip[3] > 0 && std::fabs(nx) < 1 && screenY > area.y && screenY < area.bottom();
    if (onScreen) {
        return;
    }
    if (clip[3] < 0) {
        nx = -nx;
        ny = -ny;
    }
    // Onto the area's edge, in the marker's direction from its centre.
    const float w = area.w, h = area.h;
    // Dividing by the larger part puts the direction on the edge of a square: (2, 0.5) becomes (1,
    // 0.25).
    float len = std::max(std::fabs(nx), std::fabs(ny));
    nx /= len;
    ny /= len;
    // The factors 0.9 and 0.8 hold the arrow in from the edge. In an area 1280 wide starting at 0,
    // the far right gives x 1216.
    float cx = area.x + (nx * 0.9f + 1) * 0.5f * w;
    float cy = area.y + (1 - (ny * 0.8f + 1) * 0.5f) * h;
    // The area's proportions are included because the square direction is stretched to its shape,
    // and y is negated as the canvas points down.
    float angle = std::atan2(-ny * h, nx * w);
    float ca = std::cos(angle), sa = std::sin(angle);
    // Turns a point of the arrow, drawn as if pointing right with its tip at (20, 0), to the angle
    // and moves it to the arrow's place.
    auto at = [&](float fx, float fy) {
        return std::pair<float, float>{cx + fx * ca - fy * sa, cy + fx * sa + fy * ca};
    };
    m_painter.circle(cx, cy, 26, {0, 0, 0, 0.45f});
    auto [tx, ty] = at(20, 0);
    auto [lx, ly] = at(-12, -14);
    auto [rx, ry] = at(-12, 14);
    m_painter.triangle(tx, ty, lx, ly, rx, ry, kGold);
}

// The wheel on screen turns as the vehicle's wheels do, whatever steers them
// (keys, a drag, the tilt); dragged, it follows the hand.
void WindowPanels::drawWheel(const DrivingView& driving, float bottom) {
    // Kept in layout units for WindowInput, which applies the scale itself when the wheel is
    // dragged; addButton below scales its own copy. The vehicle must not be null here, which
    // drawDriving has checked.
    m_screen.wheelArea = {24, bottom - 214, 190, 190};
    float cx = m_screen.wheelArea.centreX(), cy = m_screen.wheelArea.centreY();
    const float steer = m_drive.wheelHeld() ? m_drive.wheel() : driving.vehicle->steerAngle();
    float turn = steer * 2.2f; // radians at full lock
    m_painter.ring(cx, cy, 92, 18, {0.12f, 0.12f, 0.14f, 0.85f});
    // Three spokes a third of a turn apart, each a row of seven dots. Taking off a quarter turn
    // makes the first point straight up when the steering is centred.
    for (float spoke : {0.0f, 2.094f, 4.189f}) {
        float a = turn + spoke - platform::kPi * 0.5f;
        for (float t = 0.15f; t < 0.95f; t += 0.12f) {
            m_painter.circle(cx + std::cos(a) * 80 * t, cy + std::sin(a) * 80 * t, 7, {0.2f, 0.2f, 0.23f, 0.9f}, 8);
        }
    }
    // The red mark shows which way the wheel's top has turned. It sits at 83, the middle of the
    // rim that runs from 74 to 92.
    m_painter.circle(cx + std::cos(turn - platform::kPi * 0.5f) * 83, cy + std::sin(turn - platform::kPi * 0.5f) * 83,
                     7, {0.95f, 0.3f, 0.2f, 1}, 10);
    m_painter.circle(cx, cy, 22, {0.25f, 0.25f, 0.3f, 1});
    addButton({DrawnButton::Kind::Wheel, m_screen.wheelArea, "wheel", -1, {}, false});
}

// Draws the speed, the map, the marker arrow and the touch controls, and registers those controls.
// With no driven vehicle, or with a dialog up, nothing is drawn or registered.
void WindowPanels::drawDriving(const DrivingView& driving, const view::Box& area) {
    platform::VehicleController* vehicle = driving.vehicle;
    if (!vehicle || m_dialogs.overlay() != view::Dialogs::Overlay::None) {
        return;
    }
    // The controls stand above a banner at the bottom, where a thumb can reach them.
    const float w = area.w, h = area.bottom();
    // Speed readout, bottom centre.
    int kmh = static_cast<int>(std::lround(std::fabs(vehicle->speed()) * 3.6f));
    Rect speed{w * 0.5f - 70, h - 74, 140, 58};
    m_painter.roundRect(speed, 14, kShadow);
    m_painter.textCentred({speed.x, speed.y - 6, speed.w, speed.h}, FontSize::Title, std::to_string(kmh), kWhite);
    m_painter.textCentred({speed.x, speed.y + 20, speed.w, speed.h}, FontSize::Small, "km/h", kWhite);

    if (!m_hud.leftToWork.empty()) {
        // Under the task's bar at the top, clear of the vehicle, its tool and the task's lines.
        Rect left{w * 0.5f - 4, 174, 224, 30};
        m_painter.roundRect(left, 12, kShadow);
        m_painter.textCentred(left, FontSize::Small, m_hud.leftToWork, kGold);
    }
    drawMinimap(driving, {w - 196, h - 196, 180, 180});
    drawMarkerArrow(driving, area);

    // The picture is a circle but the hit area is the whole square around it, so a touch just off
    // the circle still counts. It darkens whenever its input is held, as DriveInput reports it.
    auto touchButton = [&](const Rect& r, DriveKey key, const std::string& label, const Color& color) {
        bool held = m_drive.held(key);
        m_painter.circle(r.centreX(), r.centreY(), r.w * 0.5f, held ? shade(color, 0.7f) : color);
        m_painter.textCentred(r, FontSize::Title, label, kWhite);
        addButton({DrawnButton::Kind::Drive, r, label, -1, key, false});
    };
    // Only the control of the chosen steering mode is drawn, so the others have no button to
    // press.
    switch (steeringModeOf(m_engine)) {
    case platform::MobileInputMode::TouchScreen:
        touchButton({24, h - 130, 96, 96}, DriveKey::Left, "<", {0.2f, 0.2f, 0.25f, 0.7f});
        touchButton({136, h - 130, 96, 96}, DriveKey::Right, ">", {0.2f, 0.2f, 0.25f, 0.7f});
        break;
    case platform::MobileInputMode::SteeringWheel:
        drawWheel(driving, h);
        break;
    case platform::MobileInputMode::Gyro: {
        Rect level{24, h - 70, 220, 40};
        m_painter.roundRect(level, 20, kShadow);
        // The ball moves up to 90 either side of the middle for a tilt of 1, which keeps it inside
        // the 220 wide bar; 0.5 puts it 45 to the right.
        float x = level.centreX() + m_drive.tilt() * (level.w * 0.5f - 20);
        m_painter.circle(x, level.centreY(), 15, kGold);
        m_painter.text(level.x + 8, level.y - 24, FontSize::Small, "tilt: A / D", kWhite);
        break;
    }
    }
    // The brake and the gas stand in one column left of the map, with the gas above.
    touchButton({w - 330, h - 130, 96, 96}, DriveKey::Brake, "B", {0.8f, 0.2f, 0.2f, 0.8f});
    touchButton({w - 330, h - 240, 96, 96}, DriveKey::Gas, "G", {0.2f, 0.7f, 0.25f, 0.8f});
    // The horn button exists only while the scene has a Horn object.
    if (m_engine.findObjectOfType<Horn>()) {
        Rect horn{w - 440, h - 110, 76, 76};
        m_painter.circle(horn.centreX(), horn.centreY(), 38,
                         m_commands.hornHeld() ? Color{0.7f, 0.55f, 0.1f, 0.9f} : Color{0.95f, 0.75f, 0.15f, 0.85f});
        m_painter.textCentred(horn, FontSize::Small, "HORN", kWhite);
        addButton({DrawnButton::Kind::Horn, horn, "Horn", -1, {}, false});
    }
}

} // namespace fw::window
