#pragma once

#include "app/render/GlRenderer.h"
#include "app/window/FontAtlas.h"
#include "app/window/WindowFrontEnd.h"
#include "app/window/WindowPlatform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

union SDL_Event;

namespace fw {
class Game;
class GameNotices;
struct GameOptions;
} // namespace fw

namespace fw::window {

class SoundPlayer;

// A started game in a window: each frame reads the window's events into the
// front end, runs the game's frame, draws and presents. The program's loop (or
// a test stepping fixed frames) calls frame().
class WindowSession {
public:
    WindowSession(Game& game, const WindowSettings& settings);
    ~WindowSession();

    // One frame of `dtSeconds` real time; false once the player quit or closed the window.
    bool frame(double dtSeconds);
    // The last frame composed, drawn again and read back: RGBA rows from the top.
    std::vector<uint8_t> screenshot();
    int width() const { return m_platform.width(); }
    int height() const { return m_platform.height(); }

    WindowFrontEnd& frontEnd() { return m_frontEnd; }
    render::GlRenderer& renderer() { return m_renderer; }
    WindowPlatform& platform() { return m_platform; }
    const SoundPlayer& sound() const { return *m_sound; }
    int framesDrawn() const { return m_framesDrawn; }
    int framesSkipped() const { return m_framesSkipped; }

private:
    void handle(const SDL_Event& event);
    uint64_t frameSignature(int width, int height) const;

    Game& m_game;
    WindowPlatform m_platform;
    FontAtlas m_atlas;
    render::GlRenderer m_renderer;
    WindowFrontEnd m_frontEnd;
    std::unique_ptr<SoundPlayer> m_sound;
    std::unique_ptr<GameNotices> m_notices;
    bool m_open = true;
    bool m_redraw = true;
    uint64_t m_lastSignature = 0;
    int m_framesDrawn = 0;
    int m_framesSkipped = 0;
};

// Plays a started game in a window until the player quits, the game asks to
// quit or the window closes: frames of measured length at the display's rate.
// Returns the program's exit code; 1 with a message on stderr when no window opens.
int playInWindow(Game& game);

// The whole program in a window: a game with these options from the splash.
// Failures to keep the player's data are said on stderr once the window is
// gone, and progress that could not be saved makes the exit code 1.
int playGameInWindow(const GameOptions& options);

// Whether the window front end can open here (a display is set).
bool windowAvailable();

} // namespace fw::window
