/*
 * Feeds a run of log entries, alike but for their storage problem, to a single filter and checks
 * which ones it tells.
 */
#include "app/view/NoticeFilter.h"

#include <gtest/gtest.h>

namespace fw::view {
namespace {

using platform::LogEntry;
using platform::LogLevel;
using platform::StorageProblem;

TEST(NoticeFilter, EachKindOfFailureOnceEveryRemoteConfigWordAndNothingElse) {
    struct Case {
        StorageProblem storage;
        bool told;
    };
    const Case cases[] = {
        {StorageProblem::None, false},
        {StorageProblem::PreferencesNotSaved, true},
        {StorageProblem::PreferencesNotSaved, false},
        {StorageProblem::AnalyticsNotStored, true},
        {StorageProblem::RemoteConfigNotUsed, true},
        {StorageProblem::RemoteConfigNotUsed, true},
        {StorageProblem::DataFolderUnusable, true},
        {StorageProblem::AnalyticsNotStored, false},
    };
    // Shared by the whole run, because the answers depend on what was told before. The last
    // AnalyticsNotStored comes three entries after the first and is still held back, so
    // remembering just the previous entry would not do.
    NoticeFilter filter;
    int line = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(filter.tells(LogEntry{LogLevel::Warning, "entry", 0, c.storage}), c.told) << "entry " << line;
        ++line;
    }
}

} // namespace
} // namespace fw::view
