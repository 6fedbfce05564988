// The desktop-shortcut reward of the mini-game hosts, so far only the entry points the platform
// facade calls; the shortcut feature comes with the host features.
#pragma once

#include "core/LogMgr.h"
#include "core/Singleton.h"

class ShortcutCtrl : public Singleton<ShortcutCtrl> {
public:
    void OnEnterMain() { Fennick::LogMgr::LogNormal("ShortcutCtrl OnEnterMain"); }
    // Asks the host whether the shortcut exists; also on every return of the game.
    void UpdateIsShortcutExist() {}
};
