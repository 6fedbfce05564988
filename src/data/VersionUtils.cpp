/*
 * Splits both texts at the dots and lets the first differing pair of numbers decide, or the part
 * count when the shared parts are equal.
 */
#include "data/VersionUtils.h"

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/base/NetFormat.h"

namespace {

// The parts are views into the caller's text. Empty parts are kept, so "1..2" gives three and an
// empty text gives one.
std::vector<std::string_view> SplitDots(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t dot = text.find('.', start);
        if (dot == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, dot - start));
        start = dot + 1;
    }
}

bool ParseInt32(std::string_view text, int64_t& out) {
    return engine::NetFormat::TryParseInt(text, out) && out >= std::numeric_limits<int32_t>::min() &&
           out <= std::numeric_limits<int32_t>::max();
}

}  // namespace

bool VersionUtils::LessThan(std::string_view version, std::string_view reference) {
    if (version == reference) return false;
    std::vector<std::string_view> a = SplitDots(version);
    std::vector<std::string_view> b = SplitDots(reference);
    size_t shared = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < shared; ++i) {
        int64_t x = 0, y = 0;
        // Parts after the first difference are not parsed: "1.2.x" is below "1.3.0" because 2 < 3
        // settles it first.
        if (!ParseInt32(a[i], x) || !ParseInt32(b[i], y)) return false;
        if (x != y) return x < y;
    }
    return a.size() < b.size();
}
