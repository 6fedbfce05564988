// White space as the .NET parsers of invariant texts skip it: space and the controls \t to \r.
#pragma once

#include <string_view>

namespace engine {

inline bool IsAsciiWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

inline std::string_view TrimAsciiWhite(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && IsAsciiWhite(s[b])) ++b;
    while (e > b && IsAsciiWhite(s[e - 1])) --e;
    return s.substr(b, e - b);
}

}  // namespace engine
