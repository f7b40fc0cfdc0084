// The consent answer loader: the parser on its own, then the store reading the
// same bytes from the data folder, setting a refused file aside and storing a
// new answer over it.

#include "FuzzSupport.h"

#include "platform/ads_sdk/detail/ConsentStore.h"
#include "platform/engine/Log.h"

#include <cstdint>

namespace {

using namespace fw;
using platform::ads::ConsentChoice;

void checkStore(std::string_view text, std::optional<ConsentChoice> expected) {
    static fuzz::ScratchFolder scratch;
    const std::filesystem::path& folder = scratch.empty();
    fuzz::writeFile(folder / "consent.txt", text);

    platform::Log log;
    platform::ads::detail::ConsentStore store(folder, &log);
    fuzz::require(store.load() == expected, "the stored answer is the parsed one");
    fuzz::require(expected.has_value() == log.entries().empty(), "only a refused file is reported");
    fuzz::require(expected.has_value() == std::filesystem::exists(store.path()),
                  "a refused file is moved out of the way");

    const ConsentChoice next =
        expected == ConsentChoice::Consent ? ConsentChoice::DoNotConsent : ConsentChoice::Consent;
    store.save(next);
    fuzz::require(store.load() == next, "a new answer replaces whatever was there");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<ConsentChoice> parsed = platform::ads::detail::parseConsentAnswer(text);
    if (parsed) {
        // Only the two answers the store writes are accepted, give or take the final newline.
        const std::string_view consent = "consent-answer 1\nanswer consent";
        const std::string_view refusal = "consent-answer 1\nanswer do-not-consent";
        const std::string_view bare = text.ends_with('\n') ? text.substr(0, text.size() - 1) : text;
        fuzz::require(bare == (*parsed == ConsentChoice::Consent ? consent : refusal),
                      "an accepted text is one of the two answers");
    }
    checkStore(text, parsed);
    return 0;
}
