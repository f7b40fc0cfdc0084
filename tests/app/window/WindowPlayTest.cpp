// Plays the game in a real window as a person would: the mouse clicks where
// the front end says it drew each button, the keyboard drives. From a fresh
// data folder through the menus into level 1 and to its level-complete panel.
#include "WindowFixture.h"
#include "scenes/gameplay/GameplayLabels.h"

#ifdef FIELDWORK_WINDOW

#include "app/Autopilot.h"
#include "app/render/GlRenderer.h"
#include "app/view/HudValues.h"
#include "app/view/SceneQueries.h"
#include "app/view/UiModel.h"
#include "app/window/FontAtlas.h"
#include "app/window/PngWriter.h"
#include "platform/ads_sdk/AdsNetwork.h"
#include "platform/device/Device.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Widgets.h"
#include "platform/vehicle/VehicleController.h"
#include "scenes/Scenes.h"

#include <SDL_syswm.h>

#include <cmath>
#include <fstream>
#include <map>
#include <set>

namespace fw::test {
namespace {

// Adds a player's eyes and hands to the fixture. What is on the screen is read from the UI model,
// where to click comes from the drawn buttons, and what is done goes in as SDL events.
class WindowPlay : public WindowFixture {
protected:
    // Looks at panel titles alone and accepts a part of one, so the caller need not give the whole
    // title.
    bool panelShown(const std::string& title) {
        for (const view::UiSection& panel : view::readUi(game->engine(), readings).panels) {
            if (panel.title.find(title) != std::string::npos) { // "Level Complete!"
                return true;
            }
        }
        return false;
    }

    // Searches panel titles, then the HUD's items, then the panels' items, for text that contains
    // the wanted words. The model is read once, so all three passes see the same moment.
    bool textShown(const std::string& text) {
        view::UiModel ui = view::readUi(game->engine(), readings);
        for (const view::UiSection& panel : ui.panels) {
            if (panel.title.find(text) != std::string::npos) {
                return true;
            }
        }
        auto has = [&](const view::UiSection& section) {
            for (const view::UiItem& item : section.items) {
                if (item.text.find(text) != std::string::npos) {
                    return true;
                }
            }
            return false;
        };
        if (has(ui.hud)) {
            return true;
        }
        for (const view::UiSection& panel : ui.panels) {
            if (has(panel)) {
                return true;
            }
        }
        return false;
    }

    // Steps until `done`, closing full-screen ads with their close button as they come.
    bool playUntil(const std::function<bool()>& done, double seconds) {
        // stepUntil asks this before each frame and once more at the end, so the ad check runs
        // just as often as the caller's own condition.
        return stepUntil(
            [&] {
                // A button called Close is clicked here only while an ad is showing, so a panel
                // with a button of that name is left alone. The click is queued and takes effect
                // in the next frame.
                if (button("Close") && game->adsNetwork().showingAd()) {
                    const window::Rect r = button("Close")->rect;
                    mouse(SDL_MOUSEBUTTONDOWN, r.centreX(), r.centreY());
                    mouse(SDL_MOUSEBUTTONUP, r.centreX(), r.centreY());
                }
                return done();
            },
            seconds);
    }

    // Waits with ads being closed, then clicks. click() alone also waits for its button but would
    // sit behind a full-screen ad, so use this wherever one may come up.
    bool press(const std::string& label) {
        return playUntil([&] { return button(label) != nullptr; }, 30) && click(label);
    }

    // Sends an event only when the wanted state differs from the remembered one. The caller keeps
    // one flag per key, and the flag must start out matching the real key, or the first change is
    // lost.
    void hold(SDL_Keycode code, bool& held, bool wanted) {
        if (held != wanted) {
            key(code, wanted);
            held = wanted;
        }
    }

