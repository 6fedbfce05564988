// The player's standing in one weekly-boss activity and the collect state of its two reward
// shares, as the game server sends them, and the shares in diamonds for the layers broken.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Reflect.h"

struct AcTicketInfo {
    std::int32_t avliableCount = 0;  ///< tickets held now
    std::int32_t freeCount = 0;      ///< free tickets already gained today
    std::int32_t avliableTotal = 0;  ///< carried, read by nothing
    std::int32_t freeTotal = 0;      ///< daily limit of free tickets
    std::string additional;          ///< carried, read by nothing
    double score = 0;                ///< the damage score
    std::int32_t rank = 0;
    std::int32_t totalStep = 0;  ///< protection layers broken in total: the reward base
    bool alreadyGet = false;

    // Worked in 32-bit float from totalStep × 50, as the server works them: 7 layers give 70 and
    // 280 (in double the privilege share's product is 280.000004, whose ceiling is 281).
    static int NormalShare(std::int32_t totalStep);
    static int PrivilegeShare(std::int32_t totalStep);

    ENGINE_FIELDS(avliableCount, freeCount, avliableTotal, freeTotal, additional, score, rank, totalStep,
                  alreadyGet)
};

// Each share: 0 not collectable, 1 collectable, 2 collected.
struct CollectBtnInfo {
    std::int32_t normalGain = 0;
    std::int32_t vipGain = 0;

    ENGINE_FIELDS(normalGain, vipGain)
};
