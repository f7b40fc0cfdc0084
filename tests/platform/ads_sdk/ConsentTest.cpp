/*
 * Plays the consent flow from gathering to stored answer, including restarts, lost connections and
 * trouble with the file. A gathering started by gather does its work on a later frame: it either
 * ends with an error or puts up the form, then waits for answerForm and reports on the frame
 * after. The answer is written to consent.txt in the data folder and read back when a network
 * starts. Tests therefore prepare the folder first, restart, and only then gather.
 */
#include "NetworkFixture.h"

#include <gmock/gmock.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <sys/stat.h>

namespace fw::platform::ads {

namespace {

class ConsentTest : public NetworkFixture {
protected:
    // Counting the calls as well as keeping the error shows that a callback came once, and not
    // merely that it came.
    struct Gathered {
        int calls = 0;
        std::optional<FormError> error;
    };

    // The record is shared between the caller and the callback, so a test may drop the result and
    // the callback still has somewhere to write when it fires later.
    std::shared_ptr<Gathered> gather() {
        auto gathered = std::make_shared<Gathered>();
        network().consent().gatherConsent([gathered](std::optional<FormError> error) {
            ++gathered->calls;
            gathered->error = std::move(error);
        });
        return gathered;
    }

    std::filesystem::path answerFile() const { return m_dataFolder / "consent.txt"; }

    // Binary mode keeps the bytes exactly as given, so damaged contents can be compared
    // afterwards. The folder may not exist yet, hence its creation.
    void writeAnswerFile(const std::string& contents) {
        std::filesystem::create_directories(m_dataFolder);
        std::ofstream(answerFile(), std::ios::binary) << contents;
    }