    // Drives to the nearest marker with the arrow keys, steering toward it, until `arrived`.
    bool driveToTheMarker(const std::function<bool()>& arrived, double seconds) {
        bool up = false, left = false, right = false;
        bool ok = playUntil(
            [&] {
                if (arrived()) {
                    return true;
                }
                // Looked up again each frame, since there may be no driven vehicle yet and a
                // pointer kept from earlier could outlive its scene.
                platform::VehicleController* vehicle = view::drivenVehicle(game->engine());
                std::optional<platform::Vec3> marker =
                    vehicle ? view::nearestMarker(game->engine(), readings, vehicle->object().position())
                            : std::nullopt;
                if (!marker) {
                    // With nowhere to go the throttle is let go and the wait continues, until a
                    // marker appears or the time runs out.
                    hold(SDLK_UP, up, false);
                    return false;
                }
                platform::Vec3 to = *marker - vehicle->object().position();
                // Height is dropped from both directions, so a marker above or below the tractor
                // does not disturb the steering.
                to.y = 0;
                platform::Vec3 forward = vehicle->object().forward();
                forward.y = 0;
                // The y part of the cross product of two unit vectors on the ground is the sine of
                // the angle between them, up to sign. Facing (0, 0, 1) with the marker toward (1,
                // 0, 0) gives 1 * 1 - 0 * 0 = 1, so the right key is held. Within 0.1, about 6
                // degrees, neither steering key is held, which stops the tractor from weaving.
                const float side = platform::cross(forward.normalized(), to.normalized()).y;
                hold(SDLK_UP, up, true);
                hold(SDLK_RIGHT, right, side > 0.1f);
                hold(SDLK_LEFT, left, side < -0.1f);
                return false;
            },
            seconds);
        // Also reached when the time runs out, so no key stays down for whatever the test does
        // next.
        hold(SDLK_UP, up, false);
        hold(SDLK_LEFT, left, false);
        hold(SDLK_RIGHT, right, false);
        return ok;
    }
};

TEST_F(WindowPlay, FromAFreshDataFolderThroughTheMenusToTheEndOfLevelOne) {
    open(registerScenes);
    // GTEST_SKIP in open() leaves open() alone. Without this return the test would go on with a
    // null session.
    if (IsSkipped()) {
        return;
    }
    ASSERT_TRUE(press("Consent"));
    ASSERT_TRUE(playUntil([&] { return textShown("Your profile"); }, 20));
    ASSERT_TRUE(press("Avatar 2"));
    ASSERT_TRUE(press("United Kingdom"));
    ASSERT_TRUE(press("Save"));
    ASSERT_TRUE(playUntil([&] { return button("Play") != nullptr; }, 20)) << "the main menu";
    save("main-menu");
    ASSERT_TRUE(press("Play"));
    ASSERT_TRUE(press("Select"));
    ASSERT_TRUE(press("City Mode"));
    ASSERT_TRUE(playUntil([&] { return textShown("Choose a level"); }, 20));
    save("level-list");
    ASSERT_TRUE(press("Level 1"));
    ASSERT_TRUE(playUntil([&] { return textShown("Choose the weather"); }, 20));
    ASSERT_TRUE(press("Day"));

    ASSERT_TRUE(playUntil([&] { return game->activeScene() == 2; }, 30));
    // The scene is active before the tractor can be driven, so the loading and the hand-over are
    // waited for separately.
    ASSERT_TRUE(playUntil([&] { return view::drivenVehicle(game->engine()) != nullptr; }, 60))
        << "the introduction hands the tractor over";
    save("level-1-start");
    EXPECT_EQ(view::readHudValues(game->engine(), readings).level, "1");
    // The steering button cycles the steering method: the wheel gives way to touch buttons.
    ASSERT_NE(button("wheel"), nullptr);
    ASSERT_TRUE(press("Steering"));
    // press() ends with two frames after the release, so the button list already shows the new
    // steering method.
    EXPECT_EQ(button("wheel"), nullptr);
    EXPECT_NE(button(">"), nullptr);

    ASSERT_TRUE(driveToTheMarker([&] { return textShown("Cultivator hitched"); }, 120));
    ASSERT_TRUE(playUntil([&] { return panelShown("Level Complete"); }, 30));
    ASSERT_TRUE(playUntil([&] { return button("Next") != nullptr; }, 10));
    save("level-1-complete");

    key(SDLK_q, true);
    key(SDLK_q, false);
    step(2);
    ASSERT_NE(button("Keep playing"), nullptr);
    ASSERT_TRUE(click("Keep playing"));
    EXPECT_FALSE(session->frontEnd().askingToQuit());
    key(SDLK_q, true);
    key(SDLK_q, false);
    step(2);
    // Copied and clicked by hand. click() would return false both for a button never found and for
    // a session that ended, and here the difference is the point.
    const window::Rect quit = button("Quit")->rect;
    mouse(SDL_MOUSEBUTTONDOWN, quit.centreX(), quit.centreY());
    step();
    mouse(SDL_MOUSEBUTTONUP, quit.centreX(), quit.centreY());
    // step() passes on the false that the session's frame() gives once it has ended.
    EXPECT_FALSE(step(2)) << "the session ends when the player quits";
}

// Nothing the game does stops the window's frames: a full-screen ad counts
// down and closes under the mouse, a link opens without a wait, and a resized
// window lays its buttons out inside the new size at once.
// The menu pages as a player meets them, kept as pictures: no two buttons
// overlap, each lies inside the window, and the chosen options are marked.
TEST_F(WindowPlay, TheMenuPagesLayTheirButtonsOutWhole) {
    open(registerScenes);
    if (IsSkipped()) {
        return;
    }
    // Checks the buttons of the last frame against the window and against one another, then keeps
    // the picture under the page's name. Call it after the page has settled.
    auto expectWhole = [&](const std::string& page) {
        const std::vector<window::DrawnButton>& drawn = session->frontEnd().buttons();
        const window::Rect screen{0, 0, static_cast<float>(session->width()), static_cast<float>(session->height())};
        for (size_t i = 0; i < drawn.size(); ++i) {
            const window::Rect& a = drawn[i].rect;
            // Edges may touch the window's border: a button that ends at exactly 1280 in a window
            // 1280 wide is still inside.
            EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.w <= screen.w && a.y + a.h <= screen.h)
                << page << ": '" << drawn[i].label << "' leaves the window";
            // Starting at i + 1 compares each pair once and no button with itself.
            for (size_t j = i + 1; j < drawn.size(); ++j) {
                const window::Rect& b = drawn[j].rect;
                // Strict comparisons let neighbours share an edge. A button from 0 to 100 and one
                // starting at 100 do not overlap, since 100 < 100 is false.
                const bool overlap = a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
                EXPECT_FALSE(overlap) << page << ": '" << drawn[i].label << "' overlaps '" << drawn[j].label << "'";
            }
        }
        save(page);
    };
    // Asks the UI model for an item with exactly this text that is marked as selected. The saved
    // pictures are where a person can see how the mark is drawn.
    auto chosen = [&](const std::string& label) {
        for (const view::UiSection& panel : view::readUi(game->engine(), readings).panels) {
            for (const view::UiItem& item : panel.items) {
                if (item.text == label && item.selected) {
                    return true;
                }
            }
        }
        return false;
    };
    ASSERT_TRUE(press("Consent"));
    ASSERT_TRUE(press("Avatar 2"));
    ASSERT_TRUE(press("United Kingdom"));
    step(2);
    EXPECT_TRUE(chosen("Avatar 2") && chosen("United Kingdom")) << "the choices show as chosen";
    expectWhole("profile");
    ASSERT_TRUE(press("Save"));
    ASSERT_TRUE(playUntil([&] { return button("Play") != nullptr; }, 20));
    ASSERT_TRUE(press("Play"));
    ASSERT_TRUE(playUntil([&] { return button("Select") != nullptr; }, 10));
    step(30); // the banners come in
    expectWhole("garage");
    ASSERT_TRUE(press(">"));
    step(2);
    expectWhole("garage-tractor-2");
    // Back to the first tractor, since the next one is still to be bought and Select is what leads
    // on to the mode page.
    ASSERT_TRUE(press("<"));
    ASSERT_TRUE(press("Select"));
    ASSERT_TRUE(playUntil([&] { return button("City Mode") != nullptr; }, 10));
    expectWhole("mode-page");
    ASSERT_TRUE(press("City Mode"));
    ASSERT_TRUE(playUntil([&] { return textShown("Choose a level"); }, 20));
    ASSERT_TRUE(press("Level 1"));
    ASSERT_TRUE(playUntil([&] { return textShown("Choose the weather"); }, 20));
    step(2);
    EXPECT_TRUE(chosen("Day")) << "the weather the level would play in";
    expectWhole("weather");
    // The weather panel is already up, so click() is enough; its two closing frames bring the
    // notice that the next check reads.
    ASSERT_TRUE(click("Rain"));
    EXPECT_EQ(session->frontEnd().notice(), "Rain is locked") << "a locked button says so when pressed";
    EXPECT_TRUE(textShown("Choose the weather")) << "and does nothing more";
}

TEST_F(WindowPlay, AnAdALinkAndAResizeLeaveTheWindowAnswering) {
    open(registerScenes);
    if (IsSkipped()) {
        return;
    }
    ASSERT_TRUE(press("Consent"));
    ASSERT_TRUE(press("Avatar 1"));
    ASSERT_TRUE(press("Save"));
    // stepUntil is needed here: playUntil would close the very ad this test wants to watch.
    ASSERT_TRUE(stepUntil([&] { return game->adsNetwork().showingAd().has_value(); }, 30))
        << "the main menu opens behind an interstitial";
    const int64_t shownAt = game->adsNetwork().showingAd()->onScreenUs;
    step(30);
    // Asked again before the next line reads through it, because the ad could have gone during the
    // half second of frames.
    ASSERT_TRUE(game->adsNetwork().showingAd());
    EXPECT_GT(game->adsNetwork().showingAd()->onScreenUs, shownAt) << "its countdown runs";
    ASSERT_TRUE(stepUntil([&] { return button("Close") != nullptr; }, 30));
    ASSERT_TRUE(click("Close"));
    EXPECT_FALSE(game->adsNetwork().showingAd());
    // The main menu waiting for the player is drawn once, not sixty times a second.
    mouse(SDL_MOUSEMOTION, 1, 1);
    // The mouse has just been moved to the corner, so these ten frames let any change of highlight
    // be drawn before counting starts.
    step(10);
    const int drawn = session->framesDrawn();
    step(60);
    // Sixty frames are stepped, yet at most six may be drawn. The small allowance leaves room for
    // an occasional change on the page.
    EXPECT_LE(session->framesDrawn() - drawn, 6);

    ASSERT_TRUE(press("Rate Us"));
    ASSERT_EQ(game->device().openedLinks().size(), 1u);
    ASSERT_TRUE(step(5));
    EXPECT_NE(session->frontEnd().notice().find(game->device().openedLinks()[0]), std::string::npos)
        << "the notice line gives the address: " << session->frontEnd().notice();

    SDL_SetWindowSize(session->platform().window(), 960, 540);
    // The new size reaches the session through its frames, so some must pass before it is checked.
    ASSERT_TRUE(step(3));
    ASSERT_EQ(session->width(), 960);
    ASSERT_FALSE(session->frontEnd().buttons().empty());
    for (const window::DrawnButton& b : session->frontEnd().buttons()) {
        EXPECT_GE(b.rect.x, 0.0f) << b.label;
        EXPECT_LE(b.rect.x + b.rect.w, 960.0f) << b.label;
        EXPECT_LE(b.rect.y + b.rect.h, 540.0f) << b.label;
    }
    // Layout alone is not enough: a click that works shows that mouse positions are matched
    // against the new places too.
    ASSERT_TRUE(press("Play"));
    EXPECT_TRUE(playUntil([&] { return button("Select") != nullptr; }, 10))
        << "the garage answers at the new size";
}

// What of the player's remote-config.json was not used is told on the
// window's notice line, each key that kept its built-in value.
TEST_F(WindowPlay, RemoteConfigWarningsAreToldOnTheNoticeLine) {
    open(registerScenes);
    if (IsSkipped()) {
        return;
    }
    // The game is already running when the file appears. The temporary stream closes at the end of
    // this statement, so the next frame finds the whole text. The number and the empty list are
    // the values that are not strings.
    std::ofstream(dataDir / "remote-config.json")
        << R"({"Admob_Interstitial_ANDROID_0": 1, "Admob_Rewarded_ANDROID_0": [], "Admob_AppOpen_ANDROID": "x"})";
    // The first warning of any kind ends this wait. The two frames after it let a later one take
    // its place on the line.
    ASSERT_TRUE(stepUntil([&] { return session->frontEnd().notice().find("Admob_") != std::string::npos; }, 5));
    ASSERT_TRUE(step(2));
    EXPECT_NE(session->frontEnd().notice().find("\"Admob_Rewarded_ANDROID_0\" is not a string"), std::string::npos)
        << "the last of them stays on the line: " << session->frontEnd().notice();
}

// Full-screen switches amid a storm of resizes: the picture is drawn for the
// size the window has in the end, whatever SDL was told on the way.
TEST_F(WindowPlay, TheDrawingFollowsTheWindowThroughFullScreenSwitchesAndResizes) {
    open(registerScenes);
    if (IsSkipped()) {
        return;
    }
    SDL_SysWMinfo info;
    // SDL_GetWindowWMInfo reads this version to know which layout of the struct the caller has, so
    // it must be filled in before the call.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(session->platform().window(), &info) || info.subsystem != SDL_SYSWM_X11) {
        GTEST_SKIP() << "the window's own size is asked of an X server";
    }
    SDL_Event f11{};
    f11.type = SDL_KEYDOWN;
    f11.key.keysym.sym = SDLK_F11;
    // F11 goes in at rounds 0, 3, 6 and 9, while the asked size grows from 800 by 500 to 1240 by
    // 775. With one frame a round, new requests go out while earlier ones may still be under way.
    for (int i = 0; i < 12; ++i) {
        if (i % 3 == 0) {
            SDL_PushEvent(&f11);
        }
        SDL_SetWindowSize(session->platform().window(), 800 + i * 40, 500 + i * 25);
        ASSERT_TRUE(step(1));
    }
    SDL_PushEvent(&f11); // back to a window, if it was full screen
    ASSERT_TRUE(step(10));
    // Asked of the X server itself, through the Xlib that SDL loaded.
    void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    // RTLD_NOLOAD gives a handle only if the library is already in the process, so null would mean
    // that SDL is not using this Xlib.
    ASSERT_NE(xlib, nullptr);
    // The functions are looked up at run time, which spares the test from linking against Xlib.
    // The casts must match Xlib's own signatures.
    auto sync = reinterpret_cast<int (*)(Display*, int)>(dlsym(xlib, "XSync"));
    auto attributesOf =
        reinterpret_cast<int (*)(Display*, ::Window, XWindowAttributes*)>(dlsym(xlib, "XGetWindowAttributes"));
    ASSERT_TRUE(sync && attributesOf);
    // XSync waits until the server has dealt with all requests sent so far. The 0 leaves the
    // events in the queue, and the two frames that follow let the session take them in.
    sync(info.info.x11.display, 0);
    ASSERT_TRUE(step(2));
    XWindowAttributes attributes{};
    ASSERT_TRUE(attributesOf(info.info.x11.display, info.info.x11.window, &attributes));
    EXPECT_EQ(session->width(), attributes.width);
    EXPECT_EQ(session->height(), attributes.height);
}

