/*
 * Opens level buttons and hides their locks up to a stored count, read from one key when
 * MainMenu::ModeNo is 1 and from another otherwise. A stored 0 is first replaced by 1, so a new
 * store opens the first level. The count is then read back and passed to unlock.
 */
#include "menu/LevelLockImages.h"

#include "common/StoredKeys.h"
#include "menu/MainMenu.h"
#include "menu/MenuObjects.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Widgets.h"

#include <algorithm>
#include <cstdint>

namespace fw {

void LevelLockImages::awake() {
    IntKey key = MainMenu::ModeNo == 1 ? keys::Levels : keys::LevelsTwo;
    if (read(prefs(), key) == 0) {
        log().message("If check");
        write(prefs(), key, 1);
    } else {
        log().message("else check");
    }
    a = read(prefs(), key);
    unlock(a);
}

void LevelLockImages::unlock(int count) {
    // No more steps than there are buttons or locks, whatever count the store held.
    const int last =
        std::min<int64_t>(count, static_cast<int64_t>(std::max(LevelBtns.size(), LockImage.size())));
    // Levels count from 1 and the lists from 0, so a count of 3 opens entries 0 to 2.
    for (int i = 1; i <= last; ++i) {
        if (platform::SceneObject* levelButton = elementAt(LevelBtns, i - 1)) {
            if (platform::Button* button = levelButton->getComponent<platform::Button>()) {
                button->interactable = true;
            }
        }
        setActive(elementAt(LockImage, i - 1), false);
    }
    // This count is not capped: 12 with 10 buttons asks for index 11, so elementAt has to answer
    // null outside the list.
    if (platform::SceneObject* newest = elementAt(LevelBtns, count - 1)) {
        setActive(newest->child(0), true);
    } else {
        log().warning("LevelLockImages: no level button " + std::to_string(count) + " to highlight");
    }
}

} // namespace fw
