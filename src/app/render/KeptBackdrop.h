#pragma once

#include "app/render/DrawList.h"

#include <cstdint>
#include <vector>

namespace fw::render {

// The world drawn once into a picture of its own and copied to the screen
// while it stays the same from frame to frame (a menu over a still scene, a
// paused game), so only the interface over it is drawn again. The world counts
// as the same when everything the renderer draws it from is: the camera, the
// light, every instance and the worked ground's stamps. A frame whose world
// changed is drawn straight to the screen as before and costs nothing more.
class KeptBackdrop {
public:
    KeptBackdrop() = default;
    ~KeptBackdrop();
    KeptBackdrop(const KeptBackdrop&) = delete;
    KeptBackdrop& operator=(const KeptBackdrop&) = delete;

    // Whether this frame's world is the last frame's, at the same size.
    bool unchanged(const DrawList& world, int width, int height);
    // True when the kept picture holds this world: copy it with show().
    bool holds() const { return m_holds; }
    // Binds the kept picture (made at the size asked) to draw the world into;
    // the caller draws, then calls kept().
    void beginKeeping(int width, int height);
    void kept();
    // Copies the kept picture onto the framebuffer that was bound before.
    void show() const;

private:
    void describe(const DrawList& world, std::vector<uint8_t>& out) const;

    std::vector<uint8_t> m_last;
    std::vector<uint8_t> m_scratch;
    int m_width = 0, m_height = 0;
    int m_storedWidth = 0, m_storedHeight = 0; // of the picture's storage
    bool m_holds = false;
    unsigned m_framebuffer = 0, m_color = 0, m_depth = 0;
    int m_screen = 0; // the framebuffer bound when keeping began
};

} // namespace fw::render
