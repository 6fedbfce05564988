// One row of the soldier table "Config/Soldier/soldier": a soldier kind's epoch, stat curves,
// upgrade costs and population, read by column position.
#pragma once

#include <string>

// Which side's lists a soldier kind belongs to.
enum class SoldierBelongType { Player = 0, Enemy = 1 };

struct EachSoldierConfig_CSV {
    static constexpr int ColumnCount = 19;
    static constexpr const char* INVAILD_SOLDIER = "0";  ///< preSoldier of a kind that evolves from none

    std::string id;          ///< a SoldierType member name; the row's key
    int epoch = 0;           ///< the epoch the kind belongs to
    std::string name;        ///< display name key
    std::string preSoldier;  ///< the kind of the previous epoch it evolves from
    int maxLevel = 0;
    double attack_base = 0, attack_coe1 = 0, attack_coe2 = 0;  ///< attack at exponent 0, growth, step
    double hp_base = 0, hp_coe1 = 0, hp_coe2 = 0;
    double upgrade_base = 0, upgrade_coe = 0;  ///< iron cost of the first step and its increase
    int repPopulation = 0;                     ///< population one soldier takes in a formation
    int type = 0;                              ///< soldier type 1 to 4 (a group-type number)
    int populationLimit = 0;                   ///< base population limit of the type in a formation
    SoldierBelongType belongType = SoldierBelongType::Player;
    bool isNavy = false;  ///< the text is exactly "1"
    double atkSpeed = 0;  ///< attacks per second
};
