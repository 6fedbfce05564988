// The giant score table of the leaderboard's card score.
#pragma once

#include <map>
#include <vector>

#include "engine/base/Reflect.h"

// A giant's score by star (level), one column per rarity.
struct CardRarityData {
    int level = 0;
    int R = 0;
    int SR = 0;
    int SSR = 0;
    int SSSR = 0;
    ENGINE_FIELDS(level, R, SR, SSR, SSSR)
};

class GiantScoreData {
public:
    std::vector<CardRarityData> CardRarityDatas;

    // The score at that star for a rarity given as maxLevel (3 R … 6 SSSR); 0 for any other
    // rarity or a star without a row. Builds its map by level on first use (first row wins).
    int GetScore(int level, int rarity) const;

    ENGINE_FIELDS(CardRarityDatas)

private:
    mutable std::map<int, CardRarityData> _cardRarityDatas;
};
