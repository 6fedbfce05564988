// Subscription messages of the mini-game hosts, so far only the prompt the platform facade asks
// for on a touch end; the messages come with the host features.
#pragma once

#include "core/LogMgr.h"
#include "core/Singleton.h"

namespace Fennick {

class SubscribeCom : public Fennick::Singleton<SubscribeCom> {
public:
    // Shows the host's subscription prompt.
    void Subscribe() { LogMgr::LogNormal("SubscribeCom Subscribe"); }
};

}  // namespace Fennick
