// One participant's row of the arena: a ranking row (podium or pooled), a challenge-list row or a
// history row. Its fight button starts the arena fight; each set-up replaces the button's action.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "social/ArenaBodies.h"

class ArenaRankItem : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "ArenaRankItem";
    static constexpr const char* kSeaSprite = "Sprites/Military/2/military_switch2";
    static constexpr const char* kLandSprite = "Sprites/Military/2/military_switch1";

    engine::Ref<engine::Text> Name;
    engine::Ref<engine::Text> Power;
    engine::Ref<engine::Text> Score;
    engine::Ref<engine::Text> btnBattleTex;
    engine::Ref<engine::Button> btnBattle;
    engine::Ref<engine::Image> Avatar;
    engine::Ref<engine::GameObject> RankTime;
    engine::Ref<engine::GameObject> Rank;     ///< the rank number
    engine::Ref<engine::GameObject> RankTop;  ///< the podium badge
    std::vector<std::string> topSprite;       ///< badge sprites of ranks 1 to 3
    engine::Ref<engine::Image> imgSoldierType;

    ::Rank m_Rank;

    void SetUpRank(const ::Rank& rank, bool isSelf);
    void SetUpChallengeRank(const ::Rank& rank);
    void SetUpHistoryRank(const HistoryBody& history);
    // Interactable while the open arena screen counts a ticket; nothing without a button or screen.
    void RefreshBattleState();
    // A fight against that participant starts (from the ranking or the challenge list).
    void OnBattleButtonDown(const ::Rank& rank);
    // A history's revenge: the same fight, without mission 1002.
    void OnRevenge(const RegisterBody& enemy);
    // The fight's start: opponent, force, shown points, arena screens gone, the battle (or the
    // result at once without an army), and the counters.
    static void StartArenaFight(const std::string& enemyId, std::shared_ptr<const GroupSerializeData> army,
                                bool countMission);

    ENGINE_COMPONENT_FIELDS(ArenaRankItem, engine::MonoBehaviour, Name, Power, Score, btnBattleTex, btnBattle,
                            Avatar, RankTime, Rank, RankTop, topSprite, imgSoldierType)

private:
    void ScaleChildren();
    // The epoch and Power of a row that is not the player's own; answers the epoch.
    int SetOtherPower(const std::shared_ptr<const GroupSerializeData>& army, const std::string& playerPower);
    void SetSoldierSprite(const std::shared_ptr<const GroupSerializeData>& army);
    void BindBattle(std::function<void()> action);
};
