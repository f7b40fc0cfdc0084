/*
 * Redraws the level list from the stored unlocked count on each activation. One pass over the
 * buttons sets the open or locked state and turns the highlights and animators off, then the
 * newest open level gets its own back. The lists run in parallel, so one index stands for the same
 * level in all four.
 */
#include "menu/LevelUnlockSystem.h"

#include "common/StoredKeys.h"
#include "menu/MenuObjects.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Render.h"
#include "platform/ui/Widgets.h"

namespace fw {

namespace {
// Gives null for an index outside the list, so lists shorter than levelButtons can be read with
// the same index.
template <class T>
T* at(const std::vector<T*>& list, int index) {
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)]
                                                                  : nullptr;
}
} // namespace

void LevelUnlockSystem::onEnable() {
    int unlocked = read(prefs(), keys::UnlockedLevel);
    // The first level is always open; a stored count below one would leave nothing to play.
    if (unlocked < 1) {
        log().warning("Stored \"UnlockedLevel\" " + std::to_string(unlocked) +
                      " is below 1; level 1 stays open");
        unlocked = 1;
    }
    int count = static_cast<int>(levelButtons.size());
    if (lockImages.size() < levelButtons.size() || selectedImages.size() < levelButtons.size() ||
        animators.size() < levelButtons.size()) {
        log().warning("LevelUnlockSystem: fewer lock images, highlights or animators than level buttons");
    }
    for (int i = 0; i < count; ++i) {
        if (platform::Button* button = at(levelButtons, i)) {
            // With 3 unlocked, indexes 0 to 2 can be pressed and index 3 onwards stays locked.
            button->interactable = i < unlocked;
        }
        setActive(at(lockImages, i), i >= unlocked);
        setActive(at(selectedImages, i), false);
        if (platform::Animator* animator = at(animators, i)) {
            animator->setEnabled(false);
        }
    }
    // The newest open level; none when nothing or everything is open.
    int newest = unlocked - 1;
    // With 5 buttons, a count of 5 highlights index 4, while a count of 6 gives index 5 and no
    // highlight.
    if (newest >= 0 && newest < count) {
        setActive(at(selectedImages, newest), true);
        if (platform::Animator* animator = at(animators, newest)) {
            animator->setEnabled(true);
        }
    }
}

} // namespace fw
