#pragma once

// The OpenGL the renderer is written against: only what OpenGL ES 3.0 (WebGL2)
// also has, so one renderer serves the desktop (epoxy loads OpenGL 3.3 core) and
// the browser (emscripten's GLES3 headers).
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace fw::render {

// The first lines of every shader: GLSL 3.30 on the desktop, GLSL ES 3.00 in a
// browser. The shaders' bodies are the same for both and state their precision.
#ifdef __EMSCRIPTEN__
inline constexpr const char* kShaderVersion = "#version 300 es\n";
#else
inline constexpr const char* kShaderVersion = "#version 330 core\n";
#endif

} // namespace fw::render
