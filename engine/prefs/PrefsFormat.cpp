/*
 * Turns a table of preferences into JSON text and back, refusing text that is damaged or altered.
 * EncodePrefs writes a header with a checksum and then one object per entry. DecodePrefs parses
 * the text, checks the header, rebuilds the table entry by entry and compares its checksum with
 * the stored one last. Both directions share PrefsChecksum, so a change to how it feeds the hash
 * makes existing files fail to load. Text that is not valid UTF-8 travels as hex, and floats
 * travel as their raw bits.
 */
#include "engine/prefs/PrefsFormat.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <exception>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

// These three constants are part of the file format: DecodeDocument compares the name and version
// exactly, and the prefix is part of the compared checksum string.
constexpr std::string_view FormatName = "vellumcrest-prefs";
constexpr int FormatVersion = 1;
constexpr std::string_view ChecksumPrefix = "fnv1a64:";

// ---- checksum ----------------------------------------------------------------------------------

class Fnv1a64 {
public:
    // The cast to unsigned char matters: where char is signed, a byte such as 0xc3 would otherwise
    // be sign-extended and flip the upper bits of the hash too.
    void Bytes(std::string_view bytes) {
        for (const char c : bytes) {
            _hash ^= static_cast<unsigned char>(c);
            _hash *= 1099511628211ull;
        }
    }
    void Byte(char c) { Bytes(std::string_view(&c, 1)); }
    // Integers are fed low byte first by shifting, so the checksum does not depend on the
    // machine's byte order.
    void U32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) Byte(static_cast<char>((v >> (8 * i)) & 0xff));
    }
    void U64(std::uint64_t v) {
        for (int i = 0; i < 8; ++i) Byte(static_cast<char>((v >> (8 * i)) & 0xff));
    }
    // The length goes in before the bytes so that neighbouring texts cannot run together: key "ab"
    // with value "c" hashes different input from key "a" with value "bc".
    void Sized(std::string_view bytes) {
        U64(bytes.size());
        Bytes(bytes);
    }
    std::uint64_t Value() const { return _hash; }

private:
    std::uint64_t _hash = 14695981039346656037ull;
};

// ---- hex and UTF-8 -----------------------------------------------------------------------------

constexpr std::string_view HexDigits = "0123456789abcdef";

std::string ToHex(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        out += HexDigits[b >> 4];
        out += HexDigits[b & 0xf];
    }
    return out;
}

// Takes both letter cases although ToHex writes lower case; -1 marks a character that is not a hex
// digit.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Two digits make one byte, so "c3" gives 12 * 16 + 3 = 195. An odd length or a foreign character
// refuses the whole text, while empty hex gives an empty string.
std::optional<std::string> FromHex(std::string_view hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    std::string out;
    out.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int hi = HexValue(hex[i]);
        const int lo = HexValue(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out += static_cast<char>(hi * 16 + lo);
    }
    return out;
}

// Strict UTF-8 (no overlongs, surrogates or code points past U+10FFFF): exactly what the JSON
// writer accepts, so anything else goes out as hex instead of making Save throw.
bool IsValidUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b0 = static_cast<unsigned char>(s[i]);
        if (b0 < 0x80) {
            ++i;
            continue;
        }
        int extra = 0;
        unsigned char lo = 0x80, hi = 0xbf;  // range of the second byte
        // Lead bytes 0xc0 and 0xc1 could only start overlong forms, so they fall through to the
        // final else, as do stray continuation bytes 0x80 to 0xbf.
        if (b0 >= 0xc2 && b0 <= 0xdf) {
            extra = 1;
        } else if (b0 >= 0xe0 && b0 <= 0xef) {
            extra = 2;
            // The narrowed second byte does the strict part: after e0 it excludes overlongs, after
            // ed surrogates (ed a0 80 would be U+D800), after f0 overlongs again, and after f4
            // anything past U+10FFFF.
            if (b0 == 0xe0) lo = 0xa0;
            if (b0 == 0xed) hi = 0x9f;
        } else if (b0 >= 0xf0 && b0 <= 0xf4) {
            extra = 3;
            if (b0 == 0xf0) lo = 0x90;
            if (b0 == 0xf4) hi = 0x8f;
        } else {
            return false;
        }
        // The sequence needs extra + 1 bytes from i. With two bytes left and extra = 2 the text is
        // cut short, and the loop below would read past its end.
        if (s.size() - i <= static_cast<std::size_t>(extra)) return false;
        for (int k = 1; k <= extra; ++k) {
            const auto b = static_cast<unsigned char>(s[i + k]);
            const unsigned char min = k == 1 ? lo : 0x80, max = k == 1 ? hi : 0xbf;
            if (b < min || b > max) return false;
        }
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

// ---- entries -----------------------------------------------------------------------------------

using OrderedJson = nlohmann::ordered_json;
using Json = nlohmann::json;

// The field name tells the reader which form was used, so ReadText needs no separate flag.
void PutText(OrderedJson& entry, const char* field, const char* hexField, std::string_view text) {
    if (IsValidUtf8(text))
        entry[field] = text;
    else
        entry[hexField] = ToHex(text);
}

