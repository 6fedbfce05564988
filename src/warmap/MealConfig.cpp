/*
 * Registers the meal table and indexes its rows by pointer, so mealConfig must not be resized
 * after Init.
 */
#include "warmap/MealConfig.h"

#include "engine/base/JsonReflect.h"
#include "engine/core/Resources.h"

ENGINE_REGISTER_ASSET(MealConfig);

void MealConfig::Init() {
    for (const EachMealConfig& row : mealConfig) mealDict.emplace(row.type, &row);
}
