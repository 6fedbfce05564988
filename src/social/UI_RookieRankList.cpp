/*
 * Loads the development list and opens its reward popup, from the reward button or straight after
 * loading. OnDevelopRank hands the data to InitRank, rewires the button and opens the popup itself
 * when the status is 1; a list without a reward button returns before that.
 */
#include "social/UI_RookieRankList.h"

#include "social/UI_RookieRankReward.h"
#include "ui/UIMgr.h"

namespace {

void RookieOpenReward(int rank, int status, std::int64_t countDown) {
    UIMgr::Instance()->TryAsyncOpenUI<UI_RookieRankReward>(
        "", true, [rank, status, countDown](UI_RookieRankReward* ui) {
            if (ui) ui->SetReward(rank, status, static_cast<float>(countDown));
        });
}

}  // namespace

void UI_RookieRankList::GetRankData() {
    engine::Ref<UI_RookieRankList> self(this);
    RankListManager::Instance()->GetDevelopRank([self](const CommonRankBody& body) {
        if (self) self->OnDevelopRank(body);
    });
}

void UI_RookieRankList::OnDevelopRank(const CommonRankBody& body) {
    InitRank(body);
    if (!Reward_btn) return;
    Reward_btn->onClick().RemoveAllListeners();
    // Statuses 0 and 1 keep the button, 2 and above hide it.
    Reward_btn->gameObject()->SetActive(body.status < 2);
    engine::Ref<UI_RookieRankList> self(this);
    Reward_btn->onClick().AddListener([self] {
        if (!self || !self->RankBody) return;
        // Read at click time rather than captured at load. Status 1 uses the body's own rank,
        // another status the one in rankTindelVo, and without that nothing opens.
        const CommonRankBody& b = *self->RankBody;
        if (b.status == 1)
            RookieOpenReward(b.rank, b.status, b.enterTimeStamp);
        else if (b.rankTindelVo)
            RookieOpenReward(b.rankTindelVo->rank, b.status, b.enterTimeStamp);
    });
    if (body.status == 1) RookieOpenReward(body.rank, body.status, body.enterTimeStamp);
}

void UI_RookieRankList::RefreshRedPoint() {
    ShowRewardRedPoint(RankBody && RankBody->status == 1);
}
