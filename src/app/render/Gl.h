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

// The first line of every shader, for the context that is current: GLSL 3.30 in
// an OpenGL 3.3 core context, GLSL ES 3.00 in an OpenGL ES 3.0 one (a browser's
// WebGL2 among them). The shaders' bodies are the same for both and state
// their precision.
const char* shaderVersionLine();

} // namespace fw::render
