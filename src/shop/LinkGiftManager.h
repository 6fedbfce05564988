// The chain gift pack's display state: whether the chain of packs is on offer now, starting its
// display window once the war level reaches the first chain pack's unlock level.
#pragma once

#include "core/Singleton.h"

class LinkGiftManager : public Singleton<LinkGiftManager> {
public:
    static constexpr int kNewerUnlockLevel = 12;

    bool CheckGiftState();
    int giftStateChecks = 0;
};
