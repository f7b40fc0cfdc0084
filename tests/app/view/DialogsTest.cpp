/*
 * Checks which question comes out on top and what its buttons do, with no front end involved. A
 * test raises questions through askToQuit, askToConfirm or the network's consent form, then reads
 * overlay() and choices() and presses an answer as a player would. A purchase that is let through
 * reaches the fixture's callback, which notes in confirmedWhileAsking whether the question was
 * still up and then presses the choice, which adds to pressed.
 */
#include "app/view/Dialogs.h"

#include "platform/ads_sdk/AdsNetwork.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace fw::view {
namespace {

using Overlay = Dialogs::Overlay;

std::vector<std::string> labels(const std::vector<Choice>& choices) {
    std::vector<std::string> out;
    for (const Choice& choice : choices) {
        out.push_back(choice.label);
    }
    return out;
}

// The choice keeps the bare pointer, so the vector must outlive it. An entry appears only when
// press runs, so an empty vector means the purchase was not made.
Choice purchase(std::vector<std::string>* pressed) {
    Choice choice;
    choice.label = "Buy";
    choice.confirm = "Spend 500 coins?";
    choice.press = [pressed] { pressed->push_back("Buy"); };
    return choice;
}

// Dialogs over a network of their own, with the purchases they let through.
class DialogsTest : public ::testing::Test {
protected:
    DialogsTest() {
        std::filesystem::remove_all(folder);
        network = std::make_unique<platform::ads::AdsNetwork>(folder, 7);
    }
    // The network is destroyed before its folder is removed, so it cannot write there afterwards.
    ~DialogsTest() override {
        network.reset();
        std::filesystem::remove_all(folder);
    }

    // While last is null the note is false whatever the question's state, so a test that checks
    // confirmedWhileAsking has to set last first.
    std::unique_ptr<Dialogs> dialogs(bool adCoversConfirm) {
        return std::make_unique<Dialogs>(network.get(), adCoversConfirm, [this](Choice confirmed) {
            confirmedWhileAsking.push_back(last && last->confirming().has_value());
            confirmed.press();
        });
    }

    // Consent is gathered first, then the network is updated with a clock 10 ms ahead, and by then
    // the form must be up. A failed assertion leaves this helper but not the calling test.
    void showConsentForm() {
        network->consent().gatherConsent([](std::optional<platform::ads::FormError>) {});
        network->update(network->nowUs() + 10'000);
        ASSERT_TRUE(network->consent().formShowing());
    }

    // The process id and the test name keep tests running side by side out of each other's folder.
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("fw-dialogs-" + std::to_string(::getpid()) + "-" +
                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::unique_ptr<platform::ads::AdsNetwork> network;
    std::vector<std::string> pressed;
    std::vector<bool> confirmedWhileAsking;
    Dialogs* last = nullptr;
};

TEST_F(DialogsTest, QuitQuestionCoversEverythingAndItsButtonsAnswerIt) {
    auto d = dialogs(true);
    EXPECT_EQ(d->overlay(), Overlay::None);
    EXPECT_TRUE(d->choices().empty());
    showConsentForm();
    d->askToConfirm(purchase(&pressed));
    d->askToQuit();
    EXPECT_EQ(d->overlay(), Overlay::Quit);
    std::vector<Choice> choices = d->choices();
    EXPECT_EQ(labels(choices), (std::vector<std::string>{"Quit", "Keep playing"}));

    choices[1].press();
    EXPECT_FALSE(d->askingToQuit());
    EXPECT_FALSE(d->quitConfirmed());
    // The purchase and the consent form are still waiting, so another question may take this one's
    // place; which one is not checked here.
    EXPECT_NE(d->overlay(), Overlay::Quit);

    d->askToQuit();
    d->choices()[0].press();
    EXPECT_TRUE(d->quitConfirmed());
}

// Which of a consent form and a waiting purchase is on top, as each front end has it.
TEST_F(DialogsTest, AdNetworkDialogsCoverAPurchaseOnlyWhereTheFrontEndSaysSo) {
    showConsentForm();
    // The form raised above stays up through both passes, since nothing here answers it.
    for (bool adCoversConfirm : {true, false}) {
        SCOPED_TRACE(adCoversConfirm);
        auto d = dialogs(adCoversConfirm);
        d->askToConfirm(purchase(&pressed));
        EXPECT_EQ(d->overlay(), adCoversConfirm ? Overlay::Consent : Overlay::Confirm);
        EXPECT_EQ(labels(d->choices()), adCoversConfirm
                                            ? (std::vector<std::string>{"Consent", "Do not consent"})
                                            : (std::vector<std::string>{"Buy", "Cancel"}));
    }
    EXPECT_TRUE(pressed.empty());
}

TEST_F(DialogsTest, ConsentButtonsAnswerTheForm) {
    auto d = dialogs(true);
    showConsentForm();
    std::vector<Choice> choices = d->choices();
    ASSERT_EQ(choices.size(), 2u);
    EXPECT_NE(choices[0].identity, choices[1].identity);
    choices[1].press();
    EXPECT_FALSE(network->consent().formShowing());
    EXPECT_EQ(d->overlay(), Overlay::None);
}

TEST_F(DialogsTest, APurchaseIsMadeOnlyOnYesAndOnceTheQuestionIsGone) {
    auto d = dialogs(true);
    last = d.get();
    d->askToConfirm(purchase(&pressed));
    ASSERT_EQ(d->overlay(), Overlay::Confirm);
    std::vector<Choice> choices = d->choices();
    ASSERT_EQ(choices.size(), 2u);
    EXPECT_EQ(choices[1].identity, d->cancelIdentity());
    choices[1].press();
    EXPECT_EQ(d->overlay(), Overlay::None);
    EXPECT_TRUE(pressed.empty()) << "cancelled";

    d->askToConfirm(purchase(&pressed));
    d->choices()[0].press();
    EXPECT_EQ(pressed, std::vector<std::string>{"Buy"});
    // One entry, so cancelling never reached the callback, and it is false, so the question was
    // already cleared when the purchase ran.
    EXPECT_EQ(confirmedWhileAsking, std::vector<bool>{false});
    EXPECT_EQ(d->overlay(), Overlay::None);
    d->confirm(); // nothing asked now
    EXPECT_EQ(pressed.size(), 1u);
}

} // namespace
} // namespace fw::view
