/*
 * Shows the settlement of the development list and carries a receive through to its end. SetReward
 * fills the popup from rank and status and Update runs the countdown. A press on the button leads
 * through OnReceive to the server request, then OnReceived syncs the user info, flies the icons
 * and closes the popup. Clicks are blocked from the press until the icons have landed, so a change
 * to this chain has to keep the releases in step with its exits.
 */
#include "social/UI_RookieRankReward.h"

#include <nlohmann/json.hpp>

#include <string>

#include "cards/CardData.h"
#include "core/TimeUtils.h"
#include "core/TimerManager.h"
#include "data/LocalizationHelper.h"
#include "economy/GameManager.h"
#include "engine/base/NetFormat.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "net/GlobalMgr.h"
#include "platform/Counter.h"
#include "platform/CounterHelper.h"
#include "social/RankListManager.h"
#include "social/UI_RookieRankList.h"
#include "ui/UIMgr.h"
#include "ui/UI_RewardPanel.h"

void UI_RookieRankReward::Awake() {
    engine::Ref<UI_RookieRankReward> self(this);
    if (btnPullDown) {
        btnPullDown->onClick().RemoveAllListeners();
        btnPullDown->onClick().AddListener([self] {
            if (self) self->OnReceive();
        });
    }
}

void UI_RookieRankReward::RefreshPoints() {
    if (!pointObject) return;
    GameManager* root = GameManager::Instance();
    // Shows 0 while the manager or its card data does not exist.
    const int points = root && root->CardData ? root->CardData->giantPoint : 0;
    if (engine::Text* text = pointObject->GetComponentInChildren<engine::Text>())
        text->text(engine::NetFormat::Format("{0}", points));
}

void UI_RookieRankReward::SetReward(int rank_, int status, float countDown_) {
    rewardNum = RankListManager::GetDevelopRankReward(rank_);
    rank = rank_;
    countDown = countDown_;
    if (tvRank)
        tvRank->text(LocalizationHelper::GetWord(status != 0 ? "排行榜结算提示3" : "排行榜结算提示2", rank));
    if (tvReward) tvReward->text(engine::NetFormat::Format("+{0}", rewardNum));
    RefreshPoints();
    if (btnPullDown) {
        // Status 0 hides the button and leaves the countdown visible, 1 offers the receive, and 2
        // keeps the button on screen but disabled, with the received label.
        btnPullDown->gameObject()->SetActive(status > 0);
        btnPullDown->interactable(status == 1);
        if (engine::Text* label = btnPullDown->GetComponentInChildren<engine::Text>())
            label->text(LocalizationHelper::GetWord(status == 1 ? "领取" : "已领取"));
    }
    if (tvCountDown) tvCountDown->gameObject()->SetActive(status == 0);
}

void UI_RookieRankReward::Update() {
    if (countDown <= 0) return;
    countDown -= engine::Time::deltaTime();
    if (!tvCountDown) return;
    // Hides the text once, in the frame that reaches zero; later frames leave at the first check.
    if (countDown <= 0) {
        tvCountDown->gameObject()->SetActive(false);
        return;
    }
    tvCountDown->text(LocalizationHelper::GetWord("排行榜结算提示1", TimeUtils::GetTimeStr(countDown)));
}

void UI_RookieRankReward::OnReceive() {
    if (btnPullDown) btnPullDown->interactable(false);
    UI_RewardPanel::IgnoreAllClick(true);
    engine::Ref<UI_RookieRankReward> self(this);
    RankListManager::Instance()->ReceiveDevelopReward(
        [self] {
            if (self) self->OnReceived();
        },
        [self] {
            // The overlay would otherwise block the whole game: free it and offer the receive again.
            UI_RewardPanel::IgnoreAllClick(false);
            if (self) self->OnReceiveFailed();
        });
}

void UI_RookieRankReward::OnReceiveFailed() {
    // Undoes the lock OnReceive put on the button, so the player can press again.
    if (btnPullDown) btnPullDown->interactable(true);
}

void UI_RookieRankReward::OnReceived() {
    CounterHelper::Track("rankList", {{"typeStr", "DevelopRank"}, {"rank", rank}, {"reward", rewardNum}});
    engine::Ref<UI_RookieRankReward> self(this);
    // The sync's result is ignored: the list is redrawn and the icons fly whether or not it
    // succeeded.
    GlobalMgr::Instance()->SyncUserInfo([self](bool) {
        if (UI_RookieRankList* list = UIMgr::Instance()->FindUI<UI_RookieRankList>()) list->OnView();
        if (!self) {
            // The popup went away during the sync, so no icons will fly and their end callback
            // cannot lift the click block.
            UI_RewardPanel::IgnoreAllClick(false);
            return;
        }
        // Copied out because the popup may be gone when the icons land; the counter and the
        // release of the clicks must still run then.
        const int reward = self->rewardNum;
        // A missing text or counter object falls back to the popup's own transform as start or
        // target.
        UI_RewardPanel::ShowRewardEffects(
            RewardObject::GiantPoint, self->tvReward ? self->tvReward->transform() : self->transform(),
            self->pointObject ? self->pointObject->transform() : self->transform(), kFlyingIcons,
            [self, reward] {
                Counter::OnHeroPointChange(reward, true, "排行榜结算");
                UI_RewardPanel::IgnoreAllClick(false);
                if (!self) return;
                self->RefreshPoints();
                self->CloseSelf();
            },
            1, false);
    });
}

// Ignores its argument and closes with false after kCloseDelay seconds. The popup may vanish while
// the timer runs, hence the Ref.
void UI_RookieRankReward::CloseSelf(bool /*destroy*/) {
    engine::Ref<UI_RookieRankReward> self(this);
    TimerManager::Instance()->ApplyTimer(kCloseDelay, [self] {
        if (self) self->Close(false);
    });
}
