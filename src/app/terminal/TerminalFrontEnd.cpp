#include "app/terminal/TerminalFrontEnd.h"

#include "app/terminal/MiniMap.h"
#include "app/view/SceneQueries.h"
#include "farming/Horn.h"
#include "platform/ads_sdk/AdsNetwork.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/render/Render.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Widgets.h"
#include "platform/vehicle/VehicleController.h"

#include <algorithm>
#include <cmath>

namespace fw::terminal {

namespace {

constexpr double kHornSeconds = 0.4;
// The steering wheel at full lock, turned this far either way.
constexpr float kWheelLockDegrees = 180.0f;
constexpr const char* kBackLabel = "Back";

std::string bar(float fill, int width) {
    int full = static_cast<int>(std::lround(std::clamp(fill, 0.0f, 1.0f) * static_cast<float>(width)));
    return "[" + std::string(static_cast<size_t>(full), '#') +
           std::string(static_cast<size_t>(width - full), '.') + "]";
}

std::vector<std::string> wrap(const std::string& text, int width) {
    std::vector<std::string> out;
    std::string line;
    size_t i = 0;
    while (i < text.size()) {
        size_t end = text.find(' ', i);
        std::string word = text.substr(i, end == std::string::npos ? std::string::npos : end - i);
        i = end == std::string::npos ? text.size() : end + 1;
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
    return "wheel";
}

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

TerminalFrontEnd::TerminalFrontEnd(platform::Engine& engine, platform::ads::AdsNetwork* network)
    : m_engine(engine), m_network(network),
      m_dialogs(network, true, [this](view::Choice pending) { confirmPurchase(std::move(pending)); }) {}

void TerminalFrontEnd::refreshChoices(const view::UiModel* ui) {
    m_choicesStale = false;
    if (overlay() != Overlay::None) {
        m_choices = m_dialogs.choices();
        return;
    }
    noticeSceneLoad();
    // The frame's own read of the UI when the caller has one, so it is read once.
    view::UiModel fresh;
    const view::UiModel& read = ui ? *ui : (fresh = view::readUi(m_engine));
    m_tags.update(read);
    if (!read.objective.empty()) {
        m_objective = read.objective;
    }
    m_choices = read.choices;
}

// Keys and the objective belong to the scene they were seen in.
void TerminalFrontEnd::noticeSceneLoad() {
    uint64_t load = m_engine.scenes().loadCount();
    if (load != m_sceneLoad) {
        m_sceneLoad = load;
        m_tags.clear();
        m_objective.clear();
    }
}

int TerminalFrontEnd::focusIndex() const {
    for (size_t i = 0; i < m_choices.size(); ++i) {
        if (m_choices[i].identity == m_focus) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void TerminalFrontEnd::moveFocus(int by) {
    if (m_choicesStale) {
        refreshChoices();
    }
    if (m_choices.empty()) {
        return;
    }
    int count = static_cast<int>(m_choices.size());
    int index = focusIndex();
    index = index < 0 ? (by > 0 ? 0 : count - 1) : ((index + by) % count + count) % count;
    m_focus = m_choices[static_cast<size_t>(index)].identity;
}

void TerminalFrontEnd::pressChoice(int index) {
    if (m_choicesStale) {
        refreshChoices();
    }
    if (index < 0 || index >= static_cast<int>(m_choices.size())) {
        return;
    }
    // Copy first: a press may change the screen the list was read from.
    view::Choice choice = m_choices[static_cast<size_t>(index)];
    m_focus = choice.identity;
    m_choicesStale = true;
    if (!choice.press) {
        return; // a slider: focused now, the arrows move it
    }
    if (!choice.confirm.empty() && overlay() == Overlay::None) {
        m_dialogs.askToConfirm(std::move(choice));
        m_focus = m_dialogs.cancelIdentity();
        return;
    }
    choice.press();
}

void TerminalFrontEnd::pressTag(char key) {
    if (m_choicesStale) {
        refreshChoices();
    }
    const void* identity = m_tags.choiceOf(key);
    for (size_t i = 0; identity && i < m_choices.size(); ++i) {
        if (m_choices[i].identity == identity) {
            pressChoice(static_cast<int>(i));
            return;
        }
    }
}

// The purchase is made only if its button is still on screen, as it was asked.
void TerminalFrontEnd::confirmPurchase(view::Choice pending) {
    m_choicesStale = true;
    for (view::Choice& choice : view::readUi(m_engine).choices) {
        if (choice.identity == pending.identity && choice.press) {
            m_focus = choice.identity;
            choice.press();
            return;
        }
    }
}

bool TerminalFrontEnd::adjustFocused(int steps) {
    if (m_choicesStale) {
        refreshChoices();
    }
    int index = focusIndex();
    if (index < 0 || !m_choices[static_cast<size_t>(index)].adjust) {
        return false;
    }
    m_choices[static_cast<size_t>(index)].adjust(steps);
    m_choicesStale = true;
    return true;
}

// Presses the first on-screen button bound to `first`, else one bound to `second`.
bool TerminalFrontEnd::pressBound(std::string_view first, std::string_view second) {
    platform::Button* found = view::buttonBoundTo(m_engine, first, second);
    if (!found) {
        return false;
    }
    m_choicesStale = true;
    found->press();
    return true;
}

// The Back button of the panel on top, if it has one.
bool TerminalFrontEnd::pressBack() {
    if (m_choicesStale) {
        refreshChoices();
    }
    for (size_t i = 0; i < m_choices.size(); ++i) {
        if (m_choices[i].panel != m_choices.front().panel) {
            break;
        }
        if (m_choices[i].label == kBackLabel) {
            pressChoice(static_cast<int>(i));
            return true;
        }
    }
    return false;
}

// Esc: what the back key does on a phone. In a level it pauses (and resumes);
// on a page it goes back; else it is the device's back key. Resume comes
// first: the pause button stays on screen under the pause panel.
void TerminalFrontEnd::goBack() {
    if (!pressBound("resume", "pause") && !pressBack()) {
        m_engine.system<platform::Device>().pressBackKey();
    }
}

void TerminalFrontEnd::soundHorn() {
    Horn* horn = m_engine.findObjectOfType<Horn>();
    if (!horn) {
        return;
    }
    auto* events = horn->object().getComponent<platform::PointerEvents>();
    if (!events) {
        m_engine.log().warning("terminal: the horn button has no pointer events");
        return;
    }
    if (m_hornLeft <= 0.0) {
        events->dispatch(platform::PointerEventType::PointerDown);
    }
    m_hornObject = &horn->object();
    m_hornLeft = kHornSeconds;
}

void TerminalFrontEnd::handle(const Key& key) {
    using K = Key::Kind;
    platform::MobileInputMode mode = m_engine.system<platform::MobileInput>().mode();
    Overlay shown = overlay();
    if (shown == Overlay::Quit && key.kind == K::Char && (key.ch == 'y' || key.ch == 'n')) {
        key.ch == 'y' ? m_dialogs.confirmQuit() : m_dialogs.keepPlaying();
        return;
    }
    if (shown == Overlay::Confirm) {
        // Only y (or Enter on it) spends: the key that asked, pressed again, does not.
        if (key.kind == K::Char && key.ch == 'y') {
            m_dialogs.confirm();
        } else if ((key.kind == K::Char && key.ch == 'n') || key.kind == K::Escape) {
            m_dialogs.cancel();
            m_choicesStale = true;
        } else if (key.kind == K::Tab || key.kind == K::BackTab) {
            moveFocus(key.kind == K::Tab ? 1 : -1);
        } else if (key.kind == K::Enter) {
            pressChoice(focusIndex());
        }
        return;
    }
    switch (key.kind) {
    case K::Up:
        m_drive.press(DriveKey::Up, mode);
        return;
    case K::Down:
        m_drive.press(DriveKey::Down, mode);
        return;
    case K::Left:
        if (!adjustFocused(-1)) {
            m_drive.press(DriveKey::Left, mode);
        }
        return;
    case K::Right:
        if (!adjustFocused(1)) {
            m_drive.press(DriveKey::Right, mode);
        }
        return;
    case K::Brake:
        m_drive.press(DriveKey::Brake, mode);
        return;
    case K::Tab:
        moveFocus(1);
        return;
    case K::BackTab:
        moveFocus(-1);
        return;
    case K::Enter:
        if (m_choicesStale) {
            refreshChoices();
        }
        pressChoice(std::max(focusIndex(), m_choices.size() == 1 ? 0 : -1));
        return;
    case K::Escape:
        if (shown == Overlay::Quit) {
            m_dialogs.keepPlaying();
        } else if (m_help) {
            m_help = false;
        } else if (shown == Overlay::None) {
            goBack();
        } else {
            m_engine.system<platform::Device>().pressBackKey();
        }
        return;
    case K::Digit:
        if (shown == Overlay::None) {
            pressTag(static_cast<char>('0' + key.digit));
        } else {
            // A dialog's own buttons, numbered in order.
            pressChoice(key.digit == 0 ? 9 : key.digit - 1);
        }
        return;
    case K::Char:
        break;
    }
    if (shown == Overlay::None && ChoiceTags::isTagKey(key.ch)) {
        pressTag(key.ch);
        return;
    }
    switch (key.ch) {
    case 'w':
        m_drive.press(DriveKey::Up, mode);
        break;
    case 's':
        m_drive.press(DriveKey::Down, mode);
        break;
    case 'a':
        if (!adjustFocused(-1)) {
            m_drive.press(DriveKey::Left, mode);
        }
        break;
    case 'd':
        if (!adjustFocused(1)) {
            m_drive.press(DriveKey::Right, mode);
        }
        break;
    case 'p':
        pressBound("resume", "pause");
        break;
    case 'h':
        soundHorn();
        break;
    case 'm':
        m_showMap = !m_showMap;
        break;
    case 'x':
        if (m_network && m_network->closeShowingAd()) {
            m_choicesStale = true;
        }
        break;
    case 'q':
        m_dialogs.askToQuit();
        m_choicesStale = true;
        break;
    case '?':
        m_help = !m_help;
        break;
    case '+':
        if (!adjustFocused(1)) {
            m_world.zoomIn();
        }
        break;
    case '-':
        if (!adjustFocused(-1)) {
            m_world.zoomOut();
        }
        break;
    default:
        break;
    }
}

void TerminalFrontEnd::beforeFrame(double realDtSeconds) {
    if (realDtSeconds > 0.0) {
        float now = static_cast<float>(1.0 / realDtSeconds);
        m_fps = m_fps <= 0.0f ? now : m_fps * 0.9f + now * 0.1f;
    }
    if (m_hornLeft > 0.0) {
        m_hornLeft -= realDtSeconds;
        if (m_hornLeft <= 0.0 && m_hornObject && m_hornObject->isAlive()) {
            if (auto* events = m_hornObject->getComponent<platform::PointerEvents>()) {
                events->dispatch(platform::PointerEventType::PointerUp);
            }
        }
    }
    platform::MobileInputMode mode = m_engine.system<platform::MobileInput>().mode();
    // Nobody drives while an ad, the consent form or the quit question covers the game.
    platform::VehicleController* vehicle =
        overlay() == Overlay::None ? view::drivenVehicle(m_engine) : nullptr;
    // A new vehicle (the next level, another tractor) starts with the wheel straight.
    if (vehicle && vehicle != m_lastVehicle) {
        if (m_lastVehicle) {
            m_drive.reset();
        }
        m_lastVehicle = vehicle;
    }
    m_drive.apply(realDtSeconds, mode, vehicle);
    m_choicesStale = true;
}

std::string TerminalFrontEnd::choiceTag(int choice) const {
    if (choice < 0 || choice >= static_cast<int>(m_choices.size())) {
        return "[ ]";
    }
    switch (overlay()) {
    case Overlay::None:
        break;
    case Overlay::Confirm:
        return choice == 0 ? "[y]" : "[n]";
    default:
        return choice < 10 ? "[" + std::to_string((choice + 1) % 10) + "]" : "[Tab]";
    }
    if (char key = m_tags.keyOf(m_choices[static_cast<size_t>(choice)].identity)) {
        return "[" + std::string(1, key) + "]";
    }
    // Every key is taken: Tab moves the focus there, Enter presses.
    return "[Tab]";
}

void TerminalFrontEnd::drawStatus(CellGrid& grid, const view::Weather& weather) {
    std::vector<std::string> parts = {m_engine.scenes().activeScene().name()};
    if (!weather.label().empty()) {
        parts.push_back(weather.label());
    }
    platform::VehicleController* vehicle = view::drivenVehicle(m_engine);
    if (vehicle) {
        platform::MobileInputMode mode = m_engine.system<platform::MobileInput>().mode();
        std::string steer = "steer " + std::string(steeringName(mode));
        // The wheel's angle says which way the tractor will go.
        int wheel = static_cast<int>(std::lround(m_drive.steer() * kWheelLockDegrees));
        if (mode == platform::MobileInputMode::SteeringWheel && wheel != 0) {
            steer += " " + std::to_string(std::abs(wheel)) + (wheel < 0 ? " left" : " right");
        }
        parts.push_back(steer);
        int kmh = static_cast<int>(std::lround(view::groundSpeed(*vehicle) * 3.6f));
        parts.push_back("gas " + std::to_string(static_cast<int>(std::lround(m_drive.throttle() * 100))) +
                        "% " + std::to_string(kmh) + "km/h");
        platform::SceneObject& body = vehicle->object();
        int facing = view::bearingDegrees(body.forward());
        parts.push_back("facing " + std::to_string(facing) + " " + std::string(view::compassPoint(facing)));
        auto way = [&](const std::string& what, platform::Vec3 to) {
            to = to - body.position();
            to.y = 0;
            int bearing = view::bearingDegrees(to);
            parts.push_back(what + " " + std::to_string(static_cast<int>(std::lround(to.length()))) +
                            "m at " + std::to_string(bearing) + " " +
                            std::string(view::compassPoint(bearing)));
        };
        if (std::optional<platform::Vec3> marker = view::nearestMarker(m_engine, body.position())) {
            way("*", *marker);
        } else if (std::optional<platform::Vec3> field = view::fieldOutside(m_engine, body.position())) {
            way("field", *field);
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
        if (dropped == 2 && weather.label().empty()) {
            break;
        }
        left = joined(dropped);
    }
    std::string right = "? help  q quit ";
    grid.fill({0, 0, grid.width(), 1}, Cell{' ', Ink::Hud, AttrReverse});
    grid.text(0, 0, left, Ink::Hud, AttrReverse, grid.width());
    int x = grid.width() - static_cast<int>(right.size());
    if (x > static_cast<int>(left.size())) {
        grid.text(x, 0, right, Ink::Hud, AttrReverse);
    }
}

int TerminalFrontEnd::drawHud(CellGrid& grid, const view::UiModel& ui) {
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
            chips.push_back({!hornLabel.empty() && item.text == hornLabel ? "[h] " + item.text : item.text});
            break;
        case view::UiItem::Kind::Bar:
            chips.push_back({item.text + " " + bar(item.fill, 12) + " " + item.value});
            break;
        case view::UiItem::Kind::Button:
            chips.push_back({buttonText(ui, item, false), itemFocused(ui, item), item.locked});
            break;
        }
    }
    // Flow the chips into rows from the bottom of the screen, at most a third of it.
    std::vector<std::vector<const Chip*>> rows(1);
    int used = 0;
    for (const Chip& chip : chips) {
        int w = std::min(static_cast<int>(chip.text.size()), grid.width() - 2);
        if (used > 0 && used + 2 + w > grid.width() - 1) {
            rows.emplace_back();
            used = 0;
        }
        used += (used > 0 ? 2 : 1) + w;
        rows.back().push_back(&chip);
    }
    // The objective stays on its own row above the HUD once it has been given,
    // unless the level keeps its task on the HUD itself.
    const bool taskOnHud =
        std::any_of(ui.hud.items.begin(), ui.hud.items.end(), [](const view::UiItem& item) {
            return item.kind == view::UiItem::Kind::Line && item.text.starts_with("Task: ");
        });
    const bool showObjective = !m_objective.empty() && !taskOnHud;
    if (chips.empty() && !showObjective) {
        return 0;
    }
    if (chips.empty()) {
        rows.clear();
    }
    int objectiveRows = showObjective ? 1 : 0;
    int count = std::min(static_cast<int>(rows.size()), std::max(1, grid.height() / 3 - objectiveRows));
    int top = grid.height() - count;
    grid.fill({0, top - objectiveRows, grid.width(), count + objectiveRows}, Cell{' ', Ink::Hud});
    if (objectiveRows > 0) {
        grid.text(1, top - 1, "Goal: " + m_objective, Ink::Hud, AttrBold, grid.width() - 2);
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

std::string TerminalFrontEnd::itemTag(const view::UiModel& ui, const view::UiItem& item) const {
    if (item.choice < 0 || item.choice >= static_cast<int>(ui.choices.size())) {
        return "[ ]";
    }
    if (char key = m_tags.keyOf(ui.choices[static_cast<size_t>(item.choice)].identity)) {
        return "[" + std::string(1, key) + "]";
    }
    return "[Tab]";
}

bool TerminalFrontEnd::itemFocused(const view::UiModel& ui, const view::UiItem& item) const {
    return item.choice >= 0 && item.choice < static_cast<int>(ui.choices.size()) &&
           ui.choices[static_cast<size_t>(item.choice)].identity == m_focus;
}

std::string TerminalFrontEnd::buttonText(const view::UiModel& ui, const view::UiItem& item,
                                         bool focused) const {
    std::string text = std::string(focused ? ">" : "") + itemTag(ui, item) + " " + item.text;
    if (item.locked) {
        text += " (locked)";
    }
    if (item.selected) {
        text += " (chosen)";
    }
    return text;
}

void TerminalFrontEnd::drawPanels(CellGrid& grid, const view::UiModel& ui, int top, int bottom) {
    int y = top;
    for (const view::UiSection& panel : ui.panels) {
        if (y >= bottom - 2) {
            break;
        }
        int inner = std::max(20, std::min(grid.width() - 6, 60));
        std::vector<Chip> lines;
        std::vector<Chip> buttons;
        auto flushButtons = [&] {
            std::string row;
            for (const Chip& b : buttons) {
                if (!row.empty() && static_cast<int>(row.size() + 2 + b.text.size()) > inner) {
                    lines.push_back({row});
                    row.clear();
                }
                row += (row.empty() ? "" : "  ") + b.text;
            }
            if (!row.empty()) {
                lines.push_back({row});
            }
            buttons.clear();
        };
        for (const view::UiItem& item : panel.items) {
            if (item.kind == view::UiItem::Kind::Button) {
                // Focused buttons get a line of their own marker ('>'), so focus never rests on colour.
                bool focused = itemFocused(ui, item);
                buttons.push_back({buttonText(ui, item, focused), focused, item.locked});
                continue;
            }
            flushButtons();
            if (item.kind == view::UiItem::Kind::Line) {
                for (std::string& l : wrap(item.text, inner)) {
                    lines.push_back({l});
                }
            } else if (item.choice >= 0) {
                // A slider the player moves: tagged like a button, its keys shown while focused.
                bool focused = itemFocused(ui, item);
                lines.push_back({std::string(focused ? ">" : "") + itemTag(ui, item) + " " + item.text + " " +
                                     bar(item.fill, 16) + " " + item.value + (focused ? "  < > to move" : ""),
                                 focused});
            } else {
                lines.push_back({item.text + " " + bar(item.fill, 16) + " " + item.value});
            }
        }
        flushButtons();
        int width = inner + 4;
        int height = std::min(static_cast<int>(lines.size()) + 2, bottom - y);
        int x = (grid.width() - width) / 2;
        grid.box({x, y, width, height}, Ink::Panel);
        if (!panel.title.empty()) {
            grid.text(x + 2, y, " " + panel.title + " ", Ink::Panel, AttrBold);
        }
        for (int i = 0; i + 2 < height + 0 && i < static_cast<int>(lines.size()); ++i) {
            if (i + 1 >= height - 1) {
                break;
            }
            grid.text(x + 2, y + 1 + i, lines[static_cast<size_t>(i)].text, Ink::Panel, AttrNone, inner);
        }
        y += height;
    }
}

void TerminalFrontEnd::drawBanners(CellGrid& grid, int top, int bottom) {
    if (!m_network) {
        return;
    }
    for (const platform::ads::BannerState& banner : m_network->banners()) {
        if (!banner.visible) {
            continue;
        }
        std::string text = "[ advertisement: banner " + std::to_string(banner.pixels.width) + "x" +
                           std::to_string(banner.pixels.height) + " ]";
        int y = bannerAtTop(banner) ? top : bottom - 1;
        grid.fill({0, y, grid.width(), 1}, Cell{' ', Ink::Ad});
        grid.text(std::max(0, (grid.width() - static_cast<int>(text.size())) / 2), y, text, Ink::Ad,
                  AttrBold);
    }
}

TerminalFrontEnd::BannerRows TerminalFrontEnd::bannerRows() const {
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

void TerminalFrontEnd::drawAd(CellGrid& grid) {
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
        double left = static_cast<double>(ad->watchLengthUs) / 1e6 - onScreen;
        lines.push_back(ad->rewardEarned
                            ? "Reward earned"
                            : "Reward in " + std::to_string(static_cast<int>(std::ceil(left))) + " s");
    }
    if (ad->closable) {
        lines.push_back("Press x to close");
    } else {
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

void TerminalFrontEnd::drawDialog(CellGrid& grid, const std::string& title,
                                  const std::vector<std::string>& lines) {
    int width = std::min(grid.width() - 2, 56);
    std::vector<std::string> body;
    for (const std::string& line : lines) {
        for (std::string& l : wrap(line, width - 4)) {
            body.push_back(l);
        }
    }
    std::string buttons;
    int focus = focusIndex();
    for (size_t i = 0; i < m_choices.size(); ++i) {
        bool focused = static_cast<int>(i) == focus;
        buttons += (buttons.empty() ? "" : "  ") + std::string(focused ? ">" : "") +
                   choiceTag(static_cast<int>(i)) + " " + m_choices[i].label;
    }
    body.push_back("");
    body.push_back(buttons);
    int height = std::min(static_cast<int>(body.size()) + 2, grid.height());
    Rect area{(grid.width() - width) / 2, std::max(0, (grid.height() - height) / 2), width, height};
    grid.box(area, Ink::Warning, AttrBold);
    grid.text(area.x + 2, area.y, " " + title + " ", Ink::Warning, AttrBold);
    for (int i = 0; i < static_cast<int>(body.size()) && i < height - 2; ++i) {
        grid.text(area.x + 2, area.y + 1 + i, body[static_cast<size_t>(i)], Ink::Warning, AttrNone,
                  width - 4);
    }
}

void TerminalFrontEnd::drawHelp(CellGrid& grid) {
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
        if (legend.size() + entry.size() + 2 > 70) {
            lines.push_back(legend);
            legend.clear();
        }
        legend += (legend.empty() ? "" : "  ") + entry;
    }
    lines.push_back(legend);
    int width = std::min(grid.width() - 2, 78);
    int height = std::min(static_cast<int>(lines.size()) + 2, grid.height());
    Rect area{(grid.width() - width) / 2, 1, width, height};
    grid.box(area, Ink::Panel);
    grid.text(area.x + 2, area.y, " Help ", Ink::Panel, AttrBold);
    for (int i = 0; i < static_cast<int>(lines.size()) && i < height - 2; ++i) {
        grid.text(area.x + 1, area.y + 1 + i, lines[static_cast<size_t>(i)], Ink::Panel, AttrNone, width - 2);
    }
}

void TerminalFrontEnd::draw(CellGrid& grid) {
    grid.clear();
    if (grid.width() < 20 || grid.height() < 6) {
        grid.text(0, 0, "fieldwork: enlarge the terminal", Ink::Warning);
        return;
    }
    Overlay shown = overlay();
    if (shown == Overlay::Ad) {
        refreshChoices();
        drawAd(grid);
        return;
    }
    // One read of the UI serves the choices and the drawing.
    view::UiModel ui = view::readUi(m_engine);
    refreshChoices(&ui);
    view::Weather weather = view::readWeather(m_engine);
    drawStatus(grid, weather);
    int hudRows = drawHud(grid, ui);
    int top = 1;
    int bottom = grid.height() - hudRows;
    // The world keeps clear of the banners, so nothing drawn at its edge (a
    // marker's pointer) hides under one.
    BannerRows banners = bannerRows();
    Rect worldArea{0, top + banners.top, grid.width(),
                   std::max(0, bottom - top - banners.top - banners.bottom)};
    if (platform::Camera::main(m_engine)) {
        m_world.draw(m_engine, grid, worldArea, weather, m_engine.time().unscaledTime());
    }
    if (m_showMap) {
        MiniMap::draw(grid, worldArea, view::readAreaMap(m_engine));
    }
    if (m_hornLeft > 0.0 && view::drivenVehicle(m_engine)) {
        // Over the vehicle, which the view centres on.
        grid.text(worldArea.x + worldArea.width / 2 - 2, worldArea.y + worldArea.height / 2 - 2, "HONK!",
                  Ink::Warning, AttrBold);
    }
    drawBanners(grid, top, bottom);
    drawPanels(grid, ui, top + 1, bottom);
    if (!m_notice.empty()) {
        grid.text(0, top, m_notice, Ink::Warning, AttrReverse, grid.width());
    }
    if (m_help) {
        drawHelp(grid);
    }
    if (shown == Overlay::Consent) {
        drawDialog(
            grid, "Privacy",
            {"This game shows ads. May our partners use data from this device to show ads that fit you?"});
    } else if (shown == Overlay::Quit) {
        drawDialog(grid, "Quit",
                   {m_progressNotSaved ? "Quit fieldwork? Your progress could not be saved. (y / n)"
                                       : "Quit fieldwork? Your progress is saved. (y / n)"});
    } else if (shown == Overlay::Confirm) {
        drawDialog(grid, "Confirm", {m_dialogs.confirming()->confirm + " (y / n)"});
    }
}

} // namespace fw::terminal
