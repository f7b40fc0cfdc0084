#pragma once

#include <string>

// The addresses the main menu opens. A build sets its own with compile
// definitions of these names; the defaults below serve development builds.
#ifndef FW_STORE_DETAILS_PREFIX
#define FW_STORE_DETAILS_PREFIX "https://store.fieldwork.example/apps/details?id="
#endif
#ifndef FW_DEVELOPER_PAGE
#define FW_DEVELOPER_PAGE "https://store.fieldwork.example/apps/developer?id=Fieldwork+Farms&hl=en"
#endif
#ifndef FW_PRIVACY_POLICY_PAGE
#define FW_PRIVACY_POLICY_PAGE "https://fieldwork.example/privacy-policy"
#endif
#ifndef FW_OTHER_APP_PAGE
#define FW_OTHER_APP_PAGE "https://store.fieldwork.example/apps/details?id=org.fieldwork.orchard"
#endif

namespace fw {

struct MenuLinks {
    // The app store's details page, completed with an application identifier.
    std::string storeDetailsPrefix = FW_STORE_DETAILS_PREFIX;
    std::string developerPage = FW_DEVELOPER_PAGE;
    std::string privacyPolicy = FW_PRIVACY_POLICY_PAGE;
    // The store page of another of the maker's apps.
    std::string otherAppPage = FW_OTHER_APP_PAGE;
};

} // namespace fw
