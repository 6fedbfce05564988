// The tutorial's record; the tutorial declares its fields, members it does not know yet are kept as stored.
#pragma once

#include <string>
#include <vector>

#include "core/SaveJsonData.h"

class GuideData : public SaveJsonData {
public:
    bool isArenaGuideShown = false;  ///< the arena guide has run (the new-player funnel stops then)
    std::vector<std::string> conditionList{"None"};  ///< the guide conditions reached, in order
    int unlockCount = 1;  ///< industries unlocked (the first starts so), which the unlock conditions count
    int guideIndex = 0;   ///< the guide step reached; the event draws read step 8

    std::string GetFileName() const override { return "GuideData.json"; }
    std::shared_ptr<SaveJsonData> GetDefault() const override { return std::make_shared<GuideData>(); }

    ENGINE_FIELDS_BASE(SaveJsonData, isArenaGuideShown, conditionList, unlockCount, guideIndex)
    SAVE_JSON_DATA_DECL
};
