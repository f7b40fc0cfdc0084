#pragma once

#include "app/view/UiModel.h"

#include <functional>
#include <optional>
#include <vector>

namespace fw::platform::ads {
class AdsNetwork;
}

namespace fw::view {

// The dialogs a front end puts over the game itself: the quit question, the
// confirmation a purchase waits for, the ad network's consent form and a
// full-screen ad. It knows which one is up and what its buttons do; the front
// end draws it and turns its keys into presses.
class Dialogs {
public:
    enum class Overlay { None, Quit, Confirm, Consent, Ad };
    // Called with a purchase once the player has said yes to it.
    using Confirmed = std::function<void(Choice)>;

    // With `adCoversConfirm`, an ad that comes up while a purchase is asked
    // covers the question until it is closed; else the question stays on top.
    Dialogs(platform::ads::AdsNetwork* network, bool adCoversConfirm, Confirmed confirmed);
    Dialogs(const Dialogs&) = delete;
    Dialogs& operator=(const Dialogs&) = delete;

    Overlay overlay() const;
    // The buttons of the dialog up now, in order; none when no dialog is up
    // (or an ad that cannot be closed yet is).
    std::vector<Choice> choices();

    void askToQuit() { m_askingToQuit = true; }
    void keepPlaying() { m_askingToQuit = false; }
    void confirmQuit() { m_quitConfirmed = true; }
    bool askingToQuit() const { return m_askingToQuit; }
    bool quitConfirmed() const { return m_quitConfirmed; }

    // A press that spends coins waits here for the player's answer.
    void askToConfirm(Choice purchase) { m_confirming = std::move(purchase); }
    const std::optional<Choice>& confirming() const { return m_confirming; }
    void confirm();
    void cancel() { m_confirming.reset(); }
    // The identity of the confirmation's "Cancel", where the focus starts.
    const void* cancelIdentity() const { return &m_cancel; }

    // The dialog up now as a panel: its title, its question and its buttons,
    // for a face to lay out and draw as it draws the scene's panels. Empty
    // with none up (and for an ad, which a face draws whole).
    UiSection panel(bool progressNotSaved = false);

private:
    platform::ads::AdsNetwork* m_network;
    bool m_adCoversConfirm;
    Confirmed m_confirmed;
    bool m_askingToQuit = false;
    bool m_quitConfirmed = false;
    std::optional<Choice> m_confirming;
    // Addresses only: the identities of the confirmation's two buttons.
    char m_yes = 'y';
    char m_cancel = 'n';
};

} // namespace fw::view
