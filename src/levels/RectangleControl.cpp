/*
 * Ties the banner to the enable and disable hooks, which must name the same slot.
 */
#include "levels/RectangleControl.h"

#include "ads/AdsController.h"

namespace fw {

void RectangleControl::onEnable() {
    AdRequest::showBanner(log(), kBannerSlot);
}

void RectangleControl::onDisable() {
    AdRequest::hideBanner(log(), kBannerSlot);
}

} // namespace fw
