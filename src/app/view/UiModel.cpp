#include "app/view/UiModel.h"

#include "app/view/ActiveComponents.h"
#include "app/view/KeptReadings.h"
#include "app/view/SceneQueries.h"
#include "levels/SimpleHUD.h"
#include "platform/engine/Handle.h"
#include "platform/render/Render.h"
#include "platform/ui/Widgets.h"
#include "scenes/menu/LockCover.h"
#include "scenes/menu/MenuLabels.h"

#include <algorithm>

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <sstream>

namespace fw::view {

namespace {

// The text must be longer than the suffix: an object named just "Panel" is not treated as a panel,
// so panelTitle has a name left.
bool endsWith(const std::string& text, std::string_view suffix) {
    return text.size() > suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool blank(const std::string& text) {
    for (char c : text) {
        if (!std::isspace(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return true;
}

// Searches all active descendants, but not the object's own name. An inactive child hides
// everything below it.
bool hasActiveLock(const platform::SceneObject& object) {
    for (platform::SceneObject* child : object.children()) {
        if (!child->isAlive() || !child->activeInHierarchy()) {
            continue;
        }
        if (lowerCase(child->name()).find("lock") != std::string::npos || hasActiveLock(*child)) {
            return true;
        }
    }
    return false;
}

bool hasOwnCamera(const platform::SceneObject& object) {
    for (platform::SceneObject* child : object.children()) {
        if (child->isAlive() && child->activeInHierarchy() && child->getComponent<platform::Camera>()) {
            return true;
        }
    }
    return false;
}

// A highlight image shown on an option button ("frame_selected"): the option chosen.
bool hasActiveHighlight(const platform::SceneObject& object) {
    // Direct children only, unlike the lock search above.
    for (platform::SceneObject* child : object.children()) {
        if (!child->isAlive() || !child->activeInHierarchy()) {
            continue;
        }
        auto* image = child->getComponent<platform::Image>();
        if (image && image->isActiveAndEnabled() && image->sprite == "frame_selected") {
            return true;
        }
    }
    return false;
}

// The text of a child object with this name, if it shows one.
const platform::Text* childText(const platform::SceneObject& object, std::string_view name) {
    for (platform::SceneObject* child : object.children()) {
        if (!child->isAlive() || !child->activeInHierarchy() || child->name() != name) {
            continue;
        }
        auto* text = child->getComponent<platform::Text>();
        if (text && text->isActiveAndEnabled() && !blank(text->text)) {
            return text;
        }
    }
    return nullptr;
}

// Accepts leading spaces and one minus sign, so " -12" passes; "-", "12 " and "1.5" do not.
bool isWholeNumber(const std::string& text) {
    size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return false;
    }
    size_t at = text[first] == '-' ? first + 1 : first;
    return at < text.size() && text.find_first_not_of("0123456789", at) == std::string::npos;
}

constexpr std::string_view kCoinsPrefix = "Coins: ";

// The number a label shows ("  5000"), if it is one that fits a long.
std::optional<long> numberIn(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

// What a bare label means to the player: a coin counter reads "Coins: 5000".
std::string lineWords(const platform::SceneObject& object, const std::string& line) {
    if (lowerCase(object.name()).find("coin") != std::string::npos && isWholeNumber(line)) {
        return std::string(kCoinsPrefix) + line.substr(line.find_first_not_of(' '));
    }
    return line;
}

// A slider's words: its caption when it has one, else its name without the
// widget's kind ("MusicVolumeSlider" -> "Music Volume").
std::string sliderWords(const platform::SceneObject& object) {
    if (auto* caption = object.getComponentInChildren<platform::Text>(); caption && !blank(caption->text)) {
        // A text on the slider's own object is not taken as a caption; the name is used then.
        if (&caption->object() != &object) {
            return caption->text;
        }
    }
    std::string name = panelTitle(object.name());
    for (std::string_view kind : {" Slider", " Bar"}) {
        if (name.size() > kind.size() && endsWith(name, kind)) {
            return name.substr(0, name.size() - kind.size());
        }
    }
    return name;
}

std::string barValue(float value, float min, float max) {
    std::ostringstream out;
    if (max > 1.0f) {
        out << static_cast<long>(std::lround(value)) << "/" << static_cast<long>(std::lround(max));
    } else {
        float span = max - min;
        float share = span > 0.0f ? (value - min) / span : 0.0f;
        out << static_cast<long>(std::lround(share * 100.0f)) << "%";
    }
    return out.str();
}

// A choice, numbered once all sections are read: panels first, the last one
// read (drawn on top of the others) first of all.
struct PendingChoice {
    Choice choice;
    int section;
    size_t item;
};

// Reads the objects it visits and their children, but not the children of a
// field of seed spots: thousands, none of which shows anything of the interface.
class Reader {
public:
    explicit Reader(const std::vector<const platform::SceneObject*>& fieldsOfSpots)
        : m_fieldsOfSpots(fieldsOfSpots) {}
    UiModel model;

    // Buttons under an active lock cover: shown locked.
    std::vector<const platform::Button*> covered;

    void visit(const platform::SceneObject& object, int section, bool inCover = false) {
        // Seed spots and what grows on them show nothing of the interface,
        // and a field holds thousands of them.
        if (!object.isAlive() || !object.activeInHierarchy() || object.compareTag("SunFlowerSeed")) {
            return;
        }
        if (auto* cover = object.getComponent<LockCover>(); cover && cover->isActiveAndEnabled()) {
            inCover = true;
        }
        const platform::Text* title = nullptr;
        if (endsWith(object.name(), "Panel")) {
            title = childText(object, "Title");
            // A panel without a title of its own has none: its object's name is no word for the player.
            model.panels.push_back({title ? title->text : std::string(), true, {}, &object});
            section = static_cast<int>(model.panels.size()) - 1;
            model.panels.back().besideWorld = hasOwnCamera(object);
        }
        if (auto* button = object.getComponent<platform::Button>(); button && button->isActiveAndEnabled()) {
            addButton(object, *button, section);
            return; // its texts are its label
        }
        if (auto* typer = object.getComponent<SimpleHUD>(); typer && typer->isActiveAndEnabled()) {
            // The objective, typed out a letter at a time: the front end shows it whole.
            model.objective = typer->fullText;
        } else if (auto* text = object.getComponent<platform::Text>();
                   text && text->isActiveAndEnabled() && !blank(text->text)) {
            std::istringstream lines(text->text);
            for (std::string line; std::getline(lines, line);) {
                if (!blank(line)) {
                    at(section).items.push_back(
                        {UiItem::Kind::Line, lineWords(object, line), 0, {}, -1, false, false});
                }
            }
        }
        if (auto* slider = object.getComponent<platform::Slider>(); slider && slider->isActiveAndEnabled()) {
            addSlider(object, *slider, section);
            return; // its caption is its label
        }
        auto* image = object.getComponent<platform::Image>();
        if (!image || !image->isActiveAndEnabled()) {
            image = nullptr; // the name is read only for an image shown
        }
        if (image && !inCover && lowerCase(object.name()).find("lock") != std::string::npos) {
            at(section).items.push_back({UiItem::Kind::Line, "(locked)", 0, {}, -1, true, false});
        }
        if (image && image->fillAmount() < 1.0f) {
            at(section).items.push_back({UiItem::Kind::Bar, sliderWords(object), image->fillAmount(),
                                         barValue(image->fillAmount(), 0, 1), -1, false, false});
        }
        if (std::binary_search(m_fieldsOfSpots.begin(), m_fieldsOfSpots.end(), &object)) {
            return;
        }
        for (platform::SceneObject* child : object.children()) {
            if (!title || child->getComponent<platform::Text>() != title) {
                visit(*child, section, inCover);
            }
        }
    }

    void finish() {
        // A panel opened over another (the weather over the level list) is the
        // one the player looks at: its choices come first.
        auto order = [](int section) { return section < 0 ? std::numeric_limits<int>::max() : -section; };
        std::stable_sort(m_pending.begin(), m_pending.end(),
                         [&](const PendingChoice& a, const PendingChoice& b) {
                             return order(a.section) < order(b.section);
                         });
        // Under a panel the HUD is not live: only the panel's buttons answer.
        const bool panelUp = !model.panels.empty();
        for (auto& pending : m_pending) {
            if (!panelUp || pending.section >= 0) {
                take(pending);
            }
        }
    }

private:
    const std::vector<const platform::SceneObject*>& m_fieldsOfSpots;

    bool isCovered(const platform::Button& button) const {
        return std::find(covered.begin(), covered.end(), &button) != covered.end();
    }

    // The reference may dangle once another panel is added, so callers look it up anew and store
    // the index.
    UiSection& at(int section) {
        return section < 0 ? model.hud : model.panels[static_cast<size_t>(section)];
    }

    void addButton(const platform::SceneObject& object, platform::Button& button, int section) {
        auto* label = object.getComponentInChildren<platform::Text>();
        std::string text = label && !blank(label->text) ? label->text : panelTitle(object.name());
        for (char& c : text) {
            if (c == '\n') {
                c = ' ';
            }
        }
        UiItem item{UiItem::Kind::Button,      text, 0, {}, -1, hasActiveLock(object) || isCovered(button),
                    hasActiveHighlight(object)};
        at(section).items.push_back(item);
        if (button.pressable()) {
            // Kept by a front end past this frame, a choice reaches its button only while it lives.
            auto press = [held = platform::Handle<platform::Button>(button)] {
                if (platform::Button* live = held.get()) {
                    live->press();
                }
            };
            Choice choice{text, press, {}, &button, at(section).identity, {}};
            if (text == menulabels::Buy) {
                choice.confirm = purchaseQuestion(at(section));
            }
            // Sections grow while reading; remember the item by position.
            m_pending.push_back({std::move(choice), section, at(section).items.size() - 1});
        }
    }

    // A slider someone listens to is one the player moves; one nobody listens
    // to shows progress.
    void addSlider(const platform::SceneObject& object, platform::Slider& slider, int section) {
        std::string words = sliderWords(object);
        // A title line right above that says the same ("Music volume") is said once.
        std::vector<UiItem>& items = at(section).items;
        if (!items.empty() && items.back().kind == UiItem::Kind::Line &&
            lowerCase(items.back().text) == lowerCase(words)) {
            items.pop_back();
        }
        at(section).items.push_back(
            {UiItem::Kind::Bar, words, slider.normalizedValue(),
             barValue(slider.value(), slider.minValue(), slider.maxValue()), -1, false,
             false});
        const platform::SceneEvent& changed = slider.onValueChanged;
        if (changed.bindings().empty() && changed.listenerCount() == 0) {
            return;
        }
        auto adjust = [held = platform::Handle<platform::Slider>(slider)](int steps) {
            platform::Slider* live = held.get();
            if (!live) {
                return;
            }
            platform::Slider& slider = *live;
            float span = slider.maxValue() - slider.minValue();
            float step = span / 10.0f;
            // Whole tenths, so ten steps always reach the end of the range.
            float tenths = std::round((slider.value() - slider.minValue()) / step);
            slider.setValue(slider.minValue() + (tenths + static_cast<float>(steps)) * step);
        };
        m_pending.push_back(
            {{words, {}, adjust, &slider, at(section).identity, {}}, section, at(section).items.size() - 1});
    }

    // "Buy for 5000$?": the price is the section's line that reads as one. With
    // fewer coins than that there is nothing to ask: the press says "Not enough
    // coins!" at once.
    static std::string purchaseQuestion(const UiSection& section) {
        std::optional<long> price, coins;
        for (const UiItem& item : section.items) {
            if (item.kind != UiItem::Kind::Line) {
                continue;
            }
            const std::string_view text = item.text;
            if (text.size() > 1 && text.back() == '$') {
                price = price ? price : numberIn(text.substr(0, text.size() - 1));
            } else if (text.starts_with(kCoinsPrefix)) {
                coins = numberIn(text.substr(kCoinsPrefix.size()));
            }
        }
        if (price && coins && *coins < *price) {
            return {};
        }
        return price ? "Buy for " + std::to_string(*price) + "$?" : "Buy this and spend your coins?";
    }

    void take(PendingChoice& pending) {
        // The index is taken before the push, so it is the very place the choice is about to fill.
        // The sort has to come first, as later reordering would break these links.
        at(pending.section).items[pending.item].choice = static_cast<int>(model.choices.size());
        model.choices.push_back(std::move(pending.choice));
    }

    std::vector<PendingChoice> m_pending;
};

} // namespace

// Drops a closing "Panel", turns underscores into spaces and splits where a capital follows a
// small letter: "LevelSelectPanel" gives "Level Select". A run of capitals stays together, so
// "HUDPanel" gives "HUD". sliderWords relies on these spaces to find " Slider" and " Bar".
std::string panelTitle(const std::string& objectName) {
    std::string name =
        endsWith(objectName, "Panel") ? objectName.substr(0, objectName.size() - 5) : objectName;
    std::string out;
    for (size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        if (c == '_') {
            c = ' ';
        }
        bool boundary = i > 0 && std::isupper(static_cast<unsigned char>(c)) &&
                        std::islower(static_cast<unsigned char>(name[i - 1]));
        if (boundary) {
            out += ' ';
        }
        out += out.empty() ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
    }
    return out;
}

UiModel readUi(const platform::Engine& engine, KeptReadings& kept) {
    Reader reader(kept.fieldsOfSpots(engine));
    forEachActive<LockCover>(engine, [&](LockCover& cover) {
        if (cover.isActiveAndEnabled() && cover.covered) {
            reader.covered.push_back(cover.covered);
        }
    });
    engine.scenes().forEachScene([&](const platform::Scene& scene) {
        for (platform::SceneObject* root : scene.roots()) {
            reader.visit(*root, -1);
        }
    });
    reader.finish();
    return std::move(reader.model);
}

} // namespace fw::view