// Levels with field work, played through the window's keys: the autopilot
// decides where to go (as a player reading the screen would) and its decision
// goes in as arrow keys held and let go; buttons are clicked where they are drawn.
class WindowFieldWork : public WindowPlay {
protected:
    // The stored level counts from zero, so 1 plays level two. The preferences are set before the
    // scene loads, so that the scene starts with them.
    bool playLevelByKeys(int level, double seconds) {
        game->prefs().setInt("Level", level);
        game->prefs().setInt("UnlockedLevel", 10);
        game->prefs().setString("Weather", "Day");
        game->engine().scenes().loadScene(2);
        Autopilot autopilot;
        // With its own pressing off, the autopilot just decides; buttons are clicked below with
        // the mouse.
        autopilot.setPressing(false);
        bool up = false, down = false, left = false, right = false, brake = false;
        bool done = playUntil(
            [&] {
                if (panelShown("Level Complete")) {
                    return true;
                }
                for (const char* label : {"Start", gameplaylabels::SkipIntro}) {
                    if (button(label)) {
                        // click() steps frames itself, so the game moves on inside this check and
                        // the vehicle must be fetched after it, not before.
                        click(label);
                    }
                }
                autopilot.act(game->engine(), &game->adsNetwork());
                platform::VehicleController* vehicle = view::drivenVehicle(game->engine());
                if (!vehicle) {
                    return false;
                }
                // The inputs the autopilot has just set are turned into whole key presses. A
                // throttle of 0.5 holds up, -0.5 holds down, and 0.2 holds neither, since a key
                // cannot be half pressed.
                hold(SDLK_UP, up, vehicle->throttleInput > 0.3f);
                hold(SDLK_DOWN, down, vehicle->throttleInput < -0.3f);
                hold(SDLK_RIGHT, right, vehicle->steerInput > 0.3f);
                hold(SDLK_LEFT, left, vehicle->steerInput < -0.3f);
                hold(SDLK_SPACE, brake, vehicle->brakeInput > 0.5f);
                return false;
            },
            seconds);
        // The flags say which keys are still down, and hold() sends a release for those alone.
        for (auto [code, held] : {std::pair{SDLK_UP, &up},
                                  {SDLK_DOWN, &down},
                                  {SDLK_LEFT, &left},
                                  {SDLK_RIGHT, &right},
                                  {SDLK_SPACE, &brake}}) {
            hold(code, *held, false);
        }
        return done;
    }
};

