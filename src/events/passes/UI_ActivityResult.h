// The world-boss battle's result panel inside the battle screen: the damage dealt, what the
// boss's broken stages pay (coins as minutes of income, iron, giant points), the submission of
// the damage through the change journal, and the grant of those rewards only once the server took
// it (also after the panel is gone, or at a later start); then the battle ends. A failed
// submission offers another try (under the same id while it is open) or leaving.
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
    std::string changeId_;  ///< the journal's change of this result's submission; empty: none yet
};
