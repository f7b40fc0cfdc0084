/*
 * Checks two displays that turn a stored count of unlocked levels into open buttons, locks and a
 * highlight on the newest level. The first group goes through the whole menu with ten levels and
 * the key UnlockedLevel; the second builds a page of four levels for LevelLockImages, whose key
 * depends on MainMenu::ModeNo. Helpers give the state as lists of bool, one entry per level, so a
 * comparison covers the closed levels as well as the open ones.
 */
#include "menu/LevelLockImages.h"
#include "menu/MenuFixture.h"

#include <climits>

namespace fw {
using test::kFrame;

class LevelSelectionTest : public test::MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        store.setInt("ProfilePanel", 1);
    }
    void openLevelList() {
        openMenu();
        press("CityMode");
    }
    std::vector<bool> pressable() const {
        std::vector<bool> out;
        for (platform::Button* b : scene.levelButtons) {
            out.push_back(b->interactable);
        }
        return out;
    }
    std::vector<bool> animated() const {
        std::vector<bool> out;
        for (platform::Animator* a : scene.levelAnimations) {
            out.push_back(a->enabled());
        }
        return out;
    }
    static std::vector<bool> firstOf(int n, bool value = true) {
        // Starts from the opposite value, so firstOf(3, false) gives three false and seven true,
        // the pattern of the locks.
        std::vector<bool> out(10, !value);
        for (int i = 0; i < n && i < 10; ++i) {
            out[static_cast<size_t>(i)] = value;
        }
        return out;
    }
    static std::vector<bool> only(int index) {
        std::vector<bool> out(10, false);
        // An index outside the list leaves all ten false, which stands for no highlight.
        if (index >= 0 && index < 10) {
            out[static_cast<size_t>(index)] = true;
        }
        return out;
    }
};

TEST_F(LevelSelectionTest, TheLocksFollowTheUnlockedLevelCount) {
    struct Case {
        int unlocked; // < 0: a fresh installation
        int open;
        int highlighted; // -1: none
    };
    // The fresh case comes first because the later ones store a count that stays. 3 opens levels 1
    // to 3 and highlights index 2; 11 lies past the tenth level, so all are open and none is
    // highlighted; 0 still opens the first.
    for (const Case& c : {Case{-1, 1, 0}, Case{3, 3, 2}, Case{10, 10, 9}, Case{11, 10, -1}, Case{0, 1, 0}}) {
        SCOPED_TRACE("UnlockedLevel " + std::to_string(c.unlocked));
        if (c.unlocked >= 0) {
            store.setInt("UnlockedLevel", c.unlocked);
        }
        openLevelList();
        EXPECT_EQ(pressable(), firstOf(c.open));
        EXPECT_EQ(shown(scene.levelLocks), firstOf(c.open, false));
        EXPECT_EQ(shown(scene.levelHighlights), only(c.highlighted));
        EXPECT_EQ(animated(), only(c.highlighted));
    }
}

TEST_F(LevelSelectionTest, TheListIsRebuiltEachTimeItOpens) {
    openLevelList();
    press("MainMenuSelection", std::string("backfromlevel"));
    // Changed while the menu stays loaded, so the list has to read the store when it opens and not
    // once at the start.
    store.setInt("UnlockedLevel", 5);
    press("PlayerSelection", std::string("select"));
    press("CityMode");
    EXPECT_EQ(pressable(), firstOf(5));
    EXPECT_EQ(shown(scene.levelHighlights), only(4));
}

