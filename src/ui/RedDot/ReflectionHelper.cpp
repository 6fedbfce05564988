/*
 * Lets a caller set a GameModel flag from a unit's name text. The name is rewritten into a setter
 * name, which is then searched for in a fixed table of lambdas that call the real setters.
 * Failures on the way are thrown as ReflectionError.
 */
#include "ui/RedDot/ReflectionHelper.h"

#include <functional>
#include <string_view>
#include <vector>

#include "ui/RedDot/GameModel.h"

namespace RedDotSystem {

namespace {

// Selects how the int argument is converted before a table row's lambda gets it.
enum class ParamType { Bool, Int };

struct SetterEntry {
    std::string_view name;
    int parameterCount;
    ParamType parameterType;
    std::function<void(GameModel&, int)> call;  ///< gets the converted value
};

const std::vector<SetterEntry>& Setters() {
    // Each name must match the output of ConvertToMethodName exactly, including case, or the row
    // is never found.
    static const std::vector<SetterEntry> table = {
        {"SetNewFunc1", 1, ParamType::Bool, [](GameModel& m, int v) { m.SetNewFunc1(v != 0); }},
        {"SetSidebarRewardFunc", 1, ParamType::Bool,
         [](GameModel& m, int v) { m.SetSidebarRewardFunc(v != 0); }},
        {"SetShortcutRewardFunc", 1, ParamType::Bool,
         [](GameModel& m, int v) { m.SetShortcutRewardFunc(v != 0); }},
        {"SetFirstchargeDay1RewardFunc", 1, ParamType::Bool,
         [](GameModel& m, int v) { m.SetFirstchargeDay1RewardFunc(v != 0); }},
        {"SetFirstchargeDay2RewardFunc", 1, ParamType::Bool,
         [](GameModel& m, int v) { m.SetFirstchargeDay2RewardFunc(v != 0); }},
        {"SetFirstchargeDay3RewardFunc", 1, ParamType::Bool,
         [](GameModel& m, int v) { m.SetFirstchargeDay3RewardFunc(v != 0); }},
    };
    return table;
}

// ASCII only; digits and other bytes pass through unchanged, as in Lower.
char Upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}
char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::string ReflectionHelper::ConvertToMethodName(const std::string& text) {
    if (text.empty()) throw ReflectionError("Input string cannot be null or empty.");
    std::string out = "Set";
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('_', start);
        if (end == std::string::npos) end = text.size();
        // Skips the empty parts that leading, trailing or doubled underscores make: "_NEW__FUNC1"
        // gives "SetNewFunc1" too. A text of underscores alone gives just "Set".
        if (end > start) {
            out += Upper(text[start]);
            for (size_t i = start + 1; i < end; ++i) out += Lower(text[i]);
        }
        start = end + 1;
    }
    return out;
}

// An empty unit already throws during the name conversion, before the table is searched.
void ReflectionHelper::CallMethodWithConversion(const std::string& unit, int value) {
    const std::string name = ConvertToMethodName(unit);
    for (const SetterEntry& entry : Setters()) {
        if (entry.name != name) continue;
        if (entry.parameterCount != 1)
            throw ReflectionError("Method " + name + " must have exactly one parameter.");
        // For a Bool row any nonzero value becomes 1, so 5 and -1 both set the flag.
        entry.call(GameModel::Singleton(),
                   entry.parameterType == ParamType::Bool ? (value != 0 ? 1 : 0) : value);
        return;
    }
    throw ReflectionError("Method " + name + " not found.");
}

}  // namespace RedDotSystem