    static std::string contentsOf(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
};

TEST_F(ConsentTest, FormIsShownOnceAndItsAnswerIsKeptForTheNextStart) {
    ConsentInformation& consent = network().consent();
    EXPECT_FALSE(consent.canRequestAds());
    auto first = gather();
    EXPECT_FALSE(consent.formShowing()) << "the form goes up from an update, not inside the call";
    frame();
    ASSERT_TRUE(consent.formShowing());
    run(30);
    EXPECT_EQ(first->calls, 0) << "gathering waits for the player";

    EXPECT_TRUE(consent.answerForm(ConsentChoice::DoNotConsent));
    EXPECT_FALSE(consent.formShowing());
    EXPECT_TRUE(consent.canRequestAds()) << "any answer lets ads be requested";
    // Answering closes the form at once, but the callback waits for the next update, just as the
    // form did.
    EXPECT_EQ(first->calls, 0);
    frame();
    EXPECT_EQ(first->calls, 1);
    EXPECT_FALSE(first->error);
    EXPECT_TRUE(std::filesystem::exists(answerFile()));

    restart();
    EXPECT_TRUE(network().consent().canRequestAds());
    EXPECT_EQ(network().consent().answer(), ConsentChoice::DoNotConsent);
    auto again = gather();
    frame();
    EXPECT_FALSE(network().consent().formShowing());
    EXPECT_EQ(again->calls, 1);
    EXPECT_FALSE(again->error);
    // The call log belongs to the network made by the restart, so the form shown before it is not
    // counted.
    EXPECT_EQ(network().callLog().count("consent form shown"), 0u);
}

TEST_F(ConsentTest, GatheringErrorCarriesCodeAndMessageAndShowsNoForm) {
    network().consent().setGatherError(
        FormError{FormErrorCode::NetworkError, "The consent server could not be reached."});
    auto gathered = gather();
    frame();
    EXPECT_FALSE(network().consent().formShowing());
    ASSERT_EQ(gathered->calls, 1);
    ASSERT_TRUE(gathered->error);
    EXPECT_EQ(gathered->error->code, FormErrorCode::NetworkError);
    EXPECT_EQ(gathered->error->message, "The consent server could not be reached.");
    EXPECT_FALSE(network().consent().canRequestAds());

    // The forced error is taken away before the second gathering, which then gets as far as the
    // form.
    network().consent().setGatherError(std::nullopt);
    gather();
    frame();
    EXPECT_TRUE(network().consent().formShowing()) << "a later gathering can succeed";
}

// Gathering brings the consent information up to date from the network, so
// offline it fails as a real SDK's does, stored answer or not; the stored
// answer still lets ads be requested.
TEST_F(ConsentTest, OfflineGatheringFailsWithTheNetworksErrorAndShowsNoForm) {
    network().setOffline(true);
    auto offline = gather();
    frame();
    EXPECT_FALSE(network().consent().formShowing());
    ASSERT_EQ(offline->calls, 1);
    ASSERT_TRUE(offline->error);
    EXPECT_EQ(offline->error->code, FormErrorCode::NetworkError);
    EXPECT_FALSE(offline->error->message.empty());

    // The offline gathering has ended with its error, so it does not block this one as an open
    // form would.
    network().setOffline(false);
    auto online = gather();
    frame();
    ASSERT_TRUE(network().consent().formShowing());
    network().consent().answerForm(ConsentChoice::Consent);
    frame();
    EXPECT_EQ(online->calls, 1);
    EXPECT_FALSE(online->error);

    // By now an answer is stored, which changes nothing for the gathering itself but keeps
    // canRequestAds true.
    network().setOffline(true);
    auto again = gather();
    frame();
    ASSERT_TRUE(again->error);
    EXPECT_EQ(again->error->code, FormErrorCode::NetworkError);
    EXPECT_TRUE(network().consent().canRequestAds());
}

TEST_F(ConsentTest, SecondGatheringWhileOneIsOpenIsRefused) {
    auto first = gather();
    frame();
    // The refusal goes to the second callback alone; the form stays up and its answer still
    // completes the first gathering without an error.
    auto second = gather();
    frame();
    ASSERT_EQ(second->calls, 1);
    ASSERT_TRUE(second->error);
    EXPECT_EQ(second->error->code, FormErrorCode::InvalidOperation);
    EXPECT_TRUE(network().consent().formShowing());
    network().consent().answerForm(ConsentChoice::Consent);
    frame();
    EXPECT_EQ(first->calls, 1);
    EXPECT_FALSE(first->error);
    EXPECT_FALSE(network().consent().answerForm(ConsentChoice::Consent)) << "no form is showing any more";
}

TEST_F(ConsentTest, DamagedAnswerFileIsSetAsideAndTheFormAsksAgain) {
    // A good file holds exactly a header line and an answer line. An unknown word such as "maybe"
    // damages it, and so does an additional line after a valid answer.
    for (const std::string& damaged :
         {std::string("consent-answer 1\nanswer maybe\n"), std::string("\x01\x02garbage"), std::string(),
          std::string("consent-answer 1\nanswer consent\nmore\n")}) {
        SCOPED_TRACE(damaged);
        // The file is read as the network starts, so it has to be written, and the log cleared,
        // before the restart. That way the single entry expected below is the one from this round.
        writeAnswerFile(damaged);
        m_log.clear();
        restart();
        EXPECT_FALSE(network().consent().canRequestAds());
        EXPECT_FALSE(std::filesystem::exists(answerFile()));
        // The target name is the same in every round, so a newly damaged file must be able to
        // replace the one set aside before it.
        EXPECT_EQ(contentsOf(m_dataFolder / "consent.txt.damaged"), damaged)
            << "the damaged file is kept as it was";
        ASSERT_EQ(m_log.entries().size(), 1u);
        EXPECT_THAT(m_log.entries()[0].text, ::testing::HasSubstr("damaged"));
        gather();
        frame();
        EXPECT_TRUE(network().consent().formShowing());
    }
}

TEST_F(ConsentTest, UnwritableDataFolderKeepsTheAnswerForThisRunAndSaysSo) {
    std::filesystem::create_directories(m_dataFolder);
    // An ordinary file stands where a folder is needed, so the data path below it cannot be
    // created by any user. Permission bits would not stop a privileged one.
    std::ofstream(m_dataFolder / "file") << "x";
    m_network = std::make_unique<AdsNetwork>(m_dataFolder / "file" / "data", 7, &m_log);
    gather();
    frame();
    // The answer is accepted and ads may be requested although writing failed; only the log tells
    // that it will not last beyond this run.
    EXPECT_TRUE(network().consent().answerForm(ConsentChoice::Consent));
    EXPECT_TRUE(network().consent().canRequestAds());
    ASSERT_EQ(m_log.entries().size(), 1u);
    EXPECT_EQ(m_log.entries()[0].level, LogLevel::Error);
    EXPECT_THAT(m_log.entries()[0].text, ::testing::HasSubstr("Consent answer not stored"));
}

// A link or a FIFO planted where the old writer put its temporary file neither
// takes the answer elsewhere nor stops the game.
TEST_F(ConsentTest, PlantedLinksAndFifosNeitherRedirectNorHangTheAnswer) {
    const std::filesystem::path victim = m_dataFolder / "victim";
    const std::filesystem::path planted = m_dataFolder / "consent.txt.tmp";
    // Each case puts something different at the temporary name. Writing through the link would
    // overwrite the victim file, and opening a FIFO for writing normally blocks until somebody
    // reads from it.
    const struct {
        const char* what;
        std::function<void()> plant;
    } cases[] = {
        {"a link to another file", [&] { std::filesystem::create_symlink(victim, planted); }},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(planted.c_str(), 0600), 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The folder is emptied each round, because neither symlink nor mkfifo can create a name
        // that already exists and a stored answer would keep the form from appearing.
        std::filesystem::remove_all(m_dataFolder);
        std::filesystem::create_directories(m_dataFolder);
        std::ofstream(victim) << "not the game's";
        c.plant();
        restart();
        gather();
        frame();
        ASSERT_TRUE(network().consent().answerForm(ConsentChoice::Consent));
        EXPECT_EQ(contentsOf(victim), "not the game's");
        // The answer must be complete under its real name, byte for byte, whatever was waiting at
        // the temporary one.
        EXPECT_EQ(contentsOf(answerFile()), "consent-answer 1\nanswer consent\n");
    }
}

} // namespace

} // namespace fw::platform::ads
