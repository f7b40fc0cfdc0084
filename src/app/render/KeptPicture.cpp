/*
 * Keeps a drawing in an offscreen framebuffer and copies it out on request. A caller can let
 * unchanged() judge by a description whether the picture is stale, or skip that and redraw part of
 * it between beginKeeping() and kept(). Both ways set the size that show() copies.
 */
#include "app/render/KeptPicture.h"

#include "app/render/Gl.h"

namespace fw::render {

KeptPicture::~KeptPicture() {
    if (m_framebuffer) {
        glDeleteFramebuffers(1, &m_framebuffer);
        glDeleteRenderbuffers(1, &m_color);
        glDeleteRenderbuffers(1, &m_depth);
    }
}

bool KeptPicture::unchanged(std::vector<uint8_t>& description, int width, int height) {
    const bool same = width == m_width && height == m_height && description == m_last;
    if (!same) {
        // The caller's vector changes hands only on a mismatch; when the descriptions match it
        // keeps its bytes.
        m_last.swap(description);
        m_holds = false;
    }
    m_width = width;
    m_height = height;
    return same;
}

void KeptPicture::beginKeeping(int width, int height) {
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &m_bound);
    m_width = width;
    m_height = height;
    if (!m_framebuffer) {
        glGenFramebuffers(1, &m_framebuffer);
        glGenRenderbuffers(1, &m_color);
        glGenRenderbuffers(1, &m_depth);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    // New storage loses the old pixels, so after a change of size the whole picture has to be
    // drawn, not just a part.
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

void KeptPicture::kept() {
    m_holds = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<unsigned>(m_bound));
}

void KeptPicture::show() const {
    int target = 0;
    // Asked for at each call, so the target may differ from the one bound in beginKeeping(). It
    // must not be this picture's own framebuffer, which is the source of the copy.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer);
    glBlitFramebuffer(0, 0, m_width, m_height, 0, 0, m_width, m_height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<unsigned>(target));
}

} // namespace fw::render
