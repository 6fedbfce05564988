#include "social/UI_TindelRankList.h"

void UI_TindelRankList::GetRankData() {
    RankListManager::Instance()->GetTindelRank(FillWhileAlive());
}

void UI_TindelRankList::RefreshRedPoint() {
    ShowRewardRedPoint(RankListManager::Instance()->TindelRankReward);
}
