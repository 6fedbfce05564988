// One troop of a Cogmarch run, ours or the enemy's: so far it rides the tape down to our lane,
// marches to the door of the base it attacks, dies when told and answers what the run data asks.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "minigames/cogmarch/CogmarchEvents.h"
#include "minigames/cogmarch/CogmarchTables.h"
#include "minigames/cogmarch/battle/WaveData.h"
#include "minigames/cogmarch/gears/CogmarchGearTape.h"

namespace MiniGame::Cogmarch {

enum class CogmarchTroopStateType { Move = 0, AttackIng = 1, AttackAfter = 2, Die = 3 };

class ItemTroop : public engine::MonoBehaviour {
public:
    static constexpr float kMarchSpeed = 1.0f;  ///< world units per second along the lane
    static constexpr float kTapeSpeed = 1.0f;

    CogmarchTroopStateType currentState = CogmarchTroopStateType::Move;
    CogmarchCampType campType = CogmarchCampType::None;
    std::shared_ptr<const SoldierCfg> cfg;
    float hp = 1;
    float hpMax = 1;
    TroopWaveData waveTroopData;
    int dropState = 2;  ///< 1 riding the tape, 2 on the field

    void InitData(int troopType, CogmarchCampType camp);
    void SetTransform(const CogmarchGearTape& tape);
    void SetTroopWaveData(const TroopWaveData& data) { waveTroopData = data; }
    void DoTransform(float deltaTime);
    void DoMove(float deltaTime, bool forceUpdate);
    void AddBuff(CogmarchTroopBuffStateType type, float e);
    bool HasBuff(CogmarchTroopBuffStateType type) const;
    bool IsDie() const { return currentState == CogmarchTroopStateType::Die || hp <= 0; }
    // Dies at once: the run data books the drops and takes the troop off its list.
    void Die();
    std::string Uuid() const;
    CogmarchCampType CampType() const { return campType; }
    CogmarchCampType GetCamptype() const { return campType; }
    engine::Vector3 GetWorldPosition() const;
    engine::Vector3 GetAttackWorldPosition() const { return GetWorldPosition(); }
    engine::Vector3 GetIconWorldPos() const { return GetWorldPosition(); }
    int GetDieMuscle(int defaultValue) const;
    int GetDieGold(int defaultValue) const { return defaultValue; }
    void FreeNode() {}

    ENGINE_COMPONENT(ItemTroop, engine::MonoBehaviour)

private:
    CogmarchGearTape _tapeData;
    unsigned _buffs = 0;
};

}  // namespace MiniGame::Cogmarch
