/*
 * Presses the skip button of level one and plays the ad service's part through a recording double
 * that grants or fails the reward on demand. A granted reward toggles the scene at once. A failure
 * leads to a second ad request and a delayed skip when there is a network, or to a timed notice
 * when there is none. The start scene's own hand-over is pending meanwhile, and the tests check
 * that it and the skip do not disturb each other. Delays follow the game clock.
 */
#include "levels/LevelOneSkip.h"
#include "levels/Level1StartSceneEnd.h"
#include "platform/device/Device.h"
#include "support/PresentationScene.h"
#include "support/RecordingAds.h"

namespace fw {
using test::kFrame;

// Level one as the designer leaves it: the start scene holds the hand-over
// behaviour; the skip switches the start scene and the skip button off and the
// HUD, the first marker and the first pick-up zone on.
class LevelOneSkipTest : public test::PresentationScene {
protected:
    test::RecordingAds* ads = nullptr;
    platform::SceneObject* startScene = nullptr;
    platform::SceneObject* skipObject = nullptr;
    platform::SceneObject* canvas = nullptr;
    platform::SceneObject* wayPoint = nullptr;
    platform::SceneObject* pickUp = nullptr;
    platform::SceneObject* notice = nullptr;
    LevelOneSkip* skip = nullptr;

