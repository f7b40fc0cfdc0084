/*
 * Drives the settings page through its own buttons and sliders, then tests SettingManager and
 * FarmingMusic on small scenes of their own. The page tests put values in the preference store,
 * open the menu and its setting page, and compare widgets, store and audio sources after each
 * input. Stored values have to be written before the page opens, because the highlight shown at
 * opening comes from them.
 */
#include "menu/FarmingMusic.h"
#include "menu/MenuFixture.h"
#include "menu/SettingManager.h"
#include "support/EngineTest.h"

namespace fw {
using test::kFrame;

class SettingsTest : public test::MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        store.setInt("ProfilePanel", 1);
    }
    void openSettings() {
        openMenu();
        press("MainMenuSelection", std::string("setting"));
        engine.frame(kFrame);
    }
    // One flag per highlight, in the scene's order, which matches the button indices: 0 is the
    // wheel, 1 the touch screen, 2 the gyro.
    std::vector<bool> highlights() const {
        std::vector<bool> out;
        for (platform::Image* i : scene.optionHighlights) {
            out.push_back(i->object().activeSelf());
        }
        return out;
    }
};

TEST_F(SettingsTest, EachSteeringButtonStoresItsMethodSavesAtOnceAndTakesTheHighlight) {
    store.setString("Control", "Gyro");
    openSettings();
    EXPECT_EQ(highlights(), (std::vector<bool>{false, false, true})) << "the stored method is the one shown";
    struct Case {
        int button;
        const char* stored;
    };
    // Gyro is stored at the start, so it is not pressed first: in this order every press has to
    // change both the stored name and the highlight.
    for (const Case& c : {Case{1, "TouchScreen"}, Case{2, "Gyro"}, Case{0, "SteeringWheel"}}) {
        SCOPED_TRACE(c.stored);
        ASSERT_TRUE(scene.optionButtons[static_cast<size_t>(c.button)]->press());
        // The stored file changes within the press, not at the frame's end.
        EXPECT_EQ(backend->stored().at("Control"), platform::PreferenceValue{std::string(c.stored)});
        std::vector<bool> expected(3, false);
        expected[static_cast<size_t>(c.button)] = true;
        EXPECT_EQ(highlights(), expected);
    }
}

TEST_F(SettingsTest, WithNothingStoredTheWheelTheGameplayDefaultsToIsHighlighted) {
    for (const char* stored : {"", "Joystick"}) {
        SCOPED_TRACE(stored);
        // An empty name writes nothing, which leaves the key unset for that pass. Joystick is a
        // name that none of the three buttons stores, and it falls back to the wheel as well.
        if (*stored) {
            store.setString("Control", stored);
        }
        openSettings();
        EXPECT_EQ(highlights(), (std::vector<bool>{true, false, false}));
    }
}

TEST_F(SettingsTest, TheSlidersStartAtTheSourcesVolumesAndDriveEachSourceAlone) {
    openSettings();
    EXPECT_FLOAT_EQ(scene.musicSlider->value(), 0.8f);
    EXPECT_FLOAT_EQ(scene.effectsSlider->value(), 0.6f);
    // Each slider is moved in turn while the other source is checked: music at 0 leaves the
    // effects at 0.6, and effects at 0.3 leave the music at 0.
    scene.musicSlider->setValue(0.0f);
    EXPECT_EQ(scene.music->volume, 0.0f);
    EXPECT_FLOAT_EQ(scene.effects->volume, 0.6f);
    scene.effectsSlider->setValue(0.3f);
    EXPECT_FLOAT_EQ(scene.effects->volume, 0.3f);
    EXPECT_EQ(scene.music->volume, 0.0f);
    EXPECT_FLOAT_EQ(store.getFloat("SFXvolume", -1), 0.3f) << "the sound volume is kept as it moves";

    // The music was left at 0, so reading 0.8 after reopening shows that the slider's last
    // position did not carry over.
    openSettings();
    EXPECT_FLOAT_EQ(scene.music->volume, 0.8f) << "a new menu scene brings the authored volume back";
}

TEST(SettingManagerTest, MismatchedListsMoveTheHighlightWithinWhatExists) {
    test::TestEngine world;
    platform::Engine& engine = world.engine;
    platform::Scene& s = engine.scenes().activeScene();
    platform::SceneObject& page = s.createObject("Page");
    auto& manager = page.addComponent<SettingManager>();
    for (int i = 0; i < 3; ++i) {
        manager.buttons.push_back(&s.createObject("Option", &page).addComponent<platform::Button>());
    }
    for (int i = 0; i < 2; ++i) {
        manager.buttonImages.push_back(&s.createObject("Highlight", &page).addComponent<platform::Image>());
    }
    // The lists are filled before this frame, in which the manager starts and reports that their
    // lengths differ.
    engine.frame(kFrame);
    EXPECT_TRUE(engine.log().contains("SettingManager: 3 buttons but 2 highlights"));
    manager.buttons[1]->press();
    EXPECT_FALSE(manager.buttonImages[0]->object().activeSelf());
    EXPECT_TRUE(manager.buttonImages[1]->object().activeSelf());
    // Button 2 has no highlight of its own: the press still switches off highlight 1, then logs
    // the missing index instead of reaching past the end of the list.
    manager.buttons[2]->press();
    EXPECT_FALSE(manager.buttonImages[1]->object().activeSelf());
    EXPECT_TRUE(engine.log().contains("SettingManager: no highlight 2"));
}

class FarmingMusicTest : public test::EngineTest {
protected:
    FarmingMusic* music = nullptr;
    platform::AudioSource* source = nullptr;

    // The clips must be in place before the frame runs, since the first one starts playing there
    // without any call from the test.
    void create(std::vector<std::string> clips) {
        platform::SceneObject& o = engine.scenes().activeScene().createObject("Music");
        source = &o.addComponent<platform::AudioSource>();
        music = &o.addComponent<FarmingMusic>();
        music->musicClips = std::move(clips);
        engine.frame(kFrame);
    }
};

TEST_F(FarmingMusicTest, PlaysTheFirstClipAndNextTrackWrapsAround) {
    create({"field", "barn", "harvest"});
    EXPECT_EQ(source->clip, "field");
    EXPECT_TRUE(source->isPlaying());
    std::vector<std::string> played;
    // From index 0 the three steps reach barn, harvest and then field again. With the play at
    // start-up that makes four plays.
    for (int i = 0; i < 3; ++i) {
        music->NextTrack();
        played.push_back(source->clip);
    }
    EXPECT_EQ(played, (std::vector<std::string>{"barn", "harvest", "field"}));
    EXPECT_EQ(source->playCount(), 4);
}

TEST_F(FarmingMusicTest, WithoutClipsNothingPlaysAndNextTrackDoesNothing) {
    create({});
    // With an empty list there is no index to wrap to, so the call has to leave the index at 0 and
    // the source unplayed.
    music->NextTrack();
    EXPECT_EQ(source->playCount(), 0);
    EXPECT_EQ(music->currentIndex(), 0);
    EXPECT_TRUE(engine.log().contains("FarmingMusic has no music clips"));
}

} // namespace fw
