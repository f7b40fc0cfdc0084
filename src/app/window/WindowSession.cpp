/*
 * Runs a started game inside an SDL window, from raw events to presented frames. playInWindow
 * builds a WindowSession and calls frame() in a loop; a call passes events to the front end,
 * advances the game, composes the screen and updates the sound. The composed picture is then
 * hashed, and rendered only if the hash moved or a window event asked for it. The session keeps a
 * reference to the Game, which must outlive it.
 */
#include "app/window/WindowSession.h"

#include "app/GameNotices.h"

#include "app/Game.h"
#include "app/InteractiveGame.h"
#include "app/StopSignals.h"
#include "app/window/SoundPlayer.h"
#include "platform/ads_sdk/AdsNetwork.h"
#include "platform/device/Device.h"
#include "platform/engine/Log.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <thread>

namespace fw::window {

namespace {

// Keycodes follow the keyboard layout, so W, A, S and D are matched by letter and not by position.
// A key without a meaning here gives nullopt, which handle() drops.
std::optional<Key> keyOf(SDL_Keycode code) {
    switch (code) {
    case SDLK_UP:
    case SDLK_w:
        return Key::Up;
    case SDLK_DOWN:
    case SDLK_s:
        return Key::Down;
    case SDLK_LEFT:
    case SDLK_a:
        return Key::Left;
    case SDLK_RIGHT:
    case SDLK_d:
        return Key::Right;
    case SDLK_SPACE:
        return Key::Brake;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return Key::Back;
    case SDLK_p:
        return Key::Pause;
    case SDLK_h:
        return Key::Horn;
    case SDLK_q:
        return Key::Quit;
    case SDLK_y:
        return Key::Yes;
    case SDLK_n:
        return Key::No;
    case SDLK_x:
        return Key::CloseAd;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Enter;
    default:
        return std::nullopt;
    }
}

} // namespace

// Members are built in the order the header declares them, whatever the order here: the window and
// its OpenGL context come first because the renderer needs them, and the atlas comes before the
// renderer and front end that take it. The notices' callback uses m_frontEnd, which is declared
// earlier and so outlives them.
WindowSession::WindowSession(Game& game, const WindowSettings& settings)
    : m_game(game), m_platform(settings), m_renderer(m_atlas.image()),
      m_frontEnd(game.engine(), &game.adsNetwork(), m_atlas), m_sound(std::make_unique<SoundPlayer>()),
      m_notices(std::make_unique<GameNotices>(game, [this](const std::string& text) { m_frontEnd.showNotice(text); })) {}

// Defaulted here because the header only forward-declares SoundPlayer and GameNotices, and
// unique_ptr needs the complete types to delete them.
WindowSession::~WindowSession() = default;

void WindowSession::handle(const SDL_Event& event) {
    // Mouse positions arrive in window points; drawing is in drawable pixels.
    int windowWidth = 1, windowHeight = 1, drawnWidth = 1, drawnHeight = 1;
    m_platform.pointSize(windowWidth, windowHeight);
    m_platform.size(drawnWidth, drawnHeight);
    // With a window 1280 points wide and a drawable of 2560 pixels, sx is 2 and a click at x = 100
    // lands on pixel 200. The max keeps a zero-sized window from dividing by zero.
    const float sx = static_cast<float>(drawnWidth) / static_cast<float>(std::max(1, windowWidth));
    const float sy = static_cast<float>(drawnHeight) / static_cast<float>(std::max(1, windowHeight));
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const bool down = event.type == SDL_KEYDOWN;
        if (down && event.key.keysym.sym == SDLK_F11) {
            m_platform.toggleFullscreen();
            return;
        }
        // Auto-repeat of a held key is dropped, so the front end gets one press and one release.
        if (down && event.key.repeat) {
            return;
        }
        if (std::optional<Key> key = keyOf(event.key.keysym.sym)) {
            m_frontEnd.key(*key, down);
        }
        return;
    }
    case SDL_MOUSEMOTION:
        m_frontEnd.pointerMoved(static_cast<float>(event.motion.x) * sx,
                                static_cast<float>(event.motion.y) * sy);
        return;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) {
            m_frontEnd.pointerDown(static_cast<float>(event.button.x) * sx,
                                   static_cast<float>(event.button.y) * sy);
        }
        return;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            m_frontEnd.pointerUp(static_cast<float>(event.button.x) * sx,
                                 static_cast<float>(event.button.y) * sy);
        }
        return;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
            event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            // The window's content may be gone although the composed picture is the same, so the
            // signature alone would skip the draw.
            m_redraw = true;
        }
        // Minimised or in the background, as a phone app going to the background.
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
            m_game.adsNetwork().appState().raise(platform::ads::AppState::Background);
        } else if (event.window.event == SDL_WINDOWEVENT_RESTORED) {
            m_game.adsNetwork().appState().raise(platform::ads::AppState::Foreground);
        }
        return;
    default:
        return;
    }
}

