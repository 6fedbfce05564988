// Today's meal collections.
#pragma once

#include "core/SaveJsonData.h"

// Two flags saved as MealData.json; a set flag hides the entrance during that meal's window, and a
// default record has both false.
class MealData : public SaveJsonData {
public:
    bool finishBreakfast = false;
    bool finishDinner = false;

    std::string GetFileName() const override { return "MealData.json"; }
    std::shared_ptr<SaveJsonData> GetDefault() const override { return std::make_shared<MealData>(); }

    SAVE_JSON_DATA_DECL
    ENGINE_FIELDS_BASE(SaveJsonData, finishBreakfast, finishDinner)
};
