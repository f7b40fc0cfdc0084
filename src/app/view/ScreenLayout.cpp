/*
 * Works out the canvas that panels are laid out on and the room the ad banners leave there.
 * layoutUnits turns a pixel size into units, bannerBoxes places the visible banners in those
 * units, and clearOfBanners cuts the strips they take off the top and bottom. The last two need
 * the same units, or a bottom banner is not recognised by its edge.
 */
#include "app/view/ScreenLayout.h"

#include "app/view/FontMetrics.h"
#include "platform/ads_sdk/AdsNetwork.h"

#include <algorithm>
#include <cmath>

namespace fw::view {

LayoutUnits layoutUnits(int pixelWidth, int pixelHeight) {
    const float w = static_cast<float>(std::max(pixelWidth, 1)), h = static_cast<float>(std::max(pixelHeight, 1));
    LayoutUnits units;
    // The tighter side sets the scale: 2400x1080 gives min(1.875, 1.5) = 1.5, so 1600x720 units.
    // At the 0.4 floor the canvas shrinks below 1280x720 instead: 320x240 gives 800x600.
    units.scale = std::clamp(std::min(w / 1280.0f, h / 720.0f), 0.4f, 3.0f);
    units.width = std::round(w / units.scale);
    units.height = std::round(h / units.scale);
    return units;
}

LayoutStyle panelStyle() {
    LayoutStyle style;
    style.textWidth = [](std::string_view text) { return FontMetrics::width(TextFace::Normal, text); };
    style.lineHeight = FontMetrics::lineHeight(TextFace::Normal);
    style.lineGap = 4;
    style.buttonHeight = 50;
    style.buttonPadding = 36;
    style.lockMark = 30;
    style.gap = 12;
    style.rowGap = 12;
    style.barHeight = 50;
    style.minTextScale = 0.85f;
    return style;
}

CardStyle panelCards() {
    CardStyle card;
    card.maxWidth = 520;
    card.margin = 20;
    card.padding = 20;
    card.bottomPadding = 16;
    card.titleHeight = 66;
    card.untitledTop = 20;
    card.sideBySide = true;
    return card;
}

std::vector<Box> bannerBoxes(const platform::ads::AdsNetwork& network, const LayoutUnits& units) {
    using platform::ads::AdPosition;
    std::vector<Box> boxes;
    const platform::ads::ScreenMetrics& screen = network.screen();
    // The longer side counts whichever way the metrics are turned: with 2400x1080 or 1080x2400 and
    // a canvas 1280 wide, a 600-pixel banner is 320 units wide.
    const float scale = units.width / static_cast<float>(std::max({screen.widthPx, screen.heightPx, 1}));
    for (const platform::ads::BannerState& banner : network.banners()) {
        if (!banner.visible) {
            continue;
        }
        Box box;
        box.w = std::min(units.width, static_cast<float>(banner.pixels.width) * scale);
        box.h = std::min(units.height * 0.3f, static_cast<float>(banner.pixels.height) * scale);
        switch (banner.position) {
        case AdPosition::TopLeft:
        case AdPosition::BottomLeft:
            box.x = 0;
            break;
        case AdPosition::TopRight:
        case AdPosition::BottomRight:
            box.x = units.width - box.w;
            break;
        default:
            box.x = (units.width - box.w) * 0.5f;
        }
        const bool top = banner.position == AdPosition::Top || banner.position == AdPosition::TopLeft ||
                         banner.position == AdPosition::TopRight;
        box.y = top ? 0 : units.height - box.h;
        if (banner.position == AdPosition::Center) {
            box.y = (units.height - box.h) * 0.5f;
        }
        boxes.push_back(box);
    }
    return boxes;
}

Box clearOfBanners(const LayoutUnits& units, const std::vector<Box>& banners) {
    float top = 0, bottom = 0;
    for (const Box& b : banners) {
        if (b.y <= 0.0f) {
            // Banners on the same edge share one strip, so the tallest counts, not the sum. A
            // centred one touches neither edge and takes nothing.
            top = std::max(top, b.h);
        } else if (b.bottom() >= units.height) {
            bottom = std::max(bottom, b.h);
        }
    }
    return {0, top, units.width, std::max(0.0f, units.height - top - bottom)};
}

} // namespace fw::view
