// The Goblins enemy armies by level.
// Asset "REFU/GEnemyArmy".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/ColumnTable.h"
#include "engine/base/Reflect.h"

// Stores the table by column: index i in lv, hp, score and reward together makes one row.
// KeyColumn names lv as the key, and the getters pass Lookup the wanted column with a level.
class GEnemyArmy : public KeyedColumnTable<GEnemyArmy, int> {
public:
    static constexpr const char* AssetPath = "REFU/GEnemyArmy";

    std::vector<int> lv;
    std::vector<double> hp;
    std::vector<int> score;
    std::vector<std::string> reward;

    const std::vector<int>& KeyColumn() const { return lv; }
    int Get_lv(int key) { return Lookup(lv, key); }
    double Get_hp(int key) { return Lookup(hp, key); }
    int Get_score(int key) { return Lookup(score, key); }
    // Text comes back as an optional, unlike the numbers, so test it before use.
    std::optional<std::string> Get_reward(int key) { return Lookup(reward, key); }

    ENGINE_FIELDS(lv, hp, score, reward)
};
