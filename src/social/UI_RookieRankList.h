// The development list: industry levels, settled on its own with a giant-point reward that the
// reward button (and a waiting reward, at once) opens.
#pragma once

#include "social/UI_CommonRankList.h"

class UI_RookieRankList : public UI_CommonRankList {
public:
    static constexpr const char* kTypeName = "UI_RookieRankList";

    void GetRankData() override;
    void RefreshRedPoint() override;
    RankListType GeRankListType() const override { return RankListType::DevelopRank; }

    void OnDevelopRank(const CommonRankBody& body);

    ENGINE_COMPONENT_FIELDS(UI_RookieRankList, UI_CommonRankList)
};
