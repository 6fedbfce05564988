// The main-mission record, as far as the player record reads it so far: the campaign-map
// levels passed. The game-loop work completes it.
#pragma once

#include "core/SaveJsonData.h"

class MainMissionData : public SaveJsonData {
public:
    int passLevelCount = 0;  ///< campaign-map levels passed; the campaign map raises it

    std::string GetFileName() const override { return "MainMissionData.json"; }
    std::shared_ptr<SaveJsonData> GetDefault() const override { return std::make_shared<MainMissionData>(); }

    SAVE_JSON_DATA_DECL
    ENGINE_FIELDS_BASE(SaveJsonData, passLevelCount)
};
