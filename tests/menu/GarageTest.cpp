/*
 * Opens the menu, goes to the garage and checks what browsing, buying and ads do to the screen and
 * the store. Tests act through press, by operation name, and compare the stored keys, MainMenu's
 * static carNumber and the scene's objects. carNumber counts from 1, the stored Tractor from 0.
 * Tractor 1 is owned from the start; Truck1 and Truck2 record ownership of tractors 2 and 3. Ads
 * end only when a test calls grantReward or failReward, so it decides when the outcome arrives.
 */
#include "menu/MenuFixture.h"

namespace fw {
using test::kFrame;

class GarageTest : public test::MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // Stored before openMenu, so the menu finds it when it starts.
        store.setInt("ProfilePanel", 1);
    }
    void openGarage() {
        openMenu();
        press("MainMenuSelection", std::string("play"));
    }
    // What the garage shows for the tractor on display.
    struct Display {
        bool select, buy, lock, unlockByAd, priceTag;
        std::string price;
        // Lets one EXPECT_EQ compare the five flags and the price text together.
        friend bool operator==(const Display&, const Display&) = default;
    };
    Display display() const {
        // Filled by position, so the order has to match the fields of Display.
        return {scene.selectButton->activeSelf(), scene.buyButton->activeSelf(), scene.lock->activeSelf(),
                scene.unlockByAd->activeSelf(),   scene.priceTag->activeSelf(),  scene.price->text};
    }
    // An owned tractor offers selection and nothing else: no purchase, lock, price or unlock by
    // ad.
    static constexpr Display kOwned{true, false, false, false, false, ""};
};

