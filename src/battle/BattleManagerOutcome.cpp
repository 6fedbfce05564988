// The battle manager's deaths, victory and defeat, each mode's win and loss work, and the
// world-boss result.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "battle/BaseSoldier.h"
#include "battle/BattleExtention.h"
#include "battle/BattleManager.h"
#include "battle/SoldierGroup.h"
#include "battle/UI_Battle.h"
#include "core/TaskCoroutineManager.h"
#include "data/ConfigManager.h"
#include "data/WorldBossConfig.h"
#include "economy/GameManager.h"
#include "engine/base/Debug.h"
#include "engine/base/JsonReflect.h"
#include "engine/base/NetFormat.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "events/passes/LinkageConfig.h"
#include "events/passes/LinkageHelper.h"
#include "events/passes/LinkageManager.h"
#include "military/CrusadeManager.h"
#include "military/MilitaryManager.h"
#include "net/ApiService.h"
#include "net/HttpUtils.h"
#include "platform/Counter.h"
#include "platform/CounterHelper.h"
#include "shop/Purchaser.h"
#include "social/ArenaData.h"
#include "social/RankListManager.h"
#include "ui/UIMgr.h"
#include "units/special/IWorldBoss.h"

namespace {

// Takes the screen name by value, so the string lives in the coroutine frame through the wait; a
// reference would outlive the caller's temporary.
engine::Routine OutcomeOpenLater(std::string uiName) {
    co_yield engine::WaitForSecondsRealtime(1);
    UIMgr::Instance()->OpenUI<UIBase>(uiName);
}

// Reads the level and enemy group at the moment of the call, so onCrusadeWin and onCrusadeLose
// call it before they move or sync the level. Called later, it would report the next stage instead
// of the one just fought.
void OutcomeTrackExpedition(bool win) {
    CrusadeManager* crusade = CrusadeManager::Instance();
    CounterHelper::Properties body;
    body["type_1"] = "结束挑战";
    body["difficulty"] = std::to_string(static_cast<int>(crusade->CurDifficulty()));
    body["stage"] = crusade->CrusadeLevelIndex();
    body["emenyGroup"] = crusade->CurBattleEnemy();
    body["result"] = win;
    // One body goes out under two event names, so a property added above reaches both.
    CounterHelper::Track("expedition_finish", body);
    CounterHelper::Track("expedition", body);
}

// The counters are read here, not passed in: the caller must have the attempt counted first. The
// win reports from the journal's callback, the loss after its own increment.
void OutcomeTrackLinkage(const char* result) {
    std::shared_ptr<LinkageData> data = LinkageManager::Instance()->GetLinkageData();
    Counter::Properties body;
    body["linktype"] = "参与每日挑战";
    body["id"] = data->challengeCount;
    body["result"] = result;
    // True only when both hold: today's mission is finished and no further challenge is possible.
    body["finish"] = LinkageHelper::FinsihTodayMission() && !LinkageHelper::CanChallenge();
    body["point"] = data->linkagePoint;
    Counter::onEventV3("quillo_game_link_vizorerod", body);
}

// Walks a copy of each group's soldier list, since onBattleEnd may change the list and would
// invalidate an iteration over the original.
void OutcomeTellBattleEnd(const std::vector<engine::Ref<SoldierGroup>>& groups) {
    for (const auto& g : groups)
        if (SoldierGroup* group = g.get())
            for (const auto& s : std::vector<engine::Ref<BaseSoldier>>(group->soldiers))
                if (BaseSoldier* soldier = s.get()) soldier->onBattleEnd();
}

}  // namespace

