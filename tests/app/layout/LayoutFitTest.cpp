// Every panel of every scene laid out as the faces lay it out, at a window of
// 1280x720 and 640x360 (the graphical faces' font, measured) and in a terminal
// of 80x24: no label runs past its button, nothing overlaps, nothing is cut,
// and no panel lies under a banner.
#include "app/Game.h"
#include "app/terminal/TerminalLayout.h"
#include "app/view/Dialogs.h"
#include "app/view/KeptReadings.h"
#include "app/view/ScreenLayout.h"
#include "app/view/UiModel.h"
#include "common/StoredKeys.h"
#include "platform/ads_sdk/AdsNetwork.h"
#include "platform/ads_sdk/ConsentInformation.h"
#include "platform/engine/SceneObject.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Widgets.h"
#include "scenes/Scenes.h"
#include "scenes/menu/MenuLabels.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace fw {
namespace {

// One size to lay panels out at; the flag picks the terminal's cards and style instead of the
// window's, and so also the unit of the sizes.
struct Screen {
    const char* name;
    int width, height; // pixels, or cells for the terminal
    bool terminal;
};
constexpr Screen kScreens[] = {{"window 1280x720", 1280, 720, false},
                               {"window 640x360", 640, 360, false},
                               {"terminal 80x24", 80, 24, true}};

std::string describe(const view::Box& b) {
    std::ostringstream out;
    out << "(" << b.x << "," << b.y << " " << b.w << "x" << b.h << ")";
    return out.str();
}

// The placed item stores an index into its section's items, so the section passed in must be the
// one the layout was made from.
std::string labelOf(const view::UiSection& section, const view::PlacedItem& placed) {
    return "'" + section.items[placed.item].text + "' in '" + section.title + "'";
}

// What a face lays out on one screen: the panels in the area left to them.
void expectFits(const std::vector<view::UiSection>& panels, const view::Box& area,
                const std::vector<view::Box>& banners, const view::CardStyle& cards,
                const view::LayoutStyle& style, const std::string& where) {
    // Cards are matched to panels by position, so the result must be in the order of the panels
    // given.
    std::vector<view::PanelCard> placed = view::arrangePanels(panels, area, cards, style);
    for (size_t p = 0; p < placed.size(); ++p) {
        const view::PanelCard& card = placed[p];
        const view::UiSection& section = panels[p];
        EXPECT_TRUE(card.card.within(area)) << where << ": '" << section.title << "' " << describe(card.card)
                                            << " is cut, the screen leaves " << describe(area);
        for (const view::Box& banner : banners) {
            EXPECT_FALSE(card.card.overlaps(banner)) << where << ": '" << section.title << "' under a banner";
        }
        // Starting after the current card compares each pair once and never a card with itself.
        for (size_t q = p + 1; q < placed.size(); ++q) {
            EXPECT_FALSE(card.card.overlaps(placed[q].card))
                << where << ": '" << section.title << "' and '" << panels[q].title << "' overlap";
        }
        // Item boxes are measured from the card's content corner, not from the screen, so they are
        // held against a box of the same size placed at zero.
        const view::Box content{0, 0, card.content.w, card.content.h};
        for (size_t i = 0; i < card.layout.items.size(); ++i) {
            const view::PlacedItem& item = card.layout.items[i];
            EXPECT_TRUE(item.fits) << where << ": " << labelOf(section, item) << " overflows its box";
            EXPECT_TRUE(item.box.within(content)) << where << ": " << labelOf(section, item) << " is cut";
            for (const std::string& line : item.lines) {
                const view::UiItem& ui = section.items[item.item];
                // A button's text has less room than its box: the padding comes off, and the lock
                // mark too when it is locked. Other kinds may use the full width, and bars are
                // left out of the width check.
                const float room = ui.kind == view::UiItem::Kind::Button
                                       ? item.box.w - style.buttonPadding - (ui.locked ? style.lockMark : 0)
                                       : item.box.w;
                if (ui.kind != view::UiItem::Kind::Bar) {
                    // The width is taken at the scale the layout chose for the item, so shrunken
                    // text is measured as drawn; the small allowance absorbs float rounding.
                    EXPECT_LE(style.textWidth(line) * item.textScale, room + 0.01f)
                        << where << ": '" << line << "' of " << labelOf(section, item) << " runs past its box";
                }
            }
            for (size_t j = i + 1; j < card.layout.items.size(); ++j) {
                EXPECT_FALSE(item.box.overlaps(card.layout.items[j].box))
                    << where << ": " << labelOf(section, item) << " overlaps "
                    << labelOf(section, card.layout.items[j]);
            }
        }
    }
}

class LayoutFit : public ::testing::Test {
protected:
    // Uses the folder's path, so the folder must stay declared before the game. It is then also
    // destroyed after the game, whose data directory it is.
    LayoutFit() : game(options(folder.path()), registerScenes) { game.start(); }

