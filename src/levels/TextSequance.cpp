#include "levels/TextSequance.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"

namespace fw {

TextSequance::TextSequance() : platform::Behaviour("TextSequance") {}

void TextSequance::start() {
    startSequence("PlayCutScenes", PlayCutScenes());
}

platform::Sequence TextSequance::PlayCutScenes() {
    // A text object without a time of its own is never shown: stopping there is
    // the one reading of a short list that cannot leave a text up for good.
    if (delays.size() < CutSequence.size()) {
        log().error("TextSequance on " + object().name() + ": " + std::to_string(CutSequence.size()) +
                    " text objects but " + std::to_string(delays.size()) +
                    " delays; the text objects without a delay are not shown");
    }
    for (i = 0; static_cast<size_t>(i) < CutSequence.size() && static_cast<size_t>(i) < delays.size(); ++i) {
        setActive(CutSequence[i], true);
        co_await seconds(delays[i]);
        setActive(CutSequence[i], false);
    }
}

} // namespace fw
