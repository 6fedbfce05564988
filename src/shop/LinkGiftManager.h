// The chain gift pack, as far as the save migrations ask it so far: the check of its display
// state. The shop's chain-pack work completes it; until then the checks are only counted.
#pragma once

#include "core/Singleton.h"

class LinkGiftManager : public Singleton<LinkGiftManager> {
public:
    void CheckGiftState() { ++giftStateChecks; }
    int giftStateChecks = 0;
};
