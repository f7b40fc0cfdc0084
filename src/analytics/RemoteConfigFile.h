#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

// The remote values a data folder holds in place of a fetch: remote-config.json,
// one JSON object of string values ({"Admob_Banner_ANDROID_0": "ca-app-pub-..."}).
struct RemoteConfigFile {
    static constexpr const char* kFileName = "remote-config.json";
    // Larger files are refused unread.
    static constexpr std::uintmax_t kMaxBytes = 64 * 1024;

    struct Contents {
        std::map<std::string, std::string> values;
        // The keys whose value is not a string: each keeps its default.
        std::vector<std::string> wrongTypeKeys;
    };

    // The values of one file's text, key by key, or nothing (with the reason
    // in `error`) when it is not one JSON object.
    static std::optional<Contents> parse(std::string_view text, std::string& error);
};

} // namespace fw
