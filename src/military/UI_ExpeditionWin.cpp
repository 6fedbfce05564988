/*
 * Shows the result of a won level and turns the win into a claim that the server answers. Refresh
 * first saves the level as pending; SendWin then opens the claim, and the registered handler calls
 * ApplyWin, which credits points, missions and reward and clears the pending mark.
 * ResendPendingWin sends a win still marked when no win screen is up. Separately,
 * refreshRewardCount steers the redraw of the offered rewards: one free, one for an ad.
 */
#include "military/UI_ExpeditionWin.h"

#include <string>

#include "battle/BattleManager.h"
#include "cards/CardEffectHelper.h"
#include "cards/CardEffectManager.h"
#include "cards/CardUtils.h"
#include "cards/GodCard.h"
#include "core/CustomExtension.h"
#include "core/EnumExtension.h"
#include "economy/GameManager.h"
#include "economy/MissionData.h"
#include "economy/MissionMgr.h"
#include "economy/RewardConfig.h"
#include "economy/RewardH.h"
#include "engine/base/NetFormat.h"
#include "military/CrusadeManager.h"
#include "military/ExpeditionConfig.h"
#include "military/ExpeditionHelper.h"
#include "military/ExpeditionLossItem.h"
#include "military/ExpeditionRewardItem.h"
#include "net/ModifyUserInfoBody.h"
#include "platform/ADHelper.h"
#include "platform/Counter.h"
#include "shop/PiggyManager.h"
#include "ui/ButtonClick.h"
#include "ui/UIMgr.h"

