// The piggy bank as the server reports it, and the diamonds one activity just dropped in.
#pragma once

#include <string>

#include "engine/base/Reflect.h"

struct PiggyInfo {
    static constexpr int kLevel1Cap = 1500;  ///< the default cap of a level-1 bank
    static constexpr int kOtherCap = 10000;  ///< the default cap of any other level

    bool openState = false;
    int level = 1;       ///< picks the art and the default cap
    float restTime = 0;  ///< seconds the bank stays open
    std::string productId;
    int totalCount = 0;
    int maxCount = 0;  ///< 0: the level's default cap
    bool buyState = false;
    bool upperLimmit = false;  ///< sent by the server; not read

    // The cap, the level's default standing in for 0; written back, so every reader sees it.
    int ResolveMaxCount() {
        if (maxCount == 0) maxCount = level == 1 ? kLevel1Cap : kOtherCap;
        return maxCount;
    }
    // The saved share of the cap, 0 to 1.
    float Fill() {
        const int cap = ResolveMaxCount();
        return cap > 0 ? static_cast<float>(totalCount) / static_cast<float>(cap) : 0.0f;
    }

    ENGINE_FIELDS(openState, level, restTime, productId, totalCount, maxCount, buyState, upperLimmit)
};

struct PiggyAddCount {
    int addCount = 0;
    ENGINE_FIELDS(addCount)
};
