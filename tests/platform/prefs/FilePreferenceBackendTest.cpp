/*
 * Runs a preference store over a real file in a temporary folder and checks what ends up on disk,
 * what a later start reads back and what is logged. Opening the same path again plays the part of
 * a restart, and a store made as a temporary, as in open()->setInt(...), closes and so saves at
 * the end of its statement. The stores of one test share one log, so a test clears it before the
 * part whose messages it counts. The tables of damaged, unreadable and unwritable files wipe and
 * recreate the folder for each case, so nothing carries over from the case before.
 */
#include "support/FullDisk.h"
#include "support/TempFolder.h"

#include "platform/engine/Log.h"
#include "platform/prefs/FilePreferenceBackend.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/PreferenceTextFormat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace fw::platform {

namespace fs = std::filesystem;

namespace {

// gtest builds a new fixture for each test, so each has its own folder and log. Stores are locals
// of the test body and are gone before the log they point to and the folder they write into.
class FilePreferences : public ::testing::Test {
protected:
    // The store owns its backend but only borrows the log, so it must not outlive the fixture.
    // Several stores may be open on one path at once; tests use this to read the disk while the
    // first store is still alive.
    std::unique_ptr<PreferenceStore> open(const fs::path& file) {
        return std::make_unique<PreferenceStore>(std::make_unique<FilePreferenceBackend>(file), &log);
    }
    // An overload, because a default argument cannot name a non-static member such as file.
    std::unique_ptr<PreferenceStore> open() { return open(file); }

    // Lists names of the top level only, folders and links included, so a comparison with the
    // expected list also catches files nobody asked for.
    std::vector<std::string> folderListing() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            names.push_back(entry.path().filename().string());
        }
        // Directory iteration has no fixed order; sorting makes the list comparable with a literal
        // one.
        std::sort(names.begin(), names.end());
        return names;
    }

    TempFolder folder;
    // Built from folder, so it has to stay declared after it: members are initialised in the order
    // of declaration.
    fs::path file = folder.path() / "prefs.txt";
    Log log;
};

// A file the writer would produce for `body`, checksum included, so that only
// the fault a test puts into the body is wrong with it.
std::string withChecksum(const std::string& body) {
    const std::string text = "fieldwork-preferences 1\n" + body;
    char sum[16];
    // Zero-padded to eight hex digits; with the terminator that takes 9 of the 16 bytes.
    std::snprintf(sum, sizeof sum, "%08x", crc32(text));
    return text + "crc32 " + sum + "\n";
}

// A path as log messages show it.
std::string quoted(const std::string& path) {
    // Parentheses pick the count-and-character constructor; braces would make a string of two
    // characters, the first with the value 1.
    std::string text(1, '\'');
    text.append(path).push_back('\'');
    return text;
}

// The values 0 to 255 in order, so NUL, newline, quote, backslash and bytes that are not valid
// UTF-8 are all in one string.
std::string everyByte() {
    std::string bytes;
    for (int i = 0; i < 256; ++i) {
        bytes += static_cast<char>(i);
    }
    return bytes;
}

} // namespace

