/*
 * Fills one row of a ranking list and runs its like button. Awake binds the player-info click and
 * locks the like button; SetUpRank then stores the entry and, through ResetLikeBtn, unlocks it if
 * RankListManager still allows a like for that list type. Presses take two paths: an enabled
 * button goes through onClick to DoLike or a notice, while a disabled one is caught by a
 * pointer-down listener that explains the refusal.
 */
#include "social/CommonRankItem.h"

#include "core/CustomExtension.h"
#include "core/Utils.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/base/Utf16.h"
#include "engine/core/Transform.h"
#include "social/LikeReardEffect.h"
#include "social/UI_CommonRankList.h"
#include "social/UI_PlayerInfo.h"
#include "ui/TipManager.h"
#include "ui/UIEventListener.h"
#include "ui/UIMgr.h"

namespace {

void RankRowShow(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

}  // namespace

// A nameless player is shown by the start of the id: an empty name with id 7f3a91 gives
// Player7f3a.
std::string CommonRankItem::ShownName(const std::string& name, const std::string& userId) {
    if (name.empty()) return "Player" + engine::utf16::Substring(userId, 0, 4);
    return Utils::GetNickName(name);
}

bool CommonRankItem::IsOwnId(const std::string& userId) {
    GameManager* root = GameManager::Instance();
    // Without player data the own id is empty, so a row with a nonempty id counts as someone
    // else's.
    const std::string own = root && root->PlayerData ? root->PlayerData->playerId : std::string();
    return userId == own;
}

// Must run before SetUpRank: run later, it would lock a like button that had just been enabled.
void CommonRankItem::Awake() {
    engine::Ref<CommonRankItem> self(this);
    if (playerInfo_btn) {
        playerInfo_btn->onClick().RemoveAllListeners();
        playerInfo_btn->onClick().AddListener([self] {
            if (!self || !self->Rank) return;
            // Copied because the screen opens asynchronously and the row may show another player
            // by then.
            const CommonRank row = *self->Rank;
            const RankListType type = self->rankListType;
            UIMgr::Instance()->TryAsyncOpenUI<UI_PlayerInfo>("", true, [row, type](UI_PlayerInfo* info) {
                if (info) info->GetPlayerInfo(row.userId, row.name, type, row.avatar, row.avatarFrame);
            });
        });
    }
    if (Like) {
        ShowLikeRedPoint(false);
        if (LikeBg) LikeBg->enabled(false);
        Like->interactable(false);
        // onClick does not fire on a disabled button, so the pointer-down event is used to answer
        // such presses.
        UIEventListener::Get(Like->gameObject())->onPointerDown = [self](engine::PointerEventData&) {
            if (self) self->OnLikeBtnDown();
        };
    }
}

void CommonRankItem::ShowLikeRedPoint(bool shown) {
    if (!Like) return;
    if (engine::Transform* dot = Like->transform()->Find("RedPoint_img")) dot->gameObject()->SetActive(shown);
}

void CommonRankItem::SetUpRank(const CommonRank& rank, RankListType type, UI_CommonRankList* list) {
    Rank = rank;
    rankListType = type;
    uiCommonRankList = list;
    if (TindelScoreIcon && BattleScoreIcon) {
        const bool battle = type == RankListType::BattleRank;
        RankRowShow(BattleScoreIcon, battle);
        RankRowShow(TindelScoreIcon, !battle);
    }
    if (Avatar) CustomExtension::SetAvatar(Avatar.get(), rank.avatar, -1);
    if (AvatarFrame) CustomExtension::SetAvatarFrame(AvatarFrame.get(), rank.avatarFrame);
    if (Name) Name->text(ShownName(rank.name, rank.userId));
    if (Score) Score->text(std::to_string(rank.score));
    if (Ranking) Ranking->text(std::to_string(rank.rank));
    // ResetLikeBtn uses Like without a check, so this test has to come first.
    if (Like && LikeNum) {
        ResetLikeBtn();
        LikeNum->text(std::to_string(rank.likeNum));
    }
}

void CommonRankItem::ResetLikeBtn() {
    // Clears the action of an earlier entry; otherwise a reused row would send one like for each
    // time it was set up.
    Like->onClick().RemoveAllListeners();
    if (!Rank) return;
    if (RankListManager::Instance()->CheckCanLikeActionByType(rankListType)) {
        Like->interactable(true);
        ShowLikeRedPoint(true);
        if (LikeBg) LikeBg->enabled(true);
        engine::Ref<CommonRankItem> self(this);
        // The player's own row keeps an enabled button, but its click gives a notice instead of a
        // like.
        if (!IsOwnId(Rank->userId)) {
            Like->onClick().AddListener([self] {
                if (self) self->DoLike();
            });
        } else {
            Like->onClick().AddListener(
                [] { TipManager::ShowNotification(LocalizationHelper::GetWord("不能给自己点赞"), 2.5f); });
        }
    } else {
        DisableLikeBtn();
    }
}

// Shows the like at once, without waiting for the report. The text goes from 12 to 13 while the
// stored likeNum stays 12, so setting the row up again from the old entry shows 12.
void CommonRankItem::DoLike() {
    if (!Rank) return;
    DisableLikeBtn();
    CustomExtension::ShowScaleEffect(Like->transform());
    if (LikeNum) LikeNum->text(std::to_string(Rank->likeNum + 1));
    // Locks the list's other rows too, before the report is sent, so no second like can start from
    // them meanwhile.
    if (uiCommonRankList) uiCommonRankList->DisableAllLikeBtn();
    engine::Ref<CommonRankItem> self(this);
    RankListManager::Instance()->ReportLikeAction(Rank->userId, rankListType, [self] {
        // The reply may come after the row or list is gone; the reward effect is then skipped.
        if (!self || !self->uiCommonRankList || !self->uiCommonRankList->LikeReardEffect || !self->Like)
            return;
        self->uiCommonRankList->LikeReardEffect->PlayLikeRewardEffect(self->Like->transform()->position());
    });
}

void CommonRankItem::OnLikeBtnDown() {
    // An enabled button is left to onClick, which avoids answering one press twice.
    if (!Rank || !Like || Like->interactable()) return;
    const char* word = IsOwnId(Rank->userId) ? "不能给自己点赞" : "今日点赞次数已用完";
    TipManager::ShowNotification(LocalizationHelper::GetWord(word), 2.5f);
}

// Called from DoLike and ResetLikeBtn; it changes the look and the state but leaves the click
// listeners in place.
void CommonRankItem::DisableLikeBtn() {
    if (!Like) return;
    Like->interactable(false);
    ShowLikeRedPoint(false);
    if (LikeBg) LikeBg->enabled(false);
}
