#include "levels/SimpleHUD.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Widgets.h"

#include <string_view>
#include <vector>

namespace fw {

namespace {

// Bytes of the UTF-8 sequence that starts at `at`, or 0 when none valid starts there.
size_t sequenceLength(std::string_view s, size_t at) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char lead = byte(at);
    size_t n = lead < 0x80             ? 1
               : (lead & 0xE0) == 0xC0 ? 2
               : (lead & 0xF0) == 0xE0 ? 3
               : (lead & 0xF8) == 0xF0 ? 4
                                       : 0;
    if (n == 0 || at + n > s.size()) {
        return 0;
    }
    for (size_t k = 1; k < n; ++k) {
        if ((byte(at + k) & 0xC0) != 0x80) {
            return 0;
        }
    }
    return n;
}

// A character outside the basic plane takes two 16-bit units; its first unit
// alone shows nothing more, so the pair appears whole on its second step.
std::vector<size_t> unitPrefixes(std::string_view s) {
    std::vector<size_t> prefixes{0};
    size_t at = 0;
    while (at < s.size()) {
        size_t n = sequenceLength(s, at);
        if (n == 0) {
            n = 1; // a malformed byte counts as one unit and is kept as authored
        }
        if (n == 4) {
            prefixes.push_back(at);
        }
        at += n;
        prefixes.push_back(at);
    }
    return prefixes;
}

} // namespace

SimpleHUD::SimpleHUD() : platform::Behaviour("SimpleHUD") {}

void SimpleHUD::awake() {
    m_text = object().getComponent<platform::Text>();
    if (!m_text) {
        log().warning("SimpleHUD on " + object().name() + " has no text widget to type");
        return;
    }
    fullText = m_text->text;
    m_text->text.clear();
}

void SimpleHUD::onEnable() {
    startSequence("TypeText", TypeText());
}

platform::Sequence SimpleHUD::TypeText() {
    // For each count of 16-bit units, the bytes of the text shown for it.
    const std::vector<size_t> prefixes = unitPrefixes(fullText);
    for (i = 0; static_cast<size_t>(i) < prefixes.size(); ++i) {
        if (m_text) {
            m_text->text = fullText.substr(0, prefixes[static_cast<size_t>(i)]);
        }
        co_await seconds(delay);
    }
}

} // namespace fw
