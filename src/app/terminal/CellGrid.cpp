/*
 * Keeps a screen as one flat array of cells, row after row, and offers the drawing steps that
 * other views build on. Text, boxes and area fills all end in put(), which tests the bounds for
 * them, and at() does the same for reads. A default grid has no cells, so resize() has to run
 * before anything drawn is kept.
 */
#include "app/terminal/CellGrid.h"

#include <algorithm>
#include <string>
#include <utility>

namespace fw::terminal {

void CellGrid::resize(int width, int height) {
    // Negative sizes become 0, so the product below cannot turn into a huge unsigned count. The
    // old content is not kept.
    m_width = std::max(width, 0);
    m_height = std::max(height, 0);
    m_cells.assign(static_cast<size_t>(m_width) * static_cast<size_t>(m_height), Cell{});
}

void CellGrid::clear(Cell fill) {
    std::fill(m_cells.begin(), m_cells.end(), fill);
}

const Cell& CellGrid::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) {
        // This cell belongs to the grid, so the returned reference stays good even for a position
        // outside it.
        return m_outside;
    }
    return m_cells[static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)];
}

void CellGrid::put(int x, int y, Cell cell) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) {
        return;
    }
    m_cells[static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)] = cell;
}

int CellGrid::text(int x, int y, std::string_view text, Ink ink, uint8_t attrs, int maxWidth) {
    int written = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // Only the right edge ends the loop. Text starting at x = -2 still advances: put() drops
        // its first two characters and the third lands in column 0.
        if ((maxWidth >= 0 && written >= maxWidth) || x + written >= m_width) {
            break;
        }
        auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x80) {
            // One '?' per UTF-8 code point: skip its continuation bytes.
            while (i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80) {
                ++i;
            }
        }
        char glyph = (byte >= 0x20 && byte < 0x7F) ? static_cast<char>(byte) : '?';
        put(x + written, y, glyph, ink, attrs);
        ++written;
    }
    return written;
}

void CellGrid::fill(const Rect& area, Cell cell) {
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) {
            put(x, y, cell);
        }
    }
}

void CellGrid::box(const Rect& area, Ink ink, uint8_t attrs) {
    if (area.width < 2 || area.height < 2) {
        return;
    }
    fill(area, Cell{' ', ink, attrs});
    // The last column inside the area: x 3 with width 5 gives 7.
    int right = area.x + area.width - 1;
    int bottom = area.y + area.height - 1;
    for (int x = area.x + 1; x < right; ++x) {
        put(x, area.y, '-', ink, attrs);
        put(x, bottom, '-', ink, attrs);
    }
    for (int y = area.y + 1; y < bottom; ++y) {
        put(area.x, y, '|', ink, attrs);
        put(right, y, '|', ink, attrs);
    }
    for (auto [cx, cy] : {std::pair{area.x, area.y}, {right, area.y}, {area.x, bottom}, {right, bottom}}) {
        put(cx, cy, '+', ink, attrs);
    }
}

std::string CellGrid::row(int y) const {
    std::string out;
    for (int x = 0; x < m_width; ++x) {
        out += at(x, y).glyph;
    }
    return out;
}

} // namespace fw::terminal
