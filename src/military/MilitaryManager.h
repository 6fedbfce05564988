// Military progression: the soldier and upgrade-condition tables with the soldier and hero stat
// curves and the lists of kinds by type and epoch; the player's levels with their costs,
// conditions, card chances, upgrades and evolutions; and the military power.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/SoldierType.h"
#include "core/BigNumber.h"
#include "core/Singleton.h"
#include "engine/base/OrderedMap.h"
#include "military/EachSoldierConfig_CSV.h"
#include "military/SoldierUpgradeConfig_CSV.h"

struct EachSoldierConfig_AssetItem;
class SoldierConfig_AssetItem;
struct MilitaryLevelLimit;
class MilitaryData;

class MilitaryManager : public Singleton<MilitaryManager> {
public:
    static constexpr const char* SoldierTablePath = "Config/Soldier/soldier";
    static constexpr const char* ConditionTablePath = "Config/Soldier/soldierUpgradeCondition";

    // The soldier table's rows by id, in row order.
    engine::OrderedMap<std::string, EachSoldierConfig_CSV> soldierConfigDict;
    // The condition records: every type-1 record in line order, then type 2, 3 and 4.
    std::vector<SoldierUpgradeConfig_CSV> soldierUpgradeConditionList;
    std::shared_ptr<::SoldierConfig_AssetItem> SoldierConfig_AssetItem;
    std::shared_ptr<::MilitaryLevelLimit> MilitaryLevelLimit;

    // The start-up set-up, once the records are loaded: the tables, the initial levels (saved),
    // the type epochs and the navy choices.
    void Init();
    // Loads the two assets, then parses the soldier table once; a call with rows held does
    // nothing. A row that does not read (too few columns, a number that does not parse, an
    // unknown belongType, a repeated id) is reported and left out.
    void ReadSoldierConfig();
    // The same over a table's text.
    void ReadSoldierTable(std::string_view text);
    // Parses the condition table once, four records a line; a line that does not read is
    // reported and left out.
    void ReadSoldierUpgradeConditionConfig();
    void ReadSoldierUpgradeConditionTable(std::string_view text);
    // Every row without a stored level gets its epoch's first level; then saves.
    void InitSoldierInitLevelSaveData();
    // Types 1 and 2 start at epoch 1, types 3 and 4 at epoch 2; present keys stay.
    void InitSoldierTypeEpochDict();
    static int StartEpoch(int type) { return type <= 2 ? 1 : 2; }
    // The epoch the type has reached; its start epoch while the record has no entry.
    int GetSoldierTypeEpoch(int type);
    void InitSelectNavyStateMap();

    // ---- tables

    // The row of the id; none, with an error line, for an id the table lacks.
    const EachSoldierConfig_CSV* GetSoldierCsvConfigById(std::string_view id);
    // The id's first asset entry in array order; none, logged, for an id without one.
    const EachSoldierConfig_AssetItem* GetSoldierAssetItemConfigById(std::string_view id);
    // The skill name or text key of the kind's skill configuration; empty without one.
    std::string GetActivateSkillName(std::string_view id);
    std::string GetActivateSkillDes(std::string_view id);
    // coe1^p × base + p × coe2 in single precision, p = level + the epoch's offset − 1; 0 for an
    // id the table lacks.
    float GetSoldierAttackByLevel(std::string_view id, int level);
    // The level at which the kinds of the epoch start (exponent 0): 1, 50, 100, 150, 200, 300, 400.
    static int EpochFirstLevel(int epoch);
    float GetSoldierHpByLevel(std::string_view id, int level);
    // max(v × a^p + b × p, 1) of the hero's property row for the player's epoch, p never
    // negative; 1 without a hero configuration or row.
    float GetHeroAtkByLevel(SoldierType heroType, int level);
    float GetHeroHpByLevel(SoldierType heroType, int level);
    // The Player ids of the epoch (−1: the player's), in row order.
    std::vector<std::string> GetAllSoldierIdByEpoch(int epoch);
    // The Player ids of that type and epoch, in row order.
    std::vector<std::string> GetIdList(int type, int epoch);
    // The kinds shown for a type: GetIdList, in epoch 7 only the army pair or the navy pair.
    std::vector<std::string> GetShowId(int type, int epoch, bool isSelectNavy);
    // The kinds a formation may place: none at sea before epoch 7, the navy pair at sea in epoch
    // 7, otherwise every kind of GetIdList.
    std::vector<std::string> GetEmbattleId(int type, int epoch, bool isSelectNavy);
    // The number of distinct types among the epoch's Player rows.
    int GetTypeCount(int epoch);
    // The epoch of the table's last row.
    int GetTotalEpoch();

