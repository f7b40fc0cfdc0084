/*
 * Drives the analytics service and its reader together: events go in through logEvent, are written
 * to a file of one JSON object per line during update, and are checked by reading that file back.
 * The fixture holds a temporary folder, a log, a hand-driven clock and the service. Events are on
 * disk once a frame has passed, so a test logs, calls frame() and then reads. Some tests remake
 * the service over the same folder, or put their own bytes, a link or a FIFO where the events file
 * belongs.
 */
#include "platform/analytics_sdk/AnalyticsService.h"
#include "platform/analytics_sdk/AnalyticsEventReader.h"
#include "platform/engine/Log.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>
#include <sys/stat.h>

namespace fw::platform::analytics {

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Built by appending: g++ 12 warns falsely about literal + temporary string.
std::string numbered(std::string prefix, int n) {
    prefix.append(std::to_string(n));
    return prefix;
}

class AnalyticsServiceTest : public ::testing::Test {
protected:
    // A sixtieth of a second in whole microseconds: 1,000,000 / 60 rounds to 16,667.
    static constexpr int64_t kFrameUs = 16'667;

    // Looks the service up afresh because tests reset and replace m_service. Do not keep the
    // reference across a reset, nor call this or frame() between a reset and the next make_unique.
    AnalyticsService& service() { return *m_service; }
    // The clock moves before the update, so the first frame passes 16,667 and not 0. The clock is
    // not reset when a test remakes the service.
    void frame() {
        m_nowUs += kFrameUs;
        service().update(m_nowUs);
    }
    std::filesystem::path eventsFile() const { return m_dataFolder / "analytics.jsonl"; }
    AnalyticsEventsRead read() const { return readAnalyticsEvents(eventsFile()); }
    // The bytes as stored, for checks on the escaping, which the reader undoes.
    std::string rawFile() const {
        std::ifstream in(eventsFile(), std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    size_t warnings() const {
        return static_cast<size_t>(
            std::count_if(m_log.entries().begin(), m_log.entries().end(),
                          [](const LogEntry& e) { return e.level == LogLevel::Warning; }));
    }

    // The order of these members matters: the folder path is built from m_temp, and the service
    // takes both the path and the log's address. Being last, the service is also destroyed first,
    // while its log and folder still exist.
    TempFolder m_temp;
    std::filesystem::path m_dataFolder = m_temp.path() / "data"; // made by the service when it first writes
    Log m_log;
    int64_t m_nowUs = 0;
    std::unique_ptr<AnalyticsService> m_service = std::make_unique<AnalyticsService>(m_dataFolder, &m_log);
};

TEST_F(AnalyticsServiceTest, DependencyCheckAnswersOnALaterUpdateWithTheSetStatus) {
    for (DependencyStatus status : {DependencyStatus::Available, DependencyStatus::UnavailableMissing,
                                    DependencyStatus::UnavailableOther}) {
        service().setDependencyStatus(status);
        std::vector<DependencyStatus> answers;
        // Both callbacks write to answers by reference, so the two frames below must run before it
        // goes out of scope. Just the first answer asks again; otherwise each answer would queue
        // another.
        service().checkAndFixDependencies([&](DependencyStatus s) {
            answers.push_back(s);
            // A check asked for from inside the answer waits for the next update.
            if (answers.size() == 1) {
                service().checkAndFixDependencies([&](DependencyStatus again) { answers.push_back(again); });
            }
        });
        EXPECT_TRUE(answers.empty());
        frame();
        EXPECT_EQ(answers, std::vector<DependencyStatus>{status});
        frame();
        EXPECT_EQ(answers, (std::vector<DependencyStatus>{status, status}));
    }
    EXPECT_EQ(dependencyStatusName(DependencyStatus::Available), "Available");
    EXPECT_EQ(dependencyStatusName(DependencyStatus::UnavailableMissing), "UnavailableMissing");
    EXPECT_EQ(dependencyStatusName(DependencyStatus::UnavailableOther), "UnavailableOther");
}

TEST_F(AnalyticsServiceTest, OnlyEventsLoggedWithCollectionOnAreWritten) {
    service().logEvent("before_enabling");
    frame();
    EXPECT_FALSE(std::filesystem::exists(eventsFile())) << "collection starts off and writes nothing";

    service().setAnalyticsCollectionEnabled(true);
    service().logEvent("kept", "level", "3");
    // Collection goes off before the update that writes, yet "kept" still reaches the file: the
    // switch counts at the moment of logging, not of writing.
    service().setAnalyticsCollectionEnabled(false);
    service().logEvent("dropped");
    frame();
    AnalyticsEventsRead events = read();
    ASSERT_EQ(events.events.size(), 1u);
    EXPECT_EQ(events.events[0].name, "kept");
    EXPECT_THAT(events.events[0].parameters, ElementsAre(AnalyticsParameter{"level", "3"}));
}

TEST_F(AnalyticsServiceTest, EventsReachTheDiskAtTheNextUpdateStampedWithGameOrUpdateTime) {
    service().setAnalyticsCollectionEnabled(true);
    frame();
    service().logEvent("stamped_by_game", 12.5);
    service().logEvent("stamped_by_clock");
    // NaN is no usable time, so this event is stamped like one logged without a time.
    service().logEvent("not_a_time", std::numeric_limits<double>::quiet_NaN());
    EXPECT_FALSE(std::filesystem::exists(eventsFile()));
    frame();
    // Read while the service is still running: nothing waits for shutdown.
    AnalyticsEventsRead events = read();
    ASSERT_EQ(events.events.size(), 3u);
    EXPECT_EQ(events.events[0].timeSeconds, 12.5);
    // The stamp is the time of the last update before logging, 16,667 us or 0.016667 s. The frame
    // that wrote the event had already moved the clock to 33,334 us.
    EXPECT_DOUBLE_EQ(events.events[1].timeSeconds, kFrameUs / 1e6);
    EXPECT_DOUBLE_EQ(events.events[2].timeSeconds, kFrameUs / 1e6);
}

TEST_F(AnalyticsServiceTest, NamesAndValuesSurviveEscapingExactlyAndBadUtf8IsReplaced) {
    service().setAnalyticsCollectionEnabled(true);
    const std::string awkward = "quote\" back\\slash\nnew\ttab\x01\x1f end";
    // Characters of two, three and four UTF-8 bytes, which must come back unchanged.
    const std::string unicode = "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x9A\x9C";
    // The bad value is split into several literals because b and c are hex digits: written in one
    // piece, "\xFFb" would be read as a single escape.
    std::vector<AnalyticsParameter> parameters = {{awkward, unicode},
                                                  {"bad", "a\xFF"
                                                          "b\xC0\xAF"
                                                          "c\xED\xA0\x80"}};
    service().logEvent(awkward, parameters);
    service().logEvent("adValue.CurrencyCode = USD", ", adValue.Value = 1500",
                       ", Formate = Rewarded video, Rewarded Ad Id = ca-app-pub-3940256099942544/5224354917");
    frame();

    std::string raw = rawFile();
    EXPECT_THAT(raw, HasSubstr(R"(quote\" back\\slash\nnew\ttab\u0001\u001f end)"));
    // The first event's name holds a newline of its own, so a count of 2 also shows that it was
    // escaped rather than written raw.
    EXPECT_EQ(std::count(raw.begin(), raw.end(), '\n'), 2) << "one line per event";

    AnalyticsEventsRead events = read();
    ASSERT_EQ(events.events.size(), 2u);
    EXPECT_EQ(events.events[0].name, awkward);
    EXPECT_EQ(events.events[0].parameters[0].name, awkward);
    EXPECT_EQ(events.events[0].parameters[0].value, unicode);
#define FFFD "\xEF\xBF\xBD"
    // Each bad byte gets its own replacement character: one for FF, two for the overlong C0 AF,
    // three for the surrogate ED A0 80.
    EXPECT_EQ(events.events[0].parameters[1].value, "a" FFFD "b" FFFD FFFD "c" FFFD FFFD FFFD);
#undef FFFD
    EXPECT_EQ(events.events[1].name, "adValue.CurrencyCode = USD") << "names are kept as sent";
    EXPECT_EQ(events.events[1].parameters[0].name, ", adValue.Value = 1500");
}

TEST_F(AnalyticsServiceTest, EachNameARealServiceWouldRefuseIsWarnedAboutOnce) {
    service().setAnalyticsCollectionEnabled(true);
    const std::string fortyOne(41, 'a');
    for (int round = 0; round < 3; ++round) {
        for (const std::string& name :
             {std::string("level_start"), std::string("Ad Action = Show"), std::string("9lives"),
              std::string("_hidden"), fortyOne, std::string(40, 'b'), std::string()}) {
            service().logEvent(name);
        }
    }
    // Of the seven names, "level_start" and the one of exactly 40 characters pass; the other five,
    // the empty name among them, warn in the first round and stay silent in the next two.
    EXPECT_EQ(warnings(), 5u);
    EXPECT_THAT(m_log.entries()[0].text, HasSubstr("\"Ad Action = Show\""));
    frame();
    EXPECT_EQ(read().events.size(), 21u) << "refused names are recorded all the same";
}

TEST_F(AnalyticsServiceTest, ManyEventsOverManyFramesReadBackInOrder) {
    service().setAnalyticsCollectionEnabled(true);
    int logged = 0;
    // Frame f logs f % 7 events, so some frames log none, and event i of a frame carries i
    // parameters. Over 500 frames that makes 71 * 21 + 0 + 1 + 2 = 1494 events. The last frame,
    // 499, logs two, so the final event has one parameter, with the value 1493, and the time
    // 249.5.
    for (int f = 0; f < 500; ++f) {
        for (int i = 0; i < f % 7; ++i) {
            std::vector<AnalyticsParameter> group;
            for (int p = 0; p < i; ++p) {
                group.push_back({numbered("p", p), std::to_string(logged)});
            }
            service().logEvent(numbered("event_", logged++), group, f * 0.5);
        }
        frame();
    }
    m_service.reset();
    AnalyticsEventsRead events = read();
    ASSERT_EQ(events.events.size(), static_cast<size_t>(logged));
    EXPECT_FALSE(events.partialLastLine);
    EXPECT_EQ(events.damagedLines, 0u);
    for (int n = 0; n < logged; ++n) {
        EXPECT_EQ(events.events[static_cast<size_t>(n)].name, numbered("event_", n));
    }
    const AnalyticsEvent& last = events.events.back();
    EXPECT_EQ(last.timeSeconds, 499 * 0.5);
    ASSERT_FALSE(last.parameters.empty());
    EXPECT_EQ(last.parameters.back().value, std::to_string(logged - 1));
}

TEST_F(AnalyticsServiceTest, ATornLastLineIsSkippedByTheReaderAndCutBeforeAppending) {
    service().setAnalyticsCollectionEnabled(true);
    service().logEvent("whole");
    frame();
    m_service.reset();
    // The temporary stream closes at the end of this statement, so the half line, which has no
    // newline, is in the file before the read below.
    std::ofstream(eventsFile(), std::ios::app | std::ios::binary) << R"({"name":"torn","par)";

    AnalyticsEventsRead torn = read();
    EXPECT_EQ(torn.events.size(), 1u);
    EXPECT_TRUE(torn.partialLastLine);

    // The new service finds the half line left in the file. Were it not cut, "after_restart" would
    // be glued onto it and the two would read as one damaged line.
    m_service = std::make_unique<AnalyticsService>(m_dataFolder, &m_log);
    service().setAnalyticsCollectionEnabled(true);
    service().logEvent("after_restart");
    frame();
    AnalyticsEventsRead healed = read();
    ASSERT_EQ(healed.events.size(), 2u);
    EXPECT_EQ(healed.events[1].name, "after_restart");
    EXPECT_FALSE(healed.partialLastLine);
    EXPECT_EQ(healed.damagedLines, 0u);
    EXPECT_EQ(warnings(), 1u) << "cutting the torn line is reported";
}

TEST_F(AnalyticsServiceTest, UnwritableDataFolderGivesOneErrorAndTheGameGoesOn) {
    std::filesystem::create_directories(m_dataFolder);
    std::ofstream(m_dataFolder / "file") << "x";
    // The path runs through a regular file, so the folder cannot be created, whatever rights the
    // test runs with. Five frames of events must still leave a single log entry.
    AnalyticsService blocked(m_dataFolder / "file" / "data", &m_log);
    blocked.setAnalyticsCollectionEnabled(true);
    for (int f = 0; f < 5; ++f) {
        blocked.logEvent("level_start");
        blocked.update((f + 1) * kFrameUs);
    }
    ASSERT_EQ(m_log.entries().size(), 1u);
    EXPECT_EQ(m_log.entries()[0].level, LogLevel::Error);
    EXPECT_THAT(m_log.entries()[0].text, HasSubstr("Analytics events cannot be stored"));
}

// Neither a link nor a FIFO planted as the events file takes the events
// elsewhere or stops the game: the service says once that it cannot store them.
TEST_F(AnalyticsServiceTest, APlantedLinkOrFifoAsTheEventsFileIsRefusedWithoutWaiting) {
    const std::filesystem::path victim = m_dataFolder / "victim";
    // A link that was followed would add events to the victim file, and a plain open of a FIFO for
    // writing waits until somebody reads from it. The reason for the link is the system's text for
    // ELOOP, which open gives for a link under O_NOFOLLOW.
    const struct {
        const char* what;
        // A failed ASSERT here returns from the lambda alone; the test goes on with the case.
        std::function<void()> plant;
        const char* reason;
    } cases[] = {
        {"a link to another file", [&] { std::filesystem::create_symlink(victim, eventsFile()); },
         "Too many levels of symbolic links"},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(eventsFile().c_str(), 0600), 0); }, "not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The old service goes before its folder is removed, so that it does not outlive the files
        // it was using.
        m_service.reset();
        std::filesystem::remove_all(m_dataFolder);
        std::filesystem::create_directories(m_dataFolder);
        std::ofstream(victim) << "not the game's";
        c.plant();
        // Cleared before the new service is made, so the single entry expected below belongs to
        // this case alone.
        m_log.clear();
        m_service = std::make_unique<AnalyticsService>(m_dataFolder, &m_log);
        service().setAnalyticsCollectionEnabled(true);
        service().logEvent("level_start");
        frame();
        service().logEvent("level_end");
        frame();
        std::ifstream in(victim);
        std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(kept, "not the game's");
        ASSERT_EQ(m_log.entries().size(), 1u);
        EXPECT_THAT(m_log.entries()[0].text, HasSubstr(c.reason));
    }
}

