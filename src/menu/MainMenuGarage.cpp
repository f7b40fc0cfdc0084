// The garage page of the main menu: browsing, buying and unlocking tractors,
// and the coin gift for a rewarded advertisement.
#include "ads/AdsController.h"
#include "common/StoredKeys.h"
#include "menu/MainMenu.h"
#include "menu/MenuObjects.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Widgets.h"

#include <algorithm>

namespace fw {

namespace {

// Upper end of carNumber. lockedTractor has its own bounds and table, so another tractor needs
// changes there too, and in the Player, Specs and DummyPlanes lists.
constexpr int kTractorCount = 3;
constexpr int kCoinReward = 1000;

// Tractors 2 and 3 of the garage; tractor 1 is always owned and has no entry.
struct LockedTractor {
    IntKey owned;
    // Only the text on the tag; the amount charged is price, so the two have to be changed
    // together.
    const char* priceLabel;
    int price;
};

const LockedTractor* lockedTractor(int number) {
    static const LockedTractor tractors[] = {{keys::Truck1, "3000$", 3000}, {keys::Truck2, "5000$", 5000}};
    // Tractor 2 is entry 0 and tractor 3 entry 1. The table is static, so the pointer stays valid
    // after the return. On null, SelectCar treats the tractor as owned, while BuyMethod and
    // PlaneUnlockOnReward change no ownership.
    return number == 2 || number == 3 ? &tractors[number - 2] : nullptr;
}

} // namespace

void MainMenu::showPriceTag(const std::string& label) {
    if (CarCoins) {
        CarCoins->text = label;
        // The label's parent is switched, so everything under it comes and goes with the text.
        setActive(CarCoins->object().parent(), true);
    }
}

void MainMenu::hidePriceTag() {
    if (CarCoins) {
        CarCoins->text.clear();
        setActive(CarCoins->object().parent(), false);
    }
}

void MainMenu::SelectCar() {
    tapSound();
    // carNumber is public and static, so it can arrive with any value. Correcting it first keeps
    // carNumber - 1 within 0..2 for the lists and for the stored tractor.
    if (carNumber < 1 || carNumber > kTractorCount) {
        log().warning("Garage tractor " + std::to_string(carNumber) + " does not exist; showing tractor 1");
        carNumber = 1;
    }
    showOnly(Player, carNumber - 1, log(), "Player");
    showOnly(Specs, carNumber - 1, log(), "Specs");

    const LockedTractor* tractor = lockedTractor(carNumber);
    // Only the value 1 counts as owned. The key names run one behind the numbers: tractor 2 is
    // looked up under keys::Truck1.
    bool owned = !tractor || read(prefs(), tractor->owned) == 1;
    if (owned) {
        hidePriceTag();
        setActive(SelectButton, true);
        setActive(PlaneUnlockRewardBtn, false);
        setActive(BuyButton, false);
        setActive(Lock, false);
    } else {
        setActive(PlaneUnlockRewardBtn, true);
        showPriceTag(tractor->priceLabel);
        setActive(BuyButton, true);
        setActive(Lock, true);
        setActive(SelectButton, false);
    }
    // The tractor on display is the one to drive, owned or not.
    write(prefs(), keys::Tractor, carNumber - 1);
}

void MainMenu::CarNumberIncrease() {
    // Must stay ahead of the change to carNumber: on a step from 1 to 2, DummyPlanes shows element
    // 0 and Player element 1.
    startSequence("PanelDelay", PanelDelay());
    tapSound();
    setActive(left, true);
    // A press at the end stays at 3. The left arrow can be switched on without a test, since a
    // lower number always exists after this step.
    carNumber = std::min(carNumber + 1, kTractorCount);
    if (carNumber == kTractorCount) {
        setActive(right, false);
    }
    SelectCar();
}

void MainMenu::CarNumberDecrease() {
    startSequence("PanelDelay", PanelDelay());
    tapSound();
    setActive(right, true);
    // The mirror case: a press at tractor 1 stays there, and the left arrow goes off.
    carNumber = std::max(carNumber - 1, 1);
    if (carNumber == 1) {
        setActive(left, false);
    }
    SelectCar();
}

// Runs before the arrow changes the number, so it shows the tractor that was on display.
platform::Sequence MainMenu::PanelDelay() {
    showOnly(DummyPlanes, carNumber - 1, log(), "DummyPlanes");
    setActive(VehicleSelectionPanel, true);
    co_await seconds(0.0);
}

void MainMenu::BuyMethod() {
    const LockedTractor* tractor = lockedTractor(carNumber);
    // Ownership is read from the store, not inferred from the buttons, so a repeated press cannot
    // take the coins twice.
    if (tractor && read(prefs(), tractor->owned) == 1) {
        log().message("Tractor " + std::to_string(carNumber) + " is already owned; nothing to buy");
    } else if (tractor) {
        int coins = read(prefs(), keys::Coin);
        // The exact price is enough: 3000 coins buy tractor 2 and leave 0, while 2999 bring up the
        // not-enough popup and nothing is written.
        if (coins >= tractor->price) {
            hidePriceTag();
            write(prefs(), keys::Coin, coins - tractor->price);
            write(prefs(), tractor->owned, 1);
            setActive(SelectButton, true);
            setActive(BuyButton, false);
            setActive(Lock, false);
            // Owned now: an ad that would unlock it again is no longer offered.
            setActive(PlaneUnlockRewardBtn, false);
            startSequence("successLoad", successLoad());
        } else {
            startSequence("NotEnoughLoad", NotEnoughLoad());
        }
    }
    CointUpdated();
}

void MainMenu::CarRewardAd() {
    // Both callbacks capture this, so they go through m_guard; without it, an answer that comes
    // after the menu is destroyed would call into a dead object.
    AdRequest::showRewarded(log(), m_guard.guard(*this, [this] { GiveCarReward(); }),
                            m_guard.guard(*this, [this] { RewardFail(); }));
}

// No rewarded advertisement could be shown: the tractor is unlocked all the same.
void MainMenu::RewardFail() {
    GiveCarReward();
}

void MainMenu::GiveCarReward() {
    prefs().setInt(buyCarKey(carNumber), 1);
    // The garage's own checks read the tractor's owned flag, which this call sets.
    PlaneUnlockOnReward();
}

void MainMenu::PlaneUnlockOnReward() {
    // Ends in the same state as a purchase but leaves the coins alone. Tractor 1 has no flag to
    // set, so nothing happens for it.
    const LockedTractor* tractor = lockedTractor(carNumber);
    if (!tractor) {
        return;
    }
    write(prefs(), tractor->owned, 1);
    hidePriceTag();
    setActive(SelectButton, true);
    setActive(Lock, false);
    setActive(BuyButton, false);
    setActive(PlaneUnlockRewardBtn, false);
    startSequence("successLoad", successLoad());
}

void MainMenu::CoinRewardBtn() {
    AdRequest::showRewarded(log(), m_guard.guard(*this, [this] { GiveCoinReward(); }),
                            m_guard.guard(*this, [this] { RewardFailedCoins(); }));
}

void MainMenu::GiveCoinReward() {
    addCoins(prefs(), kCoinReward);
    CointUpdated();
}

void MainMenu::RewardFailedCoins() {
    // Online, an interstitial is requested and the coins follow 0.1 s later all the same. Offline,
    // only the notice appears, for 3 s.
    if (engine().system<platform::Device>().online()) {
        AdRequest::showInterstitial(log());
        invoke("GiveCoinReward", 0.1);
    } else {
        RewardFailMethod();
    }
}

void MainMenu::RewardFailMethod() {
    setActive(ADSNOTAVAILABLE, true);
    // The call goes by name, so the string has to match the one registered in the constructor.
    invoke("AdsNotAvailableFalseMethod", 3.0);
}

void MainMenu::AdsNotAvailableFalseMethod() {
    setActive(ADSNOTAVAILABLE, false);
}

platform::Sequence MainMenu::successLoad() {
    // Callers do not wait for this sequence; the popup closes by itself after 2 s.
    setActive(PopUpSuccess, true);
    co_await seconds(2.0);
    setActive(PopUpSuccess, false);
}

platform::Sequence MainMenu::NotEnoughLoad() {
    setActive(PopUpEnough, true);
    co_await seconds(2.0);
    setActive(PopUpEnough, false);
}

} // namespace fw
