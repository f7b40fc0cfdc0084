/*
 * Connects a page's buttons to its highlights: start binds them, and each click returns through
 * OnButtonClicked to select.
 */
#include "menu/SettingManager.h"

namespace fw {

SettingManager::SettingManager() : platform::Behaviour("SettingManager") {
    operation("OnButtonClicked", &SettingManager::OnButtonClicked);
}

void SettingManager::start() {
    m_highlights.setUp(*this, buttons, buttonImages);
}

void SettingManager::OnButtonClicked(int index) {
    m_highlights.select(index);
}

} // namespace fw
