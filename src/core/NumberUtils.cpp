/*
 * Both tests scan the text once, character by character, counting points and exponents and
 * stopping at the first character that breaks the form.
 */
#include "core/NumberUtils.h"

namespace {
bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}
}  // namespace

bool NumberUtils::isNumeric(std::string_view s) {
    int points = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c == '.') {
            // "1.5" passes, while "1.2.3" fails at its second point.
            if (++points > 1) return false;
        } else if (c == '-') {
            if (i != 0) return false;
        } else if (!IsAsciiDigit(c)) {
            return false;
        }
    }
    return true;
}

bool NumberUtils::isScientific(std::string_view s) {
    if (!s.empty() && (s.back() == 'e' || s.back() == 'E' || s.back() == '.')) return false;
    int points = 0;
    int exponents = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c == '.') {
            if (++points > 1) return false;
        } else if (c == 'e' || c == 'E') {
            if (++exponents > 1) return false;
        } else if (c == '-') {
            // "-5" and "1e-5" pass; "1-5" fails, as its minus follows a digit. A "+" is accepted
            // in every place.
            if (i != 0 && s[i - 1] != 'e' && s[i - 1] != 'E') return false;
        } else if (c != '+' && !IsAsciiDigit(c)) {
            return false;
        }
    }
    return true;
}
