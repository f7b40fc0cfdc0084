/*
 * Feeds one notice callback from two sources: log entries, pushed by a listener as they are
 * logged, and link results, polled from the device after each frame. The listener captures this
 * object, so the game must outlive it and the destructor has to unhook it.
 */
#include "app/GameNotices.h"

#include "app/Game.h"
#include "platform/device/Device.h"

namespace fw {

GameNotices::GameNotices(Game& game, Show show, std::function<void()> progressNotSaved)
    : m_game(game), m_show(std::move(show)), m_progressNotSaved(std::move(progressNotSaved)) {
    for (const platform::LogEntry& entry : game.log().entries()) {
        heard(entry);
    }
    m_listener = game.log().addListener([this](const platform::LogEntry& entry) { heard(entry); });
}

GameNotices::~GameNotices() {
    m_game.log().removeListener(m_listener);
}

void GameNotices::afterFrame() {
    // A link is said when it is handed on, and again if its opener fails later.
    const platform::Device& device = m_game.device();
    const std::vector<std::string>& problems = device.linkProblems();
    for (size_t link = 0; link < problems.size() && link < device.openedLinks().size(); ++link) {
        const bool fresh = link >= m_linkProblemsShown.size();
        if (fresh) {
            m_linkProblemsShown.emplace_back();
        }
        // A new slot starts as an empty string, which equals the empty problem of a link that
        // opened. Without `fresh` that link would never be announced.
        if (fresh || problems[link] != m_linkProblemsShown[link]) {
            m_linkProblemsShown[link] = problems[link];
            const std::string& url = device.openedLinks()[link];
            m_show(problems[link].empty() ? "Opening " + url : "! " + url + ": " + problems[link]);
        }
    }
}

void GameNotices::heard(const platform::LogEntry& entry) {
    if (m_filter.tells(entry)) {
        m_show("! " + entry.text);
    }
    // Tested apart from the filter, so a repeated failure whose notice is held back still reaches
    // the callback.
    if ((entry.storage == platform::StorageProblem::PreferencesNotSaved ||
         entry.storage == platform::StorageProblem::DataFolderUnusable) &&
        m_progressNotSaved) {
        m_progressNotSaved();
    }
}

} // namespace fw
