/*
 * Draws a running game off screen at intervals and saves the pictures as numbered PNG files.
 * Observe decides when one is due, and capture renders it on the caller's thread and queues the
 * pixels. A writer thread takes them off the queue and encodes them. The queue, stop flag, written
 * count and first error are shared under m_mutex. Finish must be called before written gives the
 * final count.
 */
#include "app/window/FrameRecorder.h"

#include "app/Game.h"
#include "app/render/GlRenderer.h"
#include "app/window/FontAtlas.h"
#include "app/window/PngWriter.h"
#include "app/window/WindowFrontEnd.h"
#include "app/window/WindowPlatform.h"

#include <cstdio>
#include <iostream>

namespace fw::window {

namespace {
// A writer this far behind drops pictures rather than hold the game's memory.
constexpr size_t kMostQueued = 8;
} // namespace

FrameRecorder::FrameRecorder(std::filesystem::path folder, double everySeconds, int width, int height)
    : m_folder(std::move(folder)), m_every(everySeconds), m_width(width), m_height(height) {
    std::filesystem::create_directories(m_folder);
    WindowSettings settings;
    settings.width = width;
    settings.height = height;
    settings.visible = false;
    settings.offscreen = true;
    settings.vsync = false;
    // The platform comes before the renderer, which needs a GL context. The thread starts last,
    // when the members it uses are ready.
    m_platform = std::make_unique<WindowPlatform>(settings);
    m_atlas = std::make_unique<FontAtlas>();
    m_renderer = std::make_unique<render::GlRenderer>(m_atlas->image());
    m_writer = std::thread([this] { writeLoop(); });
}

FrameRecorder::~FrameRecorder() {
    finish();
}

// The next time counts from the frame actually captured, so a long step yields one picture, not
// several. With 1.0 between pictures and frames 0.6 apart, captures fall at 0, 1.2 and 2.4. The
// 1e-9 absorbs rounding in the summed time.
void FrameRecorder::observe(Game& game) {
    if (game.gameTime() + 1e-9 < m_next) {
        return;
    }
    m_next = game.gameTime() + m_every;
    capture(game);
}

void FrameRecorder::capture(Game& game) {
    // The front end is tied to one engine, so a different engine means building a new one.
    if (!m_frontEnd || m_engine != &game.engine()) {
        m_frontEnd = std::make_unique<WindowFrontEnd>(game.engine(), &game.adsNetwork(), *m_atlas);
        m_engine = &game.engine();
    }
    // A picture stands alone: the camera is placed, not eased in.
    m_frontEnd->compose(m_width, m_height, 10.0);
    m_renderer->render(m_frontEnd->drawList(), m_frontEnd->drawsWorld(), m_frontEnd->painter().vertices(),
                       m_width, m_height);
    char name[32];
    std::snprintf(name, sizeof name, "frame-%05d.png", ++m_count);
    Picture picture{m_folder / name, m_renderer->readPixels(m_width, m_height)};
    std::lock_guard lock(m_mutex);
    // A dropped picture has already used its number, so the file names show a gap. It is neither
    // counted as written nor reported as an error.
    if (m_queue.size() >= kMostQueued) {
        return;
    }
    m_queue.push_back(std::move(picture));
    m_wake.notify_one();
}

void FrameRecorder::writeLoop() {
    std::unique_lock lock(m_mutex);
    while (true) {
        m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
        // The wait ends with an empty queue only when stopping, so pictures still queued are
        // written before the thread leaves.
        if (m_queue.empty()) {
            return;
        }
        Picture picture = std::move(m_queue.front());
        m_queue.pop_front();
        // Encoding runs unlocked, so capture can queue more pictures meanwhile.
        lock.unlock();
        std::string error = writePng(picture.path, picture.rgba, m_width, m_height);
        lock.lock();
        if (error.empty()) {
            ++m_written;
        } else if (m_error.empty()) {
            m_error = error;
        }
    }
}

// Can be called again, as the destructor does: the second call finds nothing to join. The lock is
// released before the join because the writer needs it to drain the queue.
std::string FrameRecorder::finish() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        m_wake.notify_one();
    }
    if (m_writer.joinable()) {
        m_writer.join();
    }
    std::lock_guard lock(m_mutex);
    return m_error;
}

int FrameRecorder::written() const {
    std::lock_guard lock(m_mutex);
    return m_written;
}

} // namespace fw::window

namespace fw::window {

int autoplayWithPictures(const AutoplaySettings& settings, const std::filesystem::path& dataDir,
                         const Game::SceneRegistration& registerScenes, const AutoplayRun::Printer& print,
                         const AutoplayRun::Printer& problems) {
    keepMemoryBetweenFrames();
    std::unique_ptr<FrameRecorder> recorder;
    try {
        recorder = std::make_unique<FrameRecorder>(settings.framesDir, settings.framesEvery);
    } catch (const std::exception& e) {
        std::cerr << "fieldwork: cannot record pictures: " << e.what() << "\n";
        return 1;
    }
    int code = AutoplayRun::play(settings, dataDir, registerScenes, print, problems,
                                 [&](Game& game) { recorder->observe(game); });
    std::string error = recorder->finish();
    if (!error.empty()) {
        std::cerr << "fieldwork: pictures: " << error << "\n";
        // A failing code from the game itself takes precedence over the picture error.
        return code == 0 ? 1 : code;
    }
    print(std::to_string(recorder->written()) + " pictures in " + settings.framesDir);
    return code;
}

} // namespace fw::window
