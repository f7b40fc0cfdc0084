/*
 * Raises app states by hand and records what the listeners hear. A change is passed on only if it
 * differs from the current state, in the order of subscription, and the list of listeners may be
 * altered while a change is being delivered.
 */
#include "NetworkFixture.h"

#include <gmock/gmock.h>

namespace fw::platform::ads {

namespace {

using AppStateNotifierTest = NetworkFixture;

TEST_F(AppStateNotifierTest, SubscribersHearEachRealChangeInOrder) {
    AppStateNotifier& notifier = network().appState();
    std::vector<std::string> heard;
    int first = notifier.subscribe([&](AppState s) { heard.push_back("a " + std::string(appStateName(s))); });
    int second =
        notifier.subscribe([&](AppState s) { heard.push_back("b " + std::string(appStateName(s))); });
    // Nobody hears this one because the notifier already starts in the foreground; the repeated
    // Background below is dropped likewise.
    notifier.raise(AppState::Foreground);
    notifier.raise(AppState::Background);
    notifier.raise(AppState::Background);
    notifier.unsubscribe(first);
    notifier.raise(AppState::Foreground);
    notifier.unsubscribe(second);
    notifier.raise(AppState::Background);
    EXPECT_THAT(heard, ::testing::ElementsAre("a Background", "b Background", "b Foreground"));
    EXPECT_EQ(static_cast<int>(AppState::Background), 0);
    EXPECT_EQ(static_cast<int>(AppState::Foreground), 1);
}

TEST_F(AppStateNotifierTest, AListenerUnsubscribedDuringAChangeIsNotCalled) {
    AppStateNotifier& notifier = network().appState();
    std::vector<std::string> heard;
    // Declared ahead of the first listener, which captures it by reference and reads the id only
    // when called, after the second subscription has filled it in.
    int later = 0;
    notifier.subscribe([&](AppState) {
        heard.push_back("first");
        notifier.unsubscribe(later);
        notifier.subscribe([&](AppState) { heard.push_back("added"); });
    });
    later = notifier.subscribe([&](AppState) { heard.push_back("later"); });
    notifier.raise(AppState::Background);
    // The listener added during the delivery is not called for that same change either.
    EXPECT_THAT(heard, ::testing::ElementsAre("first"));
}

} // namespace

} // namespace fw::platform::ads