// Input comes before the game's frame and composing after it, so a press can act in the same frame
// and the picture shows its result.
bool WindowSession::frame(double dtSeconds) {
    if (!m_platform.poll([this](const SDL_Event& event) { handle(event); })) {
        m_open = false;
    }
    // Tested before the game advances, so no game frame runs after a quit. m_open is not set back
    // to true, so a closed window ends later calls too.
    if (!m_open || m_frontEnd.quitConfirmed() || m_game.device().quitRequested()) {
        return false;
    }
    m_frontEnd.beforeFrame(dtSeconds);
    m_game.frame(dtSeconds);
    // Comes before compose, so a notice raised here is already with the front end when the screen
    // is built.
    m_notices->afterFrame();
    const int width = m_platform.width(), height = m_platform.height();
    m_frontEnd.compose(width, height, dtSeconds);
    // Placed ahead of the early return below, so the sound keeps up on frames that are not drawn.
    m_sound->update(m_game.engine(), m_frontEnd);
    // A screen that did not change (a menu waiting for the player) is not drawn
    // again: the window keeps showing it, and the processor rests.
    const uint64_t signature = frameSignature(width, height);
    // m_redraw starts out true, so the first frame is drawn whatever its signature.
    if (signature == m_lastSignature && !m_redraw) {
        ++m_framesSkipped;
        // Nothing is presented on this path, so vertical sync cannot pace it; the sleep in
        // playInWindow does.
        return true;
    }
    m_lastSignature = signature;
    m_redraw = false;
    m_renderer.render(m_frontEnd.drawList(), m_frontEnd.drawsWorld(), m_frontEnd.painter().vertices(), width,
                      height);
    m_platform.present();
    ++m_framesDrawn;
    return true;
}

uint64_t WindowSession::frameSignature(int width, int height) const {
    // FNV-1a over everything the renderer would read.
    uint64_t hash = 1469598103934665603ull;
    // Hashes the bytes as they lie in memory, so values count as equal only if their bytes are:
    // 0.0f and -0.0f differ, which costs one extra draw.
    auto mix = [&hash](const void* data, size_t bytes) {
        const auto* p = static_cast<const uint8_t*>(data);
        for (size_t i = 0; i < bytes; ++i) {
            hash = (hash ^ p[i]) * 1099511628211ull;
        }
    };
    const DrawList& list = m_frontEnd.drawList();
    const bool world = m_frontEnd.drawsWorld();
    mix(&width, sizeof width);
    mix(&height, sizeof height);
    mix(&world, sizeof world);
    const std::vector<UiVertex>& ui = m_frontEnd.painter().vertices();
    mix(ui.data(), ui.size() * sizeof(UiVertex));
    // While the world is not drawn its data stays out of the hash, so movement behind a menu
    // causes no redraw.
    if (world) {
        mix(list.view.m.data(), sizeof(float) * 16);
        mix(list.projection.m.data(), sizeof(float) * 16);
        mix(&list.flash, sizeof list.flash);
        mix(&list.light, sizeof list.light);
        for (const std::vector<Instance>& batch : list.batches) {
            mix(batch.data(), batch.size() * sizeof(Instance));
        }
        // The id and stamp stand in for a patch's contents: a change to a patch is noticed here
        // only if its stamp changes too.
        for (const MudPatch& patch : list.mud) {
            mix(&patch.id, sizeof patch.id);
            mix(&patch.stamp, sizeof patch.stamp);
        }
    }
    return hash;
}

// Leaves the window, the frame counters and the last signature as they were, since nothing is
// presented.
std::vector<uint8_t> WindowSession::screenshot() {
    // Drawn afresh: after a frame that was not drawn the back buffer holds nothing.
    const int width = m_platform.width(), height = m_platform.height();
    m_renderer.render(m_frontEnd.drawList(), m_frontEnd.drawsWorld(), m_frontEnd.painter().vertices(), width,
                      height);
    return m_renderer.readPixels(width, height);
}

int playInWindow(Game& game) {
    using Clock = std::chrono::steady_clock;
    // Integer division gives 16,666 microseconds.
    constexpr auto kFrame = std::chrono::microseconds(1'000'000 / 60);
    constexpr double kLongestFrame = 0.25; // a stall counts as one short frame, not a jump
    keepMemoryBetweenFrames();
    try {
        WindowSession session(game, WindowSettings{});
        // The process ends right after this action, so the caller's save is never reached and the
        // game has to be closed here.
        session.platform().whenDisplayLost([&game] {
            const std::string unsaved = game.close();
            std::fprintf(stderr, "fieldwork: the display went away (its X server ended the connection); %s\n",
                         unsaved.empty() ? "the game is saved" : unsaved.c_str());
        });
        auto last = Clock::now();
        // A stop signal ends the game as quitting does (the caller saves).
        while (StopSignals::caught() == 0) {
            // The time is taken before the frame's work, so the sleep below covers only what is
            // left: after 10 ms of work it waits about 6.7 ms, and after 20 ms not at all.
            auto now = Clock::now();
            // A stall of two seconds reaches the game as 0.25 s.
            double dt = std::min(std::chrono::duration<double>(now - last).count(), kLongestFrame);
            last = now;
            if (!session.frame(dt)) {
                break;
            }
            // Without vertical sync (or with a fast display) the loop still keeps to 60 a second.
            std::this_thread::sleep_until(now + kFrame);
        }
    } catch (const std::exception& e) {
        // Catches a failure to open the window and also an exception thrown later by a frame; the
        // session is already destroyed by then.
        std::cerr << "fieldwork: " << e.what() << "\n";
        return 1;
    }
    return StopSignals::caught() != 0 ? StopSignals::exitCode() : 0;
}

int playGameInWindow(const GameOptions& options) {
    return playInteractively(options, playInWindow);
}

bool windowAvailable() {
    return displayAvailable();
}

} // namespace fw::window
