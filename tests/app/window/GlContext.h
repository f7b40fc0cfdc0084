/*
 * Brings up SDL video, a window and a GL context in turn, and takes down in reverse whatever was
 * reached. A failed step throws nothing: it leaves the context null, so callers must ask made()
 * before any GL call.
 */
#pragma once

#ifdef FIELDWORK_WINDOW

#include <SDL.h>

#include <cstdlib>

namespace fw::test {

// A hidden window with a GL context of the given profile, current while it lives.
class GlContext {
public:
    GlContext(int profile, int major, int minor, int width, int height) {
        const char* display = std::getenv("DISPLAY");
        // An empty DISPLAY counts as none. The hint has to be set before video starts, when SDL
        // picks its driver.
        if (!(display && *display)) {
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        }
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            return;
        }
        m_video = true;
        // SDL reads these attributes when the window and context are created, so they come first.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, profile);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, major);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, minor);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        m_window =
            SDL_CreateWindow("fieldwork", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (m_window) {
            m_context = SDL_GL_CreateContext(m_window);
        }
    }
    ~GlContext() {
        if (m_context) {
            SDL_GL_DeleteContext(m_context);
        }
        if (m_window) {
            SDL_DestroyWindow(m_window);
        }
        if (m_video) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
    }
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    bool made() const { return m_context != nullptr; }

private:
    bool m_video = false;
    SDL_Window* m_window = nullptr;
    SDL_GLContext m_context = nullptr;
};

} // namespace fw::test

#endif
