#pragma once

#include <functional>
#include <memory>
#include <string>

union SDL_Event;
struct SDL_Window;

namespace fw::window {

struct WindowSettings {
    int width = 1280;
    int height = 720;
    bool visible = true;    // off screen: a hidden window (pictures, tests)
    bool offscreen = false; // SDL's offscreen driver: no display needed at all
    bool vsync = true;
};

// The window, its OpenGL 3.3 core context and its events, and nothing of the
// game: the front end turns the events into presses, the renderer draws.
// Throws std::runtime_error with a message for the player when there is no
// display or no suitable OpenGL.
class WindowPlatform {
public:
    explicit WindowPlatform(const WindowSettings& settings);
    ~WindowPlatform();
    WindowPlatform(const WindowPlatform&) = delete;
    WindowPlatform& operator=(const WindowPlatform&) = delete;

    // Runs `action` if the display goes away (its X server ended) and then ends
    // the process with status 1: nothing can be drawn or asked any more.
    void whenDisplayLost(std::function<void()> action);
    // Hands every pending event to `handle`; false once the window was closed.
    bool poll(const std::function<void(const SDL_Event&)>& handle);
    void present();
    void toggleFullscreen();
    // The drawable size in pixels (after a resize, a full-screen switch).
    int width() const;
    int height() const;
    void size(int& w, int& h) const;
    // The window's size in the units of mouse positions.
    void pointSize(int& w, int& h) const;
    SDL_Window* window() const { return m_window; }

private:
    bool xWindowSize(int& w, int& h) const;

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    bool m_fullscreen = false;
};

// Keeps freed memory in the process between frames: a frame's large buffers
// (instances, pixels) are reused instead of being returned to the system and
// faulted in again on the next frame, which costs more than drawing them.
void keepMemoryBetweenFrames();

// Whether a window can open here: a display is named and SDL reaches it.
bool displayAvailable();

} // namespace fw::window
