// The two text tests of big-number parsing: plain decimal and "{0}e{1}" forms.
#pragma once

#include <string_view>

class NumberUtils {
public:
    // Digits, at most one ".", and a "-" only in the first place. The empty text passes.
    static bool isNumeric(std::string_view s);
    // Digits, ".", "e"/"E", "+" and "-" (first or right after the "e"), at most one "." and one
    // "e"; not ending in "e", "E" or ".". Passing does not make a text a number ("+", "e5").
    static bool isScientific(std::string_view s);
};
