#pragma once

#include "app/Game.h"
#include "app/render/GlRenderer.h"
#include "app/view/KeptReadings.h"
#include "app/view/SoundCue.h"
#include "app/web/TiltSteering.h"
#include "app/web/TouchRouter.h"
#include "app/window/FontAtlas.h"
#include "app/window/WindowFrontEnd.h"

#include <cstdint>
#include <optional>
#include <string>

namespace fw::web {

// The game in the page: the window's front end and renderer on a WebGL2 canvas,
// fingers routed to it by id. The browser's animation frames call frame(); the
// page's storage hears of every preference write so it can keep the save.
class WebSession {
public:
    // Needs the canvas's WebGL2 context current.
    explicit WebSession(const GameOptions& options);

    // One frame of `dtSeconds` real time drawn into a drawing buffer of this size.
    void frame(double dtSeconds, int width, int height);
    // The browser took the canvas's WebGL context away (a phone's GPU reset, a tab
    // long in the background): the game plays on undrawn until it is given back,
    // when everything the GPU held is made again.
    void drawingLost();
    void drawingRestored();
    bool drawing() const { return m_renderer.has_value(); }

    TouchRouter& touches() { return m_touches; }
    // The phone's lean, from the orientation sensor.
    void sensed(double beta, double gamma, int screenAngle);
    window::WindowFrontEnd& frontEnd() { return m_frontEnd; }
    Game& game() { return m_game; }
    // Whether a preference write happened since the last call: the page then copies the save on.
    bool takeSaveChanged();
    // What the page shows, for its test hooks: the buttons drawn (drawing pixels) and what is in play.
    std::string buttonsJson() const;
    std::string stateJson();
    double lastGameMilliseconds() const { return m_gameMilliseconds; }
    // The next `frames` samples of the game's sounds at the page's audio rate, mono.
    const std::vector<float>& sound(int frames, int sampleRate);

private:
    Game m_game;
    window::FontAtlas m_atlas;
    std::optional<render::GlRenderer> m_renderer; // none while the context is lost
    window::WindowFrontEnd m_frontEnd;
    TouchRouter m_touches;
    TiltSteering m_tilt;
    view::SoundCue m_sound;
    view::KeptReadings m_stateKept;          // the readings of the state the page's tests ask for
    std::optional<view::SoundSynth> m_synth; // made at the audio rate the page asks for first
    std::vector<float> m_samples;
    uint64_t m_savedWrites = 0;
    double m_gameMilliseconds = 0;
};

} // namespace fw::web
