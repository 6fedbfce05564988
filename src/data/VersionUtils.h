// Dotted version texts compared part by part as integers ("1.1.9" < "1.1.10").
#pragma once

#include <string_view>

class VersionUtils {
public:
    // Whether `version` is below `reference`. Equal texts are not; with equal leading parts the
    // text with fewer parts is the smaller ("1.2" < "1.2.0"); a part that is not a 32-bit integer
    // makes the answer false.
    static bool LessThan(std::string_view version, std::string_view reference);
};