// Registration installs this as the soldiers' onDeadCB. It lowers the side's counts first and
// judges the result after, so the last death is already included. Once EndBattle has cleared
// inBattle_, later deaths return at the first line and the result is given once per battle.
void BattleManager::OnSoldierDead(bool /*switchDead*/, BaseSoldier* soldier) {
    if (!inBattle_ || !soldier) return;
    if (soldier->soldierCamp == BattleCamp::AI) {
        // Same test as BeginGroup used when it counted, so a unit that does not decide the battle
        // leaves the count alone.
        if (IsBattleDeciding(*soldier)) aiSpecialSoldierCount -= 1;
        aiTotalSoldiers.Remove(soldier);
        const bool counted = CurBattleMode == BattleMode::PVE || CurBattleMode == BattleMode::PVP ||
                             CurBattleMode == BattleMode::CRUSADE;
        // World-boss and linkage kills stay out of this tally, which both outcomes log.
        if (counted && BattleExtention::isCountable(soldier->soldierType)) countableDeadEnemy.CalCount(1);
    } else {
        if (IsBattleDeciding(*soldier)) pcSpecialSoldierCount -= 1;
        pcTotalSoldiers.Remove(soldier);
        // RegisterGroups fills these counts. A type that joined later through the single
        // registration may have no entry, and find avoids creating one that would start at -1.
        if (auto it = pcBattleSoldierCounts.find(soldier->soldierType); it != pcBattleSoldierCounts.end()) {
            it->second -= 1;
            // Fires on reaching zero only: with 3 soldiers of a type, the first two deaths are
            // silent and the third tells the HUD.
            if (it->second == 0 && onSoldierDieCountdown) onSoldierDieCountdown(soldier->soldierType, 0);
        }
        if (CurBattleMode == BattleMode::CRUSADE && soldier->calCursadeDead)
            CrusadeManager::Instance()->ReduceSoldiers(soldier->soldierGroupType, 1);
    }
    // Victory first, so a death that empties both sides wins.
    const bool won = CurBattleMode == BattleMode::PVP ? aiSpecialSoldierCount == 0 : aiTotalSoldiers.empty();
    // PVP is won once the deciding enemies are gone, other modes only when no registered enemy is
    // left. In a land battle against 2 deciding ground units and 5 flyers, PVP ends after the 2
    // ground deaths, PVE after all 7.
    if (won) {
        EndBattle();
        onBattleWin();
        return;
    }
    // Defeat looks at deciding soldiers in each mode, so a player left with only flyers in a land
    // battle has lost even though the registry is not empty.
    if (pcSpecialSoldierCount == 0) {
        EndBattle();
        onBattleLose();
    }
}

// Runs before the outcome methods, so screens and rewards start at normal speed with the battle
// already closed.
void BattleManager::EndBattle() {
    BattleTimeScale(1);
    engine::Time::timeScale(1);
    // Cleared before the soldiers are told: a death raised from onBattleEnd then finds the battle
    // over and cannot trigger a second result.
    inBattle_ = false;
    OutcomeTellBattleEnd(pcSoldierGroups);
    OutcomeTellBattleEnd(aiSoldGroups);
}

// The mode hooks below return at once unless the mode is theirs, so they can be called
// unconditionally. The HUD may be gone, and the rest of the work still runs.
void BattleManager::onBattleWin() {
    if (UI_Battle* hud = battleUI.get()) hud->ShowResult(true);
    // Only the victory path stores the formation; onBattleLose leaves the stored one as it was.
    UpdateLastFromationData();
    onCrusadeWin();
    onLinkageWin();
    engine::Debug::Log(engine::NetFormat::Format("共击杀敌人=>{0}", countableDeadEnemy.Count()));
}

void BattleManager::onBattleLose() {
    if (UI_Battle* hud = battleUI.get()) hud->ShowResult(false);
    onCrusadeLose();
    onLinkageLose();
    GameManager* root = GameManager::Instance();
    // The packs unlock on a defeat from epoch 2 on; without player data nothing unlocks.
    if (root && root->PlayerData && root->PlayerData->epoch > 1)
        for (ShopProduct pack :
             {ShopProduct::步兵统帅, ShopProduct::远程统帅, ShopProduct::骑兵统帅, ShopProduct::炮兵统帅})
            Purchaser::UnlockGift(pack);
    engine::Debug::Log(engine::NetFormat::Format("共击杀敌人=>{0}", countableDeadEnemy.Count()));
}

// Order matters: track the fought level, settle the losses, then advance, and only then report to
// the rank list.
void BattleManager::onCrusadeWin() {
    if (CurBattleMode != BattleMode::CRUSADE) return;
    OutcomeTrackExpedition(true);
    CrusadeManager* crusade = CrusadeManager::Instance();
    crusade->RealReduceSoldiers();
    crusade->NextCrusadeLevel();
    Fennick::TaskCoroutineManager::CustomStartCoroutine(OutcomeOpenLater("UI_ExpeditionWin"));
    RankListManager::Instance()->ReportExpeditionDataToServer();
    RankListManager::Instance()->ReportRankInfoExpeditionDataToServer();
}

void BattleManager::onCrusadeLose() {
    if (CurBattleMode != BattleMode::CRUSADE) return;
    OutcomeTrackExpedition(false);
    // The first enemy group stands for the whole enemy side. Without one there is nothing to sync,
    // so the method stops after tracking, with no losses settled and no screen opened.
    SoldierGroup* enemies = aiSoldGroups.empty() ? nullptr : aiSoldGroups.front().get();
    if (!enemies) {
        engine::Debug::Log("AI Group 为空！！！");
        return;
    }
    CrusadeManager* crusade = CrusadeManager::Instance();
    crusade->RealReduceSoldiers();
    // Hands over the enemy group as the battle left it, under the enemy that was fought.
    crusade->SyncCursadeLevel(crusade->CurBattleEnemy(), enemies);
    Fennick::TaskCoroutineManager::CustomStartCoroutine(OutcomeOpenLater("UI_ExpeditionLose"));
}

