#include "platform/ads_sdk/AdSize.h"

#include <algorithm>
#include <cmath>

namespace fw::platform::ads {

namespace {

struct DpScreen {
    double width = 0;
    double height = 0;
};

// The screen in dp, turned to the requested orientation.
DpScreen screenInDp(const ScreenMetrics& screen, Orientation orientation) {
    double density = screen.density > 0 ? screen.density : 1.0;
    double w = std::max(screen.widthPx, 0) / density;
    double h = std::max(screen.heightPx, 0) / density;
    bool landscape = orientation == Orientation::Landscape || (orientation == Orientation::Current && w > h);
    if (landscape) {
        return {std::max(w, h), std::min(w, h)};
    }
    return {std::min(w, h), std::max(w, h)};
}

// Smart banners take the full width and one of three heights by screen height.
double smartBannerHeight(double screenHeightDp) {
    if (screenHeightDp <= 400) {
        return 32;
    }
    return screenHeightDp <= 720 ? 50 : 90;
}

// Anchored adaptive banners keep roughly a 6.7:1 shape between 50 and 90 dp, but
// never take more than 15% of the screen height (and never less than 32 dp).
double adaptiveHeight(double widthDp, double screenHeightDp) {
    double height = std::clamp(std::round(widthDp * 0.15), 50.0, 90.0);
    return std::min(height, std::max(32.0, std::round(screenHeightDp * 0.15)));
}

int toPixels(double dp, double density) {
    if (!(dp > 0)) {
        return 0;
    }
    // Capped so an absurd custom size cannot overflow.
    return static_cast<int>(std::lround(std::min(dp * (density > 0 ? density : 1.0), 1.0e6)));
}

} // namespace

PixelSize AdSize::inPixels(const ScreenMetrics& screen) const {
    DpScreen dp = screenInDp(screen, orientation);
    double width = widthDp == FullWidth ? std::floor(dp.width) : widthDp;
    double height = heightDp;
    if (kind == Kind::SmartBanner) {
        width = std::floor(dp.width);
        height = smartBannerHeight(dp.height);
    } else if (kind == Kind::AnchoredAdaptive) {
        height = width > 0 ? adaptiveHeight(width, dp.height) : 0;
    }
    return {toPixels(width, screen.density), toPixels(height, screen.density)};
}

} // namespace fw::platform::ads
