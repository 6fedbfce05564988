#include "engine/base/RegexUnescape.h"

#include "engine/base/Utf16.h"

namespace engine {
namespace {

int hexValue(char16_t c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool isAsciiWordChar(char16_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Reads exactly `digits` hex digits at s[i].
bool scanHex(std::u16string_view s, size_t& i, int digits, char16_t& out) {
    if (s.size() - i < static_cast<size_t>(digits)) return false;
    unsigned value = 0;
    for (int k = 0; k < digits; ++k) {
        const int d = hexValue(s[i++]);
        if (d < 0) return false;
        value = value * 16 + static_cast<unsigned>(d);
    }
    out = static_cast<char16_t>(value);
    return true;
}

// The escape after a backslash, starting at s[i]; advances i past it.
bool scanEscape(std::u16string_view s, size_t& i, char16_t& out) {
    const char16_t c = s[i];
    if (c >= '0' && c <= '7') {
        unsigned value = 0;
        for (int k = 0; k < 3 && i < s.size() && s[i] >= '0' && s[i] <= '7'; ++k)
            value = value * 8 + (s[i++] - '0');
        out = static_cast<char16_t>(value & 0xFF);
        return true;
    }
    ++i;
    switch (c) {
        case 'x':
            return scanHex(s, i, 2, out);
        case 'u':
            return scanHex(s, i, 4, out);
        case 'a':
            out = 0x07;
            return true;
        case 'b':
            out = 0x08;
            return true;
        case 'e':
            out = 0x1B;
            return true;
        case 'f':
            out = 0x0C;
            return true;
        case 'n':
            out = 0x0A;
            return true;
        case 'r':
            out = 0x0D;
            return true;
        case 't':
            out = 0x09;
            return true;
        case 'v':
            out = 0x0B;
            return true;
        case 'c': {
            if (i >= s.size()) return false;
            char16_t ctl = s[i++];
            if (ctl >= 'a' && ctl <= 'z') ctl = static_cast<char16_t>(ctl - ('a' - 'A'));
            if (ctl < '@' || ctl > '_') return false;
            out = static_cast<char16_t>(ctl - '@');
            return true;
        }
        default:
            if (isAsciiWordChar(c)) return false;
            out = c;
            return true;
    }
}

}  // namespace

std::optional<std::string> RegexUnescape(std::string_view text) {
    if (text.find('\\') == std::string_view::npos) return std::string(text);
    const std::u16string s = utf16::ToUtf16(text);
    std::u16string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        if (s[i] != '\\') {
            out += s[i++];
            continue;
        }
        if (++i == s.size()) break;  // a trailing backslash writes nothing
        char16_t c;
        if (!scanEscape(s, i, c)) return std::nullopt;
        out += c;
    }
    return utf16::ToUtf8(out);
}

}  // namespace engine