void BattleManager::onLinkageWin() {
    if (CurBattleMode != BattleMode::LINKAGE) return;
    ConfigManager* configs = ConfigManager::Instance();
    // Without a linkage configuration the gain is 0 points, yet the win still goes through the
    // journal and is counted.
    const int points =
        configs && configs->linkageConfig ? configs->linkageConfig->challengeGainLinkagePoint : 0;
    // The count of the win and the next army follow the points, in the journal's commit.
    LinkageManager::Instance()->GainLinkagePoint(points, false,
                                                 [](bool ok) {
                                                     // Tracked only once the change is accepted; a failed
                                                     // submit reports no win.
                                                     if (ok) OutcomeTrackLinkage("win");
                                                 },
                                                 {{"win", true}});
}

void BattleManager::onLinkageLose() {
    if (CurBattleMode != BattleMode::LINKAGE) return;
    LinkageManager* linkage = LinkageManager::Instance();
    // A lost challenge uses no daily attempt.
    linkage->GetLinkageData()->challengeCount += 1;
    linkage->SaveLinkageData();
    OutcomeTrackLinkage("lose");
}

// Turns the boss's total damage into steps. With levels {100, 200} and {300, 400} and damage 350,
// the sums 100 and 300 pass and 600 stops, giving main 3, sub 0, total 2. Main starts at 1 and
// rises on entering each step, so the first step reads 2. Without a boss, main stays 1.
BattleManager::WolrdBossResult BattleManager::GetWolrdBossResult() {
    WolrdBossResult result;
    result.mainStep = 1;
    auto* boss = dynamic_cast<IWorldBoss*>(curWorldBoss.get());
    if (!boss) {
        engine::Debug::LogWarning("World Boss Result: no boss in this battle");
        return result;
    }
    result.totalDamage = boss->DamageSumUp();
    // The sum runs on across steps; a level counts as passed only when the damage is above it.
    BigNumber sum;
    bool inside = false;
    if (const WorldBossConfig* config = boss->bossConfig())
        for (const WorldBossProperty& step : config->worldBossProperties) {
            result.mainStep += 1;
            result.subStep = 0;
            for (const std::string& level : step.hp_bm_levels) {
                sum = sum + BigNumber::Parse(level);
                // Strictly greater, so damage equal to the sum passes the level.
                if (sum > result.totalDamage) {
                    inside = true;
                    break;
                }
                result.subStep += 1;
            }
            // Added before the break, so the levels passed in an unfinished step count too.
            result.totalSteps += result.subStep;
            if (inside) break;
        }
    engine::Debug::Log(engine::NetFormat::Format(
        "World Boss Result total = {0},main = {1},sub = {2},total steps = {3}", result.totalDamage.ToString(),
        result.mainStep, result.subStep, result.totalSteps));
    return result;
}

std::string BattleManager::ConfirmActivity(float score, int step, ChangeJournal::Done done,
                                           const std::string& action, nlohmann::ordered_json part) {
    // Damage beyond the float range became infinity, which no JSON text can carry.
    constexpr float kMaxScore = std::numeric_limits<float>::max();
    // Must come before the clamp: NaN compares false with both bounds, and clamp would hand it
    // back unchanged.
    if (std::isnan(score)) score = 0;
    score = std::clamp(score, -kMaxScore, kMaxScore);
    GameManager* root = GameManager::Instance();
    nlohmann::ordered_json body;
    body["activityId"] = ActivityId;
    body["score"] = engine::json::Write(score);
    body["userId"] = root && root->PlayerData ? root->PlayerData->playerId : std::string();
    body["step"] = step;
    // The ticket info in the answer belongs to the activity; only the code matters here.
    return ChangeJournal::Instance()->Submit(ApiService::submitActivity, std::move(body), action,
                                             std::move(part), std::move(done));
}

// BeginBattle calls this in PVP with the army as it stood at the start. Missing arena or player
// data gives empty strings, not a skipped upload.
void BattleManager::UploadBattle(const GroupSerializeData& army) {
    GameManager* root = GameManager::Instance();
    std::shared_ptr<::ArenaData> arena = root ? root->GetArenaData() : nullptr;
    // The player's arena name, else the player's own: the server shows it to the other players.
    std::string name = arena ? arena->arenaUserName : std::string();
    if (name.empty() && root && root->PlayerData) name = root->PlayerData->userName;
    nlohmann::ordered_json body;
    body["arenaPower"] = 0;
    body["name"] = name;
    body["detail"] = army.ToJson();
    body["playerPower"] = BigNumber(MilitaryManager::Instance()->GetMilitaryPower()).ToString();
    body["id"] = arena ? arena->arenaUserId : std::string();
    MonoExtension::PostRaw(HttpUtils::Instance(), "arena/user/battleUpload", std::move(body), nullptr, true,
                           false, false);
}
