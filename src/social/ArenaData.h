// The arena and epoch-competition record; the arena declares the rest of its fields, members it does not know
// yet are kept as stored.
#pragma once

#include "core/SaveJsonData.h"

class ArenaData : public SaveJsonData {
public:
    int CompetitivePoints = 0;  ///< mirrored from the server's user info
    std::string arenaUserName;  ///< the player's name in the arena
    std::string arenaUserId;    ///< the player's id in the arena, given by the server
    int bestRank = 20;          ///< the best season rank claimed so far; smaller is better
    int shopArenaTicket = 0;    ///< arena tickets bought in the shop, not yet used

    // Forgets what the arena caches for one day; run by the daily reset.
    void ResetCache();

    std::string GetFileName() const override { return "ArenaData.json"; }
    std::shared_ptr<SaveJsonData> GetDefault() const override { return std::make_shared<ArenaData>(); }

    SAVE_JSON_DATA_DECL
    ENGINE_FIELDS_BASE(SaveJsonData, CompetitivePoints, arenaUserName, arenaUserId, bestRank, shopArenaTicket)
};