    static GameOptions options(const std::filesystem::path& dir) {
        GameOptions o;
        o.dataDir = dir;
        return o;
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            game.step();
        }
    }
    // Counts 60 steps to the second, so 5 seconds allow 300 steps, and closes an ad that comes up
    // once it can be closed, since it could otherwise hold up the wait. The condition is asked
    // before each step and once more at the end, so one met by the last step still counts, and one
    // that acts, such as pressing a button, acts that once more.
    bool until(const std::function<bool()>& done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) {
            if (game.adsNetwork().showingAd() && game.adsNetwork().showingAd()->closable) {
                game.adsNetwork().closeShowingAd();
            }
            step();
        }
        return done();
    }

    // The screen now, with the dialog a face would put over it.
    void check(const std::string& what, const view::UiSection* dialog = nullptr) {
        view::UiModel ui = view::readUi(game.engine(), readings);
        // The HUD is checked only when neither a dialog nor a panel is up.
        if (!dialog && ui.panels.empty()) {
            checkHud(what, ui.hud);
        }
        std::vector<view::UiSection> panels = ui.panels;
        // A dialog is laid out alone, in place of the scene's panels, not beside them.
        if (dialog) {
            panels = {*dialog};
        }
        for (const Screen& screen : kScreens) {
            const std::string where = what + ", " + screen.name;
            if (screen.terminal) {
                // The status line above; the widest key tag a button can carry.
                const view::Box area{0, 2, static_cast<float>(screen.width), static_cast<float>(screen.height - 2)};
                expectFits(panels, area, {}, terminal::terminalPanelCards(screen.width),
                           terminal::terminalPanelStyle([](const view::UiItem&) { return std::string(">[Tab]"); }),
                           where);
            } else {
                const view::LayoutUnits units = view::layoutUnits(screen.width, screen.height);
                // Banners are read anew for each window size, because their boxes depend on the
                // layout units of that size. The panels get the area clear of them, and the boxes
                // are passed on as well so that overlap is tested directly.
                std::vector<view::Box> banners = view::bannerBoxes(game.adsNetwork(), units);
                expectFits(panels, view::clearOfBanners(units, banners), banners, view::panelCards(),
                           view::panelStyle(), where);
            }
        }
    }

    // A level's HUD in a window: everything in the area clear of banners, nothing over anything.
    void checkHud(const std::string& what, const view::UiSection& hud) {
        for (const Screen& screen : kScreens) {
            if (screen.terminal) {
                continue;
            }
            const std::string where = what + ", HUD, " + screen.name;
            const view::LayoutUnits units = view::layoutUnits(screen.width, screen.height);
            const view::Box area = view::clearOfBanners(units, view::bannerBoxes(game.adsNetwork(), units));
            std::vector<view::PlacedItem> placed = view::arrangeHud(hud, area, {}, view::panelStyle());
            for (size_t i = 0; i < placed.size(); ++i) {
                EXPECT_TRUE(placed[i].fits) << where << ": " << labelOf(hud, placed[i]) << " overflows";
                EXPECT_TRUE(placed[i].box.within(area)) << where << ": " << labelOf(hud, placed[i]) << " is cut";
                for (size_t j = i + 1; j < placed.size(); ++j) {
                    EXPECT_FALSE(placed[i].box.overlaps(placed[j].box))
                        << where << ": " << labelOf(hud, placed[i]) << " overlaps " << labelOf(hud, placed[j]);
                }
            }
        }
    }

    // Finds panels by the end of their name, hidden ones included and destroyed ones left out. An
    // object called just "Panel" has five letters and is not taken. The pointers are good only
    // while the scene stays loaded.
    std::vector<platform::SceneObject*> scenePanels() {
        std::vector<platform::SceneObject*> panels;
        for (auto& object : game.engine().scenes().activeScene().objects()) {
            const std::string& name = object->name();
            if (object->isAlive() && name.size() > 5 && name.ends_with("Panel")) {
                panels.push_back(object.get());
            }
        }
        return panels;
    }

    // Sets only the panels' own switches and leaves parents alone, so a panel inside another one
    // would stay out of sight; use it for a page that stands by itself.
    void showOnly(const std::string& name) {
        for (platform::SceneObject* p : scenePanels()) {
            p->setActive(p->name() == name);
        }
    }

    // Presses the first choice with exactly this label that can be pressed, and returns at once,
    // so the list read before the press is not used after it. False means nothing was pressed,
    // which callers use to try a button that may not be there.
    bool press(const std::string& label) {
        for (const view::Choice& c : view::readUi(game.engine(), readings).choices) {
            if (c.label == label && c.press) {
                c.press();
                return true;
            }
        }
        return false;
    }

    // Looks for the label only, so a choice that is shown but cannot be pressed counts too.
    bool hasChoice(const std::string& label) {
        for (const view::Choice& c : view::readUi(game.engine(), readings).choices) {
            if (c.label == label) {
                return true;
            }
        }
        return false;
    }

    // Every page of the active scene, each alone: its own panel and the panels inside it.
    void checkEveryPanel(const std::string& scene) {
        std::vector<platform::SceneObject*> panels = scenePanels();
        ASSERT_FALSE(panels.empty());
        std::vector<bool> was;
        for (platform::SceneObject* p : panels) {
            was.push_back(p->activeSelf());
        }
        for (platform::SceneObject* shown : panels) {
            for (platform::SceneObject* p : panels) {
                p->setActive(false);
            }
            // A panel is visible only if everything above it is active, so the whole chain of
            // parents is switched on. For a panel inside another, that brings the outer one back
            // after the loop above hid it. Parents that are not panels are not switched back
            // later.
            for (platform::SceneObject* o = shown; o; o = o->parent()) {
                o->setActive(true);
            }
            check(scene + " " + shown->name());
        }
        for (size_t i = 0; i < panels.size(); ++i) {
            panels[i]->setActive(was[i]);
        }
    }

    TempFolder folder;
    Game game;
    view::KeptReadings readings;
};

