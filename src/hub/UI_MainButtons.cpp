// The main screen's side buttons: their clicks, visibility and badges, the page locks, the gift
// countdown, the piggy bank's button and the double-benefit attention cycle.
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "cards/CardData.h"
#include "cards/CardManager.h"
#include "core/CustomExtension.h"
#include "core/GameUtils.h"
#include "core/LogMgr.h"
#include "core/TimeUtils.h"
#include "core/TimerManager.h"
#include "core/Utils.h"
#include "data/Config.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/AlogyMissionManager.h"
#include "economy/GameManager.h"
#include "economy/MainMissionUtils.h"
#include "economy/UI_MainMission.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/StateDump.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/ShortcutExtensions.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "events/passes/BattlePassHelper.h"
#include "hub/DailyMissionManager.h"
#include "hub/EmailManager.h"
#include "hub/GameActivity.h"
#include "hub/SigninData.h"
#include "hub/SigninHelper.h"
#include "hub/TurntableManager.h"
#include "hub/UI_DailyMission.h"
#include "hub/UI_Main.h"
#include "hub/UI_Signin.h"
#include "hub/UI_Turntable.h"
#include "military/ExpeditionHelper.h"
#include "military/MilitaryManager.h"
#include "platform/CounterHelper.h"
#include "platform/TTImpl.h"
#include "shop/AdFreeManager.h"
#include "shop/FirstChargeManager.h"
#include "shop/GodBlessHelper.h"
#include "shop/GrowthFundHelper.h"
#include "shop/PiggyManager.h"
#include "shop/PurchaseData.h"
#include "shop/Purchaser.h"
#include "shop/ShopProduct.h"
#include "shop/ShoppingConfig.h"
#include "shop/UI_DoubleBenefit.h"
#include "shop/UI_NewNoADPop.h"
#include "shop/UI_PiggyPanel.h"
#include "shop/UI_Shopping.h"
#include "shop/UI_Wallet.h"
#include "social/ArenaData.h"
#include "social/EpochComManager.h"
#include "social/RankListManager.h"
#include "social/UI_TotalRankList.h"
#include "tutorial/GuideData.h"
#include "ui/ButtonShakeEx.h"
#include "ui/TipManager.h"
#include "ui/UIMgr.h"
#include "warmap/UI_War.h"
#include "warmap/WarData.h"
#include "warmap/WarManager.h"
#include "warmap/WarUtils.h"

