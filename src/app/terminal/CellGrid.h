#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fw::terminal {

// What a cell is drawn in. Each ink is a colour pair on a colour terminal; on a
// monochrome one only the glyph and the bold/reverse attributes remain, so the
// glyph alone must always tell what a cell shows.
enum class Ink : uint8_t {
    Plain,
    Ground,
    Field,
    Mud,
    Worked,
    Road,
    Wall,
    Plant,
    Wheat,
    Vehicle,
    Player,
    Marker,
    Zone,
    Prop,
    Water,
    Night,
    Rain,
    Fog,
    Hud,
    Panel,
    Focus,
    Bar,
    Ad,
    Warning,
};
inline constexpr int kInkCount = static_cast<int>(Ink::Warning) + 1;

enum Attr : uint8_t { AttrNone = 0, AttrBold = 1, AttrReverse = 2, AttrDim = 4 };

struct Cell {
    char glyph = ' ';
    Ink ink = Ink::Plain;
    uint8_t attrs = AttrNone;
    friend bool operator==(const Cell&, const Cell&) = default;
};

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
    bool contains(int px, int py) const { return px >= x && py >= y && px < x + width && py < y + height; }
};

// A screen's worth of cells. Writes outside the grid are dropped, so drawing
// code never has to clip.
class CellGrid {
public:
    CellGrid() = default;
    CellGrid(int width, int height) { resize(width, height); }

    int width() const { return m_width; }
    int height() const { return m_height; }
    void resize(int width, int height);
    void clear(Cell fill = {});

    const Cell& at(int x, int y) const;
    void put(int x, int y, Cell cell);
    void put(int x, int y, char glyph, Ink ink, uint8_t attrs = AttrNone) {
        put(x, y, Cell{glyph, ink, attrs});
    }
    // Writes a line of text from (x, y), cut at maxWidth (and at the grid's edge);
    // returns the number of cells written. Bytes outside printable ASCII show as '?'.
    int text(int x, int y, std::string_view text, Ink ink, uint8_t attrs = AttrNone, int maxWidth = -1);
    void fill(const Rect& area, Cell cell);
    // A box of '+', '-' and '|' with its inside cleared.
    void box(const Rect& area, Ink ink, uint8_t attrs = AttrNone);

    // The row as plain text, for tests and screen captures.
    std::string row(int y) const;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<Cell> m_cells;
    Cell m_outside;
};

} // namespace fw::terminal
