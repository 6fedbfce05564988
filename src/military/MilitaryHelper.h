// The military texts: the display name of a soldier type by epoch and navy choice, and the message
// of an unmet upgrade condition.
#pragma once

#include <string>

class MilitaryHelper {
public:
    // The localized name of type 1 to 4 in that epoch (−1: the type's current epoch); empty for
    // any other type.
    static std::string GetName(int type, bool isNavy, int epoch);
    // "请将x升到y级" for the first condition record of the type's current level; empty without one.
    static std::string GetDontReachConditionTips(int type, bool isNavy);
};