TEST_F(WindowFieldWork, LevelTwoTheMudFieldIsWorkedByKeys) {
    open(registerScenes, 480, 270);
    if (IsSkipped()) {
        return;
    }
    // 360 seconds of game time allow up to 21600 rounds of the check before the level counts as
    // failed.
    ASSERT_TRUE(playLevelByKeys(1, 360));
    save("level-2-by-keys");
}

TEST_F(WindowFieldWork, LevelNineTheWheatIsHarvestedByKeys) {
    open(registerScenes, 480, 270);
    if (IsSkipped()) {
        return;
    }
    ASSERT_TRUE(playLevelByKeys(8, 480));
    save("level-9-by-keys");
}

// Spending coins is asked first, as the terminal asks: the garage's Buy opens a
// question, and Cancel leaves the coins where they were.
TEST_F(WindowPlay, BuyingATractorAsksFirstAndCancelSpendsNothing) {
    open(registerScenes);
    if (IsSkipped()) {
        return;
    }
    // Set before the garage opens, so that the tractor can be afforded and the question is about
    // the purchase, not the price.
    game->prefs().setInt("Coin", 100000);
    ASSERT_TRUE(press("Consent"));
    ASSERT_TRUE(press("Avatar 1"));
    ASSERT_TRUE(press("Save"));
    ASSERT_TRUE(press("Play"));
    ASSERT_TRUE(press(">"));
    ASSERT_TRUE(press("Buy"));
    ASSERT_NE(button("Cancel"), nullptr) << "a question, not a purchase";
    EXPECT_EQ(game->prefs().getInt("Coin"), 100000);
    ASSERT_TRUE(click("Cancel"));
    EXPECT_EQ(button("Cancel"), nullptr);
    EXPECT_EQ(game->prefs().getInt("Coin"), 100000);
    EXPECT_NE(button("Buy"), nullptr) << "the garage is back";

    // The question answers its keys: n says no, y buys.
    auto answer = [&](SDL_Keycode code) {
        // Press and release are queued together, then two frames let the question act on them and
        // the buttons be laid out again.
        key(code, true);
        key(code, false);
        step(2);
    };
    ASSERT_TRUE(press("Buy"));
    answer(SDLK_n);
    EXPECT_EQ(button("Cancel"), nullptr);
    EXPECT_EQ(game->prefs().getInt("Coin"), 100000);
    ASSERT_TRUE(press("Buy"));
    answer(SDLK_y);
    EXPECT_EQ(button("Cancel"), nullptr);
    // Compared with less-than, so the test does not depend on the tractor's price.
    EXPECT_LT(game->prefs().getInt("Coin"), 100000) << "bought";

    // With too few coins the price and "Not enough coins!" show at once, no question first.
    game->prefs().setInt("Coin", 0);
    // One tractor further on, because the one shown has just been bought and has no Buy to press.
    ASSERT_TRUE(press(">"));
    step(2);
    ASSERT_TRUE(press("Buy"));
    EXPECT_EQ(button("Cancel"), nullptr);
    EXPECT_TRUE(textShown("Not enough coins!"));
}

