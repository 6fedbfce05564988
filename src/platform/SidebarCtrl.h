// The sidebar reward of the mini-game hosts: a player who comes back into the game through the
// host's sidebar may take a reward, once for good or, in the per-day mode ("dy"), once a day.
// No host switches the feature on: the check at main-scene entry turns it off everywhere.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "economy/RewardConfig.h"
#include "engine/ui/Event.h"
#include "platform/OpenAbilityCfg.h"

namespace Fennick {

enum class SidebarStatus {
    None = 0,         ///< the feature is off
    Show = 1,         ///< the player should visit the sidebar
    CanGetAward = 2,  ///< back from the sidebar: the reward can be taken
    Over = 3,         ///< the reward was taken
};

class SidebarCtrl : public Fennick::Singleton<SidebarCtrl> {
public:
    using Callback = std::function<void(bool)>;
    static constexpr const char* kCfgAddress = "Assets/Bundles/NewConfig/WelfareCenter/SidebarCfg.json";
    static constexpr const char* kNoAward = "None";  ///< the award type with nothing to take

    SidebarStatus state = SidebarStatus::None;
    std::string awardType = kNoAward;  ///< the award offered: "None", "Once" or "OneDay"
    bool enabled = false;
    engine::Event<SidebarStatus> onStateChangeEvent;  ///< on a change of state
    std::map<SidebarStatus, std::string> stateTextDict;
    std::optional<OpenAbilityCfg> Cfg;  ///< the reward lists, once loaded

    bool isNewAward() const { return _isNewAward; }

    // Main-scene entry: today's award type, then the reward asset and cb(true).
    void OnEnterMain(const Callback& cb);
    // Switches the feature off; cb(false).
    void checkCanEnabled(const Callback& cb);
    // The host shows the game again (also a resume): back from the sidebar, the reward waits.
    void checkStateByOnShow();
    void toSidebar();
    // Grants the award's list; a second grant refuses with its toast.
    void getAward(const Callback& cb);
    // The list to show or grant; none for a missing key.
    std::optional<std::vector<RewardConfig>> getAwardList() const;
    bool getIsGetOver() const;
    std::string getCurStateText() const;
    bool curAwardTypeGetOver() const;
    bool getIsShowEnter() const {
        return state == SidebarStatus::Show || state == SidebarStatus::CanGetAward;
    }
    void setStatus(SidebarStatus status);

protected:
    void OnGetInstance() override;

private:
    void RefreshAwardType();
    void OnPause(bool paused);

    bool _isNewAward = false;
};

}  // namespace Fennick
