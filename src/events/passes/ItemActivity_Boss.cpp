/*
 * Drives the boss tile from its activity's countdowns and the campaign level. SetUp wires the
 * buttons, restarts the one-second loop and asks for the red dot that fits the phase; Step then
 * redraws the text and mask and publishes bossActivityOpen on the game root. The red dot arrives
 * through callbacks, which hold a Ref and test it before touching the tile.
 */
#include "events/passes/ItemActivity_Boss.h"

#include "core/TimeUtils.h"
#include "core/Utils.h"
#include "data/Config.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "economy/GameManager.h"
#include "events/passes/ActivityManager.h"
#include "events/passes/UI_ActivityTips.h"
#include "events/passes/UI_Boss.h"
#include "platform/CounterHelper.h"
#include "shop/Purchaser.h"
#include "warmap/WarData.h"

namespace {

constexpr float kBossTileToastSeconds = 2;

void BossTileSetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

std::string BossTileUnlockText() {
    std::shared_ptr<Config> config = ConfigManager::GetConfig();
    const int level = config ? config->unlockBossCondition : 0;
    // Names the level before the condition: with a condition of 10 the text says 9.
    return LocalizationHelper::GetWord("通关第{0}关后解锁", level - 1);
}

}  // namespace

bool ItemActivity_Boss::IsUnlocked() {
    std::shared_ptr<Config> config = ConfigManager::GetConfig();
    if (config && config->unlockAll) return true;
    GameManager* root = GameManager::Instance();
    const int level = root && root->WarData ? root->WarData->curWarLevel : 0;
    // A missing config keeps the tile locked. With a condition of 10, level 9 is locked and level
    // 10 is open.
    return config && level >= config->unlockBossCondition;
}

void ItemActivity_Boss::SetUp() {
    activity = ActivityManager::Instance()->GetActivityByID(id);
    const bool unlocked = IsUnlocked();
    if (tvBottom)
        tvBottom->text(unlocked ? LocalizationHelper::GetWord("每周六早上5点开放") : BossTileUnlockText());

    engine::Ref<ItemActivity_Boss> self(this);
    if (auto* tile = gameObject()->GetComponent<engine::Button>()) {
        // SetUp runs again after every fetch; without this, one click would run several handlers.
        tile->onClick().RemoveAllListeners();
        tile->onClick().AddListener([self] {
            if (self) self->OnTileClick();
        });
    }
    const bool enterable = unlocked && activity && activity->opening;
    BossTileSetActive(bottom.get(), !enterable);
    BossTileSetActive(Mask.get(), !enterable);
    // Hidden until a reply below shows it, so it stays off outside the open and reward phases.
    SetRedPoint(false);
    if (btnTips) {
        btnTips->onClick().RemoveAllListeners();
        btnTips->onClick().AddListener(
            [] { UI_ActivityTips::Show(LocalizationHelper::GetWord("神兽挑战玩法介绍")); });
    }

    // The old loop is stopped first, or each fetch would add another. An inactive tile gets an
    // empty handle and no loop until a later SetUp finds it active.
    if (stepTask_) StopCoroutine(stepTask_);
    stepTask_ =
        gameObject()->activeInHierarchy() ? StartCoroutine(StepEverySecond(self)) : engine::Coroutine();

    if (!activity) return;
    // Tickets matter while the activity is open, rewards after its end: expireTime 0 with
    // rewardExpireTime 600 asks for the collect state.
    if (activity->IsOpen())
        RefreshBossTicketState();
    else if (activity->expireTime <= 0 && activity->rewardExpireTime > 0)
        RefreshBossCollectState();
}

void ItemActivity_Boss::OnTileClick() {
    if (!IsUnlocked()) {
        Utils::ShowPopups(LocalizationHelper::GetWord("活动未解锁"), kBossTileToastSeconds, false);
        return;
    }
    // Entry follows the server's flag, not the countdowns that IsOpen reads.
    if (activity && activity->opening) {
        UI_Boss::Open(id, false);
        CounterHelper::PlayerDet("神兽挑战", "世界", "", "", "", "");
        return;
    }
    Utils::ShowPopups(LocalizationHelper::GetWord("活动未开放"), kBossTileToastSeconds, false);
}

void ItemActivity_Boss::RefreshBossTicketState() {
    engine::Ref<ItemActivity_Boss> self(this);
    ActivityManager::Instance()->LoadBossActivityInfo(id, [self](std::optional<AcTicketInfo> info) {
        // An empty reply leaves the dot as it was.
        if (!self || !info) return;
        self->SetRedPoint(info->avliableCount >= 1 && !info->alreadyGet);
    });
}

void ItemActivity_Boss::RefreshBossCollectState() {
    engine::Ref<ItemActivity_Boss> self(this);
    ActivityManager::Instance()->GetBossRewardState(id, [self](std::optional<CollectBtnInfo> state) {
        if (!self || !state) return;
        // A waiting normal share settles the dot, so the card is queried only without one.
        if (state->normalGain == 1) return self->SetRedPoint(true);
        // Copied out because the card's answer may come after this reply is gone.
        const int vipGain = state->vipGain;
        Purchaser::QueryCardState(ShopCard::权益卡, [self, vipGain](bool held) {
            if (self) self->SetRedPoint(held && vipGain == 1);
        });
    });
}

void ItemActivity_Boss::Step() {
    if (!activity) return;
    GameManager* root = GameManager::Instance();
    if (!IsUnlocked()) {
        if (tvBottom) tvBottom->text(BossTileUnlockText());
        // Repeated each step because SetUp asks for tickets on a locked tile too, and the reply
        // may have shown the dot.
        SetRedPoint(false);
        BossTileSetActive(Mask.get(), true);
        BossTileSetActive(bottom.get(), true);
        if (root) root->bossActivityOpen = false;
        return;
    }
    BossTileSetActive(Mask.get(), !activity->opening);
    BossTileSetActive(bottom.get(), true);
    if (tvBottom) {
        // The first countdown still running, in phase order, picks the text: 0, 3600 and 90000
        // show the 3600 seconds to the end.
        if (activity->openExpireTime > 0)
            tvBottom->text(LocalizationHelper::GetWord("活动开启时间提示",
                                                       TimeUtils::GetTimeStr(activity->openExpireTime)));
        else if (activity->expireTime > 0)
            tvBottom->text(
                LocalizationHelper::GetWord("活动结束时间提示", TimeUtils::GetTimeStr(activity->expireTime)));
        else if (activity->rewardExpireTime > 0)
            tvBottom->text(LocalizationHelper::GetWord("活动奖励领取时间提示",
                                                       TimeUtils::GetTimeStr(activity->rewardExpireTime)));
        else
            tvBottom->text(LocalizationHelper::GetWord("每周六早上5点开放"));
    }
    // Stays true through the reward period, not just while the challenge is open.
    if (root)
        root->bossActivityOpen =
            activity->openExpireTime <= 0 && (activity->expireTime > 0 || activity->rewardExpireTime > 0);
}

engine::Routine ItemActivity_Boss::StepEverySecond(engine::Ref<ItemActivity_Boss> self) {
    // Tested after every wait, so the loop ends once the tile is gone.
    while (self) {
        self->Step();
        co_yield engine::WaitForSecondsRealtime(kStepSeconds);
    }
}

void ItemActivity_Boss::SetRedPoint(bool shown) {
    BossTileSetActive(RedPoint.get(), shown);
}
