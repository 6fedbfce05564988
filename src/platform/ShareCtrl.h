// Share launches of the mini-game hosts, so far only the facade's check at main-scene entry;
// sharing comes with the host features.
#pragma once

#include "core/LogMgr.h"
#include "core/Singleton.h"

namespace Fennick {

class ShareCtrl : public Fennick::Singleton<ShareCtrl> {
public:
    // Reads the share kinds of the launch query.
    void CheckShareQuery() { LogMgr::LogNormal("ShareCtrl CheckShareQuery"); }
};

}  // namespace Fennick
