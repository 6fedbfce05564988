// The meal rules without state: which meal's window is open by the record clock, the entrance's
// rule and the claim's reward map with the card bonuses.
#pragma once

#include <string>

#include "ui/RewardHelper.h"
#include "warmap/MealConfig.h"

class MealHelper {
public:
    // The entry of that type; none, with a log line, when the table has no such meal.
    static const EachMealConfig* GetMealConfig(MealType type);
    // The first meal, in table order, whose window holds the record clock's hour; Null outside both.
    static MealType GetMealType();
    // The analytics position of a meal ("干饭_早饭", "干饭_晚饭"); empty for any other type.
    static std::string PositionText(MealType type);
    // The grant's source label of a meal; empty for any other type.
    static std::string RewardReason(MealType type);
    // The entrance: meals unlocked (unlockAll or the war level) and the open window's meal not
    // yet taken today. label gets the button's word ("早饭"/"晚饭") when it shows.
    static bool ShowEntrance(std::string* label = nullptr);
    // The claim's rewards: the card-bonus diamonds (meal diamonds x multiplier) first, then the
    // rows, coins and diamonds multiplied and truncated. Amounts of one kind add up, so neither
    // the bonus diamonds nor a repeated row is lost.
    static RewardHelper::RewardMap BuildRewardMap(const EachMealConfig& meal, double multi, int mealDiamond);
};
