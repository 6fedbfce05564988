/*
 * Runs the prize popup as a loop. InitRankReward stores the list type and asks RankListManager for
 * the seconds left, Init turns the answer into prize states, and Update counts down by frame time
 * until zero, then requests the rewards and starts the round again. The list type has to be set
 * before Init runs, because it picks the reward body to read. Callbacks hold a Ref and test it,
 * since the popup may be gone by then.
 */
#include "social/UI_RankReward.h"

#include "core/TimeUtils.h"
#include "engine/core/Time.h"
#include "social/RankRewardItem.h"

void UI_RankReward::Awake() {
    if (!Close_btn) return;
    engine::Ref<UI_RankReward> self(this);
    Close_btn->onClick().RemoveAllListeners();
    Close_btn->onClick().AddListener([self] {
        if (self) self->CloseSelf();
    });
}

void UI_RankReward::InitRankReward(RankListType type) {
    rankListType = type;
    engine::Ref<UI_RankReward> self(this);
    RankListManager::Instance()->GetRankListCountDown([self](int seconds) {
        if (self) self->Init(seconds);
    });
}

void UI_RankReward::ShowCountDowns(bool shown) {
    for (const engine::Ref<engine::Text>& text : CountDowns)
        if (text) text->gameObject()->SetActive(shown);
}

void UI_RankReward::Init(int countDown) {
    CountDown(static_cast<float>(countDown));
    const RankListManager* ranks = RankListManager::Instance();
    const std::optional<RankRewardBody>& body =
        rankListType == RankListType::BattleRank   ? ranks->BattleRewardBody
        : rankListType == RankListType::TindelRank ? ranks->TindelRewardBody
                                                   : std::nullopt;
    if (rankListType != RankListType::BattleRank && rankListType != RankListType::TindelRank) return;
    if (!body) return;
    const bool counting = CountDown() > 0;
    ShowCountDowns(counting);
    const int states[] = {body->first, body->second, body->third};
    for (size_t i = 0; i < RankRewardItems.size() && i < 3; ++i) {
        RankRewardItem* item = RankRewardItems[i].get();
        if (!item) continue;
        // While time is left the body's states are ignored; afterwards its number is cast as it
        // stands. Slot 0 becomes prize type 1 and slot 2 type 3.
        const RankRewardState state =
            counting ? RankRewardState::CountDown : static_cast<RankRewardState>(states[i]);
        item->SetRewardItem(static_cast<RankRewardType>(i + 1), state);
        item->SetFrame(rankListType);
    }
}

void UI_RankReward::Update() {
    if (countDown_ <= 0) return;
    countDown_ -= engine::Time::deltaTime();
    // Cut to whole seconds and held at zero, so 59.9 shows as 59 and an overshoot of -0.01 as 0.
    const std::string text =
        TimeUtils::GetTimeStr(static_cast<double>(static_cast<int>(countDown_ > 0 ? countDown_ : 0)));
    for (const engine::Ref<engine::Text>& t : CountDowns)
        if (t) t->text(text);
    if (countDown_ > 0) return;
    countDown_ = 0;
    if (rankListType == RankListType::BattleRank)
        RankListManager::Instance()->GetBattleReward();
    else
        RankListManager::Instance()->GetTindelReward();
    InitRankReward(rankListType);
}
