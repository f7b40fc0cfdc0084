/*
 * Loads the whole preference file read-only, then writes its entries to `out` as escaped,
 * tab-separated lines. Nothing is printed until the load has succeeded, so a load error leaves no
 * partial listing.
 */
#include "app/PrefsListing.h"

#include "common/PrintableText.h"
#include "platform/engine/CharConv.h"
#include "platform/prefs/FilePreferenceBackend.h"

#include <cerrno>
#include <cstring>

namespace fw {

namespace {

std::string valueText(const platform::PreferenceValue& value) {
    if (auto* i = std::get_if<int32_t>(&value)) {
        return std::to_string(*i);
    }
    if (auto* f = std::get_if<float>(&value)) {
        char buffer[32];
        auto result = platform::toChars(buffer, buffer + sizeof buffer, *f);
        // The end comes from `result.ptr` because the conversion writes no terminating zero.
        return std::string(buffer, result.ptr);
    }
    // Only text can hold tabs or control characters, so numbers skip the escaping.
    return printableText(std::get<std::string>(value));
}

} // namespace

int printPrefs(const std::string& dataDir, std::FILE* out, std::FILE* err) {
    platform::FilePreferenceBackend backend(std::string(dataDir) + "/prefs.txt",
                                            platform::FilePreferenceBackend::Access::ReadOnly);
    platform::PreferenceLoad loaded = backend.load();
    if (!loaded.error.empty()) {
        std::fprintf(err, "fieldwork: %s\n", printableText(loaded.error).c_str());
        return 1;
    }
    for (const auto& [name, value] : loaded.entries) {
        const std::string line =
            printableText(name) + '\t' +
            std::string(platform::preferenceTypeName(platform::preferenceTypeOf(value))) + '\t' +
            valueText(value) + '\n';
        std::fwrite(line.data(), 1, line.size(), out);
    }
    // The writes above go unchecked: the stream's error flag stays set after an earlier failure,
    // and the flush brings out one still hidden in the buffer.
    if (std::fflush(out) != 0 || std::ferror(out)) {
        std::fprintf(err, "fieldwork: cannot write the listing: %s\n", std::strerror(errno));
        return 1;
    }
    return 0;
}

} // namespace fw
