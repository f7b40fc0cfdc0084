/*
 * Turns the world into a run of bytes and compares it with the frame before, so that a world that
 * stands still can be copied instead of drawn. unchanged() comes first in a frame, since it sets
 * the size show() copies and drops a picture of another world. When holds() is false, the world is
 * drawn between beginKeeping() and kept(), and show() then copies it to the framebuffer that
 * beginKeeping() noted.
 */
#include "app/render/KeptBackdrop.h"

#include "app/render/Gl.h"

#include <cstring>

namespace fw::render {

namespace {

// Copies raw bytes, so T must be plain data: what a pointer inside it leads to would not be
// compared.
template <class T>
void append(std::vector<uint8_t>& out, const T& value) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&value);
    out.insert(out.end(), bytes, bytes + sizeof(T));
}

} // namespace

KeptBackdrop::~KeptBackdrop() {
    if (m_framebuffer) {
        glDeleteFramebuffers(1, &m_framebuffer);
        glDeleteRenderbuffers(1, &m_color);
        glDeleteRenderbuffers(1, &m_depth);
    }
}

void KeptBackdrop::describe(const DrawList& world, std::vector<uint8_t>& out) const {
    out.clear();
    append(out, world.view);
    append(out, world.projection);
    append(out, world.eye);
    append(out, world.light);
    append(out, world.flash);
    for (const std::vector<Instance>& batch : world.batches) {
        // The size goes in ahead of the instances. Without it, batches of 2 and 1 would give the
        // same bytes as batches of 1 and 2 with the same three instances.
        append(out, batch.size());
        const auto* bytes = reinterpret_cast<const uint8_t*>(batch.data());
        out.insert(out.end(), bytes, bytes + batch.size() * sizeof(Instance));
    }
    for (const MudPatch& patch : world.mud) {
        append(out, patch.id);
        // The stamp stands in for the coverage, so new coverage under an old stamp goes unnoticed.
        append(out, patch.stamp);
        append(out, patch.width);
        append(out, patch.height);
        append(out, patch.model);
    }
}

bool KeptBackdrop::unchanged(const DrawList& world, int width, int height) {
    describe(world, m_scratch);
    const bool same = width == m_width && height == m_height && m_scratch == m_last;
    if (!same) {
        // A swap rather than a copy: the old bytes' memory serves the next description.
        m_last.swap(m_scratch);
        m_holds = false;
    }
    m_width = width;
    m_height = height;
    return same;
}

void KeptBackdrop::beginKeeping(int width, int height) {
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &m_screen);
    if (!m_framebuffer) {
        glGenFramebuffers(1, &m_framebuffer);
        glGenRenderbuffers(1, &m_color);
        glGenRenderbuffers(1, &m_depth);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    if (width != m_storedWidth || height != m_storedHeight) {
        glBindRenderbuffer(GL_RENDERBUFFER, m_color);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, m_depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_color);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_depth);
        m_storedWidth = width;
        m_storedHeight = height;
    }
}

void KeptBackdrop::kept() {
    // Tested before the rebinding below, because the check looks at the framebuffer bound now. An
    // incomplete one leaves holds() false.
    m_holds = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<unsigned>(m_screen));
}

void KeptBackdrop::show() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<unsigned>(m_screen));
    glBlitFramebuffer(0, 0, m_width, m_height, 0, 0, m_width, m_height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<unsigned>(m_screen));
}

} // namespace fw::render
