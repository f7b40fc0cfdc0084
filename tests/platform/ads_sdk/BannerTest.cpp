/*
 * Follows banners from request to screen against a simulated network whose time moves only through
 * run. A view reports its results through callbacks, while network().banners() tells what is on
 * the screen, and the tests compare the two. Latency, forced failures and screen metrics are set
 * on the network before the load or view they are meant for. The last tests check how a size in dp
 * becomes pixels and what happens when it cannot.
 */
#include "NetworkFixture.h"

#include <gmock/gmock.h>

namespace fw::platform::ads {

namespace {

class BannerTest : public NetworkFixture {
protected:
    struct Heard {
        int loaded = 0;
        std::vector<LoadAdError> failures;
    };

    // Every view made here reports into the same m_heard, so its counts are totals over all
    // banners of a test. The callbacks capture the fixture and are set before the view is
    // returned, so no load can answer before they are in place.
    std::shared_ptr<BannerView> banner(const std::string& adUnitId, AdSize size = AdSize::banner(),
                                       AdPosition position = AdPosition::Bottom) {
        auto view = BannerView::create(network(), adUnitId, size, position);
        view->onBannerAdLoaded = [this] { ++m_heard.loaded; };
        view->onBannerAdLoadFailed = [this](const LoadAdError& e) { m_heard.failures.push_back(e); };
        return view;
    }