// The decimal is only for people reading the file; "bits" is what loads, so NaN payloads and
// values a decimal round trip could nudge come back exactly.
OrderedJson ReadableFloat(float value) {
    // JSON has no NaN or infinity, so these show as null; DecodeValue accepts null for a float and
    // takes the number from "bits".
    if (!std::isfinite(value)) return nullptr;
    std::array<char, 32> buf{};
    // The shortest text of the float is read back as a double, so 0.1f appears as 0.1 and not as
    // 0.10000000149011612, which widening it directly would give.
    const auto written = std::to_chars(buf.data(), buf.data() + buf.size(), value);
    double shortest = 0;
    std::from_chars(buf.data(), written.ptr, shortest);
    return shortest;
}

std::string FloatBits(float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    std::string out(8, '0');
    // Fills from the right, lowest four bits last, and keeps leading zeros: 1.0f gives "3f800000".
    // The reader insists on exactly eight digits.
    for (int i = 0; i < 8; ++i) out[7 - i] = HexDigits[(bits >> (4 * i)) & 0xf];
    return out;
}

OrderedJson EncodeEntry(const std::string& key, const PrefsValue& value) {
    OrderedJson entry = OrderedJson::object();
    PutText(entry, "key", "keyHex", key);
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
        entry["type"] = "int";
        entry["value"] = *i;
    } else if (const auto* f = std::get_if<float>(&value)) {
        entry["type"] = "float";
        entry["value"] = ReadableFloat(*f);
        entry["bits"] = FloatBits(*f);
    } else {
        entry["type"] = "string";
        PutText(entry, "value", "valueHex", std::get<std::string>(value));
    }
    return entry;
}

struct EntryError {
    std::string what;
};

// One of two text fields, plain or hex; exactly one must be there.
std::variant<std::string, EntryError> ReadText(const Json& entry, const char* field, const char* hexField) {
    const auto plain = entry.find(field);
    const auto hex = entry.find(hexField);
    // Comparing the two "missing" results catches both bad cases at once: neither field present,
    // or both present.
    if ((plain == entry.end()) == (hex == entry.end()))
        return EntryError{std::string("needs exactly one of \"") + field + "\" and \"" + hexField + "\""};
    if (plain != entry.end()) {
        if (!plain->is_string()) return EntryError{std::string("\"") + field + "\" is not a string"};
        return plain->get<std::string>();
    }
    if (!hex->is_string()) return EntryError{std::string("\"") + hexField + "\" is not a string"};
    auto bytes = FromHex(hex->get_ref<const std::string&>());
    if (!bytes) return EntryError{std::string("\"") + hexField + "\" is not hex"};
    return std::move(*bytes);
}

// Strict about types: there is no conversion between them, and a bad entry yields a reason that
// DecodeDocument turns into a refusal of the whole file.
std::variant<PrefsValue, EntryError> DecodeValue(const Json& entry) {
    const auto type = entry.find("type");
    if (type == entry.end() || !type->is_string()) return EntryError{"no \"type\""};
    const auto& name = type->get_ref<const std::string&>();
    if (name == "string") {
        auto text = ReadText(entry, "value", "valueHex");
        if (auto* e = std::get_if<EntryError>(&text)) return std::move(*e);
        return PrefsValue(std::move(std::get<std::string>(text)));
    }
    const auto value = entry.find("value");
    if (value == entry.end()) return EntryError{"no \"value\""};
    if (name == "int") {
        constexpr auto min = std::numeric_limits<std::int32_t>::min();
        constexpr auto max = std::numeric_limits<std::int32_t>::max();
        // This test comes first because is_number_integer is also true for unsigned values, and a
        // very large one read as int64 would wrap. 2147483647 passes here and 2147483648 is
        // refused.
        if (value->is_number_unsigned()) {
            const auto v = value->get<std::uint64_t>();
            if (v > static_cast<std::uint64_t>(max)) return EntryError{"value is not an int32"};
            return PrefsValue(static_cast<std::int32_t>(v));
        }
        if (value->is_number_integer()) {
            const auto v = value->get<std::int64_t>();
            if (v < min || v > max) return EntryError{"value is not an int32"};
            return PrefsValue(static_cast<std::int32_t>(v));
        }
        return EntryError{"value is not an int32"};
    }
    if (name == "float") {
        // The readable number is checked for its type only; editing it has no effect on the loaded
        // float.
        if (!value->is_number() && !value->is_null()) return EntryError{"value is not a number"};
        const auto bits = entry.find("bits");
        if (bits == entry.end() || !bits->is_string()) return EntryError{"no \"bits\""};
        const auto& text = bits->get_ref<const std::string&>();
        std::uint32_t raw = 0;
        const auto parsed = std::from_chars(text.data(), text.data() + text.size(), raw, 16);
        // from_chars stops at the first character it cannot use and also takes short input, so the
        // length and end checks are both needed: "3f80" fails the first and "3f80000g" the second.
        if (text.size() != 8 || parsed.ec != std::errc{} || parsed.ptr != text.data() + text.size())
            return EntryError{"\"bits\" is not 8 hex digits"};
        return PrefsValue(std::bit_cast<float>(raw));
    }
    return EntryError{"unknown type \"" + name + "\""};
}

