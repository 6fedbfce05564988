// The battle pass; the pass work declares its fields, members it does not know yet are kept as stored.
#pragma once

#include <string>

#include "core/SaveJsonData.h"
#include "engine/base/OrderedMap.h"

class BattlePassData : public SaveJsonData {
public:
    // The progress of one pass mission.
    struct EachMissionData {
        std::string id;
        int stage = 0;  ///< index of the current stage
        bool isClaim = false;
        bool isDaily = false;
        ENGINE_FIELDS(id, stage, isClaim, isDaily)
    };

    engine::OrderedMap<std::string, EachMissionData> missionMap;  ///< by mission id
    bool enterNewBP = true;                                       ///< the old-style pass's settlement is done

    // Clears the daily missions' progress; run by the daily reset.
    void ResetData();

    std::string GetFileName() const override { return "BattlePassData.json"; }
    std::shared_ptr<SaveJsonData> GetDefault() const override { return std::make_shared<BattlePassData>(); }

    ENGINE_FIELDS_BASE(SaveJsonData, missionMap, enterNewBP)
    SAVE_JSON_DATA_DECL
};
