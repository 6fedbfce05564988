// The expedition service, as far as the currency ledger, the soldiers and the battle's results
// need it so far: the expedition record (loaded on creation), writing it at once, the hero
// multiplier, the note of the unit types that fought, the losses booked during a battle, the
// level's progress and the entry into the level's battle. The expedition work completes it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/SoldierGroupType.h"
#include "battle/SoldierType.h"
#include "core/BigNumber.h"
#include "core/MonoSingleton.h"
#include "military/CrusadeSaveData.h"

class SoldierGroup;

class CrusadeManager : public MonoSingleton<CrusadeManager> {
public:
    std::shared_ptr<CrusadeSaveData> crusadeSave;

    // Writes the expedition record through the save manager now, not at the next fixed step.
    void Save();

    // The multiplier of a player hero's attack and health. The expedition work computes it from
    // the card rates; until then it is militaryRate.
    BigNumber GetMilitaryRate() const { return militaryRate; }
    BigNumber militaryRate = BigNumber::One();

    // In expedition battles, notes which unit type fought for each group type; the expedition
    // work keeps them.
    void SetBattleSoldierTypes(const std::vector<SoldierType>& /*soldierTypes*/) {}

    int CurDifficulty() const { return crusadeSave ? crusadeSave->curDifficulty : 1; }
    int CrusadeLevelIndex() const { return crusadeSave ? crusadeSave->crusadeLevelIndex : 1; }
    std::string curBattleEnemy;  ///< the current level's enemy army, set by the expedition's entry
    // The level to fight next: the record's crusadeLevelData while both are set.
    std::shared_ptr<CrusadeLevelData> cur_CursadeLevelData;
    // The battle of the level to fight next, at the run's soldier level and enemy rate, "ocean"
    // from the seventh epoch on, else "grass". Without a level nothing starts (logged, false).
    // The expedition work adds the level's extra enemy level and the configured scenes.
    bool EnterCrusade();

    // Books losses of a group during the battle; RealReduceSoldiers applies them to the run's
    // soldier counts (never below 0) and saves.
    void ReduceSoldiers(SoldierGroupType groupType, int count) { bookedLosses[groupType] += count; }
    void RealReduceSoldiers();
    std::map<SoldierGroupType, int> bookedLosses;
    // On to the next level, saved.
    void NextCrusadeLevel();
    // Keeps the surviving enemies of a lost level for the next attempt; until the expedition work
    // stores them, the level and the survivors' count are noted.
    void SyncCursadeLevel(const std::string& battleEnemy, SoldierGroup* enemyGroup);
    std::string syncedLevelEnemy;
    int syncedSurvivors = 0;

protected:
    void onGetInstance() override;
};
