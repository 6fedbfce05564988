// The leaderboards, as far as the start-up chain asks them so far: their start. The leaderboard
// work uploads the rank scores here.
#pragma once

#include "core/Singleton.h"

class RankListManager : public Singleton<RankListManager> {
public:
    void Init() {}
};
