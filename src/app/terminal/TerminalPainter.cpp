/*
 * Draws the text interface around the world into a CellGrid: the status line, HUD, panels,
 * banners, full-screen ads, dialogs and help. Each draw method reads the current engine, choice or
 * ad state and writes over the cells, so whatever is drawn later covers what was there. Focus and
 * key tags come from TerminalChoices, which keeps the screen in step with the keys. drawHud and
 * bannerRows report the rows taken at the edges, while drawPanels and drawBanners work between a
 * top row and a bottom row that is itself outside the area.
 */
#include "app/terminal/TerminalPainter.h"

#include "app/terminal/TerminalLayout.h"
#include "app/terminal/WorldView.h"
#include "app/view/SceneQueries.h"
#include "farming/Horn.h"
#include "platform/ads_sdk/AdsNetwork.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Widgets.h"
#include "platform/vehicle/VehicleController.h"

#include <algorithm>
#include <cmath>

namespace fw::terminal {

namespace {

// The steering wheel at full lock, turned this far either way.
constexpr float kWheelLockDegrees = 180.0f;

// The result is width + 2 characters long, brackets included. A fill outside 0..1 is clamped
// first, so neither count goes negative: 0.5 at width 12 gives six '#' and six '.'.
std::string bar(float fill, int width) {
    int full = static_cast<int>(std::lround(std::clamp(fill, 0.0f, 1.0f) * static_cast<float>(width)));
    return "[" + std::string(static_cast<size_t>(full), '#') +
           std::string(static_cast<size_t>(width - full), '.') + "]";
}

// Breaks text at spaces, filling each line greedily: "buy the tractor" at width 8 gives "buy the"
// and "tractor". Empty text gives no lines at all. The width must be at least 1, because a long
// word gets shorter by that much on each pass.
std::vector<std::string> wrap(const std::string& text, int width) {
    std::vector<std::string> out;
    std::string line;
    size_t i = 0;
    while (i < text.size()) {
        size_t end = text.find(' ', i);
        std::string word = text.substr(i, end == std::string::npos ? std::string::npos : end - i);
        i = end == std::string::npos ? text.size() : end + 1;
        // A word too long for one line is cut into full-width pieces, after the pending line is
        // pushed out to keep the order. The remainder goes on as an ordinary word, so the next
        // word may join it.
        while (static_cast<int>(word.size()) > width) {
            if (!line.empty()) {
                out.push_back(line);
                line.clear();
            }
            out.push_back(word.substr(0, static_cast<size_t>(width)));
            word = word.substr(static_cast<size_t>(width));
        }
        if (line.empty()) {
            line = word;
        } else if (static_cast<int>(line.size() + 1 + word.size()) <= width) {
            line += " " + word;
        } else {
            out.push_back(line);
            line = word;
        }
    }
    if (!line.empty()) {
        out.push_back(line);
    }
    return out;
}

std::string_view steeringName(platform::MobileInputMode mode) {
    switch (mode) {
    case platform::MobileInputMode::TouchScreen:
        return "buttons";
    case platform::MobileInputMode::Gyro:
        return "tilt";
    case platform::MobileInputMode::SteeringWheel:
        return "wheel";
    }
    // Reached only by a value outside the listed modes; the switch has no default, so a compiler
    // can warn when a new mode is not handled.
    return "wheel";
}

// Any position but these three counts as bottom. drawBanners and bannerRows both ask here, so the
// row set aside is the row drawn on.
bool bannerAtTop(const platform::ads::BannerState& banner) {
    return banner.position == platform::ads::AdPosition::Top ||
           banner.position == platform::ads::AdPosition::TopLeft ||
           banner.position == platform::ads::AdPosition::TopRight;
}

// One piece of a flowing row: a text, a bar or a button.
struct Chip {
    std::string text;
    bool focused = false;
    bool locked = false;
};

} // namespace

TerminalPainter::TerminalPainter(platform::Engine& engine, view::KeptReadings& kept,
                                 platform::ads::AdsNetwork* network, const TerminalChoices& choices)
    : m_engine(engine), m_kept(kept), m_network(network), m_choices(choices) {}

// Builds the line from parts in a fixed order, scene name first and weather second, which the
// shortening below relies on. Without a driven vehicle only those two can appear.
void TerminalPainter::drawStatus(CellGrid& grid, const view::Weather& weather, const DriveControls& drive) {
    std::vector<std::string> parts = {m_engine.scenes().activeScene().name()};
    if (!weather.label().empty()) {
        parts.push_back(weather.label());
    }
    platform::VehicleController* vehicle = view::drivenVehicle(m_engine);
    if (vehicle) {
        platform::MobileInputMode mode = m_engine.system<platform::MobileInput>().mode();
        std::string steer = "steer " + std::string(steeringName(mode));
        // The wheel's angle says which way the tractor will go.
        int wheel = static_cast<int>(std::lround(drive.steer() * kWheelLockDegrees));
        // The angle is shown only in wheel mode and off centre. A steer of -0.25 gives -45,
        // written as "45 left".
        if (mode == platform::MobileInputMode::SteeringWheel && wheel != 0) {
            steer += " " + std::to_string(std::abs(wheel)) + (wheel < 0 ? " left" : " right");
        }
        parts.push_back(steer);
        // Metres per second times 3.6 is km/h, so 10 m/s shows as 36.
        int kmh = static_cast<int>(std::lround(view::groundSpeed(*vehicle) * 3.6f));
        parts.push_back("gas " + std::to_string(static_cast<int>(std::lround(drive.throttle() * 100))) +
                        "% " + std::to_string(kmh) + "km/h");
        platform::SceneObject& body = vehicle->object();
        int facing = view::bearingDegrees(body.forward());
        parts.push_back("facing " + std::to_string(facing) + " " + std::string(view::compassPoint(facing)));
        // Height is dropped before measuring, so distance and bearing are those on the ground: an
        // offset of (3, 12, 4) reads 5 m, not 13.
        auto way = [&](const std::string& what, platform::Vec3 to) {
            to = to - body.position();
            to.y = 0;
            int bearing = view::bearingDegrees(to);
            parts.push_back(what + " " + std::to_string(static_cast<int>(std::lround(to.length()))) +
                            "m at " + std::to_string(bearing) + " " +
                            std::string(view::compassPoint(bearing)));
        };
        // Only one target is shown, the first found in this order: a task marker, a field the
        // vehicle is outside of, then the nearest unworked spot. Later queries do not run once one
        // succeeds.
        if (std::optional<platform::Vec3> marker = view::nearestMarker(m_engine, m_kept, body.position())) {
            way("*", *marker);
        } else if (std::optional<platform::Vec3> field = view::fieldOutside(m_engine, body.position())) {
            way("field", *field);
        } else if (std::optional<platform::Vec3> left =
                       view::nearestUnworked(m_engine, m_kept, body.position())) {
            way("left to work", *left);
        }
    }
    auto joined = [&](size_t from) {
        std::string line;
        for (size_t i = from; i < parts.size(); ++i) {
            line += (line.empty() ? " " : " | ") + parts[i];
        }
        return line;
    };
    std::string left = joined(0);
    // The scene's name gives way first, then the weather (the world shows it),
    // so the marker's bearing stays on a narrow line.
    for (size_t dropped = 1; vehicle && static_cast<int>(left.size()) > grid.width() && dropped <= 2;
         ++dropped) {
        // Without a weather label the second part is the steering, which must not be dropped, so
        // the shortening stops after the scene name.
        if (dropped == 2 && weather.label().empty()) {
            break;
        }
        left = joined(dropped);
    }
    std::string right = "? help  q quit ";
    grid.fill({0, 0, grid.width(), 1}, Cell{' ', Ink::Hud, AttrReverse});
    grid.text(0, 0, left, Ink::Hud, AttrReverse, grid.width());
    int x = grid.width() - static_cast<int>(right.size());
    // The hint is left out rather than drawn over the status. It is 15 characters long, so at 80
    // columns it starts at 65 and appears only if the left text has at most 64.
    if (x > static_cast<int>(left.size())) {
        grid.text(x, 0, right, Ink::Hud, AttrReverse);
    }
}

// Turns the HUD items into chips, flows them into rows and draws those at the bottom of the grid,
// with the goal line above them. Returns the number of rows used, goal line included, or 0 when
// there is nothing to show.
int TerminalPainter::drawHud(CellGrid& grid, const view::UiModel& ui) {
    // The horn is held, not pressed, so it has no key of the list: h sounds it.
    std::string hornLabel;
    if (Horn* horn = m_engine.findObjectOfType<Horn>(); horn && horn->isActiveAndEnabled()) {
        if (auto* label = horn->object().getComponentInChildren<platform::Text>()) {
            hornLabel = label->text;
        }
    }
    std::vector<Chip> chips;
    for (const view::UiItem& item : ui.hud.items) {
        switch (item.kind) {
        case view::UiItem::Kind::Line:
            // The horn's line is recognised by its text alone. The check for an empty label keeps
            // blank lines from being tagged when no horn is active.
            chips.push_back({!hornLabel.empty() && item.text == hornLabel ? "[h] " + item.text : item.text});
            break;
        case view::UiItem::Kind::Bar:
            chips.push_back({item.text + " " + bar(item.fill, 12) + " " + item.value});
            break;
        case view::UiItem::Kind::Button:
            // Under a panel the HUD's buttons are not live: they show no key.
            if (ui.panels.empty()) {
                // The '>' marker is turned off here because a focused chip is drawn in reverse
                // video instead.
                chips.push_back({buttonText(ui, item, false), m_choices.itemFocused(ui, item), item.locked});
            }
            break;
        }
    }
    // Flow the chips into rows from the bottom of the screen, at most a third of it.
    std::vector<std::vector<const Chip*>> rows(1);
    int used = 0;
    for (const Chip& chip : chips) {
        int w = std::min(static_cast<int>(chip.text.size()), grid.width() - 2);
        // A row starts one cell in, keeps two blanks between chips and leaves the last column
        // free. At 80 columns, chips of 30, 30 and 20 put the first two on one row, ending at 63;
        // the third would reach 85 and starts a new row.
        if (used > 0 && used + 2 + w > grid.width() - 1) {
            rows.emplace_back();
            used = 0;
        }
        used += (used > 0 ? 2 : 1) + w;
        // The rows point into chips, so chips must not grow from here on: a reallocation would
        // leave the pointers dangling.
        rows.back().push_back(&chip);
    }
    // The objective stays on its own row above the HUD once it has been given,
    // unless the level keeps its task on the HUD itself.
    const bool taskOnHud =
        std::any_of(ui.hud.items.begin(), ui.hud.items.end(), [](const view::UiItem& item) {
            return item.kind == view::UiItem::Kind::Line && item.text.starts_with("Task: ");
        });
    const bool showObjective = !m_choices.objective().empty() && !taskOnHud;
    if (chips.empty() && !showObjective) {
        return 0;
    }
    // rows began with one empty row for the flow; it must go, or a lone goal line would have a
    // blank row under it.
    if (chips.empty()) {
        rows.clear();
    }
    int objectiveRows = showObjective ? 1 : 0;
    // The goal line counts towards the third: 24 rows allow 8, so 7 for chips beside a goal. At
    // least one chip row stays if there are chips, and rows past the limit are not drawn.
    int count = std::min(static_cast<int>(rows.size()), std::max(1, grid.height() / 3 - objectiveRows));
    int top = grid.height() - count;
    grid.fill({0, top - objectiveRows, grid.width(), count + objectiveRows}, Cell{' ', Ink::Hud});
    if (objectiveRows > 0) {
        grid.text(1, top - 1, "Goal: " + m_choices.objective(), Ink::Hud, AttrBold, grid.width() - 2);
    }
    for (int r = 0; r < count; ++r) {
        int x = 1;
        for (const Chip* chip : rows[static_cast<size_t>(r)]) {
            uint8_t attrs = chip->focused ? AttrReverse : AttrNone;
            x += grid.text(x, top + r, chip->text, Ink::Hud, attrs, grid.width() - x) + 2;
        }
    }
    return count + objectiveRows;
}

std::string TerminalPainter::buttonText(const view::UiModel& ui, const view::UiItem& item,
                                        bool focused) const {
    return terminalButtonText(std::string(focused ? ">" : "") + m_choices.itemTag(ui, item), item);
}

// The panels as boxes of the shared layout, stacked from the top; a focused
// button or slider carries the focus marker ('>'), so focus never rests on colour.
void TerminalPainter::drawPanels(CellGrid& grid, const view::UiModel& ui, int top, int bottom) {
    auto tagOf = [&](const view::UiItem& item) {
        return std::string(m_choices.itemFocused(ui, item) ? ">" : "") + m_choices.itemTag(ui, item);
    };
    const view::LayoutStyle style = terminalPanelStyle(tagOf);
    const view::Box area{0, static_cast<float>(top), static_cast<float>(grid.width()),
                         static_cast<float>(std::max(0, bottom - top))};
    // Cards come back in the order of ui.panels and are paired with them by index below.
    const std::vector<view::PanelCard> cards =
        view::arrangePanels(ui.panels, area, terminalPanelCards(grid.width()), style);
    for (size_t p = 0; p < cards.size(); ++p) {
        const view::PanelCard& card = cards[p];
        const view::UiSection& panel = ui.panels[p];
        const int x = static_cast<int>(card.card.x), y = static_cast<int>(card.card.y);
        const int height = std::min(static_cast<int>(card.card.h), bottom - y);
        // A box needs two rows for its borders. Cards are stacked downwards, so once one does not
        // fit above bottom, the ones after it do not either.
        if (height < 2) {
            break;
        }
        grid.box({x, y, static_cast<int>(card.card.w), height}, Ink::Panel);
        if (!panel.title.empty()) {
            grid.text(x + 2, y, " " + panel.title + " ", Ink::Panel, AttrBold);
        }
        const int inner = static_cast<int>(card.content.w);
        for (const view::PlacedItem& placed : card.layout.items) {
            const view::UiItem& item = panel.items[placed.item];
            const int left = static_cast<int>(card.content.x + placed.box.x);
            int row = static_cast<int>(card.content.y + placed.box.y);
            std::vector<std::string> lines = placed.lines;
            if (item.kind == view::UiItem::Kind::Bar) {
                // A bar is composed here, not taken from the layout's lines, because its length
                // depends on the room left in the card.
                lines = {barLine(ui, item, inner)};
            }
            for (const std::string& line : lines) {
                // The last row of the box belongs to its border, also when the card was cut short.
                // The width limit keeps two cells free on the right: a 64 wide card at x 8 with
                // text from 10 leaves 60.
                if (row < y + height - 1) {
                    grid.text(left, row, line, Ink::Panel, AttrNone, x + static_cast<int>(card.card.w) - 2 - left);
                }
                ++row;
            }
        }
    }
}

// A bar as one line of its panel: a slider the player moves is tagged like a
// button, with its keys while focused; the bar takes the room left.
std::string TerminalPainter::barLine(const view::UiModel& ui, const view::UiItem& item, int width) const {
    const bool movable = item.choice >= 0;
    const bool focused = movable && m_choices.itemFocused(ui, item);
    const std::string head = movable ? std::string(focused ? ">" : "") + m_choices.itemTag(ui, item) + " " + item.text
                                     : item.text;
    std::string tail = " " + item.value;
    const std::string keys = "  < > to move";
    // The 3 covers the two brackets and the blank before the bar. Width 60 with a head of 10 and a
    // tail of 4 leaves 43.
    int room = width - static_cast<int>(head.size() + tail.size()) - 3;
    // The key hint takes 13 cells and is added only if the bar keeps at least 6: a room of 43
    // becomes 30, while a room of 18 goes without the hint. The bar itself is then held to 4..16
    // cells.
    if (focused && room - static_cast<int>(keys.size()) >= 6) {
        tail += keys;
        room -= static_cast<int>(keys.size());
    }
    return head + " " + bar(item.fill, std::clamp(room, 4, 16)) + tail;
}

void TerminalPainter::drawBanners(CellGrid& grid, int top, int bottom) {
    if (!m_network) {
        return;
    }
    for (const platform::ads::BannerState& banner : m_network->banners()) {
        if (!banner.visible) {
            continue;
        }
        std::string text = "[ advertisement: banner " + std::to_string(banner.pixels.width) + "x" +
                           std::to_string(banner.pixels.height) + " ]";
        // Each side has a single row, and the fill clears all of it, so of several visible banners
        // on one side the last in the list is seen.
        int y = bannerAtTop(banner) ? top : bottom - 1;
        grid.fill({0, y, grid.width(), 1}, Cell{' ', Ink::Ad});
        grid.text(std::max(0, (grid.width() - static_cast<int>(text.size())) / 2), y, text, Ink::Ad,
                  AttrBold);
    }
}

// Gives 1, not a count, for a side with any visible banner, matching the one row drawBanners uses
// there.
TerminalPainter::BannerRows TerminalPainter::bannerRows() const {
    BannerRows rows;
    if (!m_network) {
        return rows;
    }
    for (const platform::ads::BannerState& banner : m_network->banners()) {
        if (banner.visible) {
            (bannerAtTop(banner) ? rows.top : rows.bottom) = 1;
        }
    }
    return rows;
}

// Covers the whole grid while an ad is showing and draws nothing otherwise. The caller must have
// an ad network before calling this.
void TerminalPainter::drawAd(CellGrid& grid) {
    std::optional<platform::ads::ShowingAd> ad = m_network->showingAd();
    if (!ad) {
        return;
    }
    const platform::ads::NetworkSettings& settings = m_network->settings();
    double closeDelay = 0.0;
    switch (ad->kind) {
    case platform::ads::AdKind::Interstitial:
        closeDelay = settings.interstitial.closeDelaySeconds;
        break;
    case platform::ads::AdKind::Rewarded:
        closeDelay = settings.rewarded.closeDelaySeconds;
        break;
    case platform::ads::AdKind::RewardedInterstitial:
        closeDelay = settings.rewardedInterstitial.closeDelaySeconds;
        break;
    case platform::ads::AdKind::AppOpen:
        closeDelay = settings.appOpen.closeDelaySeconds;
        break;
    case platform::ads::AdKind::Banner:
        break;
    }
    double onScreen = static_cast<double>(ad->onScreenUs) / 1e6;
    std::vector<std::string> lines = {"ADVERTISEMENT", std::string(platform::ads::adKindName(ad->kind)), ""};
    if (ad->watchLengthUs > 0) {
        // Times are kept in microseconds. A 30 s ad seen for 12.4 s has 17.6 left, which is
        // rounded up to "18 s".
        double left = static_cast<double>(ad->watchLengthUs) / 1e6 - onScreen;
        lines.push_back(ad->rewardEarned
                            ? "Reward earned"
                            : "Reward in " + std::to_string(static_cast<int>(std::ceil(left))) + " s");
    }
    if (ad->closable) {
        lines.push_back("Press x to close");
    } else {
        // The ad's own closable flag decides, not this sum. Until it is set the countdown stays at
        // 1 or more, so the player never reads "0 s" on an ad that cannot be closed yet.
        int left = std::max(1, static_cast<int>(std::ceil(closeDelay - onScreen)));
        lines.push_back("You can close this ad in " + std::to_string(left) + " s");
    }
    grid.box({0, 0, grid.width(), grid.height()}, Ink::Ad, AttrBold);
    int y = std::max(1, (grid.height() - static_cast<int>(lines.size())) / 2);
    for (const std::string& line : lines) {
        grid.text(std::max(1, (grid.width() - static_cast<int>(line.size())) / 2), y++, line, Ink::Ad,
                  AttrBold);
    }
}

// Shows a centred box with the wrapped text, a blank row and one row of choices. An empty string
// among the lines adds no row, since wrap returns nothing for it.
void TerminalPainter::drawDialog(CellGrid& grid, const std::string& title,
                                 const std::vector<std::string>& lines) {
    int width = std::min(grid.width() - 2, 56);
    std::vector<std::string> body;
    for (const std::string& line : lines) {
        for (std::string& l : wrap(line, width - 4)) {
            body.push_back(l);
        }
    }
    std::string buttons;
    int focus = m_choices.focusIndex();
    const std::vector<view::Choice>& choices = m_choices.choices();
    for (size_t i = 0; i < choices.size(); ++i) {
        // The index in choices serves for both focus and tag; a focus index matching no choice
        // leaves all of them unmarked.
        bool focused = static_cast<int>(i) == focus;
        buttons += (buttons.empty() ? "" : "  ") + std::string(focused ? ">" : "") +
                   m_choices.choiceTag(static_cast<int>(i)) + " " + choices[i].label;
    }
    body.push_back("");
    body.push_back(buttons);
    // Two rows go to the borders: two text rows, the blank and the choices make a height of 6,
    // placed from row 9 on a 24-row grid.
    int height = std::min(static_cast<int>(body.size()) + 2, grid.height());
    Rect area{(grid.width() - width) / 2, std::max(0, (grid.height() - height) / 2), width, height};
    grid.box(area, Ink::Warning, AttrBold);
    grid.text(area.x + 2, area.y, " " + title + " ", Ink::Warning, AttrBold);
    for (int i = 0; i < static_cast<int>(body.size()) && i < height - 2; ++i) {
        grid.text(area.x + 2, area.y + 1 + i, body[static_cast<size_t>(i)], Ink::Warning, AttrNone,
                  width - 4);
    }
}

// The key lines are fixed text, to be kept in step with kKeyTable by hand. The glyph legend is
// built from the mesh looks, so a look added there appears here without a change.
void TerminalPainter::drawHelp(CellGrid& grid) {
    std::vector<std::string> lines = {
        "arrows/WASD drive, space brakes   Tab/Shift-Tab choose, Enter or [key] press",
        "sliders: Tab to one, then Left/Right or +/- move it   y/n answer a purchase",
        "Esc back (in a level: pause)  p pause  h horn  x close ad  m map  q quit",
        "+/- zoom   Ctrl-Z to the background, fg back   ? or Esc closes this help",
        "heading ^ 7 > J v L < F: N NE E SE S SW W NW   map: + the field to work",
        ""};
    std::vector<std::string> entries;
    for (const MeshLook& look : meshLooks()) {
        entries.push_back(std::string(1, look.glyph) + " " + std::string(look.legend));
    }
    const MeshLook& grown = grownPlantLook();
    entries.push_back(std::string(1, grown.glyph) + " " + std::string(grown.legend));
    entries.insert(entries.end(), {"+ task zone", "/ rain"});
    std::string legend;
    for (const std::string& entry : entries) {
        // Packs entries into lines of at most 70 characters, counting the two blanks between them:
        // after 60 characters an entry of 8 still fits, one of 9 starts a new line.
        if (legend.size() + entry.size() + 2 > 70) {
            lines.push_back(legend);
            legend.clear();
        }
        legend += (legend.empty() ? "" : "  ") + entry;
    }
    // The loop pushes a line only when the next entry overflows it, so the last one is added here.
    lines.push_back(legend);
    int width = std::min(grid.width() - 2, 78);
    int height = std::min(static_cast<int>(lines.size()) + 2, grid.height());
    // Starts on row 1, which leaves the status line visible above the box.
    Rect area{(grid.width() - width) / 2, 1, width, height};
    grid.box(area, Ink::Panel);
    grid.text(area.x + 2, area.y, " Help ", Ink::Panel, AttrBold);
    for (int i = 0; i < static_cast<int>(lines.size()) && i < height - 2; ++i) {
        // Text starts right beside the border, without the blank other boxes keep: the first help
        // line is 76 characters, all the room inside a 78 wide box.
        grid.text(area.x + 1, area.y + 1 + i, lines[static_cast<size_t>(i)], Ink::Panel, AttrNone, width - 2);
    }
}

} // namespace fw::terminal
