#pragma once

#include "ads/AdsController.h"

#include <string>
#include <vector>

namespace fw::test {

// Stands in for the ads controller: records each request as a line
// ("banner 0", "hide 2", "interstitial", "rewarded") and lets the test decide
// how a rewarded request ends, and whether an interstitial covers the game
// until the test closes it.
class RecordingAds : public AdsController {
public:
    std::vector<std::string> requests;
    Action pendingReward;
    Action pendingFailure;

    void awake() override { Instance = this; }
    void ShowBannerAd_Admob(int index) override { requests.push_back("banner " + std::to_string(index)); }
    void HideBannerAd_Admob(int index) override { requests.push_back("hide " + std::to_string(index)); }
    bool interstitialsCover = false;
    bool covering = false;

    void ShowInterstitialAd_Admob() override {
        requests.push_back("interstitial");
        covering = covering || interstitialsCover;
    }
    bool FullScreenAdCovers() const override { return covering; }
    void ShowRewardedAd_Admob(Action reward, Action failure) override {
        requests.push_back("rewarded");
        pendingReward = std::move(reward);
        pendingFailure = std::move(failure);
    }

    void grantReward() {
        if (auto a = std::exchange(pendingReward, nullptr)) {
            pendingFailure = nullptr;
            a();
        }
    }
    void failReward() {
        if (auto a = std::exchange(pendingFailure, nullptr)) {
            pendingReward = nullptr;
            a();
        }
    }
    size_t count(const std::string& request) const {
        return static_cast<size_t>(std::count(requests.begin(), requests.end(), request));
    }
};

} // namespace fw::test
