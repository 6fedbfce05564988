// The two meals of the campaign map's food screen, indexed by meal type in Init.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Reflect.h"
#include "ui/GameRewardType.h"

enum class MealType { Null = 0, Breakfast = 1, Dinner = 2 };

// One reward row: coins in minutes of income, diamonds, iron and giant points as a count, a card by id.
struct EachRewardConfig {
    GameRewardType rewardType = GameRewardType::Coin;
    std::string coe;
    ENGINE_FIELDS(rewardType, coe)
};

struct EachMealConfig {
    MealType type = MealType::Null;
    int startTime = 0;  ///< first hour of the window, 0..23
    int endTime = 0;    ///< hour at which the window closes, exclusive
    std::string mealIcon;
    std::string titleDes;
    std::vector<EachRewardConfig> rewardConfig;
    ENGINE_FIELDS(type, startTime, endTime, mealIcon, titleDes, rewardConfig)
};

class MealConfig {
public:
    static constexpr const char* AssetPath = "Config/Meal/MealConfig";

    std::vector<EachMealConfig> mealConfig;
    std::map<MealType, const EachMealConfig*> mealDict;  ///< built by Init

    // The first entry per type wins.
    void Init();

    ENGINE_FIELDS(mealConfig)
};
