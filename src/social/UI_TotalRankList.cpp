#include "social/UI_TotalRankList.h"

#include "social/TotalRankItem.h"
#include "social/UI_BattleRankList.h"
#include "social/UI_RookieRankList.h"
#include "social/UI_TindelRankList.h"
#include "ui/UIMgr.h"

namespace {

void TotalBind(const engine::Ref<engine::Button>& button, std::function<void()> action) {
    if (!button) return;
    button->onClick().RemoveAllListeners();
    button->onClick().AddListener(std::move(action));
}

void TotalDot(const engine::Ref<engine::GameObject>& dot, bool shown) {
    if (dot && dot->activeSelf() != shown) dot->SetActive(shown);
}

}  // namespace

void UI_TotalRankList::Awake() {
    TotalBind(BtnTindelEnter,
              [] { UIMgr::Instance()->TryAsyncOpenUI<UI_TindelRankList>("UI_TindelRankList", true); });
    TotalBind(BtnBattleEnter,
              [] { UIMgr::Instance()->TryAsyncOpenUI<UI_BattleRankList>("UI_BattleRankList", true); });
    TotalBind(BtnRookieEnter, [] {
        RankListManager::Instance()->ReportDevelopScoreToServer();
        UIMgr::Instance()->TryAsyncOpenUI<UI_RookieRankList>("", true);
    });
    engine::Ref<UI_TotalRankList> self(this);
    TotalBind(Close_btn, [self] {
        if (self) self->CloseSelf();
    });
}

void UI_TotalRankList::OnView() {
    UIBase::OnView();
    engine::Ref<UI_TotalRankList> self(this);
    RankListManager::Instance()->GetTotalRank([self](const std::vector<TotalRankBody>& rows) {
        if (self) self->SetTotalItemByType(rows);
    });
}

void UI_TotalRankList::Update() {
    const RankListManager* ranks = RankListManager::Instance();
    TotalDot(tindelRewardTip,
             ranks->TindelRankReward || ranks->CheckCanLikeActionByType(RankListType::TindelRank));
    TotalDot(battleRewardTip,
             ranks->BattleRankReward || ranks->CheckCanLikeActionByType(RankListType::BattleRank));
    TotalDot(developRewardTip,
             ranks->DevelopRankReward || ranks->CheckCanLikeActionByType(RankListType::DevelopRank));
}

void UI_TotalRankList::SetTotalItemByType(const std::vector<TotalRankBody>& totalRankList) {
    for (const TotalRankBody& row : totalRankList) {
        std::vector<engine::Ref<TotalRankItem>>* slots = nullptr;
        switch (static_cast<RankListType>(row.type)) {
            case RankListType::TindelRank:
                slots = &TindelRankItems;
                break;
            case RankListType::BattleRank:
                slots = &BattleRankItems;
                break;
            case RankListType::DevelopRank:
                slots = &RookieRankItems;
                break;
        }
        if (!slots || row.rank < 1 || row.rank > static_cast<int>(slots->size())) continue;
        if (TotalRankItem* slot = (*slots)[static_cast<size_t>(row.rank - 1)].get()) slot->SetUpRank(row);
    }
}