    Heard m_heard;
};

TEST_F(BannerTest, AppearsOnceLoadedWithItsResponseAndExtras) {
    network().settings().latencySeconds = 0.5;
    auto view = banner(kTestBanner);
    view->loadAd(AdRequest{{{"collapsible", "bottom"}}});
    EXPECT_TRUE(
        network().callLog().contains(std::string("load banner ") + kTestBanner + " collapsible=bottom"));
    // The two runs straddle the latency: at 0.49 s nothing has been heard, and the last 0.01 s
    // brings the answer at exactly 0.5 s.
    run(0.49);
    EXPECT_EQ(m_heard.loaded, 0);
    EXPECT_FALSE(view->responseInfo());
    // The banner is listed as soon as it is loading, only not visible.
    ASSERT_EQ(network().banners().size(), 1u);
    EXPECT_FALSE(network().banners()[0].visible);

    run(0.01);
    EXPECT_EQ(m_heard.loaded, 1);
    ASSERT_TRUE(view->responseInfo());
    EXPECT_FALSE(view->responseInfo()->responseId.empty());
    std::vector<BannerState> banners = network().banners();
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_TRUE(banners[0].visible);
    EXPECT_EQ(banners[0].adUnitId, kTestBanner);
    EXPECT_EQ(banners[0].position, AdPosition::Bottom);
    EXPECT_EQ(banners[0].pixels, (PixelSize{view->widthInPixels(), view->heightInPixels()}));
}

TEST_F(BannerTest, HiddenWhileLoadingStaysHiddenAndLaterShowsWithoutReloading) {
    auto view = banner(kTestBanner);
    view->loadAd({});
    // Hiding changes what is drawn, not the load, so the wish to stay hidden has to outlive the
    // answer that would otherwise show the banner.
    view->hide();
    run(1);
    EXPECT_EQ(m_heard.loaded, 1) << "the load still completes and reports";
    EXPECT_TRUE(network().banners()[0].loaded);
    EXPECT_FALSE(network().banners()[0].visible);

    view->show();
    EXPECT_TRUE(network().banners()[0].visible);
    view->hide();
    view->show();
    run(1);
    EXPECT_TRUE(network().banners()[0].visible);
    // Showing a loaded banner again reuses its ad: one load call through both hide and show pairs.
    EXPECT_EQ(network().callLog().count("load banner"), 1u);
    EXPECT_EQ(m_heard.loaded, 1);
}

TEST_F(BannerTest, FailedLoadReportsTheErrorAndDrawsNothing) {
    // Set before loadAd because it applies to the next load the network receives.
    network().failNextLoad(LoadErrorCode::NoFill);
    auto view = banner(kRealUnit);
    view->loadAd({});
    run(1);
    EXPECT_EQ(m_heard.loaded, 0);
    ASSERT_EQ(m_heard.failures.size(), 1u);
    EXPECT_EQ(m_heard.failures[0].code, LoadErrorCode::NoFill);
    EXPECT_FALSE(network().banners()[0].visible);
}

TEST_F(BannerTest, OnlyTheLatestOfTwoLoadsInFlightAnswers) {
    // The first load is due at 1 s and the second, asked for at 0.5 s, at 1.5 s. At 1 s nothing
    // may be reported, and at 1.5 s exactly one answer.
    network().settings().latencySeconds = 1;
    auto view = banner(kTestBanner);
    view->loadAd({});
    run(0.5);
    view->loadAd({});
    run(0.5);
    EXPECT_EQ(m_heard.loaded, 0) << "the first answer is stale";
    run(0.5);
    EXPECT_EQ(m_heard.loaded, 1);
}

TEST_F(BannerTest, DestroyedBannerLeavesTheScreenAndRaisesNothing) {
    auto loadedView = banner(kTestBanner, AdSize::banner(), AdPosition::Top);
    loadedView->loadAd({});
    run(1);
    auto pending = banner(kTestBanner);
    pending->loadAd({});
    // Destroyed with its load still in flight, so the answer must find no one to tell; the total
    // stays at the one load of loadedView.
    pending->destroy();
    loadedView->destroy();
    // Showing a destroyed view has no effect and does not put it back on the list.
    loadedView->show();
    run(1);
    EXPECT_EQ(m_heard.loaded, 1);
    EXPECT_TRUE(network().banners().empty());

    auto dropped = banner(kTestBanner);
    dropped->loadAd({});
    // This was the last owner. The network's list does not keep a view alive, so letting go works
    // like destroy.
    dropped.reset();
    run(1);
    EXPECT_EQ(m_heard.loaded, 1);
    EXPECT_TRUE(network().banners().empty()) << "a view nobody holds is gone";
}

// One row of the size table; expected is in physical pixels, which is the size in dp times the
// density of the screen.
struct SizeCase {
    const char* name;
    AdSize size;
    ScreenMetrics screen;
    PixelSize expected;
};

constexpr ScreenMetrics kPortrait{1080, 1920, 3.0};  // 360 x 640 dp
constexpr ScreenMetrics kLandscape{1920, 1080, 3.0}; // 640 x 360 dp
constexpr ScreenMetrics kSmallDense{720, 1280, 2.0}; // 360 x 640 dp

TEST_F(BannerTest, SizesInPixelsFollowKindScreenAndOrientation) {
    // At density 3 the 320 x 50 dp banner gives 960 x 150 pixels, and at density 2 it gives 640 x
    // 100. Adaptive heights depend on the width: 360 dp gives 54 dp, or 162 pixels, and 500 dp
    // gives 75 dp, or 225 pixels. In landscape the full width is 640 dp, yet the height stays at
    // 54 dp. An orientation given explicitly wins over that of the screen.
    const SizeCase cases[] = {
        {"banner", AdSize::banner(), kPortrait, {960, 150}},
        {"banner at density 2", AdSize::banner(), kSmallDense, {640, 100}},
        {"large banner", AdSize::largeBanner(), kPortrait, {960, 300}},
        {"medium rectangle", AdSize::mediumRectangle(), kLandscape, {900, 750}},
        {"full banner", AdSize::fullBanner(), kLandscape, {1404, 180}},
        {"leaderboard", AdSize::leaderboard(), kLandscape, {2184, 270}},
        {"smart banner portrait", AdSize::smartBanner(), kPortrait, {1080, 150}},
        {"smart banner landscape", AdSize::smartBanner(), kLandscape, {1920, 96}},
        {"adaptive full width portrait", AdSize::anchoredAdaptive(AdSize::FullWidth), kPortrait, {1080, 162}},
        {"adaptive full width landscape",
         AdSize::anchoredAdaptive(AdSize::FullWidth),
         kLandscape,
         {1920, 162}},
        {"adaptive 500 portrait", AdSize::anchoredAdaptive(500), kPortrait, {1500, 225}},
        {"adaptive landscape asked on a portrait screen",
         AdSize::anchoredAdaptive(AdSize::FullWidth, Orientation::Landscape),
         kPortrait,
         {1920, 162}},
        {"custom", AdSize::custom(100, 40), kSmallDense, {200, 80}},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The screen is set before the view is made, so each row is worked out with its own
        // metrics.
        network().setScreen(c.screen);
        auto view = banner(kTestBanner, c.size);
        EXPECT_EQ((PixelSize{view->widthInPixels(), view->heightInPixels()}), c.expected);
    }
}

TEST_F(BannerTest, SizeThatCannotBeWorkedOutIsAnInvalidRequest) {
    // Neither a density of 0 nor a width of 0 gives a usable size. Creating the view still
    // succeeds and reports 0 pixels; the error comes only through the callback once a load is
    // asked for.
    network().setScreen(ScreenMetrics{1080, 1920, 0.0});
    auto view = banner(kTestBanner, AdSize::custom(0, 50));
    EXPECT_EQ(view->widthInPixels(), 0);
    view->loadAd({});
    run(1);
    ASSERT_EQ(m_heard.failures.size(), 1u);
    EXPECT_EQ(m_heard.failures[0].code, LoadErrorCode::InvalidRequest);
}

} // namespace

} // namespace fw::platform::ads
