/*
 * Fills, shows and hides one shared message panel, which awake claims through Instance and
 * onDestroy gives up. Each way of showing an alert first sets m_showAlertCalled, the click
 * dispatcher, the texts and the buttons, and then opens the panel. Alerts with buttons remove the
 * dispatcher so that a click on the panel does not close them; alerts without buttons add it. The
 * flag tells a running auto-hide sequence that another alert has taken over the panel.
 */
#include "menu/AlertMessage.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectSize.h"
#include "platform/ui/Widgets.h"

#include <algorithm>

namespace fw {

platform::EngineValue<AlertMessage*> AlertMessage::Instance{nullptr};

AlertMessage::AlertMessage() : platform::Behaviour("AlertMessage") {
    // Buttons and the click dispatcher are bound by these names, so a name changed here must
    // change in start and RegisterCloseEvent too.
    operation("HideAlert", &AlertMessage::HideAlert);
    operation("OnClick_YesButton", &AlertMessage::OnClick_YesButton);
    operation("OnClick_NoButton", &AlertMessage::OnClick_NoButton);
}

void AlertMessage::awake() {
    // Instance is cleared when its behaviour is destroyed, so a live one is never stale.
    if (Instance && Instance != this && Instance->isAlive()) {
        // A second panel removes its whole object, not just this behaviour, and leaves Instance
        // with the first.
        engine().destroy(object());
        return;
    }
    Instance = this;
}

void AlertMessage::onDestroy() {
    // A duplicate destroyed by awake also comes through here and must not clear the first panel's
    // Instance.
    if (Instance == this) {
        Instance = nullptr;
    }
}

void AlertMessage::start() {
    if (yesButton) {
        yesButton->onClick.bind(*this, "OnClick_YesButton");
    }
    if (noButton) {
        noButton->onClick.bind(*this, "OnClick_NoButton");
    }
    if (okayButton) {
        okayButton->onClick.bind(*this, "HideAlert");
    }
}

void AlertMessage::onEnable() {
    RegisterCloseEvent();
}
void AlertMessage::onDisable() {
    UnregisterCloseEvent();
}

void AlertMessage::ShowAlert_Ok(const std::string& title, const std::string& message) {
    // Makes a running auto-hide sequence end at its next check without hiding this alert.
    m_showAlertCalled = true;
    UnregisterCloseEvent();
    SetAlertPanelTexts(title, message);
    SetAlertPanelButtons(false, false, true);
    showTitleBox(title);
    ShowAlertPanel();
}

void AlertMessage::ShowAlert_YesNo(const std::string& title, const std::string& message, Action yes,
                                   Action no) {
    m_showAlertCalled = true;
    UnregisterCloseEvent();
    SetAlertPanelTexts(title, message);
    SetAlertPanelButtons(true, true, false);
    showTitleBox(title);
    // Both are replaced even when empty, so a press cannot run an action left over from an earlier
    // Yes/No alert.
    Yes = std::move(yes);
    No = std::move(no);
    ShowAlertPanel();
}

void AlertMessage::ShowAlert_AutoHide(const std::string& title, const std::string& message,
                                      float maxDisplayTime) {
    m_showAlertCalled = false;
    RegisterCloseEvent();
    SetAlertPanelTexts(title, message);
    SetAlertPanelButtons(false, false, false);
    showTitleBox(title);
    // An earlier run would otherwise hide this alert when its own time is up.
    stopSequence(m_autoHide);
    m_autoHide = startSequence("ShowAndHideAlert", ShowAndHideAlert(maxDisplayTime));
}

void AlertMessage::ShowAlert(const std::string& title, const std::string& message) {
    m_showAlertCalled = true;
    RegisterCloseEvent();
    SetAlertPanelTexts(title, message);
    SetAlertPanelButtons(false, false, false);
    showTitleBox(title);
    ShowAlertPanel();
}

void AlertMessage::HideAlert() {
    m_showAlertCalled = false;
    setActive(alertPanel, false);
}

// The action runs from a copy: it may show another Yes/No alert, which replaces Yes and No.
void AlertMessage::OnClick_YesButton() {
    if (Action yes = Yes) {
        yes();
    }
    HideAlert();
}

// Works from a copy for the same reason as the Yes button; with an empty action the press just
// closes the panel.
void AlertMessage::OnClick_NoButton() {
    if (Action no = No) {
        no();
    }
    HideAlert();
}

void AlertMessage::SetAlertPanelTexts(const std::string& title, const std::string& message) {
    if (titleText) {
        titleText->text = title;
    }
    if (messageText) {
        messageText->text = message;
    }
}

void AlertMessage::SetAlertPanelButtons(bool showYesButton, bool showNoButton, bool showOkayButton) {
    for (auto [button, show] : {std::pair{yesButton, showYesButton}, std::pair{noButton, showNoButton},
                                std::pair{okayButton, showOkayButton}}) {
        if (button) {
            button->object().setActive(show);
        }
    }
}

void AlertMessage::showTitleBox(const std::string& title) {
    if (titleText) {
        // An empty title hides the whole title box, not only its text.
        setActive(titleText->object().parent(), !title.empty());
    }
}

void AlertMessage::ShowAlertPanel() {
    setActive(alertPanel, true);
    if (!messageText) {
        return;
    }
    // Wrapped to the box's width, and drawn in full: the box grows to the text.
    messageText->wordWrap = true;
    messageText->overflow = platform::TextOverflow::Overflow;
    if (dialogueBoxRect) {
        float width = GetCanvasMaxWidth();
        // The height is measured at the new width, because wrapping decides how many lines the
        // message takes.
        dialogueBoxRect->setSize(width, messageText->preferredHeight(width));
    }
}

// The padding is the total for both sides: 20 percent of a canvas 1000 wide leaves 800. Without a
// canvas the width is 0.
float AlertMessage::GetCanvasMaxWidth() const {
    float canvasWidth = canvasRect ? canvasRect->width() : 0.0f;
    return canvasWidth * (1.0f - static_cast<float>(paddingPercentageHorizontal) / 100.0f);
}

// Finds a dispatcher on the panel that UnregisterCloseEvent has not already destroyed. Without
// that test, an alert shown in the same frame would bind its click to one about to vanish. Callers
// check alertPanel first, as it is dereferenced here.
platform::PointerEvents* AlertMessage::closeEvents() {
    std::vector<platform::PointerEvents*> present = alertPanel->getComponents<platform::PointerEvents>();
    auto retired = [this](platform::PointerEvents* e) {
        return std::find(m_retiredCloseEvents.begin(), m_retiredCloseEvents.end(), e) !=
               m_retiredCloseEvents.end();
    };
    // Once the engine has swept a retired dispatcher it is no longer listed and need not be remembered.
    std::erase_if(m_retiredCloseEvents, [&](platform::PointerEvents* e) {
        return std::find(present.begin(), present.end(), e) == present.end();
    });
    for (platform::PointerEvents* e : present) {
        if (!retired(e)) {
            return e;
        }
    }
    return nullptr;
}

void AlertMessage::RegisterCloseEvent() {
    if (!alertPanel) {
        return;
    }
    platform::PointerEvents* events = closeEvents();
    if (!events) {
        events = &alertPanel->addComponent<platform::PointerEvents>();
    }
    // Calls with no unregister between them add further entries to the same dispatcher; running
    // HideAlert more than once for a click leaves the same state.
    events->addEntry(platform::PointerEventType::PointerClick).bind(*this, "HideAlert");
}

void AlertMessage::UnregisterCloseEvent() {
    if (!alertPanel) {
        return;
    }
    if (platform::PointerEvents* events = closeEvents()) {
        // Emptied at once because the dispatcher stays listed until the frame ends, and a click
        // before then would still close the alert.
        events->triggers.clear();
        engine().destroy(*events);
        m_retiredCloseEvents.push_back(events);
    }
}

platform::Sequence AlertMessage::ShowAndHideAlert(float displayTime) {
    ShowAlertPanel();
    double elapsed = 0.0;
    // Each frame's time is added before the wait, so at 0.5 s per frame a display time of 1.0 s
    // takes two waits. A time of zero or less hides the panel straight away.
    while (elapsed < displayTime && !m_showAlertCalled) {
        elapsed += time().deltaTime();
        co_await nextFrame();
    }
    // A button alert shown meanwhile stays on screen.
    if (!m_showAlertCalled) {
        HideAlert();
    }
}

} // namespace fw