// Checks the header before the entries, so a foreign file or another version gets its own reason
// instead of a complaint about some entry. The first error ends the decoding and no partial table
// is returned.
std::variant<PrefsTable, PrefsDecodeError> DecodeDocument(const Json& doc) {
    if (!doc.is_object()) return PrefsDecodeError{"not a preferences file"};
    const auto format = doc.find("format");
    if (format == doc.end() || !format->is_string() || format->get_ref<const std::string&>() != FormatName)
        return PrefsDecodeError{"not a preferences file"};
    const auto version = doc.find("version");
    if (version == doc.end() || !version->is_number_integer()) return PrefsDecodeError{"no version"};
    if (*version != FormatVersion) return PrefsDecodeError{"unsupported version " + version->dump()};
    const auto checksum = doc.find("checksum");
    if (checksum == doc.end() || !checksum->is_string()) return PrefsDecodeError{"no checksum"};
    const auto entries = doc.find("entries");
    if (entries == doc.end() || !entries->is_array()) return PrefsDecodeError{"no entries"};

    PrefsTable table;
    for (std::size_t i = 0; i < entries->size(); ++i) {
        const auto where = [i](const std::string& what) {
            return PrefsDecodeError{"entries[" + std::to_string(i) + "]: " + what};
        };
        const auto& entry = (*entries)[i];
        if (!entry.is_object()) return where("not an object");
        auto key = ReadText(entry, "key", "keyHex");
        if (const auto* e = std::get_if<EntryError>(&key)) return where(e->what);
        auto value = DecodeValue(entry);
        if (const auto* e = std::get_if<EntryError>(&value)) return where(e->what);
        // emplace leaves an existing key alone and reports false. Keys are compared after
        // decoding, so "key": "a" and "keyHex": "61" count as duplicates.
        if (!table.emplace(std::move(std::get<std::string>(key)), std::move(std::get<PrefsValue>(value))).second)
            return where("duplicate key");
    }
    // The checksum is recomputed from the rebuilt table, whose map sorts the keys, so the order of
    // entries in the file does not matter. The strings must match exactly, including the
    // lower-case digits.
    if (checksum->get_ref<const std::string&>() != PrefsChecksum(table)) return PrefsDecodeError{"checksum mismatch"};
    return table;
}

}  // namespace

std::string PrefsChecksum(const PrefsTable& table) {
    Fnv1a64 h;
    // Each entry adds a type letter, its sized key and its value, so int 0 and float 0.0 differ
    // although their bits are equal. The type letters are part of the format.
    h.U64(table.size());
    for (const auto& [key, value] : table) {
        if (const auto* i = std::get_if<std::int32_t>(&value)) {
            h.Byte('i');
            h.Sized(key);
            h.U32(static_cast<std::uint32_t>(*i));
        } else if (const auto* f = std::get_if<float>(&value)) {
            h.Byte('f');
            h.Sized(key);
            h.U32(std::bit_cast<std::uint32_t>(*f));
        } else {
            h.Byte('s');
            h.Sized(key);
            h.Sized(std::get<std::string>(value));
        }
    }
    std::string out(ChecksumPrefix);
    // Takes four bits at a time from the top, shift 60 down to 0, which always gives sixteen
    // digits with leading zeros kept.
    for (int shift = 60; shift >= 0; shift -= 4) out += HexDigits[(h.Value() >> shift) & 0xf];
    return out;
}

std::string EncodePrefs(const PrefsTable& table) {
    // One entry a line keeps the file easy to read and to diff.
    std::string out = "{\n";
    out += "  \"format\": \"" + std::string(FormatName) + "\",\n";
    out += "  \"version\": " + std::to_string(FormatVersion) + ",\n";
    out += "  \"checksum\": \"" + PrefsChecksum(table) + "\",\n";
    out += "  \"entries\": [";
    bool first = true;
    for (const auto& [key, value] : table) {
        out += first ? "\n    " : ",\n    ";
        first = false;
        // An indent of -1 keeps the entry on one line. Strict handling throws on invalid UTF-8,
        // which PutText has already diverted to hex.
        out += EncodeEntry(key, value).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::strict);
    }
    // With no entries, first is still true and the list closes on the same line as "[]".
    out += first ? "]\n}\n" : "\n  ]\n}\n";
    return out;
}

std::variant<PrefsTable, PrefsDecodeError> DecodePrefs(std::string_view text) {
    // Blank text gets its own reason, so a log can tell an empty file from a torn one.
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return PrefsDecodeError{"empty"};
    try {
        // With exceptions off, a syntax error comes back as a discarded value; the catch below
        // covers whatever else is thrown while parsing or decoding.
        const auto doc = Json::parse(text, nullptr, /*allow_exceptions=*/false);
        if (doc.is_discarded()) return PrefsDecodeError{"not valid JSON (torn or damaged)"};
        return DecodeDocument(doc);
    } catch (const std::exception& e) {
        return PrefsDecodeError{std::string("unreadable: ") + e.what()};
    }
}

}  // namespace Engine
