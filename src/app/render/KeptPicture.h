#pragma once

#include <cstdint>
#include <vector>

namespace fw::render {

// A picture drawn once into a framebuffer of its own and copied to the screen
// while what it is drawn from stays the same from frame to frame: the world
// behind a menu or a paused game, or the whole screen over such a world. The
// caller says when it changed: by a description in bytes, or by drawing the
// changed part into it again.
class KeptPicture {
public:
    KeptPicture() = default;
    ~KeptPicture();
    KeptPicture(const KeptPicture&) = delete;
    KeptPicture& operator=(const KeptPicture&) = delete;

    // Whether this frame's description is the last frame's, at the same size.
    // Takes the description's bytes (the caller's vector gets the old ones).
    bool unchanged(std::vector<uint8_t>& description, int width, int height);
    // True when the kept picture holds what was described: copy it with show().
    bool holds() const { return m_holds; }
    // Binds the kept picture (made at the size asked; what it held stays) to
    // draw into; the caller draws, then calls kept().
    void beginKeeping(int width, int height);
    void kept();
    // Copies the kept picture onto the framebuffer bound now.
    void show() const;

private:
    std::vector<uint8_t> m_last;
    int m_width = 0, m_height = 0;
    int m_storedWidth = 0, m_storedHeight = 0; // of the picture's storage
    bool m_holds = false;
    unsigned m_framebuffer = 0, m_color = 0, m_depth = 0;
    int m_bound = 0; // the framebuffer bound when keeping began
};

} // namespace fw::render
