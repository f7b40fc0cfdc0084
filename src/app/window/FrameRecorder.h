#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace fw {
class Game;
}

namespace fw::render {
class GlRenderer;
}

namespace fw::window {

class FontAtlas;
class WindowFrontEnd;
class WindowPlatform;

// Pictures of a game played without a screen: every `everySeconds` of game time
// the window's view is drawn off screen (SDL's offscreen driver, no display
// needed) and written as DIR/frame-00001.png. The files are written on a thread
// of their own, so a picture never stalls the game.
class FrameRecorder {
public:
    FrameRecorder(std::filesystem::path folder, double everySeconds, int width = 1280, int height = 720);
    ~FrameRecorder();
    FrameRecorder(const FrameRecorder&) = delete;
    FrameRecorder& operator=(const FrameRecorder&) = delete;

    // After each frame of the game.
    void observe(Game& game);
    // Waits for the pictures still being written; the first error, empty when all went well.
    std::string finish();
    int written() const;

private:
    struct Picture {
        std::filesystem::path path;
        std::vector<uint8_t> rgba;
    };
    void capture(Game& game);
    void writeLoop();

    std::filesystem::path m_folder;
    double m_every;
    int m_width, m_height;
    double m_next = 0.0;
    int m_count = 0;
    std::unique_ptr<WindowPlatform> m_platform;
    std::unique_ptr<FontAtlas> m_atlas;
    std::unique_ptr<render::GlRenderer> m_renderer;
    std::unique_ptr<WindowFrontEnd> m_frontEnd;
    const void* m_engine = nullptr; // compared only

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Picture> m_queue;
    bool m_stopping = false;
    int m_written = 0;
    std::string m_error;
    std::thread m_writer;
};

} // namespace fw::window

#include "app/Autoplay.h"

namespace fw::window {

// `--autoplay --frames DIR`: the autopilot's game, pictures written as it plays.
// A recorder that cannot start (no OpenGL, a folder that cannot be written) is
// reported and the exit code is 1; so is a picture that could not be written.
int autoplayWithPictures(const AutoplaySettings& settings, const std::filesystem::path& dataDir,
                         const Game::SceneRegistration& registerScenes, const AutoplayRun::Printer& print,
                         const AutoplayRun::Printer& problems);

} // namespace fw::window
