/*
 * Checks a countdown: how it prints its time, when it reports completion and how stop, reset,
 * start and hiding affect it. The fixture puts the timer and its text on a hidden widget and binds
 * the completion event to a listener that counts calls. A test sets the duration, activates the
 * widget and steps quarter by quarter, reading the text, the running flag and the count.
 */
#include "levels/Timer.h"
#include "platform/ui/Widgets.h"
#include "support/PresentationScene.h"

namespace fw {

TEST(TimerFormat, ShowsWholeMinutesAndSecondsWithAtLeastTwoDigits) {
    struct Case {
        float seconds;
        const char* shown;
    };
    // Fractions are cut off, not rounded: 59.99 shows 00:59. Minutes may take more than two
    // digits, and negative input shows zero. 1e30 prints as 16666666666666 * 60 + 40 = 1e15
    // seconds, so a huge value is capped.
    for (const Case& c : {Case{4.5f, "00:04"}, Case{125.0f, "02:05"}, Case{6000.0f, "100:00"},
                          Case{0.0f, "00:00"}, Case{59.99f, "00:59"}, Case{60.0f, "01:00"},
                          Case{-3.0f, "00:00"}, Case{1e30f, "16666666666666:40"}}) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(Timer::format(c.seconds), c.shown);
    }
}

namespace {
// What the designer binds to the completion event.
class CompletionListener : public platform::Behaviour {
public:
    CompletionListener() : platform::Behaviour("CompletionListener") {
        // Registers the method under the name that SetUp passes to bind.
        operation("TimeUp", &CompletionListener::TimeUp);
    }
    void TimeUp() { ++calls; }
    size_t calls = 0;
};
} // namespace

// Frames of a quarter second, exact in float, so the countdown can land on zero exactly.
class TimerTest : public test::PresentationScene {
protected:
    static constexpr double kQuarter = 0.25;
    CompletionListener* listener = nullptr;
    platform::SceneObject* widget = nullptr;
    Timer* timer = nullptr;
    platform::Text* text = nullptr;

    void SetUp() override {
        widget = &hidden("Countdown");
        // The placeholder reveals whether the timer has written to the text yet.
        text = &widget->addComponent<platform::Text>("--:--");
        timer = &widget->addComponent<Timer>();
        timer->timerText = text;
        listener = &scene().createObject("Listener").addComponent<CompletionListener>();
        timer->onTimerComplete.bind(*listener, "TimeUp");
    }
    size_t completions() const { return listener->calls; }
    void quarter(int frames = 1) { run(frames * kQuarter, kQuarter); }
};

TEST_F(TimerTest, CountsDownAndFiresOnceOnTheFrameItGoesBelowZeroNotAtZero) {
    timer->duration = 0.5f;
    widget->setActive(true);
    EXPECT_EQ(text->text, "--:--") << "first written on the next frame";
    // 0.5 - 2 * 0.25 is exactly 0; the third frame takes it to -0.25 and completes it.
    quarter(2);
    EXPECT_EQ(timer->GetTimeRemaining(), 0.0f);
    EXPECT_TRUE(timer->isRunning) << "exactly zero is not running out";
    EXPECT_EQ(completions(), 0u);
    quarter();
    EXPECT_EQ(completions(), 1u);
    EXPECT_FALSE(timer->isRunning);
    EXPECT_EQ(text->text, "00:00");
    quarter(8);
    EXPECT_EQ(completions(), 1u);
}

TEST_F(TimerTest, ShowsTheRemainingTimeEachFrame) {
    timer->duration = 125.0f;
    widget->setActive(true);
    quarter();
    // 124.75 s are left, cut to 124, which is 2 * 60 + 4.
    EXPECT_EQ(text->text, "02:04");
    run(60.0, kQuarter);
    EXPECT_EQ(text->text, "01:04");
}

TEST_F(TimerTest, AZeroDurationFiresOnItsFirstFrameAndShowsZero) {
    timer->duration = 0.0f;
    widget->setActive(true);
    // The first step goes from 0 to -0.25, which is already below zero.
    quarter();
    EXPECT_EQ(completions(), 1u);
    EXPECT_EQ(text->text, "00:00");
}

TEST_F(TimerTest, StopKeepsTheTextResetShowsTheDurationAndOnlyStartOrShowingRunsIt) {
    timer->duration = 10.0f;
    widget->setActive(true);
    quarter(4);
    EXPECT_EQ(text->text, "00:09");
    // call takes the operation's name as a string, so the compiler does not catch a rename.
    timer->call("StopTimer");
    quarter(8);
    EXPECT_EQ(text->text, "00:09");
    timer->call("ResetTimer");
    EXPECT_EQ(text->text, "00:10");
    quarter(8);
    EXPECT_EQ(timer->GetTimeRemaining(), 10.0f) << "a reset does not run";
    timer->call("StartTimer");
    // 10 - 6 * 0.25 leaves 8.5 s.
    quarter(6);
    EXPECT_EQ(text->text, "00:08");
    widget->setActive(false);
    widget->setActive(true);
    quarter();
    // A new run has 9.75 s left; carrying on from 8.5 would show 00:08.
    EXPECT_EQ(text->text, "00:09") << "showing it again starts a new run";
}

TEST_F(TimerTest, StandsStillWhilePausedAndWorksWithoutTextOrListeners) {
    timer->duration = 1.0f;
    timer->timerText = nullptr;
    // Replaces the event bound in SetUp with one that has no listener.
    timer->onTimerComplete = platform::SceneEvent{};
    widget->setActive(true);
    engine.time().setTimeScale(0.0);
    quarter(20);
    EXPECT_EQ(timer->GetTimeRemaining(), 1.0f);
    engine.time().setTimeScale(1.0);
    // Four frames reach exactly zero and the fifth goes below it.
    quarter(5);
    EXPECT_FALSE(timer->isRunning);
    EXPECT_EQ(text->text, "--:--");
}

} // namespace fw
