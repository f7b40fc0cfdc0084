/*
 * Checks text layout, rectangle sizes and pointer events through their public calls. The layout
 * tests rest on one fixed character size, so each expected line follows from counting characters
 * against the width. The pointer tests build an object in a live engine, add entries to it and
 * watch which of them a click runs.
 */
#include "platform/engine/Engine.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectSize.h"
#include "platform/ui/Widgets.h"
#include "support/Recorder.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace fw::platform {

// Font size 20: a character is 10 units wide, a line 20 high.
static Text wrapped(std::string text, bool wrap = true) {
    Text t(std::move(text));
    t.fontSize = 20;
    t.wordWrap = wrap;
    return t;
}

TEST(TextLayoutTest, WrapsAtSpacesBreaksOverlongWordsAndKeepsNewlines) {
    using Lines = std::vector<std::string>;
    struct Case {
        const char* text;
        float width;
        Lines lines;
    };
    // A line may fill the width exactly: "plough the field" has 16 characters, so it fits in 160
    // and breaks at 159. Runs of spaces shrink to one, which makes "a b" exactly 30 wide. Width is
    // counted in characters, not bytes: the umlaut takes two bytes but 10 units. A final newline
    // opens an empty last line, yet empty text has no line at all, and width 0 still places one
    // character per line.
    for (const Case& c : {
             Case{"plough the field", 100, {"plough the", "field"}},
             Case{"plough the field", 160, {"plough the field"}},
             Case{"plough the field", 159, {"plough the", "field"}},
             Case{"harvester", 40, {"harv", "este", "r"}},
             Case{"a  b   c", 30, {"a b", "c"}},
             Case{"first\n\nthird", 1000, {"first", "", "third"}},
             Case{"trailing\n", 1000, {"trailing", ""}},
             Case{"", 100, {}},
             Case{"tiny", 0, {"t", "i", "n", "y"}},
             Case{"\xc3\xa4pfel birne", 50, {"\xc3\xa4pfel", "birne"}},
             Case{"\xc3\xa4\xc3\xb6\xc3\xbc", 20, {"\xc3\xa4\xc3\xb6", "\xc3\xbc"}},
         }) {
        SCOPED_TRACE(std::string(c.text) + " @ " + std::to_string(c.width));
        Text t = wrapped(c.text);
        EXPECT_EQ(t.lines(c.width), c.lines);
        // Empty lines count towards the height: "first", "" and "third" give 60, while empty text
        // gives 0.
        EXPECT_EQ(t.preferredHeight(c.width), 20.0f * static_cast<float>(c.lines.size()));
    }
}

TEST(TextLayoutTest, WithoutWrappingOnlyNewlinesBreak) {
    Text t = wrapped("a long line that does not wrap\nsecond", false);
    EXPECT_EQ(t.lines(50), (std::vector<std::string>{"a long line that does not wrap", "second"}));
    EXPECT_EQ(t.preferredHeight(50), 40.0f);
}

TEST(TextLayoutTest, TruncatedTextShowsOnlyTheLinesThatFitOverflowShowsAll) {
    Text t = wrapped("one two three four");
    // Only "three" fills the width of 50, and "one two" would need 70, so there are four lines. A
    // height of 45 holds two whole lines of 20; the remaining 5 shows no partial line.
    EXPECT_EQ(t.visibleLines(50, 45), (std::vector<std::string>{"one", "two"}));
    EXPECT_TRUE(t.visibleLines(50, 10).empty());
    t.overflow = TextOverflow::Overflow;
    EXPECT_EQ(t.visibleLines(50, 10).size(), 4u);
}

TEST(TextLayoutTest, OddSizesNeverBreakTheLayout) {
    Text t = wrapped("some words here");
    for (float width :
         {-5.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        EXPECT_FALSE(t.lines(width).empty());
    }
    // Lines of height 0 add up to 0, and none of them may be dropped as not fitting.
    t.fontSize = 0;
    EXPECT_EQ(t.preferredHeight(100), 0.0f);
    EXPECT_EQ(t.visibleLines(100, 100).size(), t.lines(100).size());
}

TEST(RectSizeTest, SizesAreNeverNegativeOrNotANumber) {
    RectSize r(300, 200);
    EXPECT_EQ(r.width(), 300.0f);
    // Both bad values become 0, the negative width and the NaN height alike.
    r.setSize(-1, std::nanf(""));
    EXPECT_EQ(r.size(), (Vec2{0, 0}));
}

TEST(PointerEventsTest, EntriesRunInOrderOnlyForTheirEventAndOnlyOnScreen) {
    std::vector<std::string> journal; // outlives the engine, which records into it on shutdown
    test::TestEngine world;
    Engine& engine = world.engine;
    SceneObject& o = engine.scenes().activeScene().createObject("Panel");
    auto& listener = o.addComponent<test::Recorder>(journal, "panel");
    auto& events = o.addComponent<PointerEvents>();
    // Drops whatever the recorder wrote while being set up, leaving the click's own lines for the
    // comparison below.
    journal.clear();
    events.addEntry(PointerEventType::PointerClick).bind(listener, "say", OpArg{std::string("first")});
    events.addEntry(PointerEventType::PointerDown).bind(listener, "say", OpArg{std::string("down")});
    events.addEntry(PointerEventType::PointerClick).bind(listener, "say", OpArg{std::string("second")});
    EXPECT_EQ(events.entryCount(PointerEventType::PointerClick), 2u);
    EXPECT_TRUE(events.click());
    // The PointerDown entry was added between the two clicks, so its absence shows the filter and
    // the order at once.
    EXPECT_EQ(journal, (std::vector<std::string>{"panel.say first", "panel.say second"}));

    o.setActive(false);
    journal.clear();
    EXPECT_FALSE(PointerEvents::dispatchTo(o, PointerEventType::PointerClick));
    EXPECT_TRUE(journal.empty());
}

TEST(PointerEventsTest, AListenerMayClearTheEntriesItRunsFrom) {
    test::TestEngine world;
    Engine& engine = world.engine;
    SceneObject& o = engine.scenes().activeScene().createObject("Panel");
    auto& events = o.addComponent<PointerEvents>();
    int runs = 0;
    events.addEntry(PointerEventType::PointerClick).addListener([&] {
        ++runs;
        // Empties the list while the click is still going through it; the second listener must run
        // all the same, which brings the count to 2.
        events.triggers.clear();
    });
    events.addEntry(PointerEventType::PointerClick).addListener([&] { ++runs; });
    events.click();
    EXPECT_EQ(runs, 2) << "the click that was under way completes";
    events.click();
    EXPECT_EQ(runs, 2);
}

} // namespace fw::platform
