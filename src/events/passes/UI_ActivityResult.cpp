/*
 * Shows a finished boss battle, submits its damage and pays its rewards. OnEnable copies the
 * result from BattleManager and derives activityReward, which ConfirmResult packs into the journal
 * change together with the figures for the reports. Paying is left to the handler registered under
 * kBossResultAction, which works from that packed part alone and never touches the panel. The
 * panel's own callback only leaves the battle or reopens the buttons.
 */
#include "events/passes/UI_ActivityResult.h"

#include <vector>

#include "core/Utils.h"
#include "data/Config.h"
#include "data/ConfigManager.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "economy/MissionMgr.h"
#include "economy/MissionType.h"
#include "economy/RewardConfig.h"
#include "economy/RewardH.h"
#include "engine/base/JsonReflect.h"
#include "engine/core/Transform.h"
#include "net/ChangeJournal.h"
#include "platform/Counter.h"
#include "social/RankListManager.h"

namespace {

// Presence in the map decides, not the amount: a missing kind hides the object, while an entry of
// 0 shows "x0". An amount of 30 reads "x30分钟" for coins and "x30" for iron.
void ResultRewardObject(engine::GameObject* object, const std::map<ActivityRewardType, int>& rewards,
                        ActivityRewardType kind, const char* format) {
    if (!object) return;
    auto it = rewards.find(kind);
    object->SetActive(it != rewards.end());
    if (it == rewards.end()) return;
    if (engine::Transform* text = object->transform()->Find("Text"))
        if (auto* label = text->gameObject()->GetComponent<engine::Text>())
            label->text(engine::NetFormat::Format(format, it->second));
}

// Links a submission to its handler: ConfirmResult passes this name and RegisterAction files the
// handler under it, so both must use the same one.
constexpr const char* kBossResultAction = "bossResult";

// What the boss's broken stages pay, as reward records.
std::vector<RewardConfig> RewardsOf(const std::map<ActivityRewardType, int>& rewards) {
    std::vector<RewardConfig> list;
    for (const auto& [kind, amount] : rewards) {
        // A kind without a case adds no record, so a new reward kind needs one here to be paid,
        // besides its object on the panel.
        switch (kind) {
            case ActivityRewardType::coins:  // minutes of income, paid with the reason "Normal"
                list.emplace_back(GameRewardType::Coin, amount);
                break;
            case ActivityRewardType::iron:
                list.emplace_back(GameRewardType::Iron, amount);
                break;
            case ActivityRewardType::giantPoints:
                list.emplace_back(GameRewardType::GiantPoint, amount);
                break;
        }
    }
    return list;
}

// Reads the battle's figures from the part, with defaults for absent keys, because the panel and
// its fields may no longer exist.
void ReportResult(const nlohmann::ordered_json& part) {
    GameManager* root = GameManager::Instance();
    const std::string playerId = root && root->PlayerData ? root->PlayerData->playerId : std::string();
    const std::string activityId = part.value("activityId", "");
    Counter::onEventV3("quillo_game_activity", Counter::Properties{{"activitytype", "Boss战"},
                                                                   {"actid", playerId},
                                                                   {"actname", "Boss战"},
                                                                   {"actresult", 1},
                                                                   {"actreward", part.value("damage", "0")},
                                                                   {"actStage", "进行中"}});
    // "1" is reported as 白虎 and any other id as 玄武, the same split that OnEnable uses for the
    // mission.
    Counter::onEvent("worldBoss", Counter::Properties{
                                      {"boss_name", activityId == "1" ? "白虎" : "玄武"},
                                      {"player_age", root && root->PlayerData ? root->PlayerData->epoch : 0},
                                      {"boss_level", part.value("steps", 0)}});
    RankListManager::Instance()->ReportBattleScoreToServer(BattleRankType::WinWorldBoss, 0);
}

// The result taken by the server: the stages' rewards and the reports, whether or not the panel
// still exists.
[[maybe_unused]] const bool kBossResultRegistered = ChangeJournal::RegisterAction(
    kBossResultAction, [](const PendingChange& change, const HttpEnvelope&, bool taken) {
        // A submission the server did not take pays nothing and reports nothing.
        if (!taken) return true;
        std::vector<RewardConfig> list;
        if (change.part.contains("rewards"))
            (void)engine::json::Read(change.part["rewards"], list, "boss result");
        // A battle that broke no paying stage has an empty list; the grant is skipped but the
        // reports still go out.
        if (!list.empty()) RewardH::GainMulti(list, UI_ActivityResult::kBossBattleRewardLabel);
        ReportResult(change.part);
        return true;
    });

}  // namespace

