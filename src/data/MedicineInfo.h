// One medicine offer of the industry screen (a row of the settings asset).
#pragma once

#include <string>

#include "engine/base/Reflect.h"

enum class MedicineType { Earnings = 0, IncreaseInRevenue = 1 };

struct MedicineInfo {
    int id = 0;
    std::string name;
    std::string icon;  ///< sprite path
    std::string description;
    bool freeForTheFirstTime = false;
    int price = 0;
    MedicineType type = MedicineType::Earnings;
    int value = 0;
    ENGINE_FIELDS(id, name, icon, description, freeForTheFirstTime, price, type, value)
};