    // ---- levels and stats

    // The stored level of the type's representative kind (the first row of the type at its epoch,
    // a navy kind when navy is asked); −1, with a warning, without one.
    int GetLevel(int type, bool isNavy);
    // The stored level plus the type's card extra levels; 0 without a stored level.
    int GetSoliderRealLevelById(std::string_view id);
    float GetSoliderCurHp(std::string_view id);
    float GetSoldierCurAttack(std::string_view id);
    // At the effective level minus 1; 0 without a stored level.
    float GetSoliderLastHp(std::string_view id);
    float GetSoldierLastAttack(std::string_view id);
    // atkSpeed × attack at the effective level, one below (0 without a stored level), one above;
    // with useAddition times the cards' attack-speed and attack rates.
    BigNumber GetCurDPS(std::string_view id, bool useAddition);
    BigNumber GetPreDPS(std::string_view id, bool useAddition);
    BigNumber GetNextDPS(std::string_view id, bool useAddition);

    // ---- costs and conditions

    // The iron cost of a kind's next level from its stored level; 0 without one.
    int GetSoldierCurBudget(std::string_view id);
    // The representative kind's cost; −1, with a warning, without one.
    int GetNeedBudget(int type, bool isNavy);
    // The effect-9 sum for the type, cut to [0, 1].
    float GetUpgradeConsumeReducePercent(int type);
    // ceil((1 − r) × GetNeedBudget) in single precision, never below 0.
    int GetPaidBudget(int type, bool isNavy);
    bool IsIronEnough(int type, bool isNavy);
    // The iron missing for the next level; 0 when there is enough.
    int GetIronBlockCount(int type, bool isNavy);
    // False while a condition record of the type's level names a type below its target level.
    bool IsReachUpgradeCondition(int type, bool isNavy);

    // ---- card chances and upgrades

    double GetUpgradeFreeProb(int type);
    double GetUpgradeMultProb(int type);
    int GetUpgradeExtraLevel(int type);
    // The upgrade button: the condition check with its message, the free and extra-level rolls
    // with their lucky tips, then LevelUpgrade; false when the condition stopped it.
    bool RequestUpgrade(int type, bool isNavy);
    // Pays (unless free) and raises every row of the type, its epoch and the navy flag by
    // extraLevel + 1 within the cap, or by exactly 1; reports and saves.
    void LevelUpgrade(int type, bool isFree, bool isNavy, int extraLevel);
    // LimitList's entry of the type plus the cards' level-limit bonus.
    int GetLimitMaxLevel(int type, bool isNavy);
    bool IsEpochMaxLevel(int type, bool isNavy);
    bool IsAllMaxLevel(int type);
    // The type's epoch is below the player's.
    bool IsReachEpoch(int type);
    // Copies each later epoch's kind of the type its predecessor's level, in row order; saves.
    void ReCalcSoldierLevel(int type);
    // The evolve button: false, with the message, before the player's epoch allows it; otherwise
    // the level copy, and true for the evolve page to open.
    bool RequestEvolve(int type);
    // The evolve page's confirm: the type's epoch rises by one; saves.
    void ConfirmEvolve(int type);
    // The army/navy switch of the type; saves.
    void SwitchNavy(int type);
    bool HaveAnyoneReachUpgradeCondition(int type);
    bool HaveAnyoneIronEnough(int type);
    bool AllReachEpoch7();

    // ---- power

    // The sorted, weighted sum of the types' level powers times the population factor.
    double GetMilitaryPower();

    // The "military" key of --dump-state.
    static void RegisterStateDump();

private:
    void LoadSoldierAssets();
    const EachSoldierConfig_CSV* FindRow(std::string_view id);
    // The first row of the type at the type's epoch (a navy kind when navy is asked).
    const EachSoldierConfig_CSV* Representative(int type, bool isNavy);
    // The type's epoch from the record; none without an entry.
    std::optional<int> TypeEpoch(int type);
    int StoredLevel(const std::string& id);
    float SoldierStat(std::string_view id, int level, bool attack);
    float HeroStat(SoldierType heroType, int level, bool attack);
    float StatAtEffectiveLevel(std::string_view id, int delta, bool attack);
    BigNumber Dps(std::string_view id, int delta, bool useAddition);
    double CardChance(int type, int effectType);
};
