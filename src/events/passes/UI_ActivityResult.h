// The world-boss battle's result panel inside the battle screen: the damage dealt, what the
// boss's broken stages pay (coins as minutes of income, iron, giant points), the submission of
// the damage, and the grant of those rewards only once the server took it; then the battle ends.
// A failed submission offers another try or leaving without rewards.
#pragma once

#include <map>
#include <string>

#include "battle/BattleManager.h"
#include "data/WorldBossReward.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class UI_ActivityResult : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "UI_ActivityResult";
    static constexpr const char* kBossBattleRewardLabel = "Boss活动奖励";

    engine::Ref<engine::Text> tvScore;            ///< the damage dealt
    engine::Ref<engine::Button> btnClamp;         ///< confirm
    engine::Ref<engine::Button> btnCancel;        ///< leave without rewards; hidden at creation
    engine::Ref<engine::GameObject> CoinsObject;  ///< each with a text child "Text"
    engine::Ref<engine::GameObject> IronObject;
    engine::Ref<engine::GameObject> PointObject;
    BattleManager::WolrdBossResult worldBossResult;
    std::map<ActivityRewardType, int> activityReward;

    void Awake() override;
    // Each showing counts the day's boss mission and works out the rewards of the result.
    void OnEnable() override;
    void ConfirmResult();

    ENGINE_COMPONENT_FIELDS(UI_ActivityResult, engine::MonoBehaviour, tvScore, btnClamp, btnCancel,
                            CoinsObject, IronObject, PointObject)

private:
    void GrantRewards() const;
    void ReportResult() const;

    std::string requestId_;  ///< one submission of this result, kept across its tries
};
