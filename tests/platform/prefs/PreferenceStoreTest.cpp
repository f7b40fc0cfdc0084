/*
 * Checks the rules PreferenceStore keeps whatever its backend: typed reads, key order, change
 * tracking, and how failed writes are logged and retried. A memory backend stands in for the disk,
 * and the tests keep a pointer to it to make writes fail, count attempts and see what was stored.
 * Values are held in the store until a flush or save passes them on, so most checks compare the
 * store, the backend and the log at chosen moments.
 */
#include "platform/prefs/PreferenceStore.h"
#include "platform/engine/Log.h"
#include "platform/prefs/MemoryPreferenceBackend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace fw::platform {

namespace {

// A store over a memory backend that the test can still reach.
struct MemoryStore {
    // The raw pointer must be taken before the move, which leaves `owned` null. The store owns the
    // backend, so the pointer is good for as long as `store` lives.
    explicit MemoryStore(PreferenceMap stored = {}) {
        auto owned = std::make_unique<MemoryPreferenceBackend>(std::move(stored));
        backend = owned.get();
        store = std::make_unique<PreferenceStore>(std::move(owned), &log);
    }

    // Declared before `store` so that it is destroyed after it; the store keeps a pointer to the
    // log.
    Log log;
    MemoryPreferenceBackend* backend;
    std::unique_ptr<PreferenceStore> store;
};

// Counts one level apart from the rest, since a recovery adds a message to the same log as the
// error.
size_t countLevel(const Log& log, LogLevel level) {
    size_t n = 0;
    for (const LogEntry& e : log.entries()) {
        n += e.level == level ? 1 : 0;
    }
    return n;
}

} // namespace

