/*
 * Fills the shared leaderboard with battle ranks and shows BattleRankReward as its red dot.
 */
#include "social/UI_BattleRankList.h"

void UI_BattleRankList::GetRankData() {
    RankListManager::Instance()->GetBattleRank(FillWhileAlive());
}

void UI_BattleRankList::RefreshRedPoint() {
    ShowRewardRedPoint(RankListManager::Instance()->BattleRankReward);
}
