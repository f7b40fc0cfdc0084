#include "app/view/UiModel.h"

#include "app/view/SceneQueries.h"
#include "platform/ui/Widgets.h"
#include "scenes/menu/LockCover.h"

#include <algorithm>

#include <cctype>
#include <cmath>
#include <limits>
#include <sstream>

namespace fw::view {

namespace {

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

std::string barValue(float value, float min, float max, bool whole) {
    std::ostringstream out;
    if (whole || max > 1.0f) {
        out << static_cast<long>(std::lround(value)) << "/" << static_cast<long>(std::lround(max));
    } else {
        float span = max - min;
        float share = span > 0.0f ? (value - min) / span : 0.0f;
        out << static_cast<long>(std::lround(share * 100.0f)) << "%";
    }
    return out.str();
}

// A pressable button, numbered once all sections are read: panels first, the
// last one read (drawn on top of the others) first of all.
struct PendingChoice {
    Choice choice;
    int section;
    size_t item;
};

class Reader {
public:
    UiModel model;

    // Buttons under an active lock cover: shown locked.
    std::vector<const platform::Button*> covered;

    void visit(const platform::SceneObject& object, int section, bool inCover = false) {
        if (!object.isAlive() || !object.activeInHierarchy()) {
            return;
        }
        if (auto* cover = object.getComponent<LockCover>(); cover && cover->isActiveAndEnabled()) {
            inCover = true;
        }
        if (endsWith(object.name(), "Panel")) {
            model.panels.push_back({panelTitle(object.name()), true, {}});
            section = static_cast<int>(model.panels.size()) - 1;
        }
        if (auto* button = object.getComponent<platform::Button>(); button && button->isActiveAndEnabled()) {
            addButton(object, *button, section);
            return; // its texts are its label
        }
        if (auto* text = object.getComponent<platform::Text>();
            text && text->isActiveAndEnabled() && !blank(text->text)) {
            std::istringstream lines(text->text);
            for (std::string line; std::getline(lines, line);) {
                if (!blank(line)) {
                    at(section).items.push_back({UiItem::Kind::Line, line, 0, {}, -1, false});
                }
            }
        }
        if (auto* slider = object.getComponent<platform::Slider>(); slider && slider->isActiveAndEnabled()) {
            at(section).items.push_back(
                {UiItem::Kind::Bar, panelTitle(object.name()), slider->normalizedValue(),
                 barValue(slider->value(), slider->minValue(), slider->maxValue(), slider->wholeNumbers()),
                 -1, false});
        }
        bool lockImage = lowerCase(object.name()).find("lock") != std::string::npos;
        if (auto* image = object.getComponent<platform::Image>();
            image && image->isActiveAndEnabled() && lockImage && !inCover) {
            at(section).items.push_back({UiItem::Kind::Line, "(locked)", 0, {}, -1, true});
        }
        if (auto* image = object.getComponent<platform::Image>();
            image && image->isActiveAndEnabled() && image->fillAmount() < 1.0f) {
            at(section).items.push_back({UiItem::Kind::Bar, panelTitle(object.name()), image->fillAmount(),
                                         barValue(image->fillAmount(), 0, 1, false), -1, false});
        }
        for (platform::SceneObject* child : object.children()) {
            visit(*child, section, inCover);
        }
    }

    void finish() {
        // A panel opened over another (the weather over the level list) is the
        // one the player looks at: its buttons get the digit keys.
        auto order = [](int section) { return section < 0 ? std::numeric_limits<int>::max() : -section; };
        std::stable_sort(m_pending.begin(), m_pending.end(),
                         [&](const PendingChoice& a, const PendingChoice& b) {
                             return order(a.section) < order(b.section);
                         });
        for (auto& pending : m_pending) {
            take(pending);
        }
    }

private:
    bool isCovered(const platform::Button& button) const {
        return std::find(covered.begin(), covered.end(), &button) != covered.end();
    }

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
        UiItem item{UiItem::Kind::Button, text, 0, {}, -1, hasActiveLock(object) || isCovered(button)};
        at(section).items.push_back(item);
        if (button.pressable()) {
            // Sections grow while reading; remember the item by position.
            m_pending.push_back(
                {{text, [&button] { button.press(); }, &button}, section, at(section).items.size() - 1});
        }
    }

    void take(PendingChoice& pending) {
        at(pending.section).items[pending.item].choice = static_cast<int>(model.choices.size());
        model.choices.push_back(std::move(pending.choice));
    }

    std::vector<PendingChoice> m_pending;
};

} // namespace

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

UiModel readUi(const platform::Engine& engine) {
    Reader reader;
    forEachActiveObject(engine, [&](platform::SceneObject& object) {
        if (auto* cover = object.getComponent<LockCover>();
            cover && cover->isActiveAndEnabled() && cover->covered) {
            reader.covered.push_back(cover->covered);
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
