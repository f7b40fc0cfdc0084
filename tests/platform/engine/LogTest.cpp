/*
 * Checks that the log stores entries in writing order, passes them to listeners and stays within a
 * set capacity.
 */
#include "platform/engine/Log.h"

#include <gtest/gtest.h>

namespace fw::platform {

TEST(Log, KeepsEntriesInOrderAndTellsListenersAsTheyAreWritten) {
    Log log;
    std::vector<std::string> heard;
    int id = log.addListener([&](const LogEntry& e) { heard.push_back(e.text); });
    log.message("Done!");
    log.warning("careful");
    // Removed between the second and third entry, so "broken" is stored but not heard.
    log.removeListener(id);
    log.error("broken");
    ASSERT_EQ(log.entries().size(), 3u);
    EXPECT_EQ(log.entries()[1].level, LogLevel::Warning);
    EXPECT_EQ(heard, (std::vector<std::string>{"Done!", "careful"}));
    EXPECT_TRUE(log.contains("broken"));
    EXPECT_EQ(log.count("Done!"), 1u);
}

TEST(Log, DropsTheOldestHalfWhenFull) {
    Log log;
    // With room for 4, entries 0 to 3 fill the log. Writing the fifth first drops the older half,
    // 0 and 1, and leaves 2, 3 and 4.
    log.setCapacity(4);
    for (int i = 0; i < 5; ++i) {
        log.message(std::to_string(i));
    }
    ASSERT_EQ(log.entries().size(), 3u);
    EXPECT_EQ(log.entries().front().text, "2");
    EXPECT_EQ(log.entries().back().text, "4");
}

} // namespace fw::platform
