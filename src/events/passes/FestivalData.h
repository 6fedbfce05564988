// The New-Year pass: points, collected levels and the gold pass.
#pragma once

#include <vector>

#include "core/SaveJsonData.h"

// FestivalManager hands the pass model raw pointers to these four fields, so a change of type here
// reaches SeasonalPassModel::Record too.
class FestivalData : public SaveJsonData {
public:
    int battlePassScore = 0;
    std::vector<int> gainNormalRewardLevel;
    std::vector<int> gainGoldRewardLevel;
    bool isGoldBattlePass = false;

    std::string GetFileName() const override { return "FestivalData.json"; }
    // A fresh record has zero points, nothing collected and no gold pass.
    std::shared_ptr<SaveJsonData> GetDefault() const override { return std::make_shared<FestivalData>(); }

    SAVE_JSON_DATA_DECL
    ENGINE_FIELDS_BASE(SaveJsonData, battlePassScore, gainNormalRewardLevel, gainGoldRewardLevel,
                       isGoldBattlePass)
};
