#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/EngineValue.h"

#include <functional>
#include <string>
#include <vector>

namespace fw {

namespace platform {
class Button;
class PointerEvents;
class RectSize;
class SceneObject;
class Text;
} // namespace platform

// A reusable message panel with a title, a message and an OK button, Yes and
// No buttons, or no button (closed by a click on the panel or after a time).
// One panel per scene serves it through Instance.
class AlertMessage : public platform::Behaviour {
public:
    using Action = std::function<void()>;

    AlertMessage();

    static platform::EngineValue<AlertMessage*> Instance;

    platform::SceneObject* alertPanel = nullptr;
    platform::Text* titleText = nullptr; // its parent is the title box
    platform::RectSize* dialogueBoxRect = nullptr;
    platform::Text* messageText = nullptr;
    int paddingPercentageHorizontal = 20; // percent of the canvas width kept free, 0..100
    platform::Button* yesButton = nullptr;
    platform::Button* noButton = nullptr;
    platform::Button* okayButton = nullptr;
    platform::RectSize* canvasRect = nullptr;

    // Run by the Yes and No buttons; set by ShowAlert_YesNo and never cleared.
    Action Yes;
    Action No;

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    void ShowAlert_Ok(const std::string& title, const std::string& message);
    void ShowAlert_YesNo(const std::string& title, const std::string& message, Action yes, Action no);
    void ShowAlert_AutoHide(const std::string& title, const std::string& message, float maxDisplayTime);
    void ShowAlert(const std::string& title, const std::string& message);
    void HideAlert();
    void OnClick_YesButton();
    void OnClick_NoButton();

    bool showAlertCalled() const { return m_showAlertCalled; }

private:
    void SetAlertPanelTexts(const std::string& title, const std::string& message);
    void SetAlertPanelButtons(bool showYesButton, bool showNoButton, bool showOkayButton);
    void ShowAlertPanel();
    float GetCanvasMaxWidth() const;
    void RegisterCloseEvent();
    void UnregisterCloseEvent();
    platform::Sequence ShowAndHideAlert(float displayTime);

    void showTitleBox(const std::string& title);
    platform::PointerEvents* closeEvents();

    platform::SequenceHandle m_autoHide;
    bool m_showAlertCalled = false;
    // Dispatchers this panel destroyed that the engine still lists until the frame ends.
    std::vector<platform::PointerEvents*> m_retiredCloseEvents;
};

} // namespace fw
