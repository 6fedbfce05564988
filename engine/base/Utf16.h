// UTF-16 views of UTF-8 text: lengths, indexes and cuts counted in UTF-16 code units, the way
// the game counts characters. Invalid UTF-8 reads as U+FFFD (one per maximal invalid subpart),
// and a lone surrogate written back to UTF-8 becomes U+FFFD.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf16 {

inline constexpr size_t npos = std::string_view::npos;

// Number of UTF-16 code units of the text ("😀" is 2, "中" is 1).
size_t Length(std::string_view utf8);

std::u16string ToUtf16(std::string_view utf8);
std::string ToUtf8(std::u16string_view text);

// The code units [start, start + count), clipped to the text; empty when start is past the end.
// A surrogate pair cut in half leaves U+FFFD for the half that stays.
std::string Substring(std::string_view utf8, size_t start, size_t count = npos);

// Ordinal search; positions in UTF-16 units, -1 when absent or when start is past the end.
// An empty needle is found at start.
ptrdiff_t IndexOf(std::string_view hay, std::string_view needle, size_t start = 0);
// Last ordinal occurrence; an empty needle answers the last index (0 for an empty text).
ptrdiff_t LastIndexOf(std::string_view hay, std::string_view needle);

// Ordinal order of UTF-16 code units: the difference of the first differing units, else of
// the lengths (so supplementary characters sort before U+E000..U+FFFF).
int CompareOrdinal(std::string_view a, std::string_view b);

// Bytes of the well-formed UTF-8 sequence at utf8[i] (i inside the text), 0 when it is ill-formed.
size_t SequenceLength(std::string_view utf8, size_t i);

// Appends one code point as UTF-8. Surrogate code points are written as they are (three bytes),
// which only a caller that joins split pairs again may want.
void AppendUtf8(std::string& out, char32_t cp);

// The text's code points (surrogate pairs joined; invalid input as U+FFFD).
std::u32string ToCodepoints(std::string_view utf8);

}  // namespace engine::utf16
