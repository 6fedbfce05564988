// The Tindel list: the value of giant and god cards.
#pragma once

#include "social/UI_CommonRankList.h"

class UI_TindelRankList : public UI_CommonRankList {
public:
    static constexpr const char* kTypeName = "UI_TindelRankList";

    void GetRankData() override;
    void RefreshRedPoint() override;
    RankListType GeRankListType() const override { return RankListType::TindelRank; }

    ENGINE_COMPONENT_FIELDS(UI_TindelRankList, UI_CommonRankList)
};
