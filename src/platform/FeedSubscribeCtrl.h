// Feed subscription of the mini-game hosts, so far only the entry point the platform facade
// calls; the feed service comes with the host features.
#pragma once

#include "core/LogMgr.h"
#include "core/Singleton.h"

class FeedSubscribeCtrl : public Singleton<FeedSubscribeCtrl> {
public:
    void OnEnterMain() { Fennick::LogMgr::LogNormal("FeedSubscribeCtrl OnEnterMain"); }
};