TEST(PreferenceStore, EachTypeReadsBackOnlyAsItselfAndOtherwiseGivesTheCallersDefault) {
    struct Case {
        const char* what;
        std::function<void(PreferenceStore&)> write;
        int expectInt;
        float expectFloat;
        std::string expectString;
    };
    // The defaults -5, -5.5 and "def" differ from every value written, so a read that falls back
    // is easy to tell from a stored one. The string "7" is not converted for getInt. In the last
    // case the stored 0 must come back as 0, not as -5.
    const Case cases[] = {
        {"absent", [](PreferenceStore&) {}, -5, -5.5f, "def"},
        {"int", [](PreferenceStore& s) { s.setInt("k", 7); }, 7, -5.5f, "def"},
        {"float", [](PreferenceStore& s) { s.setFloat("k", 0.25f); }, -5, 0.25f, "def"},
        {"string", [](PreferenceStore& s) { s.setString("k", "7"); }, -5, -5.5f, "7"},
        {"int then string",
         [](PreferenceStore& s) {
             s.setInt("k", 7);
             s.setString("k", "x");
         },
         -5, -5.5f, "x"},
        {"string then float",
         [](PreferenceStore& s) {
             s.setString("k", "x");
             s.setFloat("k", 2.f);
         },
         -5, 2.f, "def"},
        {"float then int",
         [](PreferenceStore& s) {
             s.setFloat("k", 2.f);
             s.setInt("k", 0);
         },
         0, -5.5f, "def"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryStore m;
        c.write(*m.store);
        EXPECT_EQ(m.store->getInt("k", -5), c.expectInt);
        EXPECT_EQ(m.store->getFloat("k", -5.5f), c.expectFloat);
        EXPECT_EQ(m.store->getString("k", "def"), c.expectString);
        // Wrapped in std::string to compare the text; two const char pointers would compare
        // addresses.
        EXPECT_EQ(m.store->hasKey("k"), std::string(c.what) != "absent");
        // Writing a key with another type replaces the old value and does not add a second entry.
        EXPECT_LE(m.store->entries().size(), 1u);
    }
}

TEST(PreferenceStore, ReadsWithoutADefaultGiveZeroAndEmpty) {
    MemoryStore m;
    // Level exists as a string, so the number reads below meet a wrong type, while Coin is not
    // there at all.
    m.store->setString("Level", "3");
    EXPECT_EQ(m.store->getInt("Level"), 0);
    EXPECT_EQ(m.store->getFloat("Level"), 0.0f);
    EXPECT_EQ(m.store->getString("Coin"), "");
}

TEST(PreferenceStore, KeysAreCaseSensitiveAndListedSortedBytewise) {
    MemoryStore m;
    m.store->setInt("control", 1);
    m.store->setString("Control", "Gyro");
    m.store->setFloat("volume", 0.5f);
    // Two literals, because a hex escape takes every hex digit that follows: "\x9Cber" would
    // swallow the b and the e.
    const std::string uber = std::string("\xC3\x9C") + "ber";
    m.store->setInt(uber, 2);
    m.store->setInt("", 3);

    EXPECT_EQ(m.store->getString("Control"), "Gyro");
    EXPECT_EQ(m.store->getInt("control"), 1);
    EXPECT_EQ(m.store->getString("control", "none"), "none");
    EXPECT_FALSE(m.store->hasKey("CONTROL"));

    std::vector<std::string> names;
    for (const PreferenceEntry& e : m.store->entries()) {
        names.push_back(e.name);
    }
    // Bytes compare as unsigned: C is 0x43, c is 0x63, v is 0x76, and the key that starts with
    // 0xC3 comes last. The empty key sorts first.
    EXPECT_EQ(names, (std::vector<std::string>{"", "Control", "control", "volume", uber}));
    EXPECT_EQ(m.store->entries()[1].type(), PreferenceType::String);
    EXPECT_EQ(m.store->entries()[3].type(), PreferenceType::Float);
}

TEST(PreferenceStore, StartsFromWhatTheBackendHolds) {
    MemoryStore m({{"Coin", int32_t{500}}, {"Control", std::string("Gyro")}});
    EXPECT_EQ(m.store->getInt("Coin"), 500);
    EXPECT_EQ(m.store->getString("Control"), "Gyro");
    // Loading is not a change, so a new store has nothing to write.
    EXPECT_FALSE(m.store->dirty());
    EXPECT_TRUE(m.log.entries().empty());
}

TEST(PreferenceStore, FlushWritesOnlyWhenSomethingChanged) {
    MemoryStore m(
        {{"Level", int32_t{2}}, {"volume", 0.0f}, {"nan", std::numeric_limits<float>::quiet_NaN()}});
    m.store->flush();
    EXPECT_EQ(m.backend->writeAttempts(), 0);

    // Writing the value a key already holds is no change, NaN included.
    m.store->setInt("Level", 2);
    m.store->setFloat("nan", std::numeric_limits<float>::quiet_NaN());
    EXPECT_FALSE(m.store->dirty());
    m.store->flush();
    EXPECT_EQ(m.backend->writeAttempts(), 0);

    // -0 is a different float from 0 and must reach the backend.
    m.store->setFloat("volume", -0.0f);
    // With the sign change of volume above, two changes are pending, and one write must carry
    // both.
    m.store->setInt("Level", 3);
    EXPECT_TRUE(m.store->dirty());
    EXPECT_EQ(m.backend->stored().at("Level"), PreferenceValue(int32_t{2})) << "writes wait for the flush";
    m.store->flush();
    // The second flush finds nothing new, so the attempt count stays at 1.
    m.store->flush();
    EXPECT_EQ(m.backend->writeAttempts(), 1);
    EXPECT_FALSE(m.store->dirty());
    EXPECT_EQ(m.backend->stored().at("Level"), PreferenceValue(int32_t{3}));
    // -0 == 0 is true for floats, so only the sign bit shows which one was stored.
    EXPECT_TRUE(std::signbit(std::get<float>(m.backend->stored().at("volume"))));

    m.store->save();
    EXPECT_EQ(m.backend->writeAttempts(), 1) << "nothing unwritten, nothing to save";
}

TEST(PreferenceStore, AFailingBackendIsLoggedOnceAndRetriedAfterChangesUntilItRecovers) {
    MemoryStore m;
    m.backend->failWrites("disk full");
    m.store->setInt("Coin", 500);
    // The first flush fails and the nine after it make no attempt, because nothing has changed
    // since.
    for (int frame = 0; frame < 10; ++frame) {
        m.store->flush();
    }
    EXPECT_EQ(m.backend->writeAttempts(), 1) << "no retry without a change";
    EXPECT_TRUE(m.store->dirty()) << "a failed write is not a success";
    EXPECT_EQ(m.store->getInt("Coin"), 500) << "the game plays on from memory";
    EXPECT_TRUE(m.backend->stored().empty());

    m.store->setInt("Coin", 1500);
    m.store->flush();
    m.store->save(); // an explicit save tries even without a change
    // One attempt from the loop, one from the flush after the new value, one from the save.
    EXPECT_EQ(m.backend->writeAttempts(), 3);
    ASSERT_EQ(m.log.entries().size(), 1u);
    EXPECT_EQ(m.log.entries()[0].level, LogLevel::Error);
    EXPECT_NE(m.log.entries()[0].text.find("disk full"), std::string::npos) << m.log.entries()[0].text;

    m.backend->succeedWrites();
    m.store->setInt("Level", 1);
    m.store->flush();
    // A second good write in a row must not repeat the recovery message.
    m.store->setInt("Level", 2);
    m.store->flush();
    EXPECT_FALSE(m.store->dirty());
    // Coin was last set during the failures, yet it arrives with the first write that succeeds:
    // what is pending is not dropped when a write fails.
    EXPECT_EQ(m.backend->stored(), (PreferenceMap{{"Coin", int32_t{1500}}, {"Level", int32_t{2}}}));
    EXPECT_EQ(countLevel(m.log, LogLevel::Error), 1u);
    EXPECT_EQ(countLevel(m.log, LogLevel::Message), 1u);
    EXPECT_TRUE(m.log.contains("Preferences saved to memory again"));

    // A new failure streak is a new problem and is reported again.
    m.backend->failWrites("disk full");
    m.store->setInt("Level", 3);
    m.store->flush();
    // One error per streak: the success in between ended the first, so this failure is logged as
    // the second.
    EXPECT_EQ(countLevel(m.log, LogLevel::Error), 2u);
}

} // namespace fw::platform
