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
#include "engine/core/Transform.h"
#include "net/RequestId.h"
#include "platform/Counter.h"
#include "social/RankListManager.h"

namespace {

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
        btnCancel->gameObject()->SetActive(false);
        btnCancel->onClick().RemoveAllListeners();
        btnCancel->onClick().AddListener([] { BattleManager::Instance()->ExitBattleScene(false, false); });
    }
}

void UI_ActivityResult::OnEnable() {
    if (btnClamp) btnClamp->interactable(false);
    BattleManager* mgr = BattleManager::Instance();
    worldBossResult = mgr->GetWolrdBossResult();
    requestId_ = RequestId::New();
    if (tvScore) tvScore->text(Utils::GetNumberString(worldBossResult.totalDamage, 2));

    MissionMgr::Instance()->UpdateProgress(
        mgr->ActivityId == "1" ? MissionType::累计参与x次神兽白虎 : MissionType::累计参与x次神兽玄武, 1);

    std::shared_ptr<Config> config = ConfigManager::GetConfig();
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
    if (btnClamp) btnClamp->interactable(false);
    engine::Ref<UI_ActivityResult> self(this);
    const float score = static_cast<float>(worldBossResult.totalDamage.ToDouble());
    BattleManager::Instance()->ConfirmActivity(
        score, worldBossResult.totalSteps,
        [self](bool ok) {
            UI_ActivityResult* panel = self.get();
            if (!panel) return;
            if (!ok) {
                if (panel->btnCancel) panel->btnCancel->gameObject()->SetActive(true);
                if (panel->btnClamp) panel->btnClamp->interactable(true);
                return;
            }
            panel->GrantRewards();
            panel->ReportResult();
            BattleManager::Instance()->ExitBattleScene(false, false);
        },
        requestId_);
}

void UI_ActivityResult::GrantRewards() const {
    std::vector<RewardConfig> list;
    for (const auto& [kind, amount] : activityReward) {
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
    if (!list.empty()) RewardH::GainMulti(list, kBossBattleRewardLabel);
}

void UI_ActivityResult::ReportResult() const {
    GameManager* root = GameManager::Instance();
    const std::string playerId = root && root->PlayerData ? root->PlayerData->playerId : std::string();
    const std::string activityId = BattleManager::Instance()->ActivityId;
    Counter::onEventV3("quillo_game_activity",
                       Counter::Properties{{"activitytype", "Boss战"},
                                           {"actid", playerId},
                                           {"actname", "Boss战"},
                                           {"actresult", 1},
                                           {"actreward", worldBossResult.totalDamage.ToString()},
                                           {"actStage", "进行中"}});
    Counter::onEvent("worldBoss", Counter::Properties{
                                      {"boss_name", activityId == "1" ? "白虎" : "玄武"},
                                      {"player_age", root && root->PlayerData ? root->PlayerData->epoch : 0},
                                      {"boss_level", worldBossResult.totalSteps}});
    RankListManager::Instance()->ReportBattleScoreToServer(BattleRankType::WinWorldBoss, 0);
}
