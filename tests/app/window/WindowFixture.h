#pragma once

#ifdef FIELDWORK_WINDOW

#include "app/Game.h"
#include "app/view/KeptReadings.h"
#include "app/window/PngWriter.h"
#include "app/window/SoundPlayer.h"
#include "app/window/WindowSession.h"
#include "support/Frame.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

namespace fw::test {

// SDL loads the OpenGL and D-Bus libraries when a window opens and unloads them
// when it closes; what they keep for the process's life then shows up in
// LeakSanitizer's report from an unknown module. Held loaded, the report names
// them, and tests/lsan.supp lets the system libraries' own allocations be.
inline bool keepSystemLibrariesLoaded() {
    for (const char* library :
         {"libGL.so.1", "libGLX.so.0", "libGLX_mesa.so.0", "libGLdispatch.so.0", "libEGL.so.1",
          "libEGL_mesa.so.0", "libgbm.so.1", "libdbus-1.so.3", "libX11.so.6", "libxcb.so.1",
          "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"}) {
        dlopen(library, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
    }
    return true;
}
inline const bool kSystemLibrariesLoaded = keepSystemLibrariesLoaded();

// A game in a real window (Xvfb's under ctest), stepped frame by frame at 60 a
// second. Input goes in as SDL events, at the places the front end reports it
// drew its buttons. Without a display SDL's offscreen driver stands in; with
// neither the test is skipped.
class WindowFixture : public ::testing::Test {
protected:
    std::filesystem::path dataDir;
    std::unique_ptr<Game> game;
    std::unique_ptr<window::WindowSession> session;
    view::KeptReadings readings;       // the test's own, apart from the session's
    std::string audioDriver = "dummy"; // SDL's silent device

    void open(const Game::SceneRegistration& scenes, int width = 1280, int height = 720) {
        setenv("SDL_AUDIODRIVER", audioDriver.c_str(), 1);
        char pattern[] = "/tmp/fieldwork-window-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dataDir = pattern;
        GameOptions options;
        options.dataDir = dataDir;
        game = std::make_unique<Game>(options, scenes);
        window::WindowSettings settings;
        settings.width = width;
        settings.height = height;
        settings.vsync = false;
        const char* display = std::getenv("DISPLAY");
        settings.offscreen = !(display && *display);
        try {
            session = std::make_unique<window::WindowSession>(*game, settings);
        } catch (const std::exception& e) {
            GTEST_SKIP() << "no window can open here (" << e.what() << "): run the tests under xvfb-run";
        }
        game->start();
    }

    void TearDown() override {
        session.reset();
        game.reset();
        if (!dataDir.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(dataDir, ignored);
        }
    }

    bool step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            if (!session->frame(test::kFrame)) {
                return false;
            }
        }
        return true;
    }

    // Steps until `done` holds, at most `seconds` of game time.
    bool stepUntil(const std::function<bool()>& done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done()) {
                return true;
            }
            if (!session->frame(test::kFrame)) {
                return done();
            }
        }
        return done();
    }

    const window::DrawnButton* button(const std::string& label) const {
        for (const window::DrawnButton& b : session->frontEnd().buttons()) {
            if (b.label == label) {
                return &b;
            }
        }
        return nullptr;
    }

    static void push(SDL_Event event) { SDL_PushEvent(&event); }

    void mouse(Uint32 type, float x, float y) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.windowID = SDL_GetWindowID(session->platform().window());
            event.motion.x = static_cast<int>(x);
            event.motion.y = static_cast<int>(y);
        } else {
            event.button.windowID = SDL_GetWindowID(session->platform().window());
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = static_cast<int>(x);
            event.button.y = static_cast<int>(y);
        }
        push(event);
    }

    // Moves the mouse onto the button with this label, presses and releases it.
    bool click(const std::string& label, double waitSeconds = 20) {
        if (!stepUntil([&] { return button(label) != nullptr; }, waitSeconds)) {
            return false;
        }
        const window::Rect r = button(label)->rect;
        mouse(SDL_MOUSEMOTION, r.centreX(), r.centreY());
        mouse(SDL_MOUSEBUTTONDOWN, r.centreX(), r.centreY());
        step();
        mouse(SDL_MOUSEBUTTONUP, r.centreX(), r.centreY());
        return step(2);
    }

    void key(SDL_Keycode code, bool down) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.windowID = SDL_GetWindowID(session->platform().window());
        event.key.keysym.sym = code;
        event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        push(event);
    }

    std::vector<uint8_t> pixels() { return session->screenshot(); }

    // Keeps the last frame in the build folder, for a person to look at.
    void save(const std::string& name) {
        std::filesystem::path folder = std::filesystem::path(FIELDWORK_BINARY_DIR) / "window-pictures";
        std::filesystem::create_directories(folder);
        std::string error =
            window::writePng(folder / (name + ".png"), pixels(), session->width(), session->height());
        EXPECT_EQ(error, "");
    }

    // Mean colour (0..255 each) of a square of the last frame.
    std::array<double, 3> colour(int cx, int cy, int half) {
        std::vector<uint8_t> image = pixels();
        const int w = session->width(), h = session->height();
        std::array<double, 3> sum{};
        int n = 0;
        for (int y = std::max(0, cy - half); y < std::min(h, cy + half); ++y) {
            for (int x = std::max(0, cx - half); x < std::min(w, cx + half); ++x) {
                for (int c = 0; c < 3; ++c) {
                    sum[static_cast<size_t>(c)] += image[static_cast<size_t>((y * w + x) * 4 + c)];
                }
                ++n;
            }
        }
        for (double& v : sum) {
            v /= std::max(n, 1);
        }
        return sum;
    }

    // Mean brightness (0..255) of a square of the last frame.
    double brightness(int cx, int cy, int half) {
        std::vector<uint8_t> image = pixels();
        const int w = session->width(), h = session->height();
        double sum = 0;
        int n = 0;
        for (int y = std::max(0, cy - half); y < std::min(h, cy + half); ++y) {
            for (int x = std::max(0, cx - half); x < std::min(w, cx + half); ++x) {
                const uint8_t* p = &image[static_cast<size_t>((y * w + x) * 4)];
                sum += (p[0] + p[1] + p[2]) / 3.0;
                ++n;
            }
        }
        return n ? sum / n : 0;
    }
};

} // namespace fw::test

#endif
