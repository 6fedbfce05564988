/*
 * Shows one list prize as an avatar frame with either a button or an already-received mark, and
 * sends the claim when the button is pressed. SetRewardItem has to run before SetFrame, because
 * the frame is picked by the prize stored there; SetFrame in turn stores the list that decides
 * which claim is sent. The claim's answer comes back through OnReceived, which switches the
 * display and then records the event.
 */
#include "social/RankRewardItem.h"

#include <optional>
#include <string>

#include "core/CustomExtension.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "platform/CounterHelper.h"
#include "social/UI_BattleRankList.h"
#include "social/UI_TindelRankList.h"
#include "ui/UIMgr.h"

namespace {

const char* RewardPrizeName(RankRewardType type) {
    switch (type) {
        case RankRewardType::FirstPrize:
            return "FirstPrize";
        case RankRewardType::SecondPrize:
            return "SecondPrize";
        case RankRewardType::ThirdPrize:
            return "ThirdPrize";
    }
    return "";
}

// The player's rank on the open list screen of that type, 0 when not ranked.
int RewardOwnRank(RankListType type) {
    // A list that is not open, has no reply yet or holds no own row gives 0, which cannot clash
    // with a real place since ranks start at 1.
    UI_CommonRankList* list = nullptr;
    if (type == RankListType::TindelRank) list = UIMgr::Instance()->FindUI<UI_TindelRankList>();
    if (type == RankListType::BattleRank) list = UIMgr::Instance()->FindUI<UI_BattleRankList>();
    if (!list || !list->RankBody || !list->RankBody->rankTindelVo) return 0;
    return list->RankBody->rankTindelVo->rank;
}

}  // namespace

void RankRewardItem::Awake() {
    if (!GetReward_btn) return;
    engine::Ref<RankRewardItem> self(this);
    GetReward_btn->onClick().RemoveAllListeners();
    GetReward_btn->onClick().AddListener([self] {
        if (self) self->OnGetReward();
    });
}

void RankRewardItem::SetRewardItem(RankRewardType type, RankRewardState state) {
    rewardType = type;
    rewardState = state;
    isClicked = false;
    ApplyState();
}

// NotReach shows a button that cannot be pressed, CanReceive a live one, AlreadyReceived just the
// mark; CountDown hides both button and mark.
void RankRewardItem::ApplyState() {
    const bool button =
        rewardState == RankRewardState::NotReach || rewardState == RankRewardState::CanReceive;
    if (GetReward_btn) {
        GetReward_btn->gameObject()->SetActive(button);
        GetReward_btn->interactable(rewardState == RankRewardState::CanReceive);
    }
    if (GetReward_txt && button)
        GetReward_txt->text(
            LocalizationHelper::GetWord(rewardState == RankRewardState::CanReceive ? "可领取" : "未到达"));
    if (Already_img) Already_img->SetActive(rewardState == RankRewardState::AlreadyReceived);
}

void RankRewardItem::SetFrame(RankListType type) {
    rankListType = type;
    const char* group = type == RankListType::TindelRank   ? "Tindel"
                        : type == RankListType::BattleRank ? "Battle"
                                                           : nullptr;
    ConfigManager* tables = ConfigManager::Instance();
    if (group && tables && tables->AvatarFrameConfig) {
        std::vector<AvatarFrame> frames = tables->AvatarFrameConfig->GetAllAFByGroup(group);
        // Prize types start at 1, so ThirdPrize (3) takes frames[2]; the group's frames must
        // therefore come in order from first to third prize. A group with too few frames leaves
        // _frame as it was.
        const size_t index = static_cast<size_t>(static_cast<int>(rewardType) - 1);
        if (index < frames.size()) _frame = frames[index];
    }
    if (_frame && Frame_img) CustomExtension::SetAvatarFrame(Frame_img.get(), _frame->path);
}

void RankRewardItem::OnGetReward() {
    // Stops a second press from sending the same claim again; SetRewardItem clears the flag.
    if (isClicked) return;
    isClicked = true;
    if (GetReward_btn) CustomExtension::ShowScaleEffect(GetReward_btn->transform());
    engine::Ref<RankRewardItem> self(this);
    // The answer can arrive after the popup is gone, so the item is reached through a Ref that is
    // tested at that moment.
    auto done = [self] {
        if (self) self->OnReceived();
    };
    const std::optional<int> frame = _frame ? std::optional<int>(_frame->id) : std::nullopt;
    if (rankListType == RankListType::BattleRank)
        RankListManager::Instance()->ReceiveBattleReward(rewardType, frame, done);
    else if (rankListType == RankListType::TindelRank)
        RankListManager::Instance()->ReceiveTindelReward(rewardType, frame, done);
}

void RankRewardItem::OnReceived() {
    rewardState = RankRewardState::AlreadyReceived;
    ApplyState();
    // The frame is granted already, with the claim's answer.
    CounterHelper::Track("rankList",
                         {{"typeStr", rankListType == RankListType::TindelRank ? "TindelRank" : "BattleRank"},
                          {"rank", RewardOwnRank(rankListType)},
                          {"reward", RewardPrizeName(rewardType)}});
}
