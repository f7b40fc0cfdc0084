/*
 * Runs the game for a web page: the page calls in with frames, sensor readings and sound requests,
 * and reads back samples and JSON. Each frame passes through the front end, the game, the front
 * end's composing and the sound mix, and is then drawn if a renderer exists. The renderer is
 * optional because the page can lose its drawing context while the game runs on. The JSON methods
 * describe the buttons last composed and the scene as it stands when asked.
 */
#include "app/web/WebSession.h"

#include "app/view/SceneQueries.h"
#include "app/view/UiModel.h"
#include "platform/device/Device.h"
#include "platform/engine/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/vehicle/MobileInput.h"
#include "platform/vehicle/VehicleController.h"
#include "scenes/Scenes.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdio>

namespace fw::web {

namespace {

// JSON string contents: quotes, backslashes and control characters escaped.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            // Bytes of UTF-8 letters pass through unchanged; the cast below keeps them, where char
            // is signed, from counting as negative and so as control characters.
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// Fixed to three decimals, so 1.23456 is written as 1.235.
std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

// A place on the ground plane: the height is left out.
std::string point(const platform::Vec3& p) {
    return "{\"x\":" + number(p.x) + ",\"z\":" + number(p.z) + "}";
}

const char* kindName(window::DrawnButton::Kind kind) {
    switch (kind) {
    case window::DrawnButton::Kind::Choice:
        return "choice";
    case window::DrawnButton::Kind::Drive:
        return "drive";
    case window::DrawnButton::Kind::Wheel:
        return "wheel";
    case window::DrawnButton::Kind::Horn:
        return "horn";
    case window::DrawnButton::Kind::Slider:
        return "slider";
    }
    return "choice";
}

} // namespace

// Members are built in the order the class declares them, so the game and the atlas must be
// declared before the renderer and front end that take them, and the front end before the touches
// and tilt.
WebSession::WebSession(const GameOptions& options)
    : m_game(options, registerScenes), m_renderer(std::in_place, m_atlas.image()),
      m_frontEnd(m_game.engine(), &m_game.adsNetwork(), m_atlas), m_touches(m_frontEnd), m_tilt(m_frontEnd) {
    m_game.device().launchLinks = true;
    // Taken before the start, so anything the game saves while starting is reported by the first
    // takeSaveChanged.
    m_savedWrites = m_game.prefs().writes();
    m_game.start();
}

void WebSession::frame(double dtSeconds, int width, int height) {
    const double started = emscripten_get_now();
    m_frontEnd.beforeFrame(dtSeconds);
    m_game.frame(dtSeconds);
    // Composed after the game has moved on, so the picture and buttons show this frame's state.
    m_frontEnd.compose(width, height, dtSeconds);
    m_sound.listen(m_game.engine(), m_frontEnd.taps(), m_frontEnd.hornHeld());
    // Stops before rendering, so the figure leaves out the time spent drawing.
    m_gameMilliseconds = emscripten_get_now() - started;
    if (m_renderer) {
        m_renderer->render(m_frontEnd.drawList(), m_frontEnd.drawsWorld(), m_frontEnd.painter().vertices(), width,
                           height);
    }
}

void WebSession::drawingLost() {
    m_renderer.reset(); // its names for GPU objects mean nothing now; deleting them does nothing
}

void WebSession::drawingRestored() {
    // The atlas image is held outside the renderer, so a new one can be built from it after the
    // old GPU objects are gone.
    m_renderer.emplace(m_atlas.image());
}

const std::vector<float>& WebSession::sound(int frames, int sampleRate) {
    // The synthesiser is made on the first request and keeps that call's sample rate.
    if (!m_synth) {
        m_synth.emplace(sampleRate);
    }
    // A negative count gives an empty buffer. The buffer is reused, so the caller must take the
    // samples before the next call.
    m_samples.resize(static_cast<size_t>(std::max(0, frames)));
    m_synth->synthesise(m_sound.mix(), m_samples.data(), static_cast<int>(m_samples.size()));
    return m_samples;
}

void WebSession::sensed(double beta, double gamma, int screenAngle) {
    const auto* input = m_game.engine().findSystem<platform::MobileInput>();
    // Without a MobileInput, or in another mode, the reading is still passed on but counts as
    // level.
    m_tilt.sensed(beta, gamma, screenAngle, input && input->mode() == platform::MobileInputMode::Gyro);
}

// Asking also clears the answer: several writes since the last call give one true, then false
// until the next write.
bool WebSession::takeSaveChanged() {
    const uint64_t writes = m_game.prefs().writes();
    const bool changed = writes != m_savedWrites;
    m_savedWrites = writes;
    return changed;
}

std::string WebSession::buttonsJson() const {
    std::string out = "[";
    for (const window::DrawnButton& b : m_frontEnd.buttons()) {
        // The opening bracket is already there, so a longer string means an earlier button needs a
        // comma after it.
        if (out.size() > 1) {
            out += ',';
        }
        out += "{\"kind\":\"" + std::string(kindName(b.kind)) + "\",\"label\":" + quoted(b.label) +
               ",\"x\":" + number(b.rect.x) + ",\"y\":" + number(b.rect.y) + ",\"w\":" + number(b.rect.w) +
               ",\"h\":" + number(b.rect.h) + ",\"locked\":" + (b.locked ? "true" : "false") + "}";
    }
    return out + "]";
}

// Not const, because reading the interface and finding the marker both work through m_stateKept.
// The keys for steering, vehicle, marker and field appear only when there is something to report,
// so a reader must allow for their absence.
std::string WebSession::stateJson() {
    const platform::Engine& engine = m_game.engine();
    std::string out = "{\"scene\":" + std::to_string(m_game.activeScene()) + ",\"panels\":[";
    const view::UiModel ui = view::readUi(engine, m_stateKept);
    for (size_t i = 0; i < ui.panels.size(); ++i) {
        out += (i ? "," : "") + quoted(ui.panels[i].title);
    }
    out += "],\"objective\":" + quoted(ui.objective) + ",\"drawing\":" + (drawing() ? "true" : "false");
    if (const auto* input = engine.findSystem<platform::MobileInput>()) {
        out += ",\"steering\":" + quoted(std::string(platform::mobileInputModeName(input->mode())));
    }
    if (const platform::VehicleController* vehicle = view::drivenVehicle(engine)) {
        const platform::SceneObject& body = vehicle->object();
        out += ",\"vehicle\":{\"at\":" + point(body.position()) + ",\"forward\":" + point(body.forward()) +
               ",\"speed\":" + number(view::groundSpeed(*vehicle)) +
               ",\"steer\":" + number(vehicle->steerInput) + ",\"throttle\":" + number(vehicle->throttleInput) +
               "}";
        // Marker and field are looked up from the vehicle's position, so they need a driven
        // vehicle, yet they are written beside the "vehicle" object, not inside it.
        if (auto marker = view::nearestMarker(engine, m_stateKept, body.position())) {
            out += ",\"marker\":" + point(*marker);
        }
        if (auto field = view::fieldOutside(engine, body.position())) {
            out += ",\"field\":" + point(*field);
        }
    }
    return out + "}";
}

} // namespace fw::web
