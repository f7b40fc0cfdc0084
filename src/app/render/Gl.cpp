/*
 * Chooses the shader version line by the GL_VERSION prefix; a null version string gets the desktop
 * line.
 */
#include "app/render/Gl.h"

#include <string_view>

namespace fw::render {

const char* shaderVersionLine() {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const bool es = version && std::string_view(version).starts_with("OpenGL ES");
    return es ? "#version 300 es\n" : "#version 330 core\n";
}

} // namespace fw::render
