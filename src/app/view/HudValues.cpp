/*
 * Reads the HUD's values back out of the scene's own widgets and adds a hint for the driver. The
 * horn's label comes from the Horn's children, the coins and level from active texts told apart by
 * their object's name, and the hint from the driven vehicle and the kept readings. A value with no
 * source stays empty.
 */
#include "app/view/HudValues.h"

#include "app/view/ActiveComponents.h"
#include "app/view/SceneQueries.h"
#include "farming/Horn.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Widgets.h"
#include "platform/vehicle/VehicleController.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace fw::view {

namespace {

// Digits only, so "250" passes while "1,250" and "-5" do not. The empty text is ruled out first,
// as all_of would accept it.
bool number(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

} // namespace

HudValues readHudValues(const platform::Engine& engine, KeptReadings& kept) {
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
        // The first match in the walk wins, and later ones leave a filled value alone.
        if (values.coins.empty() && name.find("coin") != std::string::npos) {
            values.coins = text->text;
        } else if (values.level.empty() && name.find("level") != std::string::npos) {
            values.level = text->text;
        }
    });
    if (platform::VehicleController* vehicle = drivenVehicle(engine)) {
        const platform::Vec3 at = vehicle->object().position();
        if (std::optional<platform::Vec3> left = nearestUnworked(engine, kept, at)) {
            platform::Vec3 way = *left - at;
            // Height is dropped so that the metres are measured along the ground; 13.6 then reads
            // as 14.
            way.y = 0;
            values.leftToWork = "Left to work: " + std::to_string(static_cast<int>(std::lround(way.length()))) +
                                " m " + std::string(compassPoint(bearingDegrees(way)));
        }
    }
    return values;
}

} // namespace fw::view
