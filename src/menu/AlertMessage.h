#pragma once

#include "platform/engine/Behaviour.h"

#include <functional>
#include <string>
#include <vector>

namespace fw {

class Button;
class PointerEvents;
class RectSize;
class SceneObject;
class Text;

// A reusable message panel with a title, a message and an OK button, Yes and
// No buttons, or no button (closed by a click on the panel or after a time).
// One panel per scene serves it through Instance.
class AlertMessage : public Behaviour {
public:
    using Action = std::function<void()>;

    AlertMessage();

    static AlertMessage* Instance;

    SceneObject* alertPanel = nullptr;
    Text* titleText = nullptr; // its parent is the title box
    RectSize* dialogueBoxRect = nullptr;
    Text* messageText = nullptr;
    int paddingPercentageHorizontal = 20; // percent of the canvas width kept free, 0..100
    Button* yesButton = nullptr;
    Button* noButton = nullptr;
    Button* okayButton = nullptr;
    RectSize* canvasRect = nullptr;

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
    Sequence ShowAndHideAlert(float displayTime);

    void showTitleBox(const std::string& title);
    PointerEvents* closeEvents();

    SequenceHandle m_autoHide;
    bool m_showAlertCalled = false;
    // Dispatchers this panel destroyed that the engine still lists until the frame ends.
    std::vector<PointerEvents*> m_retiredCloseEvents;
};

} // namespace fw
