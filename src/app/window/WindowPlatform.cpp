#include "app/window/WindowPlatform.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>
#include <malloc.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace fw::window {

namespace {

bool displayNamed() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

std::runtime_error sdlError(const std::string& what) {
    return std::runtime_error(what + ": " + SDL_GetError());
}

// The graphics driver SDL loaded for the context (Mesa's swrast_dri.so, for
// one) is unloaded when the video system quits, and the few allocations it
// keeps for the process's life are then reported from a module gone by the
// exit, which no leak suppression can name. Every library loaded by now stays
// until the end instead, so that they are reported, and suppressed, as its.
void keepLoadedLibrariesLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            if (info->dlpi_name && *info->dlpi_name) {
                // Takes no new reference that matters: NOLOAD finds it, NODELETE pins it.
                dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            }
            return 0;
        },
        nullptr);
}

} // namespace

WindowPlatform::WindowPlatform(const WindowSettings& settings) {
    if (settings.offscreen) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    } else if (!displayNamed()) {
        // SDL would fall back to a driver nobody sees; a window needs a desktop.
        throw std::runtime_error(
            "no display for a window (DISPLAY and WAYLAND_DISPLAY are unset): play with --terminal");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw sdlError("no display for a window");
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= settings.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
    m_window = SDL_CreateWindow("fieldwork", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                                settings.height, flags);
    if (!m_window) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw sdlError("cannot open a window");
    }
    m_context = SDL_GL_CreateContext(m_window);
    if (!m_context) {
        SDL_DestroyWindow(m_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw sdlError("no OpenGL 3.3 core context");
    }
    SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
    keepLoadedLibrariesLoaded();
}

WindowPlatform::~WindowPlatform() {
    SDL_GL_DeleteContext(m_context);
    SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool WindowPlatform::poll(const std::function<void(const SDL_Event&)>& handle) {
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            open = false;
            continue;
        }
        handle(event);
    }
    return open;
}

void WindowPlatform::present() {
    SDL_GL_SwapWindow(m_window);
}

void WindowPlatform::toggleFullscreen() {
    m_fullscreen = !m_fullscreen;
    SDL_SetWindowFullscreen(m_window, m_fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

int WindowPlatform::width() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(m_window, &w, &h);
    return w;
}

int WindowPlatform::height() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(m_window, &w, &h);
    return h;
}

void keepMemoryBetweenFrames() {
    constexpr int kMmapAbove = 64 << 20;
    constexpr int kTrimAbove = 256 << 20;
    mallopt(M_MMAP_THRESHOLD, kMmapAbove);
    mallopt(M_TRIM_THRESHOLD, kTrimAbove);
}

bool displayAvailable() {
    if (!displayNamed()) {
        return false;
    }
    // A display named but out of reach (a stale DISPLAY over ssh) is no display.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return false;
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return true;
}

} // namespace fw::window
