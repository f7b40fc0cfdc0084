#include "app/view/HudValues.h"

#include "app/view/ActiveComponents.h"
#include "app/view/SceneQueries.h"
#include "farming/Horn.h"
#include "platform/ui/Widgets.h"

#include <algorithm>
#include <cctype>

namespace fw::view {

namespace {

bool number(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

} // namespace

HudValues readHudValues(const platform::Engine& engine) {
    HudValues values;
    if (Horn* horn = engine.findObjectOfType<Horn>()) {
        if (auto* label = horn->object().getComponentInChildren<platform::Text>()) {
            values.horn = label->text;
        }
    }
    forEachActive<platform::Text>(engine, [&](platform::Text& label) {
        const platform::Text* text = &label;
        if (!text->isActiveAndEnabled() || !number(text->text)) {
            return;
        }
        std::string name = lowerCase(label.object().name());
        if (values.coins.empty() && name.find("coin") != std::string::npos) {
            values.coins = text->text;
        } else if (values.level.empty() && name.find("level") != std::string::npos) {
            values.level = text->text;
        }
    });
    return values;
}

} // namespace fw::view
