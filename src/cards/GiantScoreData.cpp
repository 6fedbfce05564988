/*
 * Looks up a giant's score by star in a map filled on the first call, then picks the rarity's
 * column; rows added after that fill are not seen.
 */
#include "cards/GiantScoreData.h"

int GiantScoreData::GetScore(int level, int rarity) const {
    if (_cardRarityDatas.empty())
        for (const CardRarityData& row : CardRarityDatas) _cardRarityDatas.emplace(row.level, row);
    auto it = _cardRarityDatas.find(level);
    if (it == _cardRarityDatas.end()) return 0;
    switch (rarity) {
        case 3:
            return it->second.R;
        case 4:
            return it->second.SR;
        case 5:
            return it->second.SSR;
        case 6:
            return it->second.SSSR;
        default:
            return 0;
    }
}
