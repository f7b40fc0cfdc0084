#include "app/window/WindowPlatform.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>
#include <link.h>
#include <malloc.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

namespace fw::window {

namespace {

// An empty variable counts as unset, and either of the two is enough.
bool displayNamed() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

// SDL falls back to a driver that draws nowhere (offscreen, dummy) when the
// display named does not answer; a window there is one nobody sees.
bool onScreen() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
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

// What runs when the X server's connection breaks; Xlib ends the process
// right after, so it does what must be done before the end itself.
std::function<void()>& displayLostAction() {
    static std::function<void()> action;
    return action;
}

int displayLost(void*) {
    if (const std::function<void()>& action = displayLostAction()) {
        action();
    }
    std::_Exit(1);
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
    if (!settings.offscreen && !onScreen()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("no display for a window (DISPLAY and WAYLAND_DISPLAY name none that answers): "
                                 "play with --terminal");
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
    // What it would do refers to a game that may not outlive this window.
    displayLostAction() = nullptr;
}

void WindowPlatform::whenDisplayLost(std::function<void()> action) {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "x11") != 0) {
        return;
    }
    // SDL loads Xlib itself; its handler for a lost connection is set where SDL has it loaded.
    void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!xlib) {
        return;
    }
    using Handler = int (*)(void*);
    auto setHandler = reinterpret_cast<Handler (*)(Handler)>(dlsym(xlib, "XSetIOErrorHandler"));
    if (setHandler) {
        displayLostAction() = std::move(action);
        setHandler(displayLost);
    }
    dlclose(xlib);
}

bool WindowPlatform::poll(const std::function<void(const SDL_Event&)>& handle) {
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // A quit event is not passed on, but the loop goes on until the queue is empty, so events
        // behind it still reach the handler.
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

// On X11 SDL's idea of the size can part from the window's: without a window
// manager a full-screen switch or a storm of resizes leaves SDL with a size the
// window never took. The X server's answer is the size drawn into.
bool WindowPlatform::xWindowSize(int& w, int& h) const {
    using GetGeometry = int (*)(Display*, ::Window, ::Window*, int*, int*, unsigned*, unsigned*, unsigned*,
                                unsigned*);
    static const GetGeometry getGeometry = [] {
        void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
        return xlib ? reinterpret_cast<GetGeometry>(dlsym(xlib, "XGetGeometry")) : nullptr;
    }();
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!getGeometry || !SDL_GetWindowWMInfo(m_window, &info) || info.subsystem != SDL_SYSWM_X11) {
        return false;
    }
    ::Window root = 0;
    int x = 0, y = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    if (!getGeometry(info.info.x11.display, info.info.x11.window, &root, &x, &y, &width, &height, &border,
                     &depth)) {
        return false;
    }
    w = static_cast<int>(width);
    h = static_cast<int>(height);
    return true;
}

void WindowPlatform::size(int& w, int& h) const {
    if (!xWindowSize(w, h)) {
        SDL_GL_GetDrawableSize(m_window, &w, &h);
    }
}

void WindowPlatform::pointSize(int& w, int& h) const {
    if (!xWindowSize(w, h)) {
        SDL_GetWindowSize(m_window, &w, &h);
    }
}

int WindowPlatform::width() const {
    int w = 0, h = 0;
    size(w, h);
    return w;
}

int WindowPlatform::height() const {
    int w = 0, h = 0;
    size(w, h);
    return h;
}

void keepMemoryBetweenFrames() {
    constexpr int kMmapAbove = 64 << 20;
    // 256 << 20 is 268,435,456 bytes: the free memory at the top of the heap that is kept before
    // the allocator trims it.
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
    const bool reached = onScreen();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return reached;
}

} // namespace fw::window