TEST_F(LevelSelectionTest, ALevelButtonStoresItsIndexAndOpensTheWeatherPage) {
    struct Case {
        const char* value;
        int stored; // -1: nothing stored
        bool listStays;
        int levelNo;
    };
    // Names have to match exactly: a small letter, a leading zero or a number past 10 stores
    // nothing, yet the weather page still opens. In these cases only Level1 closes the list.
    // levelNo is 1 for the unmatched names although Level10 came before them.
    for (const Case& c :
         {Case{"Level1", 0, false, 1}, Case{"Level7", 6, true, 7}, Case{"Level10", 9, true, 10},
          Case{"Level11", -1, true, 1}, Case{"level3", -1, true, 1}, Case{"Level02", -1, true, 1}}) {
        SCOPED_TRACE(c.value);
        // No level has index -1, so finding it afterwards means nothing was written.
        store.setInt("Level", -1);
        openLevelList();
        int taps = scene.tap->playCount();
        press("LevelsSelection", std::string(c.value));
        EXPECT_EQ(store.getInt("Level"), c.stored);
        EXPECT_EQ(MainMenu::levelNo, c.levelNo);
        EXPECT_EQ(scene.levelList->activeSelf(), c.listStays);
        EXPECT_TRUE(scene.weatherPage->activeSelf());
        // A recognised level plays the tap twice, an unknown name once.
        EXPECT_EQ(scene.tap->playCount(), taps + (c.stored >= 0 ? 2 : 1));
    }
}

// The second lock display, wired on a page of its own.
class LevelLockImagesTest : public test::MenuTest {
protected:
    std::vector<platform::SceneObject*> locks;
    std::vector<platform::SceneObject*> buttons;

    LevelLockImages& create() {
        platform::Scene& s = engine.scenes().activeScene();
        platform::SceneObject& page = s.createObject("LockPage");
        // Inactive while the lists are filled, because the display does its work on activation.
        // Tests check the result right after create, with no frame between.
        page.setActive(false);
        auto& display = page.addComponent<LevelLockImages>();
        // A test may call create several times; clearing keeps both lists on the newest page,
        // while the older pages stay in the scene.
        locks.clear();
        buttons.clear();
        for (int i = 0; i < 4; ++i) {
            platform::SceneObject& button = s.createObject("Level" + std::to_string(i + 1), &page);
            // Not pressable at first, so a button found open was opened by the display.
            button.addComponent<platform::Button>().interactable = false;
            // The button's first child, which the test reads back as child(0).
            s.createObject("Highlight", &button).setActive(false);
            buttons.push_back(&button);
            locks.push_back(&s.createObject("Lock", &page));
        }
        display.LockImage = locks;
        display.LevelBtns = buttons;
        page.setActive(true);
        return display;
    }
};

TEST_F(LevelLockImagesTest, AFreshInstallationOpensOnlyTheFirstLevelOfItsMode) {
    LevelLockImages& display = create();
    EXPECT_EQ(store.getInt("levelsTwo"), 1) << "mode 0 uses the second key";
    EXPECT_FALSE(store.hasKey("levels"));
    EXPECT_EQ(display.a, 1);
    EXPECT_TRUE(engine.log().contains("If check"));
    EXPECT_TRUE(buttons[0]->getComponent<platform::Button>()->interactable);
    EXPECT_FALSE(buttons[1]->getComponent<platform::Button>()->interactable);
    EXPECT_EQ(shown(locks), (std::vector<bool>{false, true, true, true}));
    EXPECT_TRUE(buttons[0]->child(0)->activeSelf());

    // Cleared so that the next message can only come from the second create, which finds the key
    // the first one stored.
    engine.log().clear();
    create();
    EXPECT_TRUE(engine.log().contains("else check"));
    EXPECT_EQ(store.getInt("levelsTwo"), 1);

    // Mode 1 uses the other key, which is still absent, so its count starts at 1 as well.
    MainMenu::ModeNo = 1;
    create();
    EXPECT_EQ(store.getInt("levels"), 1);
}

TEST_F(LevelLockImagesTest, AStoredCountBeyondTheListOpensWhatThereIs) {
    // The largest count must not walk two billion steps or overflow its counter.
    for (int count : {9, INT_MAX}) {
        // Both counts exceed the four levels, so the locks all go; with no button to highlight, a
        // log message takes its place.
        store.setInt("levelsTwo", count);
        LevelLockImages& display = create();
        EXPECT_EQ(display.a, count);
        EXPECT_EQ(shown(locks), (std::vector<bool>{false, false, false, false}));
        EXPECT_TRUE(engine.log().contains("LevelLockImages: no level button " + std::to_string(count) +
                                          " to highlight"));
    }
}

} // namespace fw