TEST_F(GarageTest, BrowsingShowsEachTractorStoresItAndTapsTwicePerPress) {
    openGarage();
    EXPECT_EQ(display(), kOwned);
    // Read after opening, so the sounds made on the way to the garage are not counted.
    int taps = scene.tap->playCount();

    press("CarNumberIncrease");
    EXPECT_EQ(MainMenu::carNumber, 2);
    EXPECT_EQ(scene.tap->playCount(), taps + 2);
    EXPECT_EQ(store.getInt("Tractor"), 1) << "a locked tractor is stored too";
    EXPECT_EQ(shown(scene.players), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(shown(scene.specs), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(shown(scene.dummies), (std::vector<bool>{true, false, false}))
        << "the tractor shown before the press";
    EXPECT_EQ(display(), (Display{false, true, true, true, true, "3000$"}));
    EXPECT_TRUE(scene.left->activeSelf());
    EXPECT_TRUE(scene.right->activeSelf());

    press("CarNumberIncrease");
    EXPECT_EQ(store.getInt("Tractor"), 2);
    EXPECT_EQ(display(), (Display{false, true, true, true, true, "5000$"}));
    EXPECT_FALSE(scene.right->activeSelf());

    // Two steps back from 3 pass the locked tractor 2 and end on 1, where its lock and price have
    // to be gone again.
    press("CarNumberDecrease");
    press("CarNumberDecrease");
    EXPECT_EQ(MainMenu::carNumber, 1);
    EXPECT_EQ(store.getInt("Tractor"), 0);
    EXPECT_EQ(display(), kOwned);
    EXPECT_FALSE(scene.left->activeSelf());
    EXPECT_TRUE(scene.right->activeSelf());
}

TEST_F(GarageTest, ArrowPressesPastTheEndsStayOnTheLastTractor) {
    openGarage();
    press("CarNumberDecrease");
    EXPECT_EQ(MainMenu::carNumber, 1);
    // Two presses reach tractor 3, where the right arrow is hidden; the other two still arrive, so
    // the limit has to hold in the operation itself.
    for (int i = 0; i < 4; ++i) {
        press("CarNumberIncrease");
    }
    EXPECT_EQ(MainMenu::carNumber, 3);
    EXPECT_EQ(store.getInt("Tractor"), 2);
}

TEST_F(GarageTest, BuyingChecksTheBalanceAgainstThePrice) {
    struct Case {
        int tractor;
        int coins;
        bool bought;
        int coinsAfter;
    };
    // A balance equal to the price is enough: 3000 buys tractor 2 and leaves 0, while 2999 buys
    // nothing. 7250 - 5000 leaves 2250.
    for (const Case& c : {Case{2, 2999, false, 2999}, Case{2, 3000, true, 0}, Case{3, 4999, false, 4999},
                          Case{3, 5000, true, 0}, Case{3, 7250, true, 2250}}) {
        SCOPED_TRACE("tractor " + std::to_string(c.tractor) + " with " + std::to_string(c.coins));
        // The store keeps its values between cases, so ownership won in the one before is cleared
        // first.
        store.setInt("Truck1", 0);
        store.setInt("Truck2", 0);
        store.setInt("Coin", c.coins);
        openGarage();
        // Opening starts on tractor 1, so tractor 3 takes two presses.
        for (int i = 1; i < c.tractor; ++i) {
            press("CarNumberIncrease");
        }
        press("BuyMethod");
        const char* key = c.tractor == 2 ? "Truck1" : "Truck2";
        EXPECT_EQ(store.getInt("Coin"), c.coinsAfter);
        EXPECT_EQ(store.getInt(key), c.bought ? 1 : 0);
        EXPECT_EQ(scene.coinsMenu->text, std::to_string(c.coinsAfter));
        EXPECT_EQ(scene.popUpSuccess->activeSelf(), c.bought);
        EXPECT_EQ(scene.popUpEnough->activeSelf(), !c.bought);
        if (c.bought) {
            EXPECT_EQ(display(), kOwned) << "bought: no unlock by ad is offered for it";
        }
        // The pop-ups close by themselves within this time, so none is left on when the next case
        // starts.
        run(2.05);
        EXPECT_FALSE(scene.popUpSuccess->activeSelf());
        EXPECT_FALSE(scene.popUpEnough->activeSelf());
    }
}

TEST_F(GarageTest, AnOwnedTractorIsShownOwnedAndIsNotSoldTwice) {
    store.setInt("Coin", 9000);
    store.setInt("Truck1", 1);
    openGarage();
    press("CarNumberIncrease");
    EXPECT_EQ(display(), kOwned);
    // 9000 coins would cover the price, so only the ownership check protects the balance here.
    press("BuyMethod");
    EXPECT_EQ(store.getInt("Coin"), 9000);
    EXPECT_FALSE(scene.popUpSuccess->activeSelf());

    press("CarNumberDecrease");
    press("BuyMethod");
    EXPECT_EQ(store.getInt("Coin"), 9000) << "tractor 1 is never for sale";
}

TEST_F(GarageTest, ARewardedUnlockOwnsTheTractorWhetherOrNotTheAdWasShown) {
    for (bool adShown : {true, false}) {
        SCOPED_TRACE(adShown ? "reward earned" : "no ad available");
        // Undoes the unlock of the first pass, so the second one starts with a locked tractor too.
        store.setInt("Truck1", 0);
        store.setInt("BuyCar2", 0);
        openGarage();
        press("CarNumberIncrease");
        press("CarRewardAd");
        // The count runs on across passes: 1 after the first request, 2 after the second.
        EXPECT_EQ(ads->count("rewarded"), adShown ? 1u : 2u);
        EXPECT_EQ(store.getInt("Truck1"), 0) << "nothing before the ad ends";
        // The checks follow without a frame between, so the unlock has to be complete when the
        // ad's callback returns.
        adShown ? ads->grantReward() : ads->failReward();
        EXPECT_EQ(store.getInt("Truck1"), 1);
        EXPECT_EQ(store.getInt("BuyCar2"), 1);
        EXPECT_EQ(display(), kOwned);
        EXPECT_TRUE(scene.popUpSuccess->activeSelf());
        EXPECT_EQ(store.getInt("Coin"), 0);
    }
}

TEST_F(GarageTest, TheCoinGiftPaysOnceForARewardOrAFallbackInterstitial) {
    openGarage();
    press("CoinRewardBtn");
    ads->grantReward();
    EXPECT_EQ(store.getInt("Coin"), 1000);
    EXPECT_EQ(scene.coinsMenu->text, "1000");

    press("CoinRewardBtn");
    ads->failReward();
    EXPECT_EQ(ads->count("interstitial"), 1u);
    EXPECT_EQ(store.getInt("Coin"), 1000);
    run(0.1);
    EXPECT_EQ(store.getInt("Coin"), 2000) << "granted 0.1 s after the interstitial";
    // Waits far longer than the 0.1 s delay to show that the payment does not repeat.
    run(1.0);
    EXPECT_EQ(store.getInt("Coin"), 2000);
    EXPECT_FALSE(scene.adsNotAvailable->activeSelf());
}

TEST_F(GarageTest, WithoutANetworkAFailedCoinGiftShowsTheNoticeForThreeSecondsAndPaysNothing) {
    // With no network a failed reward leads to the notice, not to the interstitial that pays in
    // the test above.
    device().reachability = platform::NetworkReachability::NotReachable;
    openGarage();
    press("CoinRewardBtn");
    ads->failReward();
    EXPECT_TRUE(scene.adsNotAvailable->activeSelf());
    EXPECT_EQ(ads->count("interstitial"), 0u);
    // 2.95 s is just short of the three seconds; the next step ends just past them, at 3.05 s.
    run(2.95);
    EXPECT_TRUE(scene.adsNotAvailable->activeSelf());
    run(0.1);
    EXPECT_FALSE(scene.adsNotAvailable->activeSelf());
    EXPECT_EQ(store.getInt("Coin"), 0);
}

TEST_F(GarageTest, ARewardThatArrivesAfterTheMenuIsGoneChangesNothing) {
    openGarage();
    press("CarNumberIncrease");
    press("CoinRewardBtn");
    // Leaves the menu while the ad is still open. Its callback outlives the menu that asked for it
    // and must neither pay nor touch the menu's objects.
    engine.scenes().loadScene(2);
    engine.frame(kFrame);
    engine.frame(kFrame);
    ads->grantReward();
    EXPECT_EQ(store.getInt("Coin"), 0);
}

} // namespace fw
