// The two meals of the campaign map's food screen, indexed by meal type in Init.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Reflect.h"

enum class MealType { Null = 0, Breakfast = 1, Dinner = 2 };

struct EachMealConfig {
    MealType type = MealType::Null;
    int startTime = 0;  ///< first hour of the window, 0..23
    int endTime = 0;    ///< hour at which the window closes, exclusive
    std::string mealIcon;
    std::string titleDes;
    ENGINE_FIELDS(type, startTime, endTime, mealIcon, titleDes)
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
