#pragma once

#include "app/view/PanelLayout.h"

#include <vector>

namespace fw::platform::ads {
class AdsNetwork;
}

namespace fw::view {

// The graphical faces (window, browser) lay their interface out on a canvas of
// 1280x720 units scaled to the screen, as a phone game scales its canvas; a
// screen of another shape gets more units across or down.
struct LayoutUnits {
    float width = 1280;
    float height = 720;
    float scale = 1; // screen pixels per unit
};

LayoutUnits layoutUnits(int pixelWidth, int pixelHeight);

// How the graphical faces measure and space panels: the DejaVu font at its
// normal size, buttons 50 units high with 18 on each side of the label.
LayoutStyle panelStyle();
CardStyle panelCards();

// The banners on screen, in layout units: the phone's long side spans the
// screen's width, so a banner keeps its share of the screen.
std::vector<Box> bannerBoxes(const platform::ads::AdsNetwork& network, const LayoutUnits& units);

// The screen less the banners along its top and bottom edges: where panels
// and guidance go, so that no banner covers them.
Box clearOfBanners(const LayoutUnits& units, const std::vector<Box>& banners);

} // namespace fw::view