// Writes through one store, reads through a second, then looks at the raw text. The keys and
// values are picked to break a line-based format: line ends, quotes, escapes, text that looks like
// an entry or a checksum line, and floats at the edges of their range.
TEST_F(FilePreferences, AwkwardKeysAndValuesSurviveTheFileBitForBit) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // "Control" and "control" differ only in case and must stay two entries. The strings with a
    // NUL inside are given their lengths, 7 and 9, because a plain literal would end at the NUL.
    const PreferenceMap written = {
        {"Control", std::string("SteeringWheel")},
        {"control", int32_t{1}},
        {"", std::string("")},
        {"new\nline", INT32_MIN},
        {"tab\there", INT32_MAX},
        {"\"quoted\" \\back\\", std::string("say \"hi\"\\n")},
        {"crlf\r\n", std::string("\r\n\t")},
        {std::string("nul\0key", 7), std::string("nul\0value", 9)},
        {"unicode \xF0\x9F\x9A\x9C Gr\xC3\xBC\xC3\x9F!", std::string("\xE2\x82\xAC\xE2\x9C\x93")},
        {"looks like a line\nint \"x\" 1\ncrc32 00000000", std::string("\ncrc32 00000000\n")},
        {"every byte", everyByte()},
        {"long", std::string(1 << 20, 'x') + everyByte()},
        {"max", std::numeric_limits<float>::max()},
        {"lowest", std::numeric_limits<float>::lowest()},
        {"min normal", std::numeric_limits<float>::min()},
        {"denormal", std::numeric_limits<float>::denorm_min()},
        {"negative zero", -0.0f},
        {"tenth", 0.1f},
        {"inf", inf},
        {"-inf", -inf},
        {"nan", nan},
        {"-nan", -nan},
    };
    {
        // The inner scope closes this store before the next one opens, so the values can only come
        // from the file.
        auto store = open();
        for (const auto& [name, value] : written) {
            // Picks the setter by the type held in the variant; std::get in the last branch would
            // throw if a further type were added to the table without a branch here.
            if (const auto* i = std::get_if<int32_t>(&value)) {
                store->setInt(name, *i);
            } else if (const auto* f = std::get_if<float>(&value)) {
                store->setFloat(name, *f);
            } else {
                store->setString(name, std::get<std::string>(value));
            }
        }
        store->flush();
        // A failed write leaves the store dirty, so this shows that flush() reached the disk and
        // did not leave the work to the destructor.
        EXPECT_FALSE(store->dirty());
    }

    auto reloaded = open();
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty log.
    EXPECT_TRUE(log.entries().empty()) << log.entries().front().text;
    const auto entries = reloaded->entries();
    // Equal sizes, together with each loaded name being found in the written map below, rule out
    // both lost and invented entries.
    ASSERT_EQ(entries.size(), written.size());
    for (const PreferenceEntry& e : entries) {
        // Cut to 80 characters, since the "long" entry alone is over a mebibyte.
        SCOPED_TRACE(formatPreferenceEntry(e.name, e.value).substr(0, 80));
        ASSERT_TRUE(written.contains(e.name));
        // A plain == would fail for nan, which is unequal to itself, and would accept 0.0f in
        // place of -0.0f.
        EXPECT_TRUE(samePreferenceValue(e.value, written.at(e.name)));
    }

    // Readable text: the header, one line per entry, the checksum line.
    const std::string text = readBytes(file);
    EXPECT_TRUE(text.starts_with("fieldwork-preferences 1\n"));
    // The leading newline ties the match to the start of a line; without it, the same text inside
    // an escaped string could match.
    EXPECT_NE(text.find("\nstring \"Control\" \"SteeringWheel\"\n"), std::string::npos);
    // The newline in the key appears as a backslash and an n, which keeps the entry on one line.
    EXPECT_NE(text.find("\nint \"new\\nline\" -2147483648\n"), std::string::npos);
    EXPECT_NE(text.find("\nfloat \"-nan\" -nan\n"), std::string::npos);
    // 22 entries plus the header and the checksum line make 24 newlines. A newline written raw
    // inside a key or value would raise the count.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), static_cast<long>(written.size() + 2));
}

