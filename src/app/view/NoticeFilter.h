#pragma once

#include "platform/engine/Log.h"

#include <set>

namespace fw::view {

// Which entries of the game's log a front end's notice line tells the player:
// each kind of failure to keep the player's data once, and every word about the
// remote-configuration file, as each names another part of it that was not used.
class NoticeFilter {
public:
    bool tells(const platform::LogEntry& entry);

private:
    std::set<platform::StorageProblem> m_told;
};

} // namespace fw::view
