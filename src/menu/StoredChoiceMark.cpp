/*
 * One comparison both shows and hides the mark, so a stale one is cleared.
 */
#include "menu/StoredChoiceMark.h"

#include "platform/engine/SceneObject.h"
#include "platform/prefs/PreferenceStore.h"

namespace fw {

void StoredChoiceMark::onEnable() {
    if (mark) {
        mark->setActive(prefs().getString(key, fallback) == value);
    }
}

} // namespace fw
