/*
 * Checks that switching a panel on and off asks the ads controller to show and hide one banner,
 * read from a recording controller's list or, when there is no controller, from the log.
 */
#include "levels/RectangleControl.h"
#include "support/PresentationScene.h"
#include "support/RecordingAds.h"

namespace fw {

class RectangleControlTest : public test::PresentationScene {};

TEST_F(RectangleControlTest, TheThirdBannerFollowsTheObjectsActiveState) {
    auto& ads = scene().createObject("Ads").addComponent<test::RecordingAds>();
    platform::SceneObject& panel = hidden("Panel");
    panel.addComponent<RectangleControl>();
    panel.setActive(true);
    panel.setActive(false);
    panel.setActive(true);
    // Banners are numbered from zero, so the third is 2.
    EXPECT_EQ(ads.requests, (std::vector<std::string>{"banner 2", "hide 2", "banner 2"}));
}

TEST_F(RectangleControlTest, WithoutAnAdsControllerTheRequestsAreDroppedWithAWarning) {
    // A controller left from another test would take the requests, and no warning would appear.
    ASSERT_EQ(AdsController::Instance, nullptr);
    platform::SceneObject& panel = hidden("Panel");
    panel.addComponent<RectangleControl>();
    panel.setActive(true);
    panel.setActive(false);
    EXPECT_TRUE(logged("ShowBannerAd_Admob dropped"));
    EXPECT_TRUE(logged("HideBannerAd_Admob dropped"));
}

} // namespace fw
