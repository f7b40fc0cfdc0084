#pragma once

#include "platform/engine/EngineSystem.h"

#include <filesystem>
#include <string>
#include <vector>

namespace fw::platform {

enum class NetworkReachability { NotReachable = 0, ViaCarrierDataNetwork = 1, ViaLocalAreaNetwork = 2 };

// The device the game runs on, as the program (command line, front end) or a
// test sets it up.
class Device : public EngineSystem {
public:
    int memoryMB = 4096;
    NetworkReachability reachability = NetworkReachability::ViaLocalAreaNetwork;
    std::string applicationIdentifier = "org.fieldwork.game";
    // The app's own data folder (preferences, consent, settings files); empty: none.
    std::filesystem::path persistentDataPath;
    // When set, opened links are handed to the system's opener; otherwise only recorded.
    bool launchLinks = false;
    // The system's opener, looked up on PATH.
    std::string linkOpener = "xdg-open";

    bool online() const { return reachability != NetworkReachability::NotReachable; }

    // The back key: pressed before a frame, seen as down during that frame only.
    void pressBackKey() { m_backPressed = true; }
    bool backKeyDown() const { return m_backDown; }

    // A link is passed as one argument to the opener, never through a shell, so
    // no address can change what runs. The opener is started and left to run in
    // a session of its own, its standard input, output and error on /dev/null, so
    // it can neither draw over the game's terminal nor read the player's keys;
    // the frame never waits for it, and it is reaped at a later frame start.
    void openLink(const std::string& url);
    const std::vector<std::string>& openedLinks() const { return m_links; }
    // Per opened link (same index): empty, or why it could not be opened. An
    // opener that fails later (a non-zero exit) fills its entry when it is reaped.
    const std::vector<std::string>& linkProblems() const { return m_linkProblems; }

    void quit() { m_quitRequested = true; }
    bool quitRequested() const { return m_quitRequested; }

    void frameStart(Engine&) override {
        m_backDown = m_backPressed;
        m_backPressed = false;
        reapOpeners();
    }
    void frameEnd(Engine&) override { m_backDown = false; }

    ~Device() override { reapOpeners(); }

private:
    std::string launch(const std::string& url);
    void reapOpeners();

    bool m_backPressed = false;
    bool m_backDown = false;
    bool m_quitRequested = false;
    std::vector<std::string> m_links;
    std::vector<std::string> m_linkProblems;
    struct RunningOpener {
        int pid = 0;
        size_t link = 0; // index into m_links
        std::string opener;
    };
    std::vector<RunningOpener> m_openers;
};

} // namespace fw::platform
