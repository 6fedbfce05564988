// Backslash escapes resolved the way .NET's Regex.Unescape resolves them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// \a \b \e \f \n \r \t \v, \xXX, \uXXXX (UTF-16 units; a surrogate pair combines, a lone half
// becomes U+FFFD), \ooo (up to three octal digits, low 8 bits), \cX (control character), and a
// backslash before any other character that is not an ASCII letter, digit or '_' stands for
// that character. A trailing lone backslash is dropped, as .NET drops it. Nothing when an
// escape is malformed: too few hex digits, a bad \c, or an unknown letter, digit or '_'
// (where .NET throws).
std::optional<std::string> RegexUnescape(std::string_view text);

}  // namespace engine