// The settings' volume sliders are dragged like a phone's, and the music the
// window plays follows them.
TEST_F(WindowPlay, TheVolumeSlidersMoveUnderTheMouseAndTheMusicFollows) {
    open(registerScenes);
    if (IsSkipped()) {
        return;
    }
    ASSERT_TRUE(press("Consent"));
    ASSERT_TRUE(press("Avatar 1"));
    ASSERT_TRUE(press("Save"));
    ASSERT_TRUE(press("Settings"));
    // Finds the slider by kind and by part of its label in lower case. It is called again after
    // each drag, as the buttons are laid out anew.
    auto musicSlider = [&]() -> const window::DrawnButton* {
        for (const window::DrawnButton& b : session->frontEnd().buttons()) {
            if (b.kind == window::DrawnButton::Kind::Slider &&
                view::lowerCase(b.label).find("music") != std::string::npos) {
                return &b;
            }
        }
        return nullptr;
    };
    ASSERT_TRUE(playUntil([&] { return musicSlider() != nullptr; }, 10));
    // Frames run between press, move and release, so the slider is grabbed before it is pulled.
    // The target is a share of the track: for a track at 100 that is 200 wide, 0.3 means x = 160.
    auto drag = [&](const window::DrawnButton& slider, float fromX, float toShare) {
        const float y = slider.rect.centreY(), toX = slider.trackX + slider.trackWidth * toShare;
        mouse(SDL_MOUSEMOTION, fromX, y);
        mouse(SDL_MOUSEBUTTONDOWN, fromX, y);
        step(2);
        mouse(SDL_MOUSEMOTION, toX, y);
        step(2);
        mouse(SDL_MOUSEBUTTONUP, toX, y);
        step(2);
    };
    // A copy, because drag() steps frames while it still reads the slider's place.
    const window::DrawnButton music = *musicSlider();
    drag(music, music.trackX + music.trackWidth * 0.9f, 0.3f);
    EXPECT_NEAR(musicSlider()->fill, 0.3f, 0.02f) << "dragged to three tenths";
    // The sound slider stands at 100%: its knob is grabbed by its outer half too, past the bar's end.
    const window::DrawnButton* sound = nullptr;
    for (const window::DrawnButton& b : session->frontEnd().buttons()) {
        if (b.kind == window::DrawnButton::Kind::Slider && view::lowerCase(b.label).find("sound") != std::string::npos) {
            sound = &b;
        }
    }
    ASSERT_NE(sound, nullptr);
    ASSERT_NEAR(sound->fill, 1.0f, 0.01f);
    const window::DrawnButton full = *sound;
    // The press lands beyond the track's end by ten units times the painter's scale, so the
    // distance grows with the interface.
    drag(full, full.trackX + full.trackWidth + 10 * session->frontEnd().painter().scale(), 0.5f);
    for (const window::DrawnButton& b : session->frontEnd().buttons()) {
        if (b.kind == window::DrawnButton::Kind::Slider && b.label == full.label) {
            EXPECT_NEAR(b.fill, 0.5f, 0.02f) << "the knob at the end is grabbed and moved";
        }
    }
    // Starts from the middle, where the last drag left the knob, and puts the sound back to full.
    drag(full, full.trackX + full.trackWidth * 0.5f, 1.0f);
    save("settings");
    // A machine without a working audio device still tests the sliders; the mixer's volume is
    // checked only if the sound opened.
    if (session->sound().open()) {
        EXPECT_NEAR(session->sound().mix().musicVolume.load(), 0.3f, 0.02f)
            << "the music plays at the new volume";
    }
    // A progress bar is no control: nothing to drag on the loading screen's bar or the HUD's.
    for (const window::DrawnButton& b : session->frontEnd().buttons()) {
        if (b.kind == window::DrawnButton::Kind::Slider) {
            EXPECT_NE(view::lowerCase(b.label).find("volume"), std::string::npos) << b.label;
        }
    }
}

