/*
 * Turns a preference map into checksummed text and back. Encoding writes the header and the entry
 * lines, then a CRC over all of it as the last line. Decoding works from the outside in: header,
 * version, checksum line, sum, and only then the entries, which EntryParser reads in a single
 * forward pass. A fault at any stage gives an error and an empty map, not part of the entries.
 */
#include "platform/prefs/PreferenceTextFormat.h"

#include "platform/engine/QuotedString.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

namespace fw::platform {

namespace {

constexpr std::string_view headerWord = "fieldwork-preferences";
constexpr std::string_view checksumWord = "crc32 ";
// Six characters of word and space, eight hex digits and the newline make 15 bytes. The fixed size
// lets the decoder locate this line by counting back from the end of the text.
constexpr size_t checksumLineSize = checksumWord.size() + 8 + 1;
constexpr std::string_view hexDigits = "0123456789abcdef";

// CRC-32 (the zlib polynomial) eight bytes at a time: table k holds the CRC of
// a byte followed by k zero bytes, so eight lookups replace eight dependent steps.
using CrcTables = std::array<std::array<uint32_t, 256>, 8>;

constexpr CrcTables makeCrcTables() {
    CrcTables tables{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int bit = 0; bit < 8; ++bit) {
            // One bit per step, lowest bit first, which is why the polynomial appears in its
            // bit-reversed form.
            c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        }
        tables[0][i] = c;
    }
    for (size_t k = 1; k < tables.size(); ++k) {
        for (size_t i = 0; i < 256; ++i) {
            // Advances the entry of the previous table by one more zero byte, so each table must
            // be complete before the next is built.
            tables[k][i] = (tables[k - 1][i] >> 8) ^ tables[0][tables[k - 1][i] & 0xFF];
        }
    }
    return tables;
}

constexpr CrcTables crcTables = makeCrcTables();

uint32_t littleEndian32(const unsigned char* p) {
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

bool needsHexEscape(unsigned char c) {
    // Takes an unsigned char because bytes from 0x80 up would be negative in a signed char and
    // wrongly count as control bytes.
    return c < 0x20 || c == 0x7F;
}

template <typename Number>
void appendNumber(std::string& out, Number value) {
    // Ample for both types used: the longest int32_t, -2147483648, takes 11 characters, and the
    // shortest form of a float stays well below 32. So the result's error code needs no check.
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out.append(buffer.data(), result.ptr);
}

void appendEntry(std::string& out, std::string_view name, const PreferenceValue& value) {
    out += preferenceTypeName(preferenceTypeOf(value));
    out += ' ';
    appendQuotedString(out, name, QuotedStringForm::HexBytes);
    out += ' ';
    if (const auto* i = std::get_if<int32_t>(&value)) {
        appendNumber(out, *i);
    } else if (const auto* f = std::get_if<float>(&value)) {
        appendNumber(out, *f);
    } else {
        appendQuotedString(out, std::get<std::string>(value), QuotedStringForm::HexBytes);
    }
}

void appendHex32(std::string& out, uint32_t value) {
    // Highest digit first with leading zeros kept, so 0x2a becomes 0000002a and the line keeps its
    // fixed size.
    for (int shift = 28; shift >= 0; shift -= 4) {
        out += hexDigits[(value >> shift) & 0xF];
    }
}

std::optional<uint32_t> parseHex32(std::string_view text) {
    uint32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    // from_chars stops quietly at the first character that is not a hex digit, so the end has to
    // be compared too: 12g4 would otherwise pass as 0x12.
    if (ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

int hexValue(char c) {
    const size_t at = hexDigits.find(c);
    if (at != std::string_view::npos) {
        return static_cast<int>(at);
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Reads the entry lines one byte at a time; the first fault stops it with a
// message that names the line.
class EntryParser {
public:
    EntryParser(std::string_view body, int firstLine) : m_text(body), m_line(firstLine) {}

    DecodedPreferences parse() {
        DecodedPreferences result;
        // Each round handles one line including its newline. m_line moves on only after the line
        // is done, so a message raised inside parseLine() names the right one.
        while (m_error.empty() && m_at < m_text.size()) {
            parseLine(result.entries);
            ++m_line;
        }
        if (!m_error.empty()) {
            return {{}, m_error};
        }
        return result;
    }

private:
    void parseLine(PreferenceMap& entries) {
        const std::string_view type = word();
        if (!expect(' ')) {
            return;
        }
        std::string name;
        if (!quoted(name) || !expect(' ')) {
            return;
        }
        std::optional<PreferenceValue> value;
        if (type == "int") {
            value = number<int32_t>();
        } else if (type == "float") {
            value = number<float>();
        } else if (type == "string") {
            std::string text;
            if (quoted(text)) {
                value = std::move(text);
            }
        } else {
            fail("unknown type '" + std::string(type) + "'");
            return;
        }
        // A missing value means quoted(), number() or the type check has already recorded the
        // reason.
        if (!value || !expect('\n')) {
            return;
        }
        // emplace leaves an existing entry alone and reports false, so a repeated key refuses the
        // whole text instead of letting one of the two values win.
        if (!entries.emplace(std::move(name), std::move(*value)).second) {
            fail("the key appears twice");
        }
    }

    std::string_view word() {
        const size_t start = m_at;
        while (m_at < m_text.size() && m_text[m_at] >= 'a' && m_text[m_at] <= 'z') {
            ++m_at;
        }
        return m_text.substr(start, m_at - start);
    }

    bool expect(char c) {
        if (m_at < m_text.size() && m_text[m_at] == c) {
            ++m_at;
            return true;
        }
        fail(c == '\n' ? "unexpected text at the end of the line" : "malformed line");
        return false;
    }

    bool quoted(std::string& out) {
        if (!expect('"')) {
            return false;
        }
        while (m_at < m_text.size()) {
            const char c = m_text[m_at++];
            if (c == '"') {
                return true;
            }
            // A raw newline ends up here as well, so a missing closing quote is reported on its
            // own line instead of swallowing the next ones. It also keeps one entry to one line,
            // which the line count relies on.
            if (needsHexEscape(static_cast<unsigned char>(c))) {
                break;
            }
            if (c != '\\') {
                out += c;
            } else if (!escape(out)) {
                return false;
            }
        }
        fail("unterminated string");
        return false;
    }

    bool escape(std::string& out) {
        const char c = m_at < m_text.size() ? m_text[m_at++] : '\0';
        switch (c) {
        case '"':
        case '\\':
            out += c;
            return true;
        case 'n':
            out += '\n';
            return true;
        case 't':
            out += '\t';
            return true;
        case 'r':
            out += '\r';
            return true;
        case 'x':
            // Both digits must lie within the text before either is read. For \x1f they give 1 *
            // 16 + 15 = 31.
            if (m_at + 2 <= m_text.size()) {
                const int high = hexValue(m_text[m_at]);
                const int low = hexValue(m_text[m_at + 1]);
                if (high >= 0 && low >= 0) {
                    m_at += 2;
                    out += static_cast<char>(high * 16 + low);
                    return true;
                }
            }
            break;
        default:
            break;
        }
        fail("bad escape in string");
        return false;
    }

    template <typename Number>
    std::optional<PreferenceValue> number() {
        // The number must fill the rest of the line; without a newline, npos is cut down to the
        // end of the text.
        const size_t end = std::min(m_text.find('\n', m_at), m_text.size());
        const char* first = m_text.data() + m_at;
        const char* last = m_text.data() + end;
        Number value{};
        auto [stop, ec] = std::from_chars(first, last, value);
        // Refuses an empty field, a value out of range such as int 2147483648, and leftovers: for
        // int 3.5 the conversion stops at the point, short of last.
        if (ec != std::errc() || stop != last || first == last) {
            fail("bad number '" + std::string(first, last) + "'");
            return std::nullopt;
        }
        // Stops on the newline, not past it, because parseLine() still expects to consume it.
        m_at = end;
        return PreferenceValue(value);
    }

    void fail(const std::string& what) {
        if (m_error.empty()) {
            m_error = "line " + std::to_string(m_line) + ": " + what;
        }
    }

    std::string_view m_text;
    size_t m_at = 0;
    int m_line;
    std::string m_error;
};

} // namespace

uint32_t crc32(std::string_view bytes) {
    const auto& t = crcTables;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    size_t left = bytes.size();
    uint32_t c = 0xFFFFFFFFu;
    for (; left >= 8; left -= 8, p += 8) {
        // The running CRC is folded into the first four bytes only. The first byte has seven more
        // after it in the block and so uses table 7, the last has none and uses table 0.
        const uint32_t low = littleEndian32(p) ^ c;
        const uint32_t high = littleEndian32(p + 4);
        c = t[7][low & 0xFF] ^ t[6][(low >> 8) & 0xFF] ^ t[5][(low >> 16) & 0xFF] ^ t[4][low >> 24] ^
            t[3][high & 0xFF] ^ t[2][(high >> 8) & 0xFF] ^ t[1][(high >> 16) & 0xFF] ^ t[0][high >> 24];
    }
    // Takes the up to seven bytes left over: 20 bytes make two blocks of eight and four single
    // steps.
    for (; left > 0; --left, ++p) {
        c = t[0][(c ^ *p) & 0xFF] ^ (c >> 8);
    }
    return c ^ 0xFFFFFFFFu;
}

std::string encodePreferences(const PreferenceMap& entries) {
    std::string text;
    text.reserve(64 + entries.size() * 32);
    text += headerWord;
    text += ' ';
    appendNumber(text, preferenceFormatVersion);
    text += '\n';
    for (const auto& [name, value] : entries) {
        appendEntry(text, name, value);
        text += '\n';
    }
    // Taken before the checksum line is begun, so the sum covers everything up to and including
    // the newline ahead of it. decodePreferences() sums the same range.
    const uint32_t sum = crc32(text);
    text += checksumWord;
    appendHex32(text, sum);
    text += '\n';
    return text;
}

DecodedPreferences decodePreferences(std::string_view text) {
    if (text.empty()) {
        return {{}, "the file is empty"};
    }
    const size_t headerEnd = text.find('\n');
    const std::string_view header = text.substr(0, headerEnd);
    // The size test must precede the index: a header of just the word has no character after it to
    // look at.
    if (headerEnd == std::string_view::npos || !header.starts_with(headerWord) ||
        header.size() <= headerWord.size() || header[headerWord.size()] != ' ') {
        return {{}, "bad header"};
    }
    const std::string_view versionText = header.substr(headerWord.size() + 1);
    int version = 0;
    auto [end, ec] = std::from_chars(versionText.data(), versionText.data() + versionText.size(), version);
    if (ec != std::errc() || end != versionText.data() + versionText.size()) {
        return {{}, "bad header"};
    }
    // Checked ahead of the checksum, so a text of another version is reported as that and not as
    // damaged.
    if (version != preferenceFormatVersion) {
        return {{}, "unsupported format version " + std::string(versionText)};
    }

    const size_t bodyStart = headerEnd + 1;
    // The size test keeps the subtraction from wrapping and the checksum line from overlapping the
    // header. A text without entries has exactly this minimum size and passes with an empty body.
    if (text.size() < bodyStart + checksumLineSize || text.back() != '\n' ||
        !text.substr(text.size() - checksumLineSize).starts_with(checksumWord)) {
        return {{}, "no checksum at the end (truncated?)"};
    }
    const size_t checksumLine = text.size() - checksumLineSize;
    const auto stored = parseHex32(text.substr(checksumLine + checksumWord.size(), 8));
    if (!stored) {
        return {{}, "bad checksum line"};
    }
    if (*stored != crc32(text.substr(0, checksumLine))) {
        return {{}, "checksum mismatch"};
    }
    return EntryParser(text.substr(bodyStart, checksumLine - bodyStart), 2).parse();
}

// Shares appendEntry() with the encoder, so the form cannot drift from the file's; the newline is
// left out.
std::string formatPreferenceEntry(std::string_view name, const PreferenceValue& value) {
    std::string line;
    appendEntry(line, name, value);
    return line;
}

} // namespace fw::platform
