// The layout's baked font metrics are the window's font: the atlas the window
// draws with measures every glyph and line the same.
#ifdef FIELDWORK_WINDOW

#include "app/view/FontMetrics.h"
#include "app/window/FontAtlas.h"

#include <gtest/gtest.h>

namespace fw::window {
namespace {

TEST(FontMetrics, AreTheAtlasFontsAdvancesAndLineHeights) {
    const FontAtlas atlas;
    const std::pair<FontSize, view::TextFace> faces[] = {{FontSize::Small, view::TextFace::Small},
                                                         {FontSize::Normal, view::TextFace::Normal},
                                                         {FontSize::Title, view::TextFace::Title}};
    for (auto [size, face] : faces) {
        SCOPED_TRACE(view::FontMetrics::points(face));
        EXPECT_EQ(static_cast<float>(atlas.lineHeight(size)), view::FontMetrics::lineHeight(face));
        for (char c = 32; c < 127; ++c) {
            EXPECT_EQ(atlas.glyph(size, c).advance, view::FontMetrics::advance(face, c)) << c;
        }
        const std::string label = "Unlock Thunder: Watch Ad \xc3\xa9";
        EXPECT_EQ(static_cast<float>(atlas.textWidth(size, label)), view::FontMetrics::width(face, label));
    }
}

} // namespace
} // namespace fw::window

#endif