// The autopilot plays all ten levels headless; at each level's hand-over the
// window's view is drawn off screen and kept for a person to look at.
TEST_F(WindowPlay, APictureOfEachLevelsStartShowsItsTractor) {
    // This test does not go through open(), so it picks the silent driver itself. The fixture's
    // session and game stay null, which TearDown accepts.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    GameOptions options;
    Game headless(options, registerScenes);
    std::unique_ptr<window::WindowPlatform> platform;
    window::WindowSettings settings;
    settings.width = 640;
    settings.height = 360;
    settings.visible = false;
    settings.vsync = false;
    try {
        // The renderer needs the OpenGL context that comes with this window, so the platform is
        // made before it and, declared earlier, is destroyed after it.
        platform = std::make_unique<window::WindowPlatform>(settings);
    } catch (const std::exception& e) {
        GTEST_SKIP() << "no window can open here (" << e.what() << ")";
    }
    window::FontAtlas atlas;
    render::GlRenderer renderer(atlas.image());
    window::WindowFrontEnd frontEnd(headless.engine(), &headless.adsNetwork(), atlas);
    Autopilot autopilot;
    headless.start();
    std::set<std::string> pictured;
    const std::filesystem::path folder = std::filesystem::path(FIELDWORK_BINARY_DIR) / "window-pictures";
    std::filesystem::create_directories(folder);
    // The loop ends with the tenth level pictured or after 108000 frames, which is half an hour of
    // play at 60 a second.
    for (int frame = 0; frame < 60 * 60 * 30 && pictured.size() < 10; ++frame) {
        autopilot.act(headless.engine(), &headless.adsNetwork());
        headless.step();
        const std::string level = view::readHudValues(headless.engine(), readings).level;
        // A level is pictured once, at the first frame in which its number is known and a tractor
        // is driven. The set remembers which are done.
        if (headless.activeScene() != 2 || level.empty() || pictured.count(level) ||
            !view::drivenVehicle(headless.engine())) {
            continue;
        }
        pictured.insert(level);
        frontEnd.compose(settings.width, settings.height, 1.0);
        // Drawn from what compose() has just prepared; the pixels must be read afterwards, while
        // they still hold this picture.
        renderer.render(frontEnd.drawList(), frontEnd.drawsWorld(), frontEnd.painter().vertices(),
                        settings.width, settings.height);
        EXPECT_TRUE(frontEnd.drawsWorld());
        EXPECT_GT(frontEnd.drawList().instanceCount(), 10u) << "level " << level;
        std::vector<uint8_t> image = renderer.readPixels(settings.width, settings.height);
        EXPECT_EQ(window::writePng(folder / ("level-" + level + "-start.png"), image, settings.width,
                                   settings.height),
                  "");
    }
    // Fails if the autopilot got stuck on a level before the frames ran out.
    EXPECT_EQ(pictured.size(), 10u);
}