// A time of any size is written whole, and the line still ends with its newline.
TEST_F(AnalyticsServiceTest, HugeTimesAreWrittenWholeAndEndTheirLine) {
    service().setAnalyticsCollectionEnabled(true);
    // In fixed notation 1e300 has 301 digits before the point. If the line were cut short and lost
    // its newline, "after" would run into it and be lost too.
    service().logEvent("far_future", 1e300);
    service().logEvent("after");
    frame();
    AnalyticsEventsRead events = read();
    ASSERT_EQ(events.events.size(), 2u);
    EXPECT_EQ(events.events[0].timeSeconds, 1e300);
    EXPECT_EQ(events.events[1].name, "after");
    EXPECT_EQ(events.damagedLines, 0u);
}

TEST_F(AnalyticsServiceTest, ReaderCountsDamagedWholeLinesAndReportsAMissingFile) {
    EXPECT_FALSE(read().opened);
    std::filesystem::create_directories(m_dataFolder);
    // Three whole lines, the middle one not JSON: the reader counts it and carries on to "b". A
    // time may be written with or without decimals.
    std::ofstream(eventsFile(), std::ios::binary) << "{\"name\":\"a\",\"params\":[],\"time\":1.000000}\nnot "
                                                     "json\n{\"name\":\"b\",\"params\":[],\"time\":2}\n";
    AnalyticsEventsRead events = read();
    EXPECT_TRUE(events.opened);
    ASSERT_EQ(events.events.size(), 2u);
    EXPECT_EQ(events.events[1].name, "b");
    EXPECT_EQ(events.damagedLines, 1u);
}

} // namespace

} // namespace fw::platform::analytics
