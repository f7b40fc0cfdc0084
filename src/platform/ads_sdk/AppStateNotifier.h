#pragma once

#include "platform/ads_sdk/AdTypes.h"

#include <functional>
#include <utility>
#include <vector>

namespace fw::platform::ads {

namespace detail {
class NetworkCore;
}

// Tells subscribers when the application goes to the background or comes back.
// The program raises the changes (a front end being suspended and resumed);
// subscribers hear each change synchronously, and only real changes.
class AppStateNotifier {
public:
    using Listener = std::function<void(AppState)>;

    explicit AppStateNotifier(detail::NetworkCore& core) : m_core(core) {}

    int subscribe(Listener listener);
    void unsubscribe(int id);

    AppState state() const { return m_state; }
    void raise(AppState state);

private:
    detail::NetworkCore& m_core;
    std::vector<std::pair<int, Listener>> m_listeners;
    int m_nextId = 1;
    AppState m_state = AppState::Foreground;
};

} // namespace fw::platform::ads
