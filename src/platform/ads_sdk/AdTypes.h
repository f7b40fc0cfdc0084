#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// The small value types of the ads SDK: requests, errors, response information,
// rewards, paid values, adapter states and the request configuration.
namespace fw::platform::ads {

enum class AdKind { Banner, Interstitial, Rewarded, RewardedInterstitial, AppOpen };

std::string_view adKindName(AdKind kind);

// What the game sends with a load. Extras are network-specific switches such as
// "collapsible" = "bottom" for banners.
struct AdRequest {
    std::map<std::string, std::string> extras;
};

// Describes the ad server's answer to one request.
struct ResponseInfo {
    std::string responseId;
    std::string adapterClassName;

    // The text form developers print in their logs.
    std::string toString() const;
};

// Codes a real ad network reports for a failed load.
enum class LoadErrorCode {
    InternalError = 0,
    InvalidRequest = 1,
    NetworkError = 2,
    NoFill = 3,
    Timeout = 5,
};

// What the network has answered to loads so far, for the program and tests.
struct LoadTally {
    int filled = 0;
    int unfilled = 0; // no fill by the fill rate
    int failed = 0;   // any other error: injected, offline, refused
};

struct LoadAdError {
    LoadErrorCode code = LoadErrorCode::InternalError;
    std::string message;
    std::string domain;
    std::optional<ResponseInfo> responseInfo;

    std::string toString() const;
};

// Codes for a full-screen ad that could not be put on screen.
enum class ShowErrorCode {
    InternalError = 0,
    AdAlreadyShown = 1,
    AdNotReady = 2,
    AnotherAdShowing = 3,
};

struct AdError {
    ShowErrorCode code = ShowErrorCode::InternalError;
    std::string message;
    std::string domain;

    std::string toString() const;
};

struct Reward {
    std::string type;
    double amount = 0;
};

enum class PrecisionType { Unknown = 0, Estimated = 1, PublisherProvided = 2, Precise = 3 };

// The revenue of one impression, in millionths of the currency unit.
struct AdValue {
    PrecisionType precision = PrecisionType::Unknown;
    int64_t valueMicros = 0;
    std::string currencyCode;
};

enum class AdapterState { NotReady = 0, Ready = 1 };

std::string_view adapterStateName(AdapterState state);

struct AdapterStatus {
    AdapterState state = AdapterState::NotReady;
    std::string description;
};

// Result of a successful initialisation: mediation adapter class name -> status.
struct InitializationStatus {
    std::map<std::string, AdapterStatus> adapters;
};

enum class TagForChildDirectedTreatment { Unspecified = -1, False = 0, True = 1 };
enum class TagForUnderAgeOfConsent { Unspecified = -1, False = 0, True = 1 };

// Applies to every ad request made after it is set.
struct RequestConfiguration {
    TagForChildDirectedTreatment tagForChildDirectedTreatment = TagForChildDirectedTreatment::Unspecified;
    TagForUnderAgeOfConsent tagForUnderAgeOfConsent = TagForUnderAgeOfConsent::Unspecified;
    std::optional<bool> publisherFirstPartyIdEnabled;

    bool operator==(const RequestConfiguration&) const = default;
};

enum class AppState { Background = 0, Foreground = 1 };

std::string_view appStateName(AppState state);

} // namespace fw::platform::ads
