// The preference file loader: the text format on its own, then the file backend
// and the store reading that text from disk, setting it aside when damaged and
// writing a new state over it.

#include "FuzzSupport.h"

#include "platform/engine/Log.h"
#include "platform/prefs/FilePreferenceBackend.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/PreferenceTextFormat.h"

#include <cstdint>
#include <memory>
#include <string>

namespace {

using namespace fw;

bool sameEntries(const platform::PreferenceMap& a, const platform::PreferenceMap& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
        if (i->first != j->first || !platform::samePreferenceValue(i->second, j->second)) {
            return false;
        }
    }
    return true;
}

// A refused text yields no entries; an accepted one reads back the same after
// being written out again.
platform::DecodedPreferences checkDecode(std::string_view text) {
    platform::DecodedPreferences decoded = platform::decodePreferences(text);
    if (!decoded.error.empty()) {
        fuzz::require(decoded.entries.empty(), "a refused text gives no entries");
        return decoded;
    }
    const std::string encoded = platform::encodePreferences(decoded.entries);
    const platform::DecodedPreferences again = platform::decodePreferences(encoded);
    fuzz::require(again.error.empty(), "an encoded state decodes");
    fuzz::require(sameEntries(decoded.entries, again.entries), "an encoded state reads back unchanged");
    for (const auto& [name, value] : decoded.entries) {
        const platform::DecodedPreferences single =
            platform::decodePreferences(platform::encodePreferences({{name, value}}));
        fuzz::require(single.error.empty() && single.entries.size() == 1, "each entry stands alone");
        fuzz::require(!platform::formatPreferenceEntry(name, value).empty(), "each entry can be shown");
    }
    return decoded;
}

// The input as the entry lines of a file whose header and checksum are right,
// so that the entry parser sees every input rather than only those with a valid CRC.
std::string framed(std::string_view body) {
    std::string text = "fieldwork-preferences " + std::to_string(platform::preferenceFormatVersion) + "\n";
    text += body;
    if (!body.empty() && body.back() != '\n') {
        text += '\n';
    }
    char checksum[16];
    std::snprintf(checksum, sizeof checksum, "%08x", static_cast<unsigned>(platform::crc32(text)));
    return text + "crc32 " + checksum + "\n";
}

void checkFile(std::string_view text, const platform::DecodedPreferences& expected) {
    static fuzz::ScratchFolder scratch;
    const std::filesystem::path file = scratch.empty() / "prefs.txt";
    fuzz::writeFile(file, text);

    platform::Log log;
    {
        platform::PreferenceStore store(std::make_unique<platform::FilePreferenceBackend>(file), &log);
        const bool damaged = !expected.error.empty();
        fuzz::require(damaged == !log.entries().empty(), "a damaged file is reported, a sound one is not");
        fuzz::require(damaged == std::filesystem::exists(file.string() + ".damaged-1"),
                      "a damaged file is moved aside, a sound one stays");
        fuzz::require(store.entries().size() == (damaged ? 0 : expected.entries.size()),
                      "the store holds what the file held");
        for (const platform::PreferenceEntry& entry : store.entries()) {
            // Reading with every type exercises the type checks; the default must come back on a mismatch.
            const bool isInt = entry.type() == platform::PreferenceType::Int;
            fuzz::require(isInt || store.getInt(entry.name, 77) == 77, "a non-int reads as the default int");
            store.getFloat(entry.name, 1.5f);
            store.getString(entry.name, "default");
        }
        store.setInt("Level", 3);
        store.save();
        fuzz::require(!store.dirty(), "the state is written over the old file");
    }
    const platform::DecodedPreferences written = platform::decodePreferences([&] {
        std::string bytes;
        std::FILE* in = std::fopen(file.c_str(), "rb");
        fuzz::require(in != nullptr, "the written file exists");
        char buffer[4096];
        for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, in)) > 0;) {
            bytes.append(buffer, got);
        }
        std::fclose(in);
        return bytes;
    }());
    fuzz::require(written.error.empty(), "the written file is sound");
    const auto level = written.entries.find("Level");
    fuzz::require(level != written.entries.end() && std::get_if<int32_t>(&level->second) &&
                      std::get<int32_t>(level->second) == 3,
                  "the written file holds the new value");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const platform::DecodedPreferences asGiven = checkDecode(text);
    checkDecode(framed(text));
    checkFile(text, asGiven);
    return 0;
}
