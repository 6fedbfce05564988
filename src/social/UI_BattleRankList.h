// The battle list: the fight score of reported battles.
#pragma once

#include "social/UI_CommonRankList.h"

class UI_BattleRankList : public UI_CommonRankList {
public:
    static constexpr const char* kTypeName = "UI_BattleRankList";

    void GetRankData() override;
    void RefreshRedPoint() override;
    RankListType GeRankListType() const override { return RankListType::BattleRank; }

    ENGINE_COMPONENT_FIELDS(UI_BattleRankList, UI_CommonRankList)
};
