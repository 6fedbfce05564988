// The sidebar reward of the mini-game hosts, so far only the entry points the platform facade
// calls; the sidebar feature comes with the host features.
#pragma once

#include <functional>

#include "core/LogMgr.h"
#include "core/Singleton.h"

namespace Fennick {

class SidebarCtrl : public Fennick::Singleton<SidebarCtrl> {
public:
    using Callback = std::function<void(bool)>;

    // Main-scene entry; cb decides whether the feature stays on.
    void OnEnterMain(const Callback& /*cb*/) { LogMgr::LogNormal("SidebarCtrl OnEnterMain"); }
    void checkCanEnabled(const Callback& /*cb*/) {}
    // Rechecks the sidebar state when the host shows the game again.
    void checkStateByOnShow() {}
};

}  // namespace Fennick
