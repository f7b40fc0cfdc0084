#pragma once

namespace fw::platform::ads {

enum class AdPosition {
    Top = 0,
    Bottom = 1,
    TopLeft = 2,
    TopRight = 3,
    BottomLeft = 4,
    BottomRight = 5,
    Center = 6
};

enum class Orientation { Current, Portrait, Landscape };

// The device screen in physical pixels; density is pixels per density-independent
// pixel (dp). The orientation is landscape when the screen is wider than tall.
struct ScreenMetrics {
    int widthPx = 1080;
    int heightPx = 1920;
    double density = 3.0;
};

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

// A banner size kind with its dimensions in dp. Sizes that depend on the screen
// (smart and adaptive banners, full width) are worked out against the screen the
// network simulates at the moment they are asked for.
struct AdSize {
    enum class Kind {
        Banner,
        LargeBanner,
        MediumRectangle,
        FullBanner,
        Leaderboard,
        SmartBanner,
        AnchoredAdaptive,
        Custom
    };

    // Width value meaning "the full width of the screen".
    static constexpr int FullWidth = -1;

    Kind kind = Kind::Banner;
    int widthDp = 320;
    int heightDp = 50;
    Orientation orientation = Orientation::Current;

    static AdSize banner() { return {Kind::Banner, 320, 50}; }
    static AdSize largeBanner() { return {Kind::LargeBanner, 320, 100}; }
    static AdSize mediumRectangle() { return {Kind::MediumRectangle, 300, 250}; }
    static AdSize fullBanner() { return {Kind::FullBanner, 468, 60}; }
    static AdSize leaderboard() { return {Kind::Leaderboard, 728, 90}; }
    static AdSize smartBanner() { return {Kind::SmartBanner, FullWidth, 0}; }
    static AdSize anchoredAdaptive(int widthDp, Orientation orientation = Orientation::Current) {
        return {Kind::AnchoredAdaptive, widthDp, 0, orientation};
    }
    static AdSize custom(int widthDp, int heightDp) { return {Kind::Custom, widthDp, heightDp}; }

    // Size in pixels on the given screen; zero in a dimension that cannot be worked
    // out (a non-positive width or height), which a load refuses as invalid.
    PixelSize inPixels(const ScreenMetrics& screen) const;
};

} // namespace fw::platform::ads
