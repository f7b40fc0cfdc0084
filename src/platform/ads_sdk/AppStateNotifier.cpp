#include "platform/ads_sdk/AppStateNotifier.h"

#include "platform/ads_sdk/detail/NetworkCore.h"

#include <algorithm>
#include <string>

namespace fw::platform::ads {

int AppStateNotifier::subscribe(Listener listener) {
    int id = m_nextId++;
    m_listeners.emplace_back(id, std::move(listener));
    return id;
}

void AppStateNotifier::unsubscribe(int id) {
    std::erase_if(m_listeners, [id](const auto& entry) { return entry.first == id; });
}

void AppStateNotifier::raise(AppState state) {
    if (state == m_state) {
        return;
    }
    m_state = state;
    m_core.record("app state " + std::string(appStateName(state)));
    // A listener may subscribe or unsubscribe others: those subscribed during the
    // walk hear the next change, those unsubscribed are not called any more.
    std::vector<int> ids;
    for (const auto& entry : m_listeners) {
        ids.push_back(entry.first);
    }
    for (int id : ids) {
        auto found = std::find_if(m_listeners.begin(), m_listeners.end(),
                                  [id](const auto& entry) { return entry.first == id; });
        if (found != m_listeners.end() && found->second) {
            Listener listener = found->second;
            listener(state);
        }
    }
}

} // namespace fw::platform::ads
