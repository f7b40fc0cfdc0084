/*
 * Ranks the state that can put a dialog over the game and builds the text and buttons of the one
 * that wins. overlay() makes that choice from the flags, the waiting purchase and the ad network,
 * and both choices() and panel() go by it, so a question and its buttons belong to the same
 * dialog. A press changes the flags, the purchase or the network, and the next overlay() follows
 * from that. The presses capture this object, so they must not be called after it is gone.
 */
#include "app/view/Dialogs.h"

#include "platform/ads_sdk/AdsNetwork.h"

namespace fw::view {

namespace {

Choice dialogChoice(std::string label, std::function<void()> press, const void* identity) {
    Choice choice;
    choice.label = std::move(label);
    choice.press = std::move(press);
    choice.identity = identity;
    return choice;
}

} // namespace

Dialogs::Dialogs(platform::ads::AdsNetwork* network, bool adCoversConfirm, Confirmed confirmed)
    : m_network(network), m_adCoversConfirm(adCoversConfirm), m_confirmed(std::move(confirmed)) {}

// The order of the tests is the order of rank: the quit question hides the rest, and what it hides
// keeps its state and shows again once the player keeps playing.
Dialogs::Overlay Dialogs::overlay() const {
    if (m_askingToQuit) {
        return Overlay::Quit;
    }
    if (m_confirming && !m_adCoversConfirm) {
        return Overlay::Confirm;
    }
    if (m_network && m_network->consent().formShowing()) {
        return Overlay::Consent;
    }
    if (m_network && m_network->showingAd()) {
        return Overlay::Ad;
    }
    // Reached with a purchase waiting only when ads may cover it. The purchase stays in
    // m_confirming under the consent form or the ad, so the question returns when they are done.
    if (m_confirming) {
        return Overlay::Confirm;
    }
    return Overlay::None;
}

std::vector<Choice> Dialogs::choices() {
    std::vector<Choice> out;
    switch (overlay()) {
    case Overlay::Quit:
        // The identities borrow addresses of members, which only have to differ within one dialog
        // and stay put from call to call; that holds as a Dialogs cannot be copied.
        out.push_back(dialogChoice(
            "Quit", [this] { confirmQuit(); }, &m_quitConfirmed));
        out.push_back(dialogChoice(
            "Keep playing", [this] { keepPlaying(); }, &m_askingToQuit));
        break;
    case Overlay::Confirm:
        out.push_back(dialogChoice(
            m_confirming->label, [this] { confirm(); }, &m_yes));
        out.push_back(dialogChoice(
            "Cancel", [this] { cancel(); }, &m_cancel));
        break;
    case Overlay::Consent:
        out.push_back(dialogChoice(
            "Consent", [this] { m_network->consent().answerForm(platform::ads::ConsentChoice::Consent); },
            m_network));
        out.push_back(dialogChoice(
            "Do not consent",
            [this] { m_network->consent().answerForm(platform::ads::ConsentChoice::DoNotConsent); },
            &m_network->consent()));
        break;
    case Overlay::Ad:
        if (m_network->showingAd()->closable) {
            out.push_back(dialogChoice(
                "Close ad", [this] { m_network->closeShowingAd(); }, m_network));
        }
        break;
    case Overlay::None:
        break;
    }
    return out;
}

UiSection Dialogs::panel(bool progressNotSaved) {
    UiSection section;
    section.panel = true;
    section.identity = this;
    std::string question;
    switch (overlay()) {
    case Overlay::Quit:
        section.title = "Quit";
        question = progressNotSaved ? "Quit fieldwork? Your progress could not be saved."
                                    : "Quit fieldwork? Your progress is saved.";
        break;
    case Overlay::Confirm:
        section.title = "Are you sure?";
        question = m_confirming->confirm;
        break;
    case Overlay::Consent:
        section.title = "Privacy";
        question = "This game shows ads. May our partners use data from this device to show ads that fit you?";
        break;
    case Overlay::Ad:
    case Overlay::None:
        // An ad, or no dialog, gives a section with neither title nor items.
        return section;
    }
    section.items.push_back({UiItem::Kind::Line, question, 0, {}, -1, false, false});
    std::vector<Choice> buttons = choices();
    // A button carries its index in choices(), so a front end can find the press that goes with
    // it, as long as the same dialog is still up.
    for (size_t i = 0; i < buttons.size(); ++i) {
        section.items.push_back(
            {UiItem::Kind::Button, buttons[i].label, 0, {}, static_cast<int>(i), false, false});
    }
    return section;
}

// The answer is taken before the purchase is made, so a purchase that asks
// again starts a question of its own.
void Dialogs::confirm() {
    std::optional<Choice> pending = std::move(m_confirming);
    m_confirming.reset();
    if (pending && m_confirmed) {
        m_confirmed(std::move(*pending));
    }
}

} // namespace fw::view