void UI_ActivityResult::Awake() {
    engine::Ref<UI_ActivityResult> self(this);
    if (btnClamp) {
        btnClamp->onClick().RemoveAllListeners();
        btnClamp->onClick().AddListener([self] {
            if (self) self->ConfirmResult();
        });
    }
    if (btnCancel) {
        // Leaving becomes possible only after a failed submission, when the callback in
        // ConfirmResult shows this button.
        btnCancel->gameObject()->SetActive(false);
        btnCancel->onClick().RemoveAllListeners();
        btnCancel->onClick().AddListener([] { BattleManager::Instance()->ExitBattleScene(false, false); });
    }
}

void UI_ActivityResult::OnEnable() {
    if (btnClamp) btnClamp->interactable(false);
    BattleManager* mgr = BattleManager::Instance();
    worldBossResult = mgr->GetWolrdBossResult();
    // A new showing is a new result; an id kept from the last one would make ConfirmResult retry
    // the old submission.
    changeId_.clear();
    if (tvScore) tvScore->text(Utils::GetNumberString(worldBossResult.totalDamage, 2));

    MissionMgr::Instance()->UpdateProgress(
        mgr->ActivityId == "1" ? MissionType::累计参与x次神兽白虎 : MissionType::累计参与x次神兽玄武, 1);

    std::shared_ptr<Config> config = ConfigManager::GetConfig();
    // Emptied first, so without a config the map stays empty, the three reward objects are hidden
    // and confirming submits no rewards.
    activityReward.clear();
    if (config && config->BossReward)
        activityReward =
            config->BossReward->getActivityReward(worldBossResult.mainStep, worldBossResult.subStep);
    ResultRewardObject(CoinsObject.get(), activityReward, ActivityRewardType::coins, "x{0}分钟");
    ResultRewardObject(IronObject.get(), activityReward, ActivityRewardType::iron, "x{0}");
    ResultRewardObject(PointObject.get(), activityReward, ActivityRewardType::giantPoints, "x{0}");
    if (btnClamp) btnClamp->interactable(true);
}

void UI_ActivityResult::ConfirmResult() {
    // Locked until the answer comes, so a double click cannot submit the result twice.
    if (btnClamp) btnClamp->interactable(false);
    engine::Ref<UI_ActivityResult> self(this);
    // Runs when the journal has an answer. A failure shows the leave button and unlocks confirm
    // for another try; success ends the battle. Rewards are not handled here, since this does
    // nothing once the panel is gone.
    auto answered = [self](bool made, const HttpEnvelope&) {
        UI_ActivityResult* panel = self.get();
        if (!panel) return;
        if (!made) {
            if (panel->btnCancel) panel->btnCancel->gameObject()->SetActive(true);
            if (panel->btnClamp) panel->btnClamp->interactable(true);
            return;
        }
        BattleManager::Instance()->ExitBattleScene(false, false);
    };
    // A try that a kept failure left open goes again under its id; only a refused one is new.
    if (!changeId_.empty() && ChangeJournal::Instance()->Retry(changeId_, answered)) return;
    // A float holds whole numbers exactly only up to 16777216, so 16777217 is sent as 16777216;
    // the part carries the damage separately as text.
    const float score = static_cast<float>(worldBossResult.totalDamage.ToDouble());
    BattleManager* battle = BattleManager::Instance();
    // The keys must match those the handler and ReportResult read. The rewards are fixed at this
    // moment, so a later grant does not depend on the config of that time.
    changeId_ = battle->ConfirmActivity(score, worldBossResult.totalSteps, answered, kBossResultAction,
                                        {{"rewards", engine::json::Write(RewardsOf(activityReward))},
                                         {"activityId", battle->ActivityId},
                                         {"damage", worldBossResult.totalDamage.ToString()},
                                         {"steps", worldBossResult.totalSteps}});
}