    void SetUp() override {
        platform::SceneObject& adsObject = scene().createObject("Ads");
        ads = &adsObject.addComponent<test::RecordingAds>();
        // Keeps the ads object alive when another scene is loaded, so that the late reward test
        // can still grant one.
        engine.scenes().dontDestroyOnLoad(adsObject);

        // The level stays hidden until its references are wired, so its scripts first become
        // active with complete fields.
        platform::SceneObject& level = hidden("Level1");
        startScene = &scene().createObject("StartScene", &level);
        auto& handOver = startScene->addComponent<Level1StartSceneEnd>();
        canvas = &hidden("Canvas", &level);
        wayPoint = &hidden("wayPoint1", &level);
        pickUp = &hidden("PickUp", &level);
        handOver.Canvas = canvas;
        handOver.wayPoint1 = wayPoint;
        handOver.PickUp = pickUp;
        handOver.startScene = startScene;
        notice = &hidden("AdsNotAvailable", &level);
        skipObject = &scene().createObject("Skip", &level);
        skip = &skipObject->addComponent<LevelOneSkip>();
        // The empty entries check that gaps in the lists are passed over. The skip's own object is
        // in the list too, so the script switches itself off while it works through the objects.
        skip->objectsToDisable = {startScene, nullptr, skipObject};
        skip->objectsToEnable = {canvas, nullptr, wayPoint, pickUp};
        skip->ADSNOTAVAILABLE = notice;
        level.setActive(true);
        engine.frame(kFrame);
    }
    void setOnline(bool online) {
        engine.system<platform::Device>().reachability =
            online ? platform::NetworkReachability::ViaCarrierDataNetwork
                   : platform::NetworkReachability::NotReachable;
    }
    // The marker and the pick-up zone are left out because tests switch them by hand after the
    // skip.
    bool skipped() const {
        return !startScene->activeSelf() && !skipObject->activeSelf() && canvas->activeSelf();
    }
};

TEST_F(LevelOneSkipTest, AGrantedRewardSkipsAtOnceAndCancelsThePendingHandOver) {
    run(2.0);
    skip->SkipRewardBtn();
    EXPECT_EQ(ads->requests, (std::vector<std::string>{"rewarded"}));
    EXPECT_FALSE(skipped()) << "nothing before the reward";
    ads->grantReward();
    EXPECT_TRUE(skipped());
    EXPECT_TRUE(wayPoint->activeSelf());

    wayPoint->setActive(false); // the player reaches the first marker and picks up the tool
    pickUp->setActive(false);
    // Together with the 2 s before the skip this goes well past the time of the hand-over, which
    // would have switched both objects on again.
    run(10.0);
    EXPECT_FALSE(wayPoint->activeSelf()) << "no second hand-over brings the marker back";
    EXPECT_FALSE(pickUp->activeSelf());
}

TEST_F(LevelOneSkipTest, AFailureWithANetworkAsksForAnInterstitialAndSkipsATenthOfASecondLater) {
    setOnline(true);
    skip->SkipRewardBtn();
    ads->failReward();
    EXPECT_EQ(ads->requests, (std::vector<std::string>{"rewarded", "interstitial"}));
    // A frame is 1/60 s: five of them make 0.083 s and the sixth reaches the 0.1 s of the delay.
    run(5 * kFrame);
    EXPECT_FALSE(skipped()) << "0.083 s";
    engine.frame(kFrame);
    EXPECT_TRUE(skipped()) << "0.1 s";
    EXPECT_FALSE(notice->activeSelf());
}

TEST_F(LevelOneSkipTest, AFailureWithoutANetworkShowsTheNoticeForThreeSecondsAndSkipsNothing) {
    setOnline(false);
    skip->SkipRewardBtn();
    ads->failReward();
    EXPECT_TRUE(notice->activeSelf());
    EXPECT_EQ(ads->requests, (std::vector<std::string>{"rewarded"}));
    // The first hide is due at 3 s and the second at 5 s. The runs stop at 2, 2.99, 3.01 and 5.01
    // s, so both calls are seen on either side of their effect or after it.
    run(2.0);
    skip->SkipRewardBtn(); // the button still works: a second failure 2 s later
    ads->failReward();
    run(0.99);
    EXPECT_TRUE(notice->activeSelf());
    run(0.02);
    EXPECT_FALSE(notice->activeSelf()) << "the first failure's call hides it 3 s after the first failure";
    run(2.0);
    EXPECT_FALSE(notice->activeSelf()) << "the second call finds it hidden";
    EXPECT_FALSE(skipped());
    EXPECT_EQ(ads->count("rewarded"), 2u);
}

TEST_F(LevelOneSkipTest, AnEmptyDisableListStillShowsTheEnableListAndObjectsInPlaceStayAsTheyAre) {
    // With nothing to disable, the start scene has to stay on while the other list still takes
    // effect; the marker is already on and stays so.
    skip->objectsToDisable.clear();
    wayPoint->setActive(true);
    skip->ToggleObjects();
    EXPECT_TRUE(canvas->activeSelf());
    EXPECT_TRUE(wayPoint->activeSelf());
    EXPECT_TRUE(startScene->activeSelf());
}

TEST_F(LevelOneSkipTest, ASkipAfterTheHandOverOnlyHidesTheSkipButton) {
    run(10.0);
    ASSERT_FALSE(startScene->activeSelf()) << "handed over";
    ASSERT_TRUE(canvas->activeSelf());
    // The hand-over has already hidden the start scene and shown the canvas, so the skip meets
    // objects that are in their final state.
    skip->SkipRewardBtn();
    ads->grantReward();
    EXPECT_TRUE(skipped());
    EXPECT_TRUE(wayPoint->activeSelf());
}

TEST_F(LevelOneSkipTest, ARewardThatArrivesAfterTheLevelWasLeftIsIgnored) {
    engine.scenes().registerScene(1, "MainMenu", [](platform::Scene& s) { s.createObject("Menu"); });
    skip->SkipRewardBtn();
    engine.scenes().loadScene(1);
    // The frame lets the load take place before the reward arrives. From here on skip and the
    // other level pointers must not be used, since their objects are gone.
    engine.frame(kFrame);
    ads->grantReward(); // the skip and its lists are gone with their scene
    engine.frame(kFrame);
    EXPECT_EQ(engine.scenes().activeSceneIndex(), 1);
    EXPECT_EQ(errors(), 0u);
}

TEST_F(LevelOneSkipTest, TheDelayedCallsStandStillWhilePaused) {
    setOnline(false);
    skip->SkipRewardBtn();
    ads->failReward();
    engine.time().setTimeScale(0.0);
    run(10.0);
    EXPECT_TRUE(notice->activeSelf());
    engine.time().setTimeScale(1.0);
    // No game time passed during the pause, so the notice still has its full 3 s to run.
    run(3.0);
    EXPECT_FALSE(notice->activeSelf());
}

} // namespace fw
