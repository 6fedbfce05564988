// One medicine offer of the industry screen (a row of the settings asset).
#pragma once

#include <span>
#include <string>

#include "core/EnumExtension.h"
#include "engine/base/Reflect.h"

// The description, filled with the offer's value, is its effect text (a localization key).
enum class MedicineType { Earnings = 0, IncreaseInRevenue = 1 };

std::span<const EnumMember<MedicineType>> EnumMembers(MedicineType);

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
