#include "engine/base/Utf16.h"

#include <algorithm>
#include <cstdint>

namespace engine::utf16 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char c, unsigned char lo = 0x80, unsigned char hi = 0xBF) {
    return c >= lo && c <= hi;
}

// The lead byte's sequence: how many continuation bytes follow and the range of the first
// (overlong forms, encoded surrogates and code points past U+10FFFF are ill-formed).
bool leadByte(unsigned char c0, int& need, unsigned char& lo, unsigned char& hi) {
    lo = 0x80;
    hi = 0xBF;
    if (c0 >= 0xC2 && c0 <= 0xDF) {
        need = 1;
    } else if (c0 >= 0xE0 && c0 <= 0xEF) {
        need = 2;
        if (c0 == 0xE0) lo = 0xA0;
        if (c0 == 0xED) hi = 0x9F;  // no encoded surrogates
    } else if (c0 >= 0xF0 && c0 <= 0xF4) {
        need = 3;
        if (c0 == 0xF0) lo = 0x90;
        if (c0 == 0xF4) hi = 0x8F;
    } else {
        return false;
    }
    return true;
}

// Decodes the code point at s[i] and advances i. An ill-formed sequence yields U+FFFD and
// consumes its maximal subpart (at least one byte), as the Unicode standard recommends.
char32_t decodeNext(std::string_view s, size_t& i) {
    const auto c0 = static_cast<unsigned char>(s[i]);
    if (c0 < 0x80) {
        ++i;
        return c0;
    }
    int need;
    unsigned char lo, hi;
    if (!leadByte(c0, need, lo, hi)) {
        ++i;
        return kReplacement;
    }
    char32_t cp = c0 & (0x7F >> (need + 1));
    ++i;
    for (int k = 0; k < need; ++k) {
        if (i >= s.size()) return kReplacement;
        const auto c = static_cast<unsigned char>(s[i]);
        if (k == 0 ? !isContinuation(c, lo, hi) : !isContinuation(c)) return kReplacement;
        cp = (cp << 6) | (c & 0x3F);
        ++i;
    }
    return cp;
}

}  // namespace

size_t SequenceLength(std::string_view utf8, size_t i) {
    const auto c0 = static_cast<unsigned char>(utf8[i]);
    if (c0 < 0x80) return 1;
    int need;
    unsigned char lo, hi;
    if (!leadByte(c0, need, lo, hi) || utf8.size() - i <= static_cast<size_t>(need)) return 0;
    if (!isContinuation(static_cast<unsigned char>(utf8[i + 1]), lo, hi)) return 0;
    for (int k = 2; k <= need; ++k)
        if (!isContinuation(static_cast<unsigned char>(utf8[i + k]))) return 0;
    return static_cast<size_t>(need) + 1;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

namespace {

bool isAscii(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

size_t Length(std::string_view utf8) {
    size_t n = 0;
    for (size_t i = 0; i < utf8.size();) {
        if (static_cast<unsigned char>(utf8[i]) < 0x80) {
            ++i;
            ++n;
            continue;
        }
        n += decodeNext(utf8, i) >= 0x10000 ? 2 : 1;
    }
    return n;
}

std::u16string ToUtf16(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const char32_t cp = decodeNext(utf8, i);
        if (cp >= 0x10000) {
            out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

std::string ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t u = text[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            AppendUtf8(out, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00));
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            AppendUtf8(out, kReplacement);
        } else {
            AppendUtf8(out, u);
        }
    }
    return out;
}

std::string Substring(std::string_view utf8, size_t start, size_t count) {
    if (isAscii(utf8)) {
        if (start >= utf8.size()) return {};
        return std::string(utf8.substr(start, count));
    }
    const std::u16string u = ToUtf16(utf8);
    if (start >= u.size()) return {};
    return ToUtf8(std::u16string_view(u).substr(start, count));
}

ptrdiff_t IndexOf(std::string_view hay, std::string_view needle, size_t start) {
    if (isAscii(hay) && isAscii(needle)) {
        if (start > hay.size()) return -1;
        const size_t at = hay.find(needle, start);
        return at == std::string_view::npos ? -1 : static_cast<ptrdiff_t>(at);
    }
    const std::u16string h = ToUtf16(hay);
    if (start > h.size()) return -1;
    const size_t at = h.find(ToUtf16(needle), start);
    return at == std::u16string::npos ? -1 : static_cast<ptrdiff_t>(at);
}

ptrdiff_t LastIndexOf(std::string_view hay, std::string_view needle) {
    const std::u16string h = ToUtf16(hay);
    if (needle.empty()) return h.empty() ? 0 : static_cast<ptrdiff_t>(h.size() - 1);
    const size_t at = h.rfind(ToUtf16(needle));
    return at == std::u16string::npos ? -1 : static_cast<ptrdiff_t>(at);
}

int CompareOrdinal(std::string_view a, std::string_view b) {
    if (isAscii(a) && isAscii(b)) {
        const size_t n = std::min(a.size(), b.size());
        for (size_t i = 0; i < n; ++i)
            if (a[i] != b[i]) return static_cast<int>(a[i]) - static_cast<int>(b[i]);
        return static_cast<int>(a.size()) - static_cast<int>(b.size());
    }
    const std::u16string ua = ToUtf16(a), ub = ToUtf16(b);
    const size_t n = std::min(ua.size(), ub.size());
    for (size_t i = 0; i < n; ++i)
        if (ua[i] != ub[i]) return static_cast<int>(ua[i]) - static_cast<int>(ub[i]);
    return static_cast<int>(ua.size()) - static_cast<int>(ub.size());
}

std::u32string ToCodepoints(std::string_view utf8) {
    std::u16string u = ToUtf16(utf8);
    std::u32string out;
    out.reserve(u.size());
    for (size_t i = 0; i < u.size(); ++i) {
        char32_t c = u[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < u.size() && u[i + 1] >= 0xDC00 && u[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (u[i + 1] - 0xDC00);
            ++i;
        }
        out.push_back(c);
    }
    return out;
}

}  // namespace engine::utf16
