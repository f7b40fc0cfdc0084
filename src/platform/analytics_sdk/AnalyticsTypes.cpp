/*
 * Maps a dependency status to its name as a view of a string literal, which stays valid for the
 * whole run.
 */
#include "platform/analytics_sdk/AnalyticsTypes.h"

namespace fw::platform::analytics {

std::string_view dependencyStatusName(DependencyStatus status) {
    switch (status) {
    case DependencyStatus::Available:
        return "Available";
    case DependencyStatus::UnavailableMissing:
        return "UnavailableMissing";
    case DependencyStatus::UnavailableOther:
        return "UnavailableOther";
    }
    return "UnavailableOther";
}

} // namespace fw::platform::analytics