namespace {

constexpr const char* kExpeditionWinGiantPointGod = "8";

// Gives 0 without settings, so no level from 1 up is then taken for the last one.
int ExpeditionWinLevelCount() {
    std::shared_ptr<ExpeditionConfig> settings = ExpeditionHelper::GetExpeditionConfig();
    return settings ? settings->levelCount : 0;
}

void ExpeditionWinShow(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

void ExpeditionWinShow(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// Removes every child but the one to keep, from the back so that the remaining indices stay valid.
void ExpeditionWinClear(engine::Transform* content, const engine::GameObject* keep) {
    if (!content) return;
    for (int i = content->childCount() - 1; i >= 0; --i)
        if (engine::GameObject* row = content->GetChild(i)->gameObject(); row != keep)
            engine::Object::DestroyImmediate(row);
}

// A missing key or a value that is not an integer gives the fallback instead of throwing, so an
// incomplete claim entry can still be read.
int ExpeditionWinInt(const nlohmann::ordered_json& of, const char* key, int fallback) {
    const auto it = of.find(key);
    return it != of.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

// A level's win, accepted by the server: its device part, in the commit that removes the entry.
// A refusal took nothing: the screen's press or the next map sends the win again.
[[maybe_unused]] const bool kWinClaimRegistered = RewardH::RegisterClaim(
    UI_ExpeditionWin::kWinClaim,
    [](const nlohmann::ordered_json& of, bool paid) { return !paid || UI_ExpeditionWin::ApplyWin(of); });

}  // namespace

// Levels divisible by 5 give no points: level 10 returns 0, while level 7 returns its own count
// plus the card bonus. Refresh hides the points display by the same test, so the two must change
// together.
int UI_ExpeditionWin::WinExtraPoints(int level) {
    if (level % 5 == 0) return 0;
    return ExpeditionHelper::GetExpeditionPointCount(level) + CardEffectHelper::GetExtraExpeditionPoint();
}

// Each win counts once for the daily mission and once for one of the two running totals; any
// difficulty other than Common goes to the difficult total.
void UI_ExpeditionWin::AdvanceWinMissions(ExpeditionDifficulty difficulty) {
    MissionMgr* missions = MissionMgr::Instance();
    missions->UpdateProgress(MissionType::今日远征胜利x次, 1);
    missions->UpdateProgress(difficulty == ExpeditionDifficulty::Common ? MissionType::累计普通远征胜利x次
                                                                        : MissionType::累计困难远征胜利x次,
                             1);
}

// Advances only when all three conditions hold: the epoch is the mission's target, the difficulty
// is Difficult and the level is the last. Without mission data it does nothing.
void UI_ExpeditionWin::AdvancePassMission(int level, int epoch, ExpeditionDifficulty difficulty) {
    GameManager* root = GameManager::Instance();
    std::shared_ptr<MissionData> missions = root ? root->GetMissionData() : nullptr;
    if (missions && epoch == missions->getDiffExpeditionTargetEpoch() &&
        difficulty == ExpeditionDifficulty::Difficult && level == ExpeditionWinLevelCount())
        MissionMgr::Instance()->UpdateProgress(MissionType::今日通关时代困难远征, 1);
}

// The same level again returns before the save, so refreshing the screen does not write it a
// second time.
void UI_ExpeditionWin::SetPendingWin(int level) {
    CrusadeSaveData* run = CrusadeManager::Instance()->GetCrusadeSaveData();
    if (!run || run->pendingWinLevel == level) return;
    run->pendingWinLevel = level;
    CrusadeManager::Save();
}

// Compares the level inside the entry, not just the kind of claim, so an open claim for level 4
// does not hold back level 5.
bool UI_ExpeditionWin::WinOpen(int level) {
    return RewardH::ClaimOpenWhere(kWinClaim, [level](const nlohmann::ordered_json& of) {
        return of.is_object() && ExpeditionWinInt(of, "level", 0) == level;
    });
}

// Returns false when a claim for this level is already open. In that case done is dropped without
// being called, so the caller must carry on by itself. True only means that the claim was handed
// over; the outcome comes through done.
bool UI_ExpeditionWin::SendWin(int level, int points, const std::string& rewardId, bool isAd,
                               std::function<void(bool)> done) {
    if (WinOpen(level)) return false;
    CrusadeManager* crusade = CrusadeManager::Instance();
    const CrusadeSaveData* run = crusade->GetCrusadeSaveData();
    // Difficulty, epoch and enemy are recorded now because ApplyWin works from this entry later,
    // when the run's current values may differ.
    nlohmann::ordered_json of = {{"level", level},
                                 {"points", points},
                                 {"difficulty", static_cast<int>(crusade->CurDifficulty())},
                                 {"epoch", run ? run->ecoph : 0},
                                 {"reward", rewardId},
                                 {"ad", isAd},
                                 {"enemy", crusade->CurBattleEnemy()}};
    RewardH::ChangeClaim({{UserInfoType::ExpeditionWin, 1, UpdateMode::Gain},
                          {UserInfoType::ExpeditionPoint, points, UpdateMode::Gain}},
                         kWinLabel, kWinClaim, std::move(of), std::move(done));
    return true;
}

bool UI_ExpeditionWin::ApplyWin(const nlohmann::ordered_json& of) {
    CrusadeSaveData* run = CrusadeManager::Instance()->GetCrusadeSaveData();
    GameManager* root = GameManager::Instance();
    // Everything needed is checked before the first change, so a false result leaves nothing half
    // applied.
    if (!run || !root || !root->GetMissionData()) return false;
    // An entry that is not an object holds nothing to credit, so it is reported as handled.
    if (!of.is_object()) return true;
    const int level = ExpeditionWinInt(of, "level", 0);
    const int points = ExpeditionWinInt(of, "points", 0);
    const auto difficulty =
        static_cast<ExpeditionDifficulty>(ExpeditionWinInt(of, "difficulty", run->curDifficulty));
    run->expeditionCoin += points;
    if (points != 0) Counter::OnExpeditionCoinChange(points, true, kWinLabel);
    AdvanceWinMissions(difficulty);
    AdvancePassMission(level, ExpeditionWinInt(of, "epoch", run->ecoph), difficulty);
    const auto reward = of.find("reward");
    const auto ad = of.find("ad");
    // An empty id, as the pass button and the resend send it, credits points and missions but
    // gives no reward and logs no finish event.
    if (reward != of.end() && reward->is_string() && !reward->get<std::string>().empty()) {
        const std::string id = reward->get<std::string>();
        const bool isAd = ad != of.end() && ad->is_boolean() && ad->get<bool>();
        ExpeditionHelper::GetReward(id, isAd);
        const auto enemy = of.find("enemy");
        Counter::onEventV3("quillo_game_expedition_finish",
                           {{"Difficult", EnumExtension::ToDescription(difficulty)},
                            {"stage_id", level},
                            {"result", "胜利"},
                            {"reward_name", ExpeditionHelper::GetRewardDes(id, isAd)},
                            {"emenyGroup", enemy != of.end() && enemy->is_string() ? enemy->get<std::string>()
                                                                                   : std::string()}});
    }
    // Clears the mark only for its own level: if the claim for level 4 is applied after level 5
    // was marked, level 5 stays pending.
    if (run->pendingWinLevel == level) run->pendingWinLevel = 0;
    CrusadeManager::Save();
    return true;
}

// Level 0 or below means that nothing is pending. Repeated calls do not stack claims, since
// SendWin turns down a level whose claim is open.
void UI_ExpeditionWin::ResendPendingWin() {
    const CrusadeSaveData* run = CrusadeManager::Instance()->GetCrusadeSaveData();
    const int level = run ? run->pendingWinLevel : 0;
    if (level <= 0) return;
    // A win screen still up sends the win itself when its reward is taken.
    if (auto* win = UIMgr::Instance()->FindUI<UI_ExpeditionWin>(); win && win->gameObject()->activeSelf())
        return;
    // The points are worked out again from the level and no reward id goes along, so the resent
    // win brings points and missions only.
    SendWin(level, WinExtraPoints(level), "", false, nullptr);
}

void UI_ExpeditionWin::Awake() {
    if (lossItem) lossItem->SetActive(false);
    if (rewardItem) rewardItem->SetActive(false);
    Mask(false);
}

void UI_ExpeditionWin::OnView() {
    UIBase::OnView();
    Refresh();
}

void UI_ExpeditionWin::Mask(bool on) {
    if (mask_img) mask_img->enabled(on);
}

void UI_ExpeditionWin::Refresh() {
    CrusadeManager* crusade = CrusadeManager::Instance();
    const int level = crusade->enterLevelIndex;
    const bool last = level == ExpeditionWinLevelCount();
    // Saved before the screen is built, so a win left unclaimed here can still be found by
    // ResendPendingWin.
    SetPendingWin(level);
    const engine::OrderedMap<std::string, int> losses = ExpeditionHelper::GetSoldierLossCount();
    // The last level replaces losses and rewards with the pass button. With 15 levels, level 14
    // shows the reward panel and either losses or the no-loss image, while level 15 shows only the
    // pass button and its image.
    ExpeditionWinShow(lossPanel, !losses.empty() && !last);
    ExpeditionWinShow(noLoss_img, losses.empty() && !last);
    ExpeditionWinShow(rewardPanel, !last);
    ExpeditionWinShow(passLevel_btn.get(), last);
    ExpeditionWinShow(passAllLevel_img, last);
    ExpeditionWinClear(lossContent.get(), lossItem.get());
    if (lossItem && lossContent)
        for (const auto& [id, count] : losses) {
            engine::GameObject* row = engine::Instantiate(lossItem.get(), lossContent.get());
            row->SetActive(true);
            if (auto* item = row->GetComponent<ExpeditionLossItem>()) item->Refresh(id, count);
        }
    RefreshReward();
    ExpeditionWinShow(expeditionPoint, level % 5 != 0);
    if (expeditionPoint_txt && level % 5 != 0)
        expeditionPoint_txt->text(ExpeditionHelper::GetExpeditionPointText(
            ExpeditionHelper::GetExpeditionPointCount(level), CardEffectHelper::GetExtraExpeditionPoint()));
    engine::Ref<UI_ExpeditionWin> self(this);
    ReplaceClick(refreshReward_btn.get(), [self] {
        if (self) self->OnRefreshRewardButtonDown();
    });
    ReplaceClick(passLevel_btn.get(), [self] {
        if (self) self->OnPassLevelButtonDown();
    });
    RefershRefreshReward();
    Mask(false);

    BattleManager* mgr = BattleManager::Instance();
    // Giant points follow from the countable dead enemies and are gained right here, apart from
    // the win claim. Below 1 the badge is hidden and nothing is gained.
    const int points = CardEffectManager::Instance()->GetBattleGiantPoint(mgr->countableDeadEnemy.Count());
    ExpeditionWinShow(imgGod.get(), points >= 1);
    if (points >= 1) {
        if (const GodCard* god = CardUtils::Instance()->GetCardByID(kExpeditionWinGiantPointGod, true))
            CustomExtension::SetAvatar(imgGod.get(), god->GetAvatarName());
        if (tvGp) tvGp->text(engine::NetFormat::Format("+{0}", points));
        RewardH::Gain(RewardConfig(GameRewardType::GiantPoint, points),
                      "战斗胜利 " + EnumExtension::GetName(mgr->CurBattleMode));
    }
    // Stays hidden until the callback reports an amount above 0. The callback checks the screen
    // and the panel again because they may be gone when it runs.
    if (PiggyAddPanel) PiggyAddPanel->gameObject()->SetActive(false);
    PiggyManager::Instance()->SubmitActivityData(PiggyActivityType::Expedition, [self](int piggy) {
        if (!self || !self->PiggyAddPanel) return;
        if (piggy > 0) self->PiggyAddPanel->Refresh(piggy);
        self->PiggyAddPanel->gameObject()->SetActive(piggy > 0);
    });
}

// Destroys the previous rows and builds new ones from the ids it gets. An id missing from
// rewardConfig is skipped, so fewer rows than ids can appear.
void UI_ExpeditionWin::RefreshReward() {
    for (const engine::Ref<engine::GameObject>& row : tempList)
        if (row) engine::Object::DestroyImmediate(row.get());
    tempList.clear();
    const engine::OrderedMap<std::string, bool> drawn = ExpeditionHelper::GetTotalRanRewardId();
    if (!rewardItem || !rewardContent) return;
    engine::Ref<UI_ExpeditionWin> self(this);
    for (const auto& [id, isAd] : drawn) {
        if (!CrusadeManager::Instance()->rewardConfig.contains(id)) continue;
        engine::GameObject* row = engine::Instantiate(rewardItem.get(), rewardContent.get());
        row->SetActive(true);
        if (auto* item = row->GetComponent<ExpeditionRewardItem>()) {
            item->win = self;
            item->Refresh(id, isAd);
        }
        tempList.emplace_back(row);
    }
}

// At count 0 the redraw is free: no ad icon, label at 0. At count 1 the icon shows and the label
// moves 15 to the right to make room. From 2 on the button is hidden.
void UI_ExpeditionWin::RefershRefreshReward() {
    if (!refreshReward_btn) return;
    refreshReward_btn->gameObject()->SetActive(refreshRewardCount < 2);
    if (engine::Transform* ad = refreshReward_btn->transform()->Find("Ad_img"))
        ad->gameObject()->SetActive(refreshRewardCount != 0);
    if (engine::Transform* label = refreshReward_btn->transform()->Find("txt"))
        label->localPosition(refreshRewardCount != 0 ? engine::Vector3{15, 0, 0} : engine::Vector3{0, 0, 0});
}

// The first press redraws at once and raises the count to 1. The second goes through the ad and
// returns early, leaving both the count and the redraw to ADFinish.
void UI_ExpeditionWin::OnRefreshRewardButtonDown() {
    if (refreshRewardCount == 1) {
        Counter::AdButtonClick(kRedrawAdPosition, 3);
        // Button and mask block further presses while the ad runs; ADFinish lifts both.
        if (refreshReward_btn) refreshReward_btn->interactable(false);
        Mask(true);
        engine::Ref<UI_ExpeditionWin> self(this);
        ADHelper::showReward(
            kRedrawAdPosition,
            [self](bool rewarded) {
                if (self) self->ADFinish(rewarded);
            },
            kRedrawAdPosition, 3);
        return;
    }
    ++refreshRewardCount;
    RefreshReward();
    RefershRefreshReward();
}

// Input is restored before the result is checked, so an ad without reward does not leave the
// screen blocked. The count then stays at 1 and the ad can be tried again; a reward raises it to
// 2, which hides the button.
void UI_ExpeditionWin::ADFinish(bool couldReward) {
    if (refreshReward_btn) refreshReward_btn->interactable(true);
    Mask(false);
    if (!couldReward) return;
    ++refreshRewardCount;
    RefreshReward();
    RefershRefreshReward();
}

// Sends the win with no points or reward id and leaves the battle once it is accepted. A refusal
// lifts the mask so that the button can be pressed again. If SendWin returns false its callback
// will not run, so the scene is left directly.
void UI_ExpeditionWin::OnPassLevelButtonDown() {
    Mask(true);
    engine::Ref<UI_ExpeditionWin> self(this);
    const int level = CrusadeManager::Instance()->enterLevelIndex;
    // The win open already is paid when the server answers: this press leaves the battle.
    if (!SendWin(level, 0, "", false, [self](bool made) {
            if (!self) return;
            if (!made) return self->Mask(false);
            BattleManager::Instance()->ExitBattleScene(true, true);
        }))
        BattleManager::Instance()->ExitBattleScene(true, true);
}
