// Sets a badge flag by its unit's name: the setter's name is built from the unit name and looked
// up in a static table of GameModel's setters (C++ has no reflection).
#pragma once

#include <stdexcept>
#include <string>

namespace RedDotSystem {

// A setter that cannot be found or called as asked.
class ReflectionError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class ReflectionHelper {
public:
    // "FIRSTCHARGE_DAY_1_REWARD_FUNC" -> "SetFirstchargeDay1RewardFunc"; empty parts are dropped.
    static std::string ConvertToMethodName(const std::string& text);
    // A flag parameter gets value != 0. Throws ReflectionError for an unknown method.
    static void CallMethodWithConversion(const std::string& unit, int value);
};

}  // namespace RedDotSystem
