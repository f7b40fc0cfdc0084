/*
 * Raises alerts through their public calls and checks the panel, its buttons, its click handler
 * and its layout. SetUp registers build as scene 1 and loads it; build makes the objects and
 * points the fixture's fields at the newest set. Alerts with buttons drop the panel's click
 * handler, plain ones close by a click, and auto-hide ones close by a click or after a scaled
 * time. They share one panel, so a new alert replaces the one before.
 */
#include "menu/AlertMessage.h"
#include "platform/engine/Engine.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectSize.h"
#include "platform/ui/Widgets.h"
#include "support/EngineTest.h"
#include "support/Recorder.h"

#include <gtest/gtest.h>

namespace fw {
using test::kFrame;

// An alert panel wired as a scene carries it: the behaviour on the canvas, the
// panel (hidden) under it with a title box, a message box and three buttons.
class AlertMessageTest : public test::EngineTest {
protected:
    AlertMessage* alert = nullptr;
    platform::SceneObject* panel = nullptr;
    platform::SceneObject* titleBox = nullptr;
    platform::RectSize* box = nullptr;

    void SetUp() override {
        // build runs again when scene 1 is loaded again, which the last test uses to get a fresh
        // set of objects.
        engine.scenes().registerScene(1, "Scene", [this](platform::Scene& s) { build(s); });
        engine.scenes().loadScene(1);
        engine.frame(kFrame);
    }
    AlertMessage& build(platform::Scene& s) {
        platform::SceneObject& canvas = s.createObject("AlertCanvas");
        canvas.addComponent<platform::RectSize>(1000.0f, 600.0f);
        panel = &s.createObject("Panel", &canvas);
        // Starts hidden, so a panel found active was opened by an alert.
        panel->setActive(false);
        titleBox = &s.createObject("TitleBox", panel);
        platform::SceneObject& dialogue = s.createObject("Dialogue", panel);
        // No layout tested here gives 10 by 10, so a box that was laid out can be told from an
        // untouched one.
        box = &dialogue.addComponent<platform::RectSize>(10.0f, 10.0f);
        AlertMessage& a = canvas.addComponent<AlertMessage>();
        alert = &a;
        a.alertPanel = panel;
        a.titleText = &s.createObject("Title", titleBox).addComponent<platform::Text>();
        a.dialogueBoxRect = box;
        a.messageText = &s.createObject("Message", &dialogue).addComponent<platform::Text>();
        a.messageText->fontSize = 20; // 10 units a character, 20 a line
        a.yesButton = &s.createObject("Yes", panel).addComponent<platform::Button>();
        a.noButton = &s.createObject("No", panel).addComponent<platform::Button>();
        a.okayButton = &s.createObject("Ok", panel).addComponent<platform::Button>();
        a.canvasRect = canvas.getComponent<platform::RectSize>();
        return a;
    }
    // A click anywhere on the panel; false when nothing listens for it.
    bool clickPanel() {
        // The count is tested first: without an entry nothing is dispatched and the result is
        // false.
        return clickEntries() > 0 &&
               platform::PointerEvents::dispatchTo(*panel, platform::PointerEventType::PointerClick);
    }
    size_t clickEntries() const {
        size_t n = 0;
        // Adds up the dispatchers on the panel, so the total does not depend on which of them
        // holds an entry.
        for (platform::PointerEvents* events : panel->getComponents<platform::PointerEvents>()) {
            n += events->entryCount(platform::PointerEventType::PointerClick);
        }
        return n;
    }
    std::vector<bool> buttons() const {
        // In the order Yes, No, Ok. activeSelf is the button's own flag, so a button that is on
        // counts as true even under a hidden panel.
        return {alert->yesButton->object().activeSelf(), alert->noButton->object().activeSelf(),
                alert->okayButton->object().activeSelf()};
    }
};

TEST_F(AlertMessageTest, AnOkAlertShowsOnlyItsButtonAndIgnoresClicksOnThePanel) {
    alert->ShowAlert_Ok("Saved", "Your farm is saved.");
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(alert->titleText->text, "Saved");
    EXPECT_EQ(alert->messageText->text, "Your farm is saved.");
    EXPECT_TRUE(titleBox->activeSelf());
    EXPECT_EQ(buttons(), (std::vector<bool>{false, false, true}));
    EXPECT_FALSE(clickPanel());
    // Asks again after a frame, since the handler has to be gone both at once and once the frame
    // has cleaned up.
    engine.frame(kFrame);
    EXPECT_FALSE(clickPanel());
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(alert->okayButton->press());
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(alert->showAlertCalled());
}

TEST_F(AlertMessageTest, AnEmptyTitleHidesTheTitleBox) {
    alert->ShowAlert_Ok("", "No title here");
    EXPECT_FALSE(titleBox->activeSelf());
    // The box is still hidden from the alert before, so a title has to switch it on again, not
    // just leave it alone.
    alert->ShowAlert_Ok("Title", "And now one");
    EXPECT_TRUE(titleBox->activeSelf());
}

TEST_F(AlertMessageTest, YesAndNoRunTheLatestActionsAndOnlyTheirOwnButtons) {
    std::vector<std::string> ran;
    alert->ShowAlert_YesNo(
        "Sell?", "Sell the tractor?", [&] { ran.push_back("yes 1"); }, [&] { ran.push_back("no 1"); });
    EXPECT_EQ(buttons(), (std::vector<bool>{true, true, false}));
    // Replaces both actions; the null for No clears "no 1" instead of leaving it in place.
    alert->ShowAlert_YesNo(
        "Sell?", "Really?", [&] { ran.push_back("yes 2"); }, nullptr);
    alert->noButton->press();
    EXPECT_FALSE(panel->activeSelf());
    alert->ShowAlert_Ok("Done", "Sold.");
    alert->okayButton->press();
    EXPECT_TRUE(ran.empty()) << "a missing action is skipped; OK runs neither";
    // The panel and the Yes button are shown by hand because the OK alert left them hidden. The
    // press then runs "yes 2", so neither hiding nor an OK alert clears the stored actions.
    panel->setActive(true);
    alert->yesButton->object().setActive(true);
    alert->yesButton->press();
    EXPECT_EQ(ran, (std::vector<std::string>{"yes 2"}));
}

TEST_F(AlertMessageTest, AnActionThatShowsAnotherAlertSeesItHiddenAtOnce) {
    // Tells the two actions apart: the first adds 1, the second 10, so both together give 11.
    int yesRuns = 0;
    alert->ShowAlert_YesNo(
        "First", "?",
        [&] {
            ++yesRuns;
            alert->ShowAlert_YesNo(
                "Second", "??", [&] { yesRuns += 10; }, nullptr);
        },
        nullptr);
    alert->yesButton->press();
    EXPECT_EQ(yesRuns, 1);
    EXPECT_EQ(alert->titleText->text, "Second");
    // The action runs first and the panel is hidden after it, so the second alert has its texts in
    // place but is closed along with the first.
    EXPECT_FALSE(panel->activeSelf());
    // The first action replaced the stored Yes action while it was itself running, so the handler
    // must not rely on the stored one surviving the call. This second call finds the replacement.
    alert->OnClick_YesButton();
    EXPECT_EQ(yesRuns, 11) << "the replaced action ran safely and the new one is in place";
}

TEST_F(AlertMessageTest, AnAutoHideAlertHidesAfterItsTimeAndStallsWhilePaused) {
    alert->ShowAlert_AutoHide("Tip", "Drive to the marker", 1.0f);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(buttons(), (std::vector<bool>{false, false, false}));
    run(0.5);
    engine.time().setTimeScale(0.0);
    run(3.0);
    EXPECT_TRUE(panel->activeSelf());
    engine.time().setTimeScale(1.0);
    // 0.5 + 0.45 = 0.95 s of scaled time, just short of 1; the 0.1 s after it goes past. The 3 s
    // spent paused count for nothing.
    run(0.45);
    EXPECT_TRUE(panel->activeSelf());
    run(0.1);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(AlertMessageTest, AnotherAutoHideRestartsTheCountWithTheNewText) {
    alert->ShowAlert_AutoHide("Tip", "first", 1.0f);
    run(0.8);
    alert->ShowAlert_AutoHide("Tip", "second", 1.0f);
    EXPECT_EQ(alert->messageText->text, "second");
    // 1.7 s after the first alert, whose own time would have ended at 1.0 s. The second has had
    // 0.9 s and hides in the next step, at 1.05 s.
    run(0.9);
    EXPECT_TRUE(panel->activeSelf());
    run(0.15);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(AlertMessageTest, AButtonAlertTakesOverFromAnAutoHideAlert) {
    alert->ShowAlert_AutoHide("Tip", "soon gone", 1.0f);
    run(0.2);
    alert->ShowAlert_Ok("Important", "Stays up");
    // Far beyond the 1.0 s of the replaced alert: a count left running would close this one.
    run(2.0);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(alert->messageText->text, "Stays up");
}

TEST_F(AlertMessageTest, HidingDuringAnAutoHideAlertHidesAtOnceAndTheSequenceRunsOut) {
    alert->ShowAlert_AutoHide("Tip", "bye", 1.0f);
    run(0.2);
    alert->HideAlert();
    EXPECT_FALSE(panel->activeSelf());
    // The remaining 0.8 s run out here and must not bring the panel back.
    run(1.0);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(AlertMessageTest, NoDisplayTimeShowsAndHidesWithinTheCall) {
    // Zero and a negative time behave alike: the panel is hidden before the call returns, with no
    // frame run.
    for (float time : {0.0f, -2.0f}) {
        alert->ShowAlert_AutoHide("Tip", "blink", time);
        EXPECT_FALSE(panel->activeSelf());
        // 1000 less the default padding of 20 percent.
        EXPECT_EQ(box->width(), 800.0f) << "the panel was laid out on the way";
    }
}

TEST_F(AlertMessageTest, AutoHideAndPlainAlertsCloseByAClickOnThePanel) {
    alert->ShowAlert_AutoHide("Tip", "click me", 5.0f);
    EXPECT_TRUE(clickPanel());
    EXPECT_FALSE(panel->activeSelf());

    // A button alert removed the handler earlier in this very frame.
    alert->ShowAlert_Ok("Ok", "button");
    // The plain alert has to bring back a working handler at once, in the same frame in which the
    // OK alert dropped it.
    alert->ShowAlert("Plain", "click me too");
    EXPECT_TRUE(clickPanel());
    EXPECT_FALSE(panel->activeSelf());
    engine.frame(kFrame);
    // The frame finishes the removal begun by the OK alert, which must not disturb clicks on later
    // alerts.
    alert->ShowAlert("Plain", "still closes after the frame");
    EXPECT_TRUE(clickPanel());
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(AlertMessageTest, EveryRegistrationAddsAClickEntryAndDeactivationRemovesThemAll) {
    EXPECT_EQ(clickEntries(), 1u) << "added when the behaviour was activated";
    alert->ShowAlert("A", "a");
    alert->ShowAlert_AutoHide("B", "b", 1.0f);
    EXPECT_EQ(clickEntries(), 3u) << "entries are not merged";
    // One click reaches all three entries; hiding a panel that is already hidden changes nothing,
    // so the repeats go unnoticed.
    EXPECT_TRUE(clickPanel());
    EXPECT_FALSE(panel->activeSelf());

    // The behaviour sits on the canvas, not on the panel, so this switches the canvas off. The
    // entries go at once, the dispatcher that held them by the next frame.
    alert->object().setActive(false);
    EXPECT_EQ(clickEntries(), 0u);
    engine.frame(kFrame);
    EXPECT_EQ(panel->getComponent<platform::PointerEvents>(), nullptr) << "the dispatcher is destroyed";
    alert->object().setActive(true);
    EXPECT_EQ(clickEntries(), 1u);
}

TEST_F(AlertMessageTest, TheMessageBoxTakesTheCanvasWidthLessPaddingAndTheWrappedTextsHeight) {
    struct Case {
        int padding;
        std::string message;
        float width, height;
    };
    std::string longMessage(150, 'x'); // 1500 units of text
    // Width is 1000 * (100 - padding) / 100, height 20 a line. At padding 20, 1500 units in 800
    // need 2 lines, so 40; at 50, 500 wide needs 3, so 60. At width 0 a line holds one character:
    // "all padding" has 10 letters besides the space, so 200.
    for (const Case& c : {Case{20, "short", 800, 20}, Case{20, longMessage, 800, 40},
                          Case{0, longMessage, 1000, 40}, Case{50, longMessage, 500, 60},
                          Case{20, "two words\nand a line", 800, 40}, Case{100, "all padding", 0, 200}}) {
        SCOPED_TRACE(std::to_string(c.padding) + " " + c.message);
        alert->paddingPercentageHorizontal = c.padding;
        alert->ShowAlert_Ok("", c.message);
        EXPECT_EQ(box->width(), c.width);
        EXPECT_EQ(box->height(), c.height);
        EXPECT_TRUE(alert->messageText->wordWrap);
        EXPECT_EQ(alert->messageText->overflow, platform::TextOverflow::Overflow);
    }
}

TEST_F(AlertMessageTest, ASecondPanelInTheSceneRemovesItselfAndTheNextSceneTakesOver) {
    // build is about to point alert and panel at the second canvas, so the first pair is kept
    // here.
    AlertMessage* first = alert;
    platform::SceneObject* firstPanel = panel;
    ASSERT_EQ(AlertMessage::Instance, first);
    AlertMessage& second = build(engine.scenes().activeScene());
    // The duplicate is marked dead while build is still wiring it, before a frame has run. The
    // frame below must take only the second canvas and leave the first panel alive.
    EXPECT_FALSE(second.object().isAlive());
    EXPECT_EQ(AlertMessage::Instance, first);
    engine.frame(kFrame);
    EXPECT_TRUE(firstPanel->isAlive());

    engine.scenes().loadScene(1);
    engine.frame(kFrame);
    // Loading ran build once more, so alert is now the new scene's behaviour. Instance must have
    // let go of the old one, or the new one would have removed itself as a duplicate.
    EXPECT_EQ(AlertMessage::Instance, alert);
    EXPECT_NE(AlertMessage::Instance, first);
}

} // namespace fw