TEST_F(LayoutFit, EveryPanelOfTheMenusFitsItsScreen) {
    // The consent form comes first; the menu scene, number 1, is waited for only after it is
    // answered.
    ASSERT_TRUE(until([&] { return game.adsNetwork().consent().formShowing(); }, 5));
    view::Dialogs dialogs(&game.adsNetwork(), false, {});
    view::UiSection consent = dialogs.panel();
    check("the consent question", &consent);
    game.adsNetwork().consent().answerForm(platform::ads::ConsentChoice::Consent);
    ASSERT_TRUE(until([&] { return game.activeScene() == 1; }, 20));
    // Banners take up room in the windows. Checking before they are up would lay the menu out in a
    // larger area than it will have.
    ASSERT_TRUE(until([&] { return game.adsNetwork().banners().size() >= 2; }, 20)) << "the menu's banners";
    check("the profile page, first start");
    checkEveryPanel("menu");

    dialogs.askToQuit();
    view::UiSection quit = dialogs.panel(true);
    check("the quit question", &quit);
    // Answers the quit question first, so that the next panel read is the purchase's question.
    dialogs.keepPlaying();
    view::Choice purchase;
    purchase.label = "Buy";
    purchase.confirm = "Buy for 5000$?";
    dialogs.askToConfirm(purchase);
    view::UiSection confirm = dialogs.panel();
    check("a purchase's question", &confirm);

    // The garage as it shows each tractor, with coins enough and without.
    for (int coins : {0, 9000}) {
        // The coins are written before the scene is loaded again, so the garage is built with the
        // new amount. With 0 and then 9000, both the short and the affordable case are laid out.
        write(game.prefs(), keys::Coin, coins);
        game.engine().scenes().loadScene(1);
        step(30);
        checkEveryPanel("menu with " + std::to_string(coins) + " coins");
        // The check above put the panels back as they were, so the garage has to be shown again
        // before its buttons can be found.
        showOnly("VehicleSelectionPanel");
        for (int tractor = 2; tractor <= 3; ++tractor) {
            // The press comes before the check, so the first pass shows tractor 2 and the second
            // tractor 3; the step lets the page take up the change before it is read.
            ASSERT_TRUE(press(menulabels::NextTractor));
            step();
            check("the garage's tractor " + std::to_string(tractor) + " with " + std::to_string(coins) + " coins");
            // Buy need not be on offer for every tractor and amount; the page after it is checked
            // only when the press went through.
            if (press(menulabels::Buy)) {
                step();
                check("the garage after Buy with " + std::to_string(coins) + " coins");
            }
        }
    }
}

TEST_F(LayoutFit, EveryLevelsHudAndPanelsFitTheirScreen) {
    // These are stored before the menu is reached, so it starts with the profile page marked as
    // done and with more levels unlocked than there are.
    write(game.prefs(), keys::ProfilePanel, 1);
    write(game.prefs(), keys::UnlockedLevel, keys::kLevelCount + 1);
    ASSERT_TRUE(until([&] { return game.adsNetwork().consent().formShowing(); }, 5));
    game.adsNetwork().consent().answerForm(platform::ads::ConsentChoice::Consent);
    ASSERT_TRUE(until([&] { return game.activeScene() == 1; }, 20));
    for (int level = 1; level <= keys::kLevelCount; ++level) {
        const std::string name = "level " + std::to_string(level);
        // The stored level counts from zero, so level 1 is written as 0. It must be written before
        // the level scene, number 2, is loaded.
        write(game.prefs(), keys::Level, level - 1);
        game.engine().scenes().loadScene(2);
        // Sixty frames, one second at the rate the waiting loop assumes, let the scene settle on
        // its introduction.
        step(60);
        check(name + ", its introduction");
        // Played as far as the HUD: the introduction's buttons pressed as they come.
        ASSERT_TRUE(until([&] { press("Start");
            return hasChoice("Pause");
         }, 120)) << name;
        check(name + ", driving");
        // Runs last for each level, because it switches panels by hand; the next level begins with
        // a fresh load of the scene.
        checkEveryPanel(name);
    }
}

} // namespace
} // namespace fw