// Each weather as the gameplay scene applies it, drawn off screen at the
// moment the player takes the wheel, and kept for a person to look at.
TEST_F(WindowPlay, TheWeatherChangesWhatTheLevelLooksLike) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    window::WindowSettings settings;
    settings.width = 640;
    settings.height = 360;
    settings.visible = false;
    settings.vsync = false;
    std::unique_ptr<window::WindowPlatform> platform;
    try {
        platform = std::make_unique<window::WindowPlatform>(settings);
    } catch (const std::exception& e) {
        GTEST_SKIP() << "no window can open here (" << e.what() << ")";
    }
    window::FontAtlas atlas;
    render::GlRenderer renderer(atlas.image());
    std::map<std::string, double> brightness;
    std::map<std::string, size_t> drops;
    std::map<std::string, size_t> lamps;
    std::filesystem::create_directories(std::filesystem::path(FIELDWORK_BINARY_DIR) / "window-pictures");
    for (const char* weather : {"Day", "Night", "Rain", "Thunder"}) {
        SCOPED_TRACE(weather);
        // A new game for each weather, so nothing carries over from the one before. The renderer
        // and atlas are shared by all four.
        Game game(GameOptions{}, registerScenes);
        game.prefs().setString("Weather", weather);
        game.prefs().setInt("Level", 2);
        game.engine().scenes().loadScene(2);
        window::WindowFrontEnd frontEnd(game.engine(), &game.adsNetwork(), atlas);
        Autopilot autopilot;
        // The autopilot gets at most 7200 frames, two minutes of play, to reach the wheel. The
        // assertion after the loop tells a time-out from success.
        for (int frame = 0; frame < 60 * 120 && !view::drivenVehicle(game.engine()); ++frame) {
            autopilot.act(game.engine(), &game.adsNetwork());
            game.step();
        }
        ASSERT_NE(view::drivenVehicle(game.engine()), nullptr);
        frontEnd.compose(settings.width, settings.height, 1.0);
        renderer.render(frontEnd.drawList(), frontEnd.drawsWorld(), frontEnd.painter().vertices(),
                        settings.width, settings.height);
        std::vector<uint8_t> image = renderer.readPixels(settings.width, settings.height);
        double sum = 0;
        for (size_t i = 0; i < image.size(); i += 4) {
            sum += (image[i] + image[i + 1] + image[i + 2]) / 3.0;
        }
        // Four bytes make a pixel, so this is the mean over 640 * 360 = 230400 pixels, the
        // interface drawn over the world included.
        brightness[weather] = sum / static_cast<double>(image.size() / 4);
        // Counted in the draw list rather than in the picture, where drops would be hard to tell
        // from the scene.
        drops[weather] = frontEnd.drawList().batches[render::MeshLibrary::drop()].size();
        lamps[weather] = view::readWorld(game.engine()).lamps.size();
        const std::string name = "weather-" + view::lowerCase(weather) + ".png";
        EXPECT_EQ(window::writePng(std::filesystem::path(FIELDWORK_BINARY_DIR) / "window-pictures" / name,
                                   image, settings.width, settings.height),
                  "");
    }
    // Relative to the day's picture: if Day averages 100, Night must stay below 70. Thunder need
    // only be darker than Day.
    EXPECT_LT(brightness["Night"], brightness["Day"] * 0.7);
    EXPECT_LT(brightness["Thunder"], brightness["Day"]);
    EXPECT_EQ(drops["Day"], 0u);
    EXPECT_EQ(drops["Night"], 0u);
    EXPECT_GT(drops["Rain"], 0u);
    EXPECT_GT(drops["Thunder"], 0u);
    EXPECT_EQ(lamps["Day"], 0u);
    EXPECT_EQ(lamps["Night"], 1u) << "the driven tractor's headlights shine at night";
    EXPECT_EQ(lamps["Thunder"], 1u);
}

} // namespace
} // namespace fw::test

#endif
