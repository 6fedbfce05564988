/*
 * Keeps two observable flags, whether this host offers shortcuts and whether one exists, and pays
 * the reward from the loaded configuration. OnEnterMain sets the first by platform id, then starts
 * the asset load and the existence query; a resume and a successful creation repeat the query.
 * GetAward marks the net extra record before granting, and getIsGetOver reads that mark.
 */
#include "platform/ShortcutCtrl.h"

#include <nlohmann/json.hpp>

#include "core/EventManager.h"
#include "core/LogMgr.h"
#include "data/NetExtraDataMgr.h"
#include "economy/RewardH.h"
#include "platform/AnalyticsCtrl.h"
#include "platform/PlatformManager.h"
#include "platform/SdkMgr.h"
#include "ui/RewardHelper.h"
#include "ui/TipManager.h"
#include "ui/UIMgr.h"
#include "ui/UI_RewardShow.h"

void ShortcutCtrl::OnGetNewInstance() {
    Fennick::EventManager::Instance()->RegisterEvent<&ShortcutCtrl::OnPause>("Custom_OnApplicationPauseEvent",
                                                                             this);
}

void ShortcutCtrl::OnDestroyInstance() {
    // The event manager was given this object's address, so the registration must go before the
    // object does.
    Fennick::EventManager::Instance()->RemoveEventsOf(this);
}

void ShortcutCtrl::OnPause(bool paused) {
    // The shortcut may have been added or removed while the app was away; hosts without the
    // feature are not asked.
    if (!paused && _enabled) UpdateIsShortcutExist();
}

void ShortcutCtrl::enabled(bool value) {
    _enabled = value;
    // Raised even when the value is unchanged, so each main-scene entry redraws the listeners.
    onEnabledChangeEvent.Invoke(value);
}

void ShortcutCtrl::isExistShortcut(bool value) {
    _isExistShortcut = value;
    onIsExistShortcutChangeEvent.Invoke(value);
}

void ShortcutCtrl::OnEnterMain(const Callback& cb) {
    Fennick::LogMgr::LogNormal("ShortcutCtrl OnEnterMain");
    const std::string& id = Fennick::PlatformManager::currentPlatformId;
    enabled(id == "dy" || id == "ks" || id == "bilibili");
    Fennick::LogMgr::LogWaring("ShortcutCtrl: ", _enabled, id);
    if (!_enabled) {
        if (cb) cb(false);
        return;
    }
    OpenAbilityCfg::Load(kCfgAddress, [cb](OpenAbilityCfg cfg) {
        Instance()->Cfg = std::move(cfg);
        // True says that the configuration is stored, not that a shortcut exists; that answer
        // comes separately through onIsExistShortcutChangeEvent.
        if (cb) cb(true);
    });
    UpdateIsShortcutExist();
}

void ShortcutCtrl::UpdateIsShortcutExist() {
    // Code 1 alone counts as existing; any other code clears the flag.
    Fennick::SdkMgr::Instance()->isShortcutExist(
        [](int code, const std::optional<std::string>&) { Instance()->isExistShortcut(code == 1); });
}

void ShortcutCtrl::CreateShortcut() {
    Fennick::SdkMgr::Instance()->createShortcut([](int code, const std::optional<std::string>&) {
        // Success does not set the flag directly but asks the host again, so the flag follows what
        // the host reports.
        if (code == 1) Instance()->UpdateIsShortcutExist();
    });
}

void ShortcutCtrl::GetAward(const Callback& cb) {
    auto extra = NetExtraDataMgr::Instance()->GetNetExtraData();
    if (extra && extra->isGetShortcutAward) {
        TipManager::ShowNotification("领取次数上限!", 2.5f);
        if (cb) cb(false);
        return;
    }
    // A grant the extra record could not keep would be paid again.
    if (!extra) {
        Fennick::LogMgr::LogWaring("ShortcutCtrl GetAward: no extra record to keep the award in");
        if (cb) cb(false);
        return;
    }
    // Saved before the grant: a failure between the two loses the reward, never pays it twice.
    extra->isGetShortcutAward = true;
    NetExtraDataMgr::Instance()->SaveNetExtraData(nullptr);
    const std::vector<RewardConfig> list = getAwardList().value_or(std::vector<RewardConfig>{});
    RewardH::GainMulti(list, GetRewardType::Sidebar, false);
    // The screen may open after this method has returned, so the callback owns a copy of the list.
    UIMgr::TryAsyncOpen<UI_RewardShow>("", [list](UI_RewardShow* show) {
        if (show) show->Set(list, UISystemType::Common, nullptr);
    });
    AnalyticsCtrl::Instance()->Track("adddesktop", {{"desktopRewardCount", 1}});
    if (cb) cb(true);
}

std::optional<std::vector<RewardConfig>> ShortcutCtrl::getAwardList() const {
    if (!Cfg) return std::nullopt;
    auto it = Cfg->RewardDict.find(OpenAbilityCfg::Once);
    if (it == Cfg->RewardDict.end()) return std::nullopt;
    return it->second;
}

bool ShortcutCtrl::getIsGetOver() const {
    auto extra = NetExtraDataMgr::Instance()->GetNetExtraData();
    // Without a record the reward reads as not taken, though GetAward refuses in that case.
    return extra && extra->isGetShortcutAward;
}
