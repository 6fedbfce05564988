// The mini-game hub, so far only the platform facade's main-scene entry; the hub comes with
// the mini-games.
#pragma once

#include <functional>

#include "core/LogMgr.h"
#include "core/Singleton.h"

class MiniGameManager : public Singleton<MiniGameManager> {
public:
    // Loads the mini-game table, then cb.
    void OnEnterMain(const std::function<void()>& cb) {
        Fennick::LogMgr::LogNormal("MiniGameManager OnEnterMain");
        if (cb) cb();
    }
};
