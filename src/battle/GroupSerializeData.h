// The army JSON: an army as stored on the device (the last formation), uploaded for the arena,
// friend battles and robots, and read back to spawn another player's army. Armies are plain
// values with no links to live soldiers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/SoldierSerializeData.h"
#include "engine/base/Json.h"

class BaseSoldier;

class GroupSerializeData {
public:
    static constexpr int maxPlayerSoldierCount = 84;  ///< least soldier cap of an army
    static constexpr int maxSoldierLevel = 100000;    ///< read levels are kept within [0, this]
    static constexpr float maxSoldierOffset = 1000;   ///< read positions are kept within ±this per part

    std::string hostScene;           ///< the scene the army stood in ("Scene_{0}_{1}")
    int epoch = 1;                   ///< the player's epoch when it was recorded
    std::vector<int> heroSkillData;  ///< skill ids of the heroes, in their agents' order
    std::vector<SoldierSerializeData> soldierDatas;
    int totalLevel = 0;
    double totalHp = 0;   ///< read from texts that hold it; never written
    double totalAtk = 0;  ///< read from texts that hold it; never written
    bool inSea = false;

    // The army of the soldiers in list order, at most max(84, MaxEnemyCount of
    // "Config/EnemyEcophCollection") of them when limitCount is true.
    static GroupSerializeData SerializeData(const std::string& sceneName,
                                            const std::vector<BaseSoldier*>& soldiers, bool limitCount);
    // Compact, in the wire's key order; the text is also logged.
    std::string ToJson() const;
    // Reads an army text, which may come from other players: a malformed text fails (army left
    // as it was). Entries past the cap and entries whose id is no unit type are dropped, and
    // levels, positions, attack, health and attack-speed rates are brought into range, each
    // with a log line.
    static engine::JsonResult FromJson(std::string_view json, GroupSerializeData& army);
    // totalLevel over the entries (integer division); 0 without entries.
    int SoldiersAverageLv() const;

    // The cap of SerializeData and FromJson.
    static int SoldierCap();
    // Whether the id names a unit type.
    static bool IsSoldierId(std::string_view id);
    // An attack-speed rate as the armies keep it: 1 for one that is not finite or not above 0.
    static double ValidAtkSpd(double rate);

    template <class V>
    void VisitFields(V&& v) {
        VisitHead(*this, v);
        v("totalHp", totalHp);
        v("totalAtk", totalAtk);
        v("inSea", inSea);
    }
    template <class V>
    void VisitFields(V&& v) const {
        VisitHead(*this, v);
        v("inSea", inSea);
    }

private:
    template <class Self, class V>
    static void VisitHead(Self& self, V& v) {
        v("hostScene", self.hostScene);
        v("epoch", self.epoch);
        v("heroSkillData", self.heroSkillData);
        v("soldierDatas", self.soldierDatas);
        v("totalLevel", self.totalLevel);
    }
    // Brings an army read from outside into the ranges the spawner can trust.
    void Sanitize();
};
