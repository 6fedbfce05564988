// The chain packs, offered one after another: whether the next one is on offer, and the start of
// its display window once the campaign reaches its unlock level.
#pragma once

#include "core/Singleton.h"

class LinkGiftManager : public Singleton<LinkGiftManager> {
public:
    // The chain pack is on offer now; starts the next pack's window when its level is reached.
    bool CheckGiftState();

    int giftStateChecks = 0;  ///< calls so far, for the callers' checks
};
