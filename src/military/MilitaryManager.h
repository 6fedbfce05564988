// Military progression, as far as the start-up chain and the battle ask it so far: its start,
// the soldier table with the soldier and hero stat curves, and the lists of kinds by type and
// epoch. The military work adds the levels, upgrades and military power.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "battle/SoldierType.h"
#include "core/Singleton.h"
#include "engine/base/OrderedMap.h"
#include "military/EachSoldierConfig_CSV.h"

struct EachSoldierConfig_AssetItem;

class MilitaryManager : public Singleton<MilitaryManager> {
public:
    static constexpr const char* SoldierTablePath = "Config/Soldier/soldier";

    // The soldier table's rows by id, in row order.
    engine::OrderedMap<std::string, EachSoldierConfig_CSV> soldierConfigDict;

    void Init() { ReadSoldierConfig(); }
    // Parses the soldier table once; a call with rows held does nothing. A row that does not
    // read (too few columns, a number that does not parse, an unknown belongType, a repeated id)
    // is reported and left out.
    void ReadSoldierConfig();
    // The same over a table's text.
    void ReadSoldierTable(std::string_view text);

    // The row of the id; none for an id the table lacks.
    const EachSoldierConfig_CSV* GetSoldierCsvConfigById(std::string_view id);
    // coe1^p × base + p × coe2 in single precision, p = level + the epoch's offset − 1; 0 for an
    // id the table lacks.
    float GetSoldierAttackByLevel(std::string_view id, int level);
    float GetSoldierHpByLevel(std::string_view id, int level);
    // max(v × a^p + b × p, 1) of the hero's property row for the player's epoch, p never
    // negative; 1 without a hero configuration or row.
    float GetHeroAtkByLevel(SoldierType heroType, int level);
    float GetHeroHpByLevel(SoldierType heroType, int level);
    // The player's level of that soldier. The military record keeps no levels yet, so an untrained
    // soldier's: the first level of its epoch (1 for an id the table lacks).
    int GetSoliderRealLevelById(std::string_view id);
    // The Player ids of that type and epoch, in row order.
    std::vector<std::string> GetIdList(int type, int epoch);
    // The soldier classes (types 1 to 4) the Player rows of that epoch and the earlier ones offer.
    int GetTypeCount(int epoch);
    // The ids a formation offers for the class: GetIdList on land; at sea none, except in epoch 7,
    // whose third and fourth ids of the class are its navy variants.
    std::vector<std::string> GetEmbattleId(int type, int epoch, bool isSelectNavy);
    // The Player ids of every class of that epoch, in row order.
    std::vector<std::string> GetAllSoldierIdByEpoch(int epoch);
    // The id's asset entry (icon and texts), or none.
    const EachSoldierConfig_AssetItem* GetSoldierAssetItemConfigById(std::string_view id);
    double GetMilitaryPower() const { return 0; }
    // The military level of a group type (1 to 4), at sea from epoch 7. The military record keeps
    // no levels yet, so each group stands at groupLevels' entry, 1 by default.
    int GetLevel(int group, bool /*inSea*/) const {
        auto it = groupLevels.find(group);
        return it == groupLevels.end() ? 1 : it->second;
    }
    std::map<int, int> groupLevels;

private:
    float SoldierStat(std::string_view id, int level, bool attack);
    float HeroStat(SoldierType heroType, int level, bool attack);
};
