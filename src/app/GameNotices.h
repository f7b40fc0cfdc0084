#pragma once

#include "app/view/NoticeFilter.h"
#include "platform/engine/Log.h"

#include <functional>
#include <string>
#include <vector>

namespace fw {

class Game;

// What a face says on its notice line, the same in every face: each kind of
// storage failure once, every word about the remote configuration, and every link the game opens ("Opening <address>",
// or the address and why it could not be opened; the address stays on the
// line, to be copied by hand).
class GameNotices {
public:
    using Show = std::function<void(const std::string&)>;
    // Problems met before the screen opened (a damaged file set aside at load)
    // are said as well. `progressNotSaved` hears that progress is not on disk.
    GameNotices(Game& game, Show show, std::function<void()> progressNotSaved = {});
    ~GameNotices();
    GameNotices(const GameNotices&) = delete;
    GameNotices& operator=(const GameNotices&) = delete;

    // After each frame: the links handed on during it, and the openers that failed since.
    void afterFrame();

private:
    void heard(const platform::LogEntry& entry);

    Game& m_game;
    Show m_show;
    std::function<void()> m_progressNotSaved;
    int m_listener = 0;
    view::NoticeFilter m_filter;
    std::vector<std::string> m_linkProblemsShown; // per opened link, as last shown
};

} // namespace fw
