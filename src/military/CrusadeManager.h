// The expedition run: its record (loaded on creation, marked for writing after every change),
// the binding of a day's run to an epoch, difficulty and army, the enemy pool and the draw of
// each level's army, the entry into a level's battle, the losses and gains of the army, the
// move to the next level with the pass flags, the damaged enemy of a lost level, the buffs of
// kept rewards on placed soldiers and the daily reset. The reward table is read here too.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/SoldierGroupType.h"
#include "battle/SoldierType.h"
#include "core/BigNumber.h"
#include "core/MonoSingleton.h"
#include "engine/base/OrderedMap.h"
#include "military/CrusadeSaveData.h"
#include "military/ExpeditionDifficulty.h"
#include "military/ExpeditionReward.h"
#include "military/ExpeditionShopConfig.h"

class BaseSoldier;
class SoldierGroup;
struct CrusadeLevelConfig;
struct EnemyEcophCollection;

class CrusadeManager : public MonoSingleton<CrusadeManager> {
public:
    static constexpr const char* RewardTablePath = "Config/Expedition/ExpeditionReward";
    static constexpr const char* ShopTablePath = "Config/Expedition/ExpeditionShop";

    std::shared_ptr<CrusadeSaveData> crusadeSave;
    // The level to fight next: the same object as the record's crusadeLevelData while both are set.
    std::shared_ptr<CrusadeLevelData> cur_CursadeLevelData;
    // The shop table's rows by id in table order.
    engine::OrderedMap<std::string, ExpeditionShopConfig> shopConfig;
    // The reward table's rows by id in table order, and the running sums of their weights.
    engine::OrderedMap<std::string, ExpeditionRewardConfig> rewardConfig;
    std::vector<int> rewardWeightSection;
    int enterLevelIndex = 0;  ///< the level of the battle last entered
    // Per group, the first unit type of it in the current battle, and its deaths there; both
    // live from one entry to the next so the result screens can list them.
    std::map<SoldierGroupType, std::string> soldierBattle;
    std::map<SoldierGroupType, int> soldierLostCount;
    std::shared_ptr<EnemyEcophCollection> enemyEcophCollection;
    std::shared_ptr<CrusadeLevelConfig> crusadeLevelConfig;
    std::vector<std::string> enemyPool;  ///< the armies still open to this run

    // The record (a missing file gives the default) and its working copies, the enemy tables
    // (unless assigned), the pool of a bound run and the reward table. Runs when the singleton is
    // created.
    void LoadCrusade();
    // Marks the record for the save writer; nothing while no manager or record lives.
    static void Save();

    // Builds the army of the epoch from the player's soldiers and binds the run at CurDifficulty.
    void BindExpeditionData(int epoch);
    // Binds the run and draws its first enemy, unless a run is bound. An epoch without an entry
    // in the enemy pool is logged and left unbound.
    void BindCrusade(int epoch, std::vector<CrusadeUseSoldiers> useSoldiers, ExpeditionDifficulty difficulty,
                     const BigNumber& rate);
    // enemyRate × Σ w × √(atk × hp) over the unit types B1–B4 (w 0.5, 0.3, 0.15, 0.05): the run's
    // enemy strength, and the player hero's attack and health factor in every battle.
    BigNumber GetMilitaryRate() const;

    // Starts the battle of that level; false, logged, without a bound run, past the last level or
    // without a drawn enemy.
    bool EnterCrusade(int levelIndex);
    // aveSoldierLv plus the level table's offset for the difficulty, epoch and level.
    int GetCrusadeEnemyLevel(int levelIndex) const;

    // The first unit type of each group in the battle (expedition battles only).
    void SetBattleSoldierTypes(const std::vector<SoldierType>& soldierTypes);
    // Counts a group's deaths in the battle; a negative count is ignored.
    void ReduceSoldiers(SoldierGroupType groupType, int count);
    // Takes the counted deaths off the army, never below 0, and saves; the counts stay.
    void RealReduceSoldiers();
    // Adds soldiers to the group; a negative count is ignored. It saves nothing by itself.
    void AddSoldiers(SoldierGroupType groupType, int count);
    CrusadeUseSoldiers* GetUseSoldiers(SoldierGroupType groupType) const;
    int GetSoldierCount(SoldierGroupType groupType) const;
    int GetSoldierLostCount(SoldierGroupType groupType) const;
    bool isLostAllSoldiers() const;

    // On to the next level: the level data cleared, the next level's enemy drawn while there is
    // one, the pass flags set once the last level is passed; saved.
    void NextCrusadeLevel();
    // Keeps the enemy's state after a lost battle: every unit of the army's list with its health
    // ("0" when gone), and the kills so far.
    void SyncCursadeLevel(const std::string& battleEnemy, SoldierGroup* enemyGroup);
    // The daily reset: the run unbound and emptied; shop, points, army and pass flags kept.
    void ResetCrusade();
    // Applies the run's kept buffs of the soldier's group to a newly placed soldier.
    void CalculateSoldierGiftEx(BaseSoldier* soldier);

    CrusadeSaveData* GetCrusadeSaveData() const { return crusadeSave.get(); }
    bool Binded() const { return crusadeSave && crusadeSave->binded; }
    CrusadeLevelData* CursadeLevelData() const { return cur_CursadeLevelData.get(); }
    int CrusadeLevelIndex() const { return crusadeLevelIndex_; }
    ExpeditionDifficulty CurDifficulty() const { return curDifficulty_; }
    // The screens choose the difficulty before binding.
    void CurDifficulty(ExpeditionDifficulty difficulty) { curDifficulty_ = difficulty; }
    // The army of the record's level to fight next; empty without one.
    std::string CurBattleEnemy() const;
    // Whether the army of the level to fight next fights at sea.
    bool CurLevelInSea() const;

    // Reads the shop table's text: two header lines, then id, reward type name, coe, price and
    // epoch. A line that does not read or repeats an id is reported and left out.
    void ReadShopConfig(std::string_view text);
    // Reads the reward table's text: one header line, then id, type, weight, the two coefficient
    // lists, the decimal and buff flags. A line that does not read is reported and left out; a
    // repeated id ends the reading.
    void ReadRewardConfig(std::string_view text);

    // The "crusade" key of --dump-state.
    static void RegisterStateDump();

    // The epoch's armies (only those at sea above epoch 6) less the ones this run has drawn.
    void InitEnemyPool();
    // Draws the army of level L (a boss on every fifth) and makes it the level to fight next;
    // without a candidate, logged, the level data stays empty.
    void GenerateEnemy(int levelIndex);
    // The drawn army, taken out of the pool and noted as used; empty without a candidate.
    std::string RandomCursadeEnemy(int levelIndex);

protected:
    void onGetInstance() override;

private:
    int crusadeLevelIndex_ = 1;
    ExpeditionDifficulty curDifficulty_ = ExpeditionDifficulty::Common;
};
