#include "app/PrefsListing.h"

#include "platform/engine/CharConv.h"
#include "platform/prefs/FilePreferenceBackend.h"

#include <cerrno>
#include <cstring>

namespace fw {

namespace {

void appendHex(std::string& out, unsigned char byte) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 0xF];
}

std::string valueText(const platform::PreferenceValue& value) {
    if (auto* i = std::get_if<int32_t>(&value)) {
        return std::to_string(*i);
    }
    if (auto* f = std::get_if<float>(&value)) {
        char buffer[32];
        auto result = platform::toChars(buffer, buffer + sizeof buffer, *f);
        return std::string(buffer, result.ptr);
    }
    return listingField(std::get<std::string>(value));
}

} // namespace

std::string listingField(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '\t') {
            out += "\\t";
        } else if (byte == '\n') {
            out += "\\n";
        } else if (byte == '\\') {
            out += "\\\\";
        } else if (byte < 0x20 || byte == 0x7f) {
            appendHex(out, byte);
        } else if (byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xA0 &&
                   static_cast<unsigned char>(text[i + 1]) >= 0x80) {
            // U+0080..U+009F, the C1 controls (CSI among them), in UTF-8.
            appendHex(out, byte);
            appendHex(out, static_cast<unsigned char>(text[++i]));
        } else {
            out += static_cast<char>(byte);
        }
    }
    return out;
}

int printPrefs(const std::string& dataDir, std::FILE* out, std::FILE* err) {
    platform::FilePreferenceBackend backend(std::string(dataDir) + "/prefs.txt",
                                            platform::FilePreferenceBackend::Access::ReadOnly);
    platform::PreferenceLoad loaded = backend.load();
    if (!loaded.error.empty()) {
        std::fprintf(err, "fieldwork: %s\n", listingField(loaded.error).c_str());
        return 1;
    }
    for (const auto& [name, value] : loaded.entries) {
        const std::string line =
            listingField(name) + '\t' +
            std::string(platform::preferenceTypeName(platform::preferenceTypeOf(value))) + '\t' +
            valueText(value) + '\n';
        std::fwrite(line.data(), 1, line.size(), out);
    }
    if (std::fflush(out) != 0 || std::ferror(out)) {
        std::fprintf(err, "fieldwork: cannot write the listing: %s\n", std::strerror(errno));
        return 1;
    }
    return 0;
}

} // namespace fw
