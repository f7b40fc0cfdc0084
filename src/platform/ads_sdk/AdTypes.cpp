/*
 * Turns the ads value types into text: fixed names for enum values, and brace-enclosed field lists
 * for responses and errors. Error codes are printed as numbers, and a load error nests the text of
 * its response information.
 */
#include "platform/ads_sdk/AdTypes.h"

#include <string>

namespace fw::platform::ads {

std::string_view adKindName(AdKind kind) {
    switch (kind) {
    case AdKind::Banner:
        return "banner";
    case AdKind::Interstitial:
        return "interstitial";
    case AdKind::Rewarded:
        return "rewarded";
    case AdKind::RewardedInterstitial:
        return "rewarded interstitial";
    case AdKind::AppOpen:
        return "app open";
    }
    // Reached only by a value outside the enum. Leaving out a default label lets compilers warn
    // when a new kind has no case.
    return "unknown";
}

std::string_view adapterStateName(AdapterState state) {
    return state == AdapterState::Ready ? "Ready" : "NotReady";
}

std::string_view appStateName(AppState state) {
    return state == AppState::Background ? "Background" : "Foreground";
}

std::string ResponseInfo::toString() const {
    return "{ \"Response ID\": \"" + responseId + "\", \"Mediation Adapter Class Name\": \"" +
           adapterClassName + "\" }";
}

std::string LoadAdError::toString() const {
    // The cast prints the enum's number, so NoFill appears as 3.
    std::string text = "{ \"Code\": " + std::to_string(static_cast<int>(code)) + ", \"Message\": \"" +
                       message + "\", \"Domain\": \"" + domain + "\", \"Response Info\": ";
    // Without response information an unquoted null fills the field, so the field is present
    // either way.
    text += responseInfo ? responseInfo->toString() : "null";
    return text + " }";
}

std::string AdError::toString() const {
    return "{ \"Code\": " + std::to_string(static_cast<int>(code)) + ", \"Message\": \"" + message +
           "\", \"Domain\": \"" + domain + "\" }";
}

} // namespace fw::platform::ads
