/*
 * Turns GameModel's flags into unit results of 0 or 1, and a result with its badge type into
 * display text. Nothing is cached: each calculation reads the model when called.
 */
#include "ui/RedDot/RedDotUtilities.h"

#include "ui/RedDot/GameModel.h"

namespace RedDotSystem {

int32_t RedDotUtilities::CaculateNewFunc1() {
    return GameModel::Singleton().NewFunc1() ? 1 : 0;
}
int32_t RedDotUtilities::CaculateSidebarRewardFunc() {
    return GameModel::Singleton().SidebarRewardFunc() ? 1 : 0;
}
int32_t RedDotUtilities::CaculateShortcutRewardFunc() {
    return GameModel::Singleton().ShortcutRewardFunc() ? 1 : 0;
}
int32_t RedDotUtilities::CaculateFirstchargeDay1RewardFunc() {
    return GameModel::Singleton().FirstchargeDay1RewardFunc() ? 1 : 0;
}
int32_t RedDotUtilities::CaculateFirstchargeDay2RewardFunc() {
    return GameModel::Singleton().FirstchargeDay2RewardFunc() ? 1 : 0;
}
int32_t RedDotUtilities::CaculateFirstchargeDay3RewardFunc() {
    return GameModel::Singleton().FirstchargeDay3RewardFunc() ? 1 : 0;
}

std::string RedDotUtilities::GetRedDotResultText(int32_t result, RedDotType type) {
    if (result <= 0) return "";
    // NEW is tested before NUMBER: result 3 with NUMBER_NEW gives the mark, with RED_NUMBER it
    // gives "3". Plain RED gives no text even for a positive result.
    if (HasFlag(type, RedDotType::NEW)) return "新";
    if (HasFlag(type, RedDotType::NUMBER)) return std::to_string(result);
    return "";
}

}  // namespace RedDotSystem
