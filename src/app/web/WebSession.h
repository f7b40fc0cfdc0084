#pragma once

#include "app/Game.h"
#include "app/web/TouchRouter.h"
#include "app/window/FontAtlas.h"
#include "app/window/GlRenderer.h"
#include "app/window/WindowFrontEnd.h"

#include <cstdint>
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

    TouchRouter& touches() { return m_touches; }
    window::WindowFrontEnd& frontEnd() { return m_frontEnd; }
    Game& game() { return m_game; }
    // Whether a preference write happened since the last call: the page then copies the save on.
    bool takeSaveChanged();
    // What the page shows, for its test hooks: the buttons drawn (drawing pixels) and what is in play.
    std::string buttonsJson() const;
    std::string stateJson();
    double lastGameMilliseconds() const { return m_gameMilliseconds; }

private:
    Game m_game;
    window::FontAtlas m_atlas;
    window::GlRenderer m_renderer;
    window::WindowFrontEnd m_frontEnd;
    TouchRouter m_touches;
    uint64_t m_savedWrites = 0;
    double m_gameMilliseconds = 0;
};

} // namespace fw::web