namespace {

// Seconds the double-benefit frame stays lit in one attention cycle; with the dark time below, a
// cycle lasts 3.75 + 3.0 = 6.75 seconds.
constexpr float kDoubleBenefitEffectOn = 3.75f;
constexpr float kDoubleBenefitEffectOff = 3.0f;

// Replaces the button's listeners instead of adding one. ApplyPageLock rewires its hint on every
// refresh, so without the removal one press would run the action once per earlier refresh. A null
// button is skipped, which lets callers pass unbound fields.
void SideButtonOnClick(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    button->onClick().RemoveAllListeners();
    button->onClick().AddListener(std::move(action));
}

void ShowSideButton(engine::Button* button, bool on) {
    if (button) button->gameObject()->SetActive(on);
}

// Both parts are localized: pageWord is a key that is translated first and then put into the
// sentence next to the count.
std::string UnlockItemsToast(int count, const char* pageWord) {
    return LocalizationHelper::GetWord("解锁x个项目开启y", count, LocalizationHelper::GetWord(pageWord));
}

// A locked page button ignores clicks; its hint takes them and tells how to open the page. The
// hint's text is worded when pressed: the locks are refreshed every other frame.
void ApplyPageLock(engine::Button* button, bool open, std::function<std::string()> toast) {
    // The lock uses the button's enabled flag, while the page bar and card draws work with
    // interactable. Keep the two apart, or a lock refresh would undo the state of the pressed
    // page. The hint is optional: without an "Unlock_img" child the button is still disabled, just
    // without an explanation.
    if (!button) return;
    button->enabled(open);
    engine::Transform* lock = button->transform()->Find("Unlock_img");
    if (!lock) return;
    lock->gameObject()->SetActive(!open);
    if (auto* hint = lock->GetComponent<engine::Button>()) {
        // The hint is held through a Ref and tested when pressed, because the listener may outlive
        // the refresh that created it. The toast is built inside the listener, so it uses the
        // language in force at the press.
        engine::Ref<engine::Button> pressed(hint);
        SideButtonOnClick(hint, [pressed, toast = std::move(toast)] {
            if (pressed) CustomExtension::ShowScaleEffect(pressed->transform());
            Utils::ShowPopups(toast(), 2, false);
        });
    }
}

// Looks for the condition in the guide record's list; a missing record counts as not reached, so
// whatever depends on it stays locked.
bool GuideReached(const GuideData* guide, const char* condition) {
    return guide && std::find(guide->conditionList.begin(), guide->conditionList.end(), condition) !=
                        guide->conditionList.end();
}

// Lights for the first of the military types 1 to 4 that has something to do. A type at its
// maximum level counts once IsReachEpoch holds; one below it needs both the iron and the upgrade
// condition. Nothing is checked before the first battle is finished, the same condition that opens
// the military page.
bool MilitaryBadge(const PlayerData& player, const GuideData* guide) {
    if (!GuideReached(guide, "FirstFinishBattle")) return false;
    MilitaryManager* military = MilitaryManager::Instance();
    for (int type = 1; type <= 4; ++type) {
        // Types 3 and 4 wait for epoch 2. Leaving the loop is enough because the types are tried
        // in rising order: in epoch 1 just types 1 and 2 are looked at.
        if (type >= 3 && player.epoch < 2) break;
        if (military->IsAllMaxLevel(type)) {
            if (military->IsReachEpoch(type)) return true;
        } else if (military->HaveAnyoneIronEnough(type) && military->HaveAnyoneReachUpgradeCondition(type)) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Wires each button once from Awake and sets the first visibility of the ad-free and first-charge
// buttons, which are later updated by their own change handlers. The callbacks hold the screen
// through a Ref and test it, since an answer can arrive after the screen is gone.
void UI_Main::BindSideButtons() {
    engine::Ref<UI_Main> self(this);
    SideButtonOnClick(btnPowerAdd.get(), [self] {
        if (!self) return;
        // The farm lies on the campaign map, so this takes two steps: open the map, then the farm.
        // If the map is already initialised the farm opens at once; otherwise the call is left in
        // onMapInitFinish. The page may be null when the map did not open.
        self->OnWarButtonDown([](UI_War* war) {
            if (!war) return;
            WarManager* map = WarManager::HeldInstance();
            if (map && map->finishInit) {
                war->OnFarmButtonDown();
                return;
            }
            engine::Ref<UI_War> page(war);
            war->onMapInitFinish = [page] {
                if (page) page->OnFarmButtonDown();
            };
        });
    });
    SideButtonOnClick(btnDiamondAdd.get(), [self] {
        if (self) self->OnShoppingButtonDown(4);
    });
    SideButtonOnClick(btnGift.get(), [self] {
        if (self) self->OnShoppingButtonDown(2);
    });
    // Both epoch icons, current and next, lead to the same main mission screen.
    for (engine::Button* epoch : {curEpoch_btn.get(), nextEpoch_btn.get()})
        SideButtonOnClick(epoch, [self] {
            if (self) self->OnEpochButtonDown();
        });
    SideButtonOnClick(dailyMission_btn.get(), [self] {
        if (self) self->OnDailyMisisonButtonDown();
    });
    SideButtonOnClick(signin_btn.get(), [] {
        UIMgr::TryAsyncOpen<UI_Signin>();
        CounterHelper::PlayerDet("签到", "发展", "", "", "", "");
    });
    SideButtonOnClick(turntable_btn.get(), [self] {
        if (!self || !self->turntable_btn) return;
        // Blocked while the draw count is being fetched, so repeated presses cannot start several
        // requests or open the wheel twice. The answer makes it interactable again on success and
        // on failure; the wheel opens on success alone.
        self->turntable_btn->interactable(false);
        TurntableManager::Instance()->RefreshCount([self](bool ok) {
            if (!self) return;
            if (ok) UIMgr::TryAsyncOpen<UI_Turntable>();
            if (self->turntable_btn) self->turntable_btn->interactable(true);
        });
        CounterHelper::PlayerDet("转盘", "发展", "", "", "", "");
    });
    SideButtonOnClick(totalRankList_btn.get(), [] { UIMgr::TryAsyncOpen<UI_TotalRankList>(); });
    SideButtonOnClick(btnWallet.get(), [] {
        GameManager* root = GameManager::Instance();
        // While the diamond cooldown runs, the press gives a notice instead of the wallet. Without
        // a player record there is no cooldown to read and the wallet opens.
        if (root && root->PlayerData && root->PlayerData->getCollectDiamondResetTime() > 0) {
            TipManager::ShowNotification(LocalizationHelper::GetWord("冷却中"), 2.5f);
            return;
        }
        UIMgr::TryAsyncOpen<UI_Wallet>();
    });
    SideButtonOnClick(btnPiggy.get(), [self] {
        if (self) self->OpenPiggy();
    });
    SideButtonOnClick(btnGodBless.get(), [] { GodBlessHelper::Instance()->OpenGodBless(); });
    SideButtonOnClick(btnEpochCom.get(), [] { EpochComManager::Instance()->OpenEpochCompetitionUI(); });
    SideButtonOnClick(NewNoAdCard_btn.get(), [] { UIMgr::TryAsyncOpen<UI_NewNoADPop>(); });
    SideButtonOnClick(_btnFirstCharge.get(),
                      [] { FirstChargeManager::Instance()->CheckOpenFirstChargeUI(""); });
    SideButtonOnClick(btnDoubleBenefit.get(), [self] {
        if (self) self->OpenDoubleBenefit();
    });
    ShowSideButton(NewNoAdCard_btn.get(), AdFreeManager::Instance()->IsNewModeEnabled);
    OnFirstChargeNotifyDataChange();
    if (doubleBenefitEffect) doubleBenefitEffect->SetActive(false);
}

// Shown when the campaign level is above 1 and the first-charge manager is enabled. With no game
// root or war record yet the button is hidden, so this has to run again once they exist or change.
void UI_Main::OnFirstChargeNotifyDataChange() {
    GameManager* root = GameManager::Instance();
    const bool farEnough = root && root->WarData && root->WarData->curWarLevel > 1;
    ShowSideButton(_btnFirstCharge.get(), farEnough && FirstChargeManager::Instance()->enabled());
}

void UI_Main::OnFreeAdIsNewModeEnabled(bool on) {
    ShowSideButton(NewNoAdCard_btn.get(), on);
}

void UI_Main::OpenDoubleBenefit() {
    UIMgr::TryAsyncOpen<UI_DoubleBenefit>();
    CounterHelper::PlayerDet("双倍收益", "发展", "", "", "", "");
}

void UI_Main::OnEpochButtonDown() {
    UIMgr::TryAsyncOpen<UI_MainMission>();
    CounterHelper::PlayerDet("时代进化", "发展", "", "", "", "");
    canShowClue = false;
    if (clueFrame) clueFrame->SetActive(false);
}

void UI_Main::OnDailyMisisonButtonDown() {
    UIMgr::TryAsyncOpen<UI_DailyMission>();
    CounterHelper::PlayerDet("任务", "发展", "", "", "", "");
}

// Finds the "RedPoint_img" child once and keeps it under the button's object name. Names must
// therefore differ between buttons, or the second would receive the first one's badge. A missing
// or destroyed badge leaves an empty entry, which is searched again at the next call; callers must
// expect null.
engine::GameObject* UI_Main::GetRedPoint(engine::Transform* button) {
    if (!button) return nullptr;
    const std::string& key = button->gameObject()->name();
    if (auto it = _cacheRedPoint.find(key); it != _cacheRedPoint.end() && it->second) return it->second.get();
    engine::Transform* badge = button->Find("RedPoint_img");
    engine::GameObject* go = badge ? badge->gameObject() : nullptr;
    _cacheRedPoint[key] = engine::Ref<engine::GameObject>(go);
    return go;
}

void UI_Main::RefreshPageLocks() {
    GameManager* root = GameManager::Instance();
    std::shared_ptr<Config> config = ConfigManager::GetConfig();
    // With one of the records or the config missing, the locks stay as they are rather than being
    // judged on default values.
    if (!root || !root->GuideData || !root->WarData || !config) return;
    const int unlockCount = root->GuideData->unlockCount;
    const int warLevel = root->WarData->curWarLevel;
    const int research = config->unlockResearchCondition, war = config->unlockWarCondition,
              giant = config->unlockGiantCondition;
    // The thresholds are copied into the toast callbacks, so the number shown is the one this lock
    // was judged by. Research and war open by industries unlocked, world by campaign level, the
    // military page by a guide condition.
    ApplyPageLock(Bar_Research.get(), unlockCount >= research,
                  [research] { return UnlockItemsToast(research, "科研"); });
    ApplyPageLock(Bar_World.get(), warLevel >= config->unlockWorldCondition,
                  [] { return LocalizationHelper::GetWord("通过第一关开启"); });
    ApplyPageLock(Bar_War.get(), unlockCount >= war, [war] { return UnlockItemsToast(war, "战争"); });
    ApplyPageLock(Bar_Military.get(), GuideReached(root->GuideData.get(), "FirstFinishBattle"),
                  [] { return LocalizationHelper::GetWord("完成一场战斗开启军事"); });
    // The giant page opens by campaign level (past `giant`), not by industries unlocked.
    ApplyPageLock(giant_btn.get(), warLevel > giant,
                  [giant] { return LocalizationHelper::GetWord("通关第{0}关后解锁", giant); });
}

// Decides visibility from the player's progress. Counts fall back to 0 when a record is missing.
// This method calls the page locks and the meal and blessing refreshes, so one call brings them
// all up to date.
void UI_Main::RefreshButtonState() {
    ShowSideButton(btnADTicket.get(), false);
    GameManager* root = GameManager::Instance();
    std::shared_ptr<Config> config = ConfigManager::GetConfig();
    const bool unlockAll = config && config->unlockAll;
    const int unlockCount = root && root->GuideData ? root->GuideData->unlockCount : 0;
    const int warLevel = root && root->WarData ? root->WarData->curWarLevel : 0;
    // With unlockAll set, this whole block is skipped: neither the page locks nor these four
    // buttons are touched, and they keep the state they already have.
    if (config && !unlockAll && root && root->GuideData && root->WarData) {
        RefreshPageLocks();
        ShowSideButton(btnDoubleBenefit.get(), unlockCount >= config->unlockDoubleBenefitCondition);
        ShowSideButton(dailyMission_btn.get(), unlockCount >= config->unlockDMCondition);
        // The sign-in button needs the campaign level and fewer than 7 sign-ins: at 6 it still
        // shows, at 7 it disappears for good as far as this count goes.
        ShowSideButton(signin_btn.get(), warLevel >= config->unlockSigninCondition && root->SigninData &&
                                             root->SigninData->totalSigninCount < 7);
        ShowSideButton(totalRankList_btn.get(), root->PlayerData && root->PlayerData->epoch >= 2);
    }
    if (turntable_btn) {
        // The wheel's manager asks the server for its draws when created: only once it is open.
        const bool open =
            unlockAll || (config && root && root->GuideData && unlockCount >= config->unlockDMCondition);
        TurntableManager* wheel = open ? TurntableManager::Instance() : nullptr;
        turntable_btn->gameObject()->SetActive(wheel && wheel->ShowEnterBtn());
        if (wheel)
            if (engine::Transform* badge = turntable_btn->transform()->Find("RedPoint_img"))
                badge->gameObject()->SetActive(wheel->FreeCount() > 0);
    }
    RefreshMealButton();
    ShowSideButton(btnDoubleOfflineReward.get(), false);
    RefreshBlessingText();
}

// Called from the button-state refresh and again by the slow part while the entrance is visible,
// so that the remaining time keeps moving. The entrance can be shown without a time: the countdown
// needs the unbought state and a known remaining time.
void UI_Main::RefreshBlessingText() {
    if (!btnGodBless) return;
    // The helper keeps the offer's clock; it starts once the player is far enough for the offer, so
    // that its fetches stay out of the early game.
    GodBlessHelper* bless = GodBlessHelper::HeldInstance();
    if (!bless && GodBlessHelper::FarEnough()) bless = GodBlessHelper::Instance();
    const bool shown = bless && bless->needShowEntrance();
    btnGodBless->gameObject()->SetActive(shown);
    if (!shown || !tvGodblessDisplayTime) return;
    // Before the offer's first tick its window reads -1: no time is known to show yet.
    const bool counting =
        bless->GetGodBlessState() == E_GodBlessState::Unbought && bless->getRestShowTime() >= 0;
    tvGodblessDisplayTime->gameObject()->SetActive(counting);
    if (counting) tvGodblessDisplayTime->text(TimeUtils::GetTimeStr(bless->getRestShowTime()));
}

// Work that need not run every frame: the piggy bank's time text, the double-benefit cycle, the
// coin button, the blessing, expired gift marks and the epoch competition's entrance.
void UI_Main::SlowExtras() {
    GameManager* root = GameManager::Instance();
    std::shared_ptr<PiggyInfo> piggy = PiggyManager::Instance()->CurPiggy;
    if (piggy && piggy->openState && piggy->restTime > 0 && txtPiggy)
        txtPiggy->text(TimeUtils::GetTimeStr(piggy->restTime));
    // A new cycle starts when none is running and the double benefit is used up.
    // doubleBenefitShake is the guard: without it each slow pass would add another pair of timers
    // to the same frame.
    if (!doubleBenefitShake && root && root->GetDoubleBenefitRestTime() <= 0) StartDoubleBenefitCycle();
    std::shared_ptr<Config> config = ConfigManager::GetConfig();
    const bool unlockAll = config && config->unlockAll;
    ShowSideButton(btnPowerAdd.get(),
                   unlockAll || (root && root->GuideData && root->GuideData->unlockCount > 6));
    if (btnGodBless && btnGodBless->gameObject()->activeSelf()) RefreshBlessingText();
    if (root && root->PurchaseData) {
        std::vector<std::string>& pending = root->PurchaseData->unlockNewGift;
        const size_t before = pending.size();
        // Drops new-gift marks whose pack has no display time left; the shop badge reads this
        // list, so an expired pack stops lighting it. The size is compared so that the record is
        // marked dirty just when something was removed.
        std::erase_if(pending, [&](const std::string& name) {
            return root->PurchaseData->getGiftResetDisplayTime(name) == 0;
        });
        if (pending.size() != before) root->PurchaseData->SetDirty();
    }
    std::shared_ptr<ArenaData> arena = root ? root->ArenaData : nullptr;
    // HeldInstance looks for an existing manager without making one; it is created here once the
    // arena record says the competition should open.
    EpochComManager* epoch = EpochComManager::HeldInstance();
    if (!epoch && arena && arena->ShouldOpenCom()) epoch = EpochComManager::Instance();
    const bool competition = arena && epoch && arena->ShouldOpenCom() && epoch->isEnableEpochCom;
    ShowSideButton(btnEpochCom.get(), competition);
    if (!competition || !btnEpochCom) return;
    if (engine::GameObject* badge = GetRedPoint(btnEpochCom->transform())) badge->SetActive(false);
    engine::Ref<UI_Main> self(this);
    // The badge is switched off first and set by the answer: it lights when at least one of the
    // three reward states is 1. The button is tested again inside, since the screen may be gone by
    // then.
    epoch->Login(
        [self](const EpochComLoginEntity& entity) {
            if (!self || !self->btnEpochCom) return;
            const bool due =
                entity.rewardState_1 == 1 || entity.rewardState_2 == 1 || entity.rewardState_3 == 1;
            if (engine::GameObject* badge = self->GetRedPoint(self->btnEpochCom->transform()))
                badge->SetActive(due);
        },
        true);
}

// Two chained timers: the frame is lit for 3.75 seconds, dark for 3, then lit again if the benefit
// is still unused. Releasing doubleBenefitShake at the end lets the next slow pass begin another
// cycle. A use in between leaves the timers running, but the check of the remaining time keeps the
// frame dark.
void UI_Main::StartDoubleBenefitCycle() {
    if (!doubleBenefitEffect) return;
    doubleBenefitEffect->SetActive(true);
    doubleBenefitShake = true;
    engine::Ref<UI_Main> self(this);
    TimerManager::Instance()->ApplyTimer(kDoubleBenefitEffectOn, [self] {
        if (!self) return;
        if (self->doubleBenefitEffect) self->doubleBenefitEffect->SetActive(false);
        TimerManager::Instance()->ApplyTimer(kDoubleBenefitEffectOff, [self] {
            if (!self) return;
            GameManager* root = GameManager::Instance();
            if (root && root->GetDoubleBenefitRestTime() <= 0 && self->doubleBenefitEffect)
                self->doubleBenefitEffect->SetActive(true);
            self->doubleBenefitShake = false;
        });
    });
}

void UI_Main::StopDoubleBenefitEffect() {
    ++doubleBenefitEffectStops;
    if (doubleBenefitEffect) doubleBenefitEffect->SetActive(false);
}

void UI_Main::RefreshRedPoint() {
    GameManager* root = GameManager::Instance();
    std::shared_ptr<Config> config = ConfigManager::GetConfig();
    if (!root || !root->PlayerData || !config) return;
    const PlayerData& player = *root->PlayerData;
    const int unlockCount = root->GuideData ? root->GuideData->unlockCount : 0;
    const int warLevel = root->WarData ? root->WarData->curWarLevel : 0;
    // Accepts a missing button and a button without a badge child, so the lines below need no
    // checks of their own.
    auto badge = [this](engine::Button* button, bool on) {
        if (!button) return;
        if (engine::GameObject* go = GetRedPoint(button->transform())) go->SetActive(on);
    };
    // The held instance is asked, so this pass does not create the mail manager; no manager means
    // no new mail. The result feeds both the header mark and the portrait's badge.
    EmailManager* mail = EmailManager::HeldInstance();
    const bool newMail = mail && mail->TipNewEmail();
    if (headerEmail) headerEmail->SetActive(newMail);
    badge(dailyMission_btn.get(), DailyMissionManager::Instance()->HaveUnClaimAward());
    const bool epochDue = MainMissionUtils::IsAllComplete() || MainMissionUtils::HasMMReward();
    badge(curEpoch_btn.get(), epochDue);
    // The epoch badge pulses: its effect runs only while the badge shows.
    if (curEpoch_btn) {
        if (engine::Transform* effect = curEpoch_btn->transform()->Find("RedPoint_img/Effect"))
            effect->gameObject()->SetActive(epochDue);
    }
    badge(Bar_Develop.get(), epochDue);
    if (giant_btn) {
        // Mirrors the page lock, which opens strictly above the threshold: with a threshold of 10,
        // level 10 is still locked and shows no badge, level 11 can. A newly unlocked giant lights
        // it at once; just the remaining case needs the draw check, whose answer comes through a
        // callback.
        if (warLevel <= config->unlockGiantCondition) {
            badge(giant_btn.get(), false);
        } else if (root->CardData && root->CardData->unlockNewGiant) {
            badge(giant_btn.get(), true);
        } else {
            const bool locked = root->CardData && !root->CardData->lockedGroup.empty();
            engine::Ref<UI_Main> self(this);
            CardManager::Instance()->CanSingleDraw([self, locked](bool canDraw) {
                if (self && self->giant_btn)
                    if (engine::GameObject* go = self->GetRedPoint(self->giant_btn->transform()))
                        go->SetActive(locked || canDraw);
            });
        }
    }
    bool warDue = false;
    // Once the war page is open, the badge shows until the map's first initialisation is complete,
    // and after that when carrots can be harvested and slot 0 has no cooldown left.
    if (root->WarData && unlockCount >= config->unlockWarCondition)
        warDue = !root->WarData->isCompletedInit ||
                 (WarUtils::CanHarvest() && root->WarData->GetHavestCarrotCoolTime(0) <= 0);
    badge(Bar_War.get(), warDue);
    badge(Bar_Military.get(), MilitaryBadge(player, root->GuideData.get()));
    if (RedPoint_World) {
        AlogyMissionManager* alogy = AlogyMissionManager::HeldInstance();
        // This badge is a field of its own and not a child found by name. It lights for waiting
        // equipment unlocks, an open boss activity, a possible expedition with treasure unclaimed,
        // or the alogy manager's own state if that manager exists.
        RedPoint_World->SetActive(!player.unlockEquipDic.empty() || root->bossActivityOpen ||
                                  (ExpeditionHelper::CanBattle() && !ExpeditionHelper::ClaimAllTreasure()) ||
                                  (alogy && alogy->GetEnterRedPointState()));
    }
    badge(signin_btn.get(), SigninHelper::CanSignin());
    badge(headicon_btn.get(), player.ttUserId.empty() || CheckPortraitFrameRedPoint() || newMail);
    badge(btnDoubleBenefit.get(), root->GetDoubleBenefitRestTime() <= 0);
    badge(totalRankList_btn.get(), RankListManager::Instance()->NeedShowRedPoint());
    const ::PurchaseData* packs = root->PurchaseData.get();
    GrowthFundHelper* fund = GrowthFundHelper::HeldInstance();
    // A missing purchase record is treated differently by the terms: an active small card then
    // still lights the badge, while the new-gift list counts as empty. The growth fund counts just
    // when its helper already exists.
    badge(Bar_Shop.get(), (Purchaser::lastSmallCardState && !(packs && packs->smallCardDiamond)) ||
                              Purchaser::CanReceiveRechargeReward() ||
                              BattlePassHelper::HaveCanClaimLevelReward() ||
                              (packs && !packs->unlockNewGift.empty()) || (fund && fund->ShowRedPoint()));
    GodBlessHelper* bless = GodBlessHelper::HeldInstance();
    badge(btnGodBless.get(), bless && bless->GetEntranceRedPointState());
}

void UI_Main::RefreshGiftButton() {
    // Cleared before the request, so the gift button stays hidden until an answer sets a new time.
    giftResetTime = 0;
    // The scan reads the pack record; without one there is nothing to count down.
    GameManager* owner = GameManager::Instance();
    if (!owner || !owner->PurchaseData) return;
    // Numbers the request so that a late answer cannot overwrite a newer one: if request 5 starts
    // while 4 is open, the answer to 4 finds giftGeneration_ at 5 and is dropped.
    const int generation = ++giftGeneration_;
    engine::Ref<UI_Main> self(this);
    Purchaser::getGiftBag(
        [self, generation](std::optional<std::vector<GiftBag>> list) {
            if (!self || generation != self->giftGeneration_ || !list || list->empty()) return;
            GameManager* root = GameManager::Instance();
            ConfigManager* tables = ConfigManager::Instance();
            std::shared_ptr<Config> config = ConfigManager::GetConfig();
            if (!root || !root->PlayerData || !root->PurchaseData || !tables || !tables->ShoppingConfig)
                return;
            std::map<std::string, const GiftBag*> bags;
            // The map points into the answer's list and must not be kept beyond this callback. For
            // a repeated bagId, emplace keeps the first pack.
            for (const GiftBag& bag : *list) bags.emplace(bag.bagId, &bag);
            const PlayerData& player = *root->PlayerData;
            const ::PurchaseData& packs = *root->PurchaseData;
            const int warLevel = root->WarData ? root->WarData->curWarLevel : 0;
            ShoppingConfig& shop = *tables->ShoppingConfig;
            auto played = [&](const std::string& id) {
                return std::find(packs.playOnlyOnce.begin(), packs.playOnlyOnce.end(), id) !=
                       packs.playOnlyOnce.end();
            };
            const ProductConfig* pirate = shop.getConfigByName(ShopProduct::海盗王的宝藏);
            float least = 0;
            bool any = false;
            // In the table's order: an expired countdown pack ends the scan where it stands.
            std::set<std::string> seen;
            for (const ProductConfig& product : shop.ProductConfigs) {
                // Position is tested first, so products outside the gift page do not enter seen; a
                // repeated store id is considered once, at its first gift row.
                if (product.Position != ShopPosition::Gift || !seen.insert(product.iOSId).second) continue;
                auto it = bags.find(product.iOSId);
                if (it == bags.end()) continue;
                if (!shop.getConfigById(product.iOSId)) {
                    Fennick::LogMgr::LogError("未找到 " + product.iOSId +
                                              " 对应Config, 请检查ShoppingConfig");
                    continue;
                }
                const GiftBag& bag = *it->second;
                float t = packs.getGiftResetDisplayTime(bag.bagName);
                bool candidate = true;
                // UnlockType decides whether a pack counts and, for type 3, which clock is used.
                // Types without a case stay candidates and are judged by their display time alone.
                switch (static_cast<int>(product.UnlockType)) {
                    case 0:
                        candidate = t != 0 && played(product.iOSId);
                        break;
                    case 1:
                        // From epoch 2 on, one more purchase is allowed per epoch: in epoch 2 a
                        // pack with buyCount 0 qualifies, in epoch 4 one with up to 2, while
                        // buyCount 3 has to wait for epoch 5.
                        candidate = t != 0 && player.epoch >= 2 && bag.buyCount <= player.epoch - 2;
                        break;
                    case 2:
                        // Needs the small card and the expedition level. The pirate pack
                        // additionally waits for epoch 7; if the table has no such product, that
                        // extra condition falls away.
                        candidate = t != 0 && Purchaser::lastSmallCardState && config &&
                                    warLevel >= config->unlockExpeditionCondition &&
                                    (!pirate || product.name != pirate->name || player.epoch >= 7);
                        break;
                    case 3:
                        t = bag.expireTime;
                        if (t <= 0) {  // an expired countdown pack ends the scan
                            // The minimum gathered from earlier rows is dropped as well, so the
                            // gift button stays hidden after this answer.
                            self->giftResetTime = 0;
                            return;
                        }
                        break;
                    case 4:
                        candidate = played(product.iOSId);
                        break;
                    default:
                        break;
                }
                if (!candidate || t <= 0) continue;
                // The flag marks the first value, since starting from 0 would make 0 the minimum.
                // Times of 5400, 1200 and 3000 seconds give 1200.
                least = any ? std::min(least, t) : t;
                any = true;
            }
            self->giftResetTime = any ? least : 0;
        },
        false, true);
}

// Counts down locally between requests. The time is clamped at 0, so with 0.01 seconds left and a
// frame of 0.016 the button hides in that same frame.
void UI_Main::TickGiftButton(float dt) {
    if (giftResetTime > 0) giftResetTime = std::max(0.0f, giftResetTime - dt);
    ShowSideButton(btnGift.get(), giftResetTime > 0);
    if (giftResetTime > 0 && tvGiftDisplayTime) tvGiftDisplayTime->text(TimeUtils::GetTimeStr(giftResetTime));
}

void UI_Main::TickPiggyButton(float dt) {
    if (!btnPiggy) return;
    std::shared_ptr<PiggyInfo> piggy = PiggyManager::Instance()->CurPiggy;
    if (!piggy) {
        btnPiggy->gameObject()->SetActive(false);
        return;
    }
    GameManager* root = GameManager::Instance();
    // While the piggy bank's unlock still stands in FuncUnlocked the button stays hidden; the
    // unlock screen uses this button as its flight target.
    const bool pending =
        root && root->PlayerData &&
        std::find(root->PlayerData->FuncUnlocked.begin(), root->PlayerData->FuncUnlocked.end(),
                  PiggyManager::kFuncName) != root->PlayerData->FuncUnlocked.end();
    btnPiggy->gameObject()->SetActive(piggy->openState &&
                                      Fennick::GameUtils::Instance()->CheckOpenShopping(false) && !pending);
    if (!piggy->openState) return;
    ButtonShakeEx::DoShake(btnPiggy->gameObject(), piggy->buyState);
    if (piggy->restTime > 0) {
        // The countdown changes the shared PiggyInfo itself, which SlowExtras and OpenPiggy also
        // read. With 0.01 seconds left and a frame of 0.016 it falls to -0.006: the bank closes
        // and the text is emptied now, and the next tick hides the button.
        piggy->restTime -= dt;
        if (piggy->restTime < 0) piggy->openState = false;
    }
    if (piggy->restTime <= 0 && txtPiggy) txtPiggy->text("");
}

// The picture is chosen by the bank's level: level 2 loads "Sprites/Piggy/btn_piggy_level2". A
// closed bank keeps the old picture, as its button is hidden anyway.
void UI_Main::RefreshPiggyButton() {
    std::shared_ptr<PiggyInfo> piggy = PiggyManager::Instance()->CurPiggy;
    if (!piggy || !piggy->openState || !btnPiggy) return;
    if (auto* image = btnPiggy->GetComponent<engine::Image>())
        image->sprite(engine::Sprite::LoadOrPlaceholder("Sprites/Piggy/btn_piggy_level" +
                                                        std::to_string(piggy->level)));
}

void UI_Main::OpenPiggy() {
    std::shared_ptr<PiggyInfo> piggy = PiggyManager::Instance()->CurPiggy;
    if (!piggy || !piggy->openState) {
        TipManager::ShowNotification(LocalizationHelper::GetWord("本次活动已结束"), 2.5f);
    } else {
        // The known state is checked first to answer a closed bank at once, then the fetched
        // detail is checked again, because the bank may have closed meanwhile. The press is
        // counted in both cases.
        PiggyManager::Instance()->GetActivityDetail([](std::shared_ptr<PiggyInfo> info) {
            if (!info || !info->openState) return;
            UIMgr::TryAsyncOpen<UI_PiggyPanel>("", [info](UI_PiggyPanel* panel) {
                if (panel) panel->SetUp(info);
            });
        });
    }
    CounterHelper::PlayerDet("存钱罐", "发展", "", "", "", "");
}

std::vector<std::string> UI_Main::ShownSideButtons() const {
    std::vector<std::string> out;
    for (engine::Button* button :
         {btnPowerAdd.get(), btnDiamondAdd.get(), btnGift.get(), dailyMission_btn.get(), meal_btn.get(),
          signin_btn.get(), btnDoubleOfflineReward.get(), turntable_btn.get(), totalRankList_btn.get(),
          btnWallet.get(), btnPiggy.get(), btnGodBless.get(), btnEpochCom.get(), NewNoAdCard_btn.get(),
          _btnFirstCharge.get(), btnDoubleBenefit.get(), btnMedicine.get(), btnADTicket.get()})
        if (button && button->gameObject()->activeInHierarchy()) out.push_back(button->gameObject()->name());
    return out;
}

// Switches every set on or off by comparing it with the activity in force, so changing seasons
// also hides the previous decorations. Without the platform object the activity is taken as 0.
void UI_Main::CheckGameActivity() {
    TTImpl* tt = TTImpl::Instance.get();
    const int set = tt ? tt->GetCurActivity() : 0;
    const std::pair<const std::vector<engine::Ref<engine::GameObject>>*, GameActivity> sets[] = {
        {&SpringObject, GameActivity::春节活动},
        {&春分Object, GameActivity::春分活动},
        {&HalloObjects, GameActivity::万圣节活动},
        {&ChristmasObjects, GameActivity::圣诞节活动}};
    for (const auto& [objects, value] : sets)
        for (const engine::Ref<engine::GameObject>& go : *objects)
            if (go) go->SetActive(set == static_cast<int>(value));
    if (set != static_cast<int>(GameActivity::春分活动) || !swallow) return;
    // Ends a flight already under way; otherwise its completion would start a second chain of
    // flights on the same object.
    engine::DOKill(swallow.get());
    FlySwallow();
}

// One flight from the right edge area to the left with random height, speed and delay; its
// completion calls this method again, so the swallow keeps flying until it is killed or the screen
// is gone. The start height is r - 165, so r = -100 gives -265. On a canvas 1920 high the end lies
// between 710 and 1110.
void UI_Main::FlySwallow() {
    if (!swallow) return;
    const int r = engine::Random::Range(-100, 150);
    swallow->anchoredPosition3D({425, static_cast<float>(r - 165), 0});
    const float h = UIMgr::Instance()->canvasHeight;
    const float y = engine::Random::Range(h / 2 - 250, h / 2 + 150);
    const float duration = engine::Random::Range(0.5f, 3.0f);
    const float delay = engine::Random::Range(0.3f, 1.5f);
    engine::Ref<UI_Main> self(this);
    auto flight = engine::Sequence::Create();
    flight->Append(engine::DOLocalMove(swallow.get(), {-850, y, 0}, duration)->SetEase(engine::Ease::InQuad));
    // The sequence is tied to the swallow so that the kill by target in CheckGameActivity finds
    // it, including its delay and its completion.
    flight->SetTarget(swallow.get());
    flight->SetDelay(delay);
    flight->OnComplete([self] {
        if (self) self->FlySwallow();
    });
}
