#pragma once

#include "app/terminal/CellGrid.h"
#include "app/terminal/DriveControls.h"
#include "app/terminal/TerminalChoices.h"
#include "app/view/SceneQueries.h"
#include "app/view/UiModel.h"

#include <string>
#include <vector>

namespace fw {
namespace platform {
class Engine;
}
namespace platform::ads {
class AdsNetwork;
}
} // namespace fw

namespace fw::terminal {

// Draws the parts of a terminal screen around the world: the status line, the
// HUD, the panels, the banners, a full-screen ad, a dialog and the help, with
// the keys that press the choices shown beside them.
class TerminalPainter {
public:
    TerminalPainter(platform::Engine& engine, view::KeptReadings& kept, platform::ads::AdsNetwork* network,
                    const TerminalChoices& choices);

    void drawStatus(CellGrid& grid, const view::Weather& weather, const DriveControls& drive);
    // Returns the rows the HUD took at the bottom.
    int drawHud(CellGrid& grid, const view::UiModel& ui);
    void drawPanels(CellGrid& grid, const view::UiModel& ui, int top, int bottom);
    // Rows the visible banners take at the top and bottom of the world (0 or 1 each).
    struct BannerRows {
        int top = 0;
        int bottom = 0;
    };
    BannerRows bannerRows() const;
    void drawBanners(CellGrid& grid, int top, int bottom);
    void drawAd(CellGrid& grid);
    // A dialog over everything, with the choices on screen as its buttons.
    void drawDialog(CellGrid& grid, const std::string& title, const std::vector<std::string>& lines);
    void drawHelp(CellGrid& grid);

private:
    std::string buttonText(const view::UiModel& ui, const view::UiItem& item, bool focused) const;
    std::string barLine(const view::UiModel& ui, const view::UiItem& item, int width) const;

    platform::Engine& m_engine;
    view::KeptReadings& m_kept;
    platform::ads::AdsNetwork* m_network;
    const TerminalChoices& m_choices;
};

} // namespace fw::terminal