TEST_F(FilePreferences, AMissingFileIsAnEmptyStoreAndNothingIsWrittenUntilAChange) {
    auto store = open();
    // With no change made, flush() has nothing to write and must not leave an empty file behind.
    store->flush();
    EXPECT_TRUE(store->entries().empty());
    EXPECT_TRUE(log.entries().empty());
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(FilePreferences, CreatesTheDataFolderAndItsParentsOnTheFirstWrite) {
    const fs::path nested = folder.path() / "a" / "b" / "c" / "prefs.txt";
    auto store = open(nested);
    store->setInt("Coin", 10);
    store->flush();
    // A second store reads the value from disk while the first is still open, so this does not
    // depend on the save at closing.
    EXPECT_EQ(open(nested)->getInt("Coin"), 10);
    EXPECT_TRUE(log.entries().empty());
}

// A folder that was there at the start and has gone (removed, or renamed with
// another put in its place) is not the store's any more: nothing is written or
// made there, the failure is said once, and the values stay in memory.
TEST_F(FilePreferences, AFolderTakenAwayAfterTheStartIsNeitherMadeAgainNorWrittenInto) {
    const fs::path data = folder.path() / "data";
    for (const bool replaced : {false, true}) {
        SCOPED_TRACE(replaced ? "renamed, another folder in its place" : "removed");
        // remove_all takes a missing path as success, so the first round passes here too; the
        // second clears what the first left.
        fs::remove_all(data);
        fs::remove_all(folder.path() / "moved");
        fs::create_directories(data);
        auto store = open(data / "prefs.txt");
        store->setInt("Coin", 10);
        // This write succeeds, so the store has used the folder before it is taken away; a folder
        // missing from the start would be created instead, as the test above shows.
        store->flush();
        if (replaced) {
            fs::rename(data, folder.path() / "moved");
            fs::create_directories(data);
        } else {
            fs::remove_all(data);
        }
        // Drops what was logged so far, so the count below covers only the two failing flushes.
        log.clear();
        store->setInt("Coin", 20);
        store->flush();
        store->setInt("Coin", 30);
        store->flush();
        // Removed: the path must still be missing, so the store did not recreate it. Replaced: the
        // new folder must still be there, and the next check asks that it has no preferences file.
        EXPECT_EQ(fs::exists(data), replaced);
        EXPECT_FALSE(replaced && fs::exists(data / "prefs.txt")) << "written into the folder now at the path";
        EXPECT_EQ(store->getInt("Coin"), 30);
        ASSERT_EQ(log.entries().size(), 1u);
        EXPECT_EQ(log.entries()[0].storage, StorageProblem::PreferencesNotSaved);
        EXPECT_NE(log.entries()[0].text.find("was removed or replaced while the game ran"), std::string::npos)
            << log.entries()[0].text;
    }
}

TEST_F(FilePreferences, ChangesMadeAfterTheLastFlushAreWrittenWhenTheStoreCloses) {
    // The store is a temporary and is destroyed at the semicolon, with no flush() called; the next
    // line opens a new one on the same file.
    open()->setString("Weather", "Rain");
    EXPECT_EQ(open()->getString("Weather"), "Rain");
}

// Each case plants one kind of damage and then checks the whole course: an empty store, one error
// naming both paths and the reason, the bytes kept under .damaged-1, and a path free for a new
// file.
TEST_F(FilePreferences, ADamagedFileIsSetAsideOnceLoggedAndTheStoreStartsEmpty) {
    const std::string good = withChecksum("int \"Coin\" 500\nint \"Level\" 3\n");
    std::string flipped = good;
    // Turns 500 into 900, which is still a well-formed number, so only the checksum can tell that
    // the file changed.
    flipped[flipped.find("500")] = '9';

    // The reason is a fragment that must appear in the log message, not the whole message.
    struct Case {
        const char* what;
        std::string content;
        const char* reason;
    };
    // Cases built with withChecksum() carry a matching sum, so the parser and not the checksum has
    // to reject them. The cut case keeps 34 of 68 bytes, 24 of header and 10 of body, and so ends
    // right after the key "Coin". 2147483648 is one more than an int32_t holds.
    const Case cases[] = {
        {"empty", "", "empty"},
        {"cut mid-line", good.substr(0, good.size() / 2), "truncated"},
        {"checksum line lost", good.substr(0, good.find("crc32")), "truncated"},
        {"a changed digit", flipped, "checksum mismatch"},
        {"text of another program", "[settings]\nvolume=3\n", "bad header"},
        {"binary", everyByte() + everyByte(), "bad header"},
        {"a later version", "fieldwork-preferences 2\nint \"Coin\" 500\ncrc32 00000000\n", "version 2"},
        {"unknown type", withChecksum("int \"Coin\" 500\nbool \"x\" 1\n"), "line 3: unknown type"},
        {"int out of range", withChecksum("int \"Coin\" 2147483648\n"), "line 2: bad number"},
        {"float that is no number", withChecksum("float \"v\" 0.5x\n"), "line 2: bad number"},
        {"unterminated key", withChecksum("int \"Coin 5\n"), "line 2"},
        {"raw tab in a string", withChecksum("string \"a\tb\" \"\"\n"), "line 2: unterminated string"},
        {"bad escape", withChecksum("string \"a\\q\" \"\"\n"), "line 2: bad escape"},
        {"trailing text", withChecksum("int \"Coin\" 5 6\n"), "line 2: bad number"},
        {"a key twice", withChecksum("int \"Coin\" 5\nint \"Coin\" 6\n"), "line 3: the key appears twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        // Also removes the previous case's .damaged-1; otherwise this copy would get number 2 and
        // the checks on the name would fail.
        fs::remove_all(folder.path());
        fs::create_directory(folder.path());
        writeBytes(file, c.content);

        auto store = open();
        EXPECT_TRUE(store->entries().empty());
        ASSERT_EQ(log.entries().size(), 1u);
        const std::string& message = log.entries()[0].text;
        EXPECT_EQ(log.entries()[0].level, LogLevel::Error);
        EXPECT_NE(message.find(quoted(file.string())), std::string::npos) << message;
        EXPECT_NE(message.find(quoted(file.string() + ".damaged-1")), std::string::npos) << message;
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        EXPECT_EQ(readBytes(file.string() + ".damaged-1"), c.content) << "the damaged bytes are kept";
        // The original name is gone and no new file has taken its place: setting a file aside does
        // not by itself write a fresh one.
        EXPECT_EQ(folderListing(), std::vector<std::string>{"prefs.txt.damaged-1"});

        store->setInt("Coin", 1);
        store->flush();
        EXPECT_EQ(open()->getInt("Coin"), 1);
        // Still the one message from the first start, so neither the save nor the second start
        // found anything to report.
        EXPECT_EQ(log.entries().size(), 1u);
    }
}

TEST_F(FilePreferences, AFileThatCannotBeReadIsSetAsideToo) {
    struct Case {
        const char* what;
        std::function<void()> make;
        const char* reason;
    };
    // The FIFO case would hang the test if the file were simply opened for reading, as that waits
    // for a writer. ASSERT_EQ in a lambda leaves only the lambda, not the test.
    const Case cases[] = {
        {"a folder", [&] { fs::create_directories(file / "inside"); }, "not a regular file"},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }, "not a regular file"},
        {"beyond the size cap",
         [&] {
             writeBytes(file, "fieldwork-preferences 1\n");
             // One byte over the cap, the smallest size that must be refused. The line before
             // creates the file, since resize_file needs one that exists.
             fs::resize_file(file, FilePreferenceBackend::maxFileSize + 1); // sparse: costs no disk
         },
         "larger than 64 MiB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        fs::remove_all(folder.path());
        fs::create_directory(folder.path());
        c.make();

        auto store = open();
        ASSERT_EQ(log.entries().size(), 1u);
        EXPECT_NE(log.entries()[0].text.find(c.reason), std::string::npos) << log.entries()[0].text;
        EXPECT_FALSE(fs::exists(file));
        // The copy keeps its kind: the folder, the FIFO and the oversized file are found under the
        // new name just as a damaged text file would be.
        EXPECT_TRUE(fs::exists(file.string() + ".damaged-1"));
        store->setInt("Coin", 1);
        store->save();
        EXPECT_FALSE(store->dirty());
    }
}

// The lowest free number is taken each time. The first two damages get 1 and 2; then 1 is freed
// and 4 is planted, so the third gets 1 and the fourth gets 3, stepping over 2 and stopping before
// 4.
TEST_F(FilePreferences, ALaterDamageNeverOverwritesAnEarlierSetAsideCopy) {
    writeBytes(file, "first damage");
    open();
    writeBytes(file, "second damage");
    open();
    writeBytes(file.string() + ".damaged-4", "the player's own copy");
    fs::remove(file.string() + ".damaged-1"); // a freed number is taken again, nothing is overwritten
    writeBytes(file, "third damage");
    open();
    writeBytes(file, "fourth damage");
    open();

    EXPECT_EQ(readBytes(file.string() + ".damaged-1"), "third damage");
    EXPECT_EQ(readBytes(file.string() + ".damaged-2"), "second damage");
    EXPECT_EQ(readBytes(file.string() + ".damaged-3"), "fourth damage");
    EXPECT_EQ(readBytes(file.string() + ".damaged-4"), "the player's own copy");
    EXPECT_EQ(log.entries().size(), 4u);
    // The closing quote is part of the match, so a number that merely starts with 3, such as 30,
    // would not pass.
    EXPECT_NE(log.entries()[3].text.find(".damaged-3'"), std::string::npos) << log.entries()[3].text;
}

TEST_F(FilePreferences, ADamagedFileThatCannotBeMovedAsideIsNeverOverwritten) {
    // Takes up each allowed number, so no name is left to move the damaged file to.
    for (int n = 1; n <= FilePreferenceBackend::maxDamagedCopies; ++n) {
        writeBytes(file.string() + ".damaged-" + std::to_string(n), "");
    }
    writeBytes(file, "damaged");
    auto store = open();
    ASSERT_EQ(log.entries().size(), 1u);
    EXPECT_NE(log.entries()[0].text.find("could not be moved aside"), std::string::npos)
        << log.entries()[0].text;

    // The save has to move the damaged file first, and that fails again: the change stays in
    // memory, the file stays as it was, and one more message joins the one from the start.
    store->setInt("Coin", 1);
    store->flush();
    EXPECT_TRUE(store->dirty());
    EXPECT_EQ(readBytes(file), "damaged");
    EXPECT_EQ(log.entries().size(), 2u);

    // With one name free, the next flush first moves the damaged file there and then writes the
    // new one, so no restart is needed to recover.
    fs::remove(file.string() + ".damaged-7");
    store->setInt("Coin", 2);
    store->flush();
    EXPECT_FALSE(store->dirty());
    EXPECT_EQ(readBytes(file.string() + ".damaged-7"), "damaged");
    EXPECT_TRUE(log.contains("Moved the damaged preferences file " + quoted(file.string()) + " to " +
                             quoted(file.string() + ".damaged-7")));
    EXPECT_EQ(open()->getInt("Coin"), 2);
}

// Each case blocks writing, changes values through several flushes and a save, then unblocks. One
// error at the first failure and one message at the recovery are all that may be logged, and the
// values changed in between must reach the file.
TEST_F(FilePreferences, AnUnwritableFolderIsReportedOnceKeepsStateInMemoryAndRecovers) {
    struct Case {
        const char* what;
        fs::path file;
        std::function<void()> block;
        std::function<void()> unblock;
        const char* reason;
    };
    // A regular file put where a parent folder should be, so that creating blocker/data fails.
    const fs::path blocker = folder.path() / "blocker";
    const fs::path underFile = blocker / "data" / "prefs.txt";
    // Lives outside the lambdas so that one can create it and the other end it; being owned here,
    // it is also released when an ASSERT leaves the test early.
    std::unique_ptr<FullDisk> fullDisk;
    const Case cases[] = {
        {"the data folder cannot be created", underFile, [&] { writeBytes(blocker, "a file"); },
         [&] { fs::remove(blocker); }, "Not a directory"},
        {"the disk is full", file, [&] { fullDisk = std::make_unique<FullDisk>(); },
         [&] { fullDisk.reset(); }, "File too large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        fs::remove_all(folder.path());
        fs::create_directory(folder.path());
        // Only the full-disk case has its folder by now. It gets a good file holding 100, which
        // the failing saves of 200 must leave alone.
        if (fs::exists(c.file.parent_path())) {
            auto before = open(c.file);
            before->setInt("Coin", 100);
            before->flush();
        }
        c.block();

        auto store = open(c.file);
        store->setInt("Coin", 200);
        // Stands for a game that flushes each frame: five failures in a row must not give five
        // messages.
        for (int frame = 0; frame < 5; ++frame) {
            store->flush();
        }
        store->setString("Control", "Gyro");
        store->flush();
        store->save();
        EXPECT_TRUE(store->dirty());
        EXPECT_EQ(store->getInt("Coin"), 200);
        ASSERT_EQ(log.entries().size(), 1u);
        EXPECT_EQ(log.entries()[0].level, LogLevel::Error);
        EXPECT_NE(log.entries()[0].text.find(c.reason), std::string::npos) << log.entries()[0].text;
        // For the blocked folder this is simply false: a path that runs through a regular file
        // counts as not found and does not throw.
        if (fs::exists(c.file)) {
            EXPECT_EQ(open(c.file)->getInt("Coin"), 100) << "the last good file is untouched";
        }

        c.unblock();
        store->setInt("Level", 4);
        store->flush();
        EXPECT_FALSE(store->dirty());
        ASSERT_EQ(log.entries().size(), 2u);
        EXPECT_EQ(log.entries()[1].text, "Preferences saved to " + c.file.string() + " again");

        auto reloaded = open(c.file);
        // 200 and "Gyro" were set while writing failed and "Level" after it, so the first good
        // write carried the whole state and not just the latest change.
        EXPECT_EQ(reloaded->getInt("Coin"), 200);
        EXPECT_EQ(reloaded->getString("Control"), "Gyro");
        EXPECT_EQ(reloaded->getInt("Level"), 4);
    }
}

TEST_F(FilePreferences, TheFileHoldsNoTemporaryLeftoverAfterAWrite) {
    auto store = open();
    store->setInt("Coin", 1);
    store->flush();
    store->setInt("Coin", 2);
    store->save();
    // Checked while the store is still open, so it is the write itself that tidies up and not the
    // closing.
    EXPECT_EQ(folderListing(), std::vector<std::string>{"prefs.txt"});
}

// Whatever is planted in the folder under a name a save might use, the save
// goes to the preferences file and nowhere else, and never waits on a reader.
TEST_F(FilePreferences, PlantedLinksAndFifosNeitherRedirectNorHangASave) {
    const fs::path victim = folder.path() / "victim";
    const fs::path planted = file.string() + ".tmp";
    const struct {
        const char* what;
        std::function<void()> plant;
    } cases[] = {
        {"a link to another file", [&] { fs::create_symlink(victim, planted); }},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(planted.c_str(), 0600), 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the link or FIFO itself, never the file a link points to, and does nothing in
        // the first round.
        fs::remove(planted);
        writeBytes(victim, "not the game's");
        c.plant();
        auto store = open();
        store->setInt("Coin", 300);
        store->save();
        EXPECT_FALSE(store->dirty());
        // A save that opened the planted name and followed the link would have put preferences
        // text in here.
        EXPECT_EQ(readBytes(victim), "not the game's");
        EXPECT_EQ(open()->getInt("Coin"), 300);
        // is_symlink looks at the link itself and answers for the first case; is_fifo answers for
        // the second.
        EXPECT_TRUE(fs::is_symlink(planted) || fs::is_fifo(planted)) << "the planted file is left alone";
    }
}

// The next start refuses a file above the size cap and starts from defaults, so
// writing one would lose everything; the write is refused and the last state stays.
TEST_F(FilePreferences, AStateTooLargeToReadBackIsRefusedAndTheLastStateStays) {
    auto store = open();
    store->setInt("Coin", 700);
    store->save();
    // The value alone is as long as the cap, so the header, key and checksum around it push the
    // text over.
    store->setString("Huge", std::string(FilePreferenceBackend::maxFileSize, 'x'));
    store->save();
    EXPECT_TRUE(store->dirty());
    ASSERT_EQ(log.entries().size(), 1u);
    EXPECT_EQ(log.entries()[0].level, LogLevel::Error);
    EXPECT_NE(log.entries()[0].text.find("more than the 64 MiB a start reads"), std::string::npos)
        << log.entries()[0].text;
    log.clear();
    // Opened while the first store still holds the refused value, so this sees just what is on
    // disk.
    auto reloaded = open();
    EXPECT_EQ(reloaded->getInt("Coin"), 700);
    EXPECT_FALSE(reloaded->hasKey("Huge"));
    EXPECT_TRUE(log.entries().empty()) << "nothing was set aside";
}

// Each write has a temporary file of its own name, so a write killed before its
// rename leaves one behind; the next start clears them, and nothing else.
TEST_F(FilePreferences, TemporaryFilesLeftByKilledWritesAreClearedAtTheNextStart) {
    open()->setInt("Coin", 5);
    // The two names to be cleared end in six letters or digits after ".tmp-"; "mine" has four, and
    // the last file belongs to another base name, so both of those must stay.
    writeBytes(file.string() + ".tmp-a1B2c3", "left by a killed write");
    writeBytes(file.string() + ".tmp-Zz9Yy8", "and another");
    writeBytes(file.string() + ".tmp-mine", "not of that form");
    writeBytes(folder.path() / "other.txt.tmp-a1B2c3", "another file's");
    EXPECT_EQ(open()->getInt("Coin"), 5);
    // The extra parentheses keep the commas in the braces from being read as further macro
    // arguments.
    EXPECT_EQ(folderListing(),
              (std::vector<std::string>{"other.txt.tmp-a1B2c3", "prefs.txt", "prefs.txt.tmp-mine"}));
}

} // namespace fw::platform
