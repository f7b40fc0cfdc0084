#include "support/TempFolder.h"

#include "platform/engine/Log.h"
#include "platform/prefs/FilePreferenceBackend.h"
#include "platform/prefs/PreferenceStore.h"

#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace fw::platform {

namespace fs = std::filesystem;

namespace {

// About the game's number of keys; the bulk string makes each write take long
// enough that many kills land inside one.
constexpr int fillerKeys = 25;
constexpr size_t bulkSize = 32 * 1024;

std::string bulkFor(int counter) {
    return std::string(bulkSize, static_cast<char>('a' + counter % 26));
}

// The child: counts up from what the file holds, writes the counter into
// several keys, flushes, and then tells the parent which counter is durable.
[[noreturn]] void writeUntilKilled(const fs::path& file, int done) {
    std::signal(SIGPIPE, SIG_IGN); // a vanished parent shows up as a failed write
    PreferenceStore store(std::make_unique<FilePreferenceBackend>(file));
    int counter = store.getInt("counter");
    for (int i = 0; i < fillerKeys; ++i) {
        store.setInt("filler" + std::to_string(i), i);
    }
    for (int step = 0; step < 1'000'000; ++step) {
        ++counter;
        store.setInt("counter", counter);
        store.setFloat("counter as float", static_cast<float>(counter));
        store.setString("counter as text", std::to_string(counter));
        store.setString("bulk", bulkFor(counter));
        store.flush();
        if (store.dirty()) {
            ::_exit(2);
        }
        if (::write(done, &counter, sizeof counter) != sizeof counter) {
            ::_exit(0);
        }
    }
    ::_exit(0);
}

// Reads flush reports until `enough` more have come or the child is gone; returns the last counter heard.
int hear(int pipe, int lastHeard, int enough) {
    for (int heard = 0; heard < enough; ++heard) {
        int counter = 0;
        if (::read(pipe, &counter, sizeof counter) != sizeof counter) {
            break;
        }
        lastHeard = counter;
    }
    return lastHeard;
}

} // namespace

TEST(PreferenceCrash, AKilledWriterAlwaysLeavesACompleteFileNoOlderThanItsLastReportedFlush) {
    constexpr int kills = 200;
    TempFolder folder;
    const fs::path file = folder.path() / "prefs.txt";
    std::mt19937 random(1234);
    std::uniform_int_distribution<int> flushesBeforeKill(0, 4);
    std::uniform_int_distribution<int> delayMicroseconds(0, 1500);

    int durable = 0; // the counter the file held after the previous kill
    for (int round = 0; round < kills; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            writeUntilKilled(file, fds[1]);
        }
        ::close(fds[1]);

        int lastHeard = hear(fds[0], durable, flushesBeforeKill(random));
        ::usleep(static_cast<useconds_t>(delayMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        lastHeard = hear(fds[0], lastHeard, INT32_MAX); // what was sent before the kill
        ::close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer stopped by itself";

        Log log;
        PreferenceStore store(std::make_unique<FilePreferenceBackend>(file), &log);
        ASSERT_TRUE(log.entries().empty()) << log.entries().front().text;
        const int counter = store.getInt("counter");
        // The flush after the last report may have completed just before the kill.
        ASSERT_GE(counter, lastHeard);
        ASSERT_LE(counter, lastHeard + 1);
        if (counter > 0) {
            ASSERT_EQ(store.getFloat("counter as float"), static_cast<float>(counter));
            ASSERT_EQ(store.getString("counter as text"), std::to_string(counter));
            ASSERT_EQ(store.getString("bulk"), bulkFor(counter));
            ASSERT_EQ(store.getInt("filler" + std::to_string(fillerKeys - 1), -1), fillerKeys - 1);
        }
        durable = counter;
    }
    EXPECT_GT(durable, kills) << "the writers should have completed a few flushes per round";
}

} // namespace fw::platform
