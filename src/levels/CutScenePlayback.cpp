/*
 * A coroutine that shows one shot at a time, waits out its delay, and hides it together with the
 * fade before going on.
 */
#include "levels/CutScenePlayback.h"

#include "platform/engine/Behaviour.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"

#include <string>

namespace fw {

platform::Sequence playCutScenes(platform::Behaviour& owner, const std::vector<platform::SceneObject*>& shots,
                                 const std::vector<float>& delays, platform::SceneObject* fade, int& i,
                                 std::function<void(int)> extraStep) {
    // `i`, `shots` and `delays` are references used again after each wait, so the owner must keep
    // them alive until the sequence ends.
    for (i = 0; static_cast<size_t>(i) < shots.size(); ++i) {
        const size_t shot = static_cast<size_t>(i);
        // With three shots and two delays, shots 0 and 1 play and the sequence ends before shot 2
        // is shown.
        if (shot >= delays.size()) {
            owner.log().error(std::string(owner.typeName()) + ": delays has " +
                              std::to_string(delays.size()) + " entries for " + std::to_string(shots.size()) +
                              " shots; the introduction ends at shot " + std::to_string(shot));
            co_return;
        }
        setActive(shots[shot], true);
        setActive(fade, true);
        if (extraStep) {
            extraStep(i);
        }
        co_await platform::Behaviour::seconds(delays[shot]);
        setActive(shots[shot], false);
        setActive(fade, false);
    }
}

} // namespace fw
