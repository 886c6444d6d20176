#pragma once
// Puts a number into a localised format's "{0}". A format whose braces are not all "{0}" (a typo in a
// string table, "{1}", "{0", "{x}") is shown as written: a bad table entry must never stop a screen.
#include <string>
#include <string_view>

namespace Util {

inline std::string FormatLocalized(std::string_view format, int value) {
    std::string out;
    out.reserve(format.size() + 8);
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char ch = format[i];
        if (ch == '{') {
            if (format.substr(i, 3) != "{0}") return std::string(format);
            out += std::to_string(value);
            i += 2;
        } else if (ch == '}') {
            return std::string(format);
        } else {
            out += ch;
        }
    }
    return out;
}

}  // namespace Util
