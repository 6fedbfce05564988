// The desktop-shortcut reward of the mini-game hosts ("dy", "ks", "bilibili"): asks the host to
// create the shortcut, follows whether it exists (at every main-scene entry, host show and
// resume) and pays its reward once.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/Singleton.h"
#include "economy/RewardConfig.h"
#include "engine/ui/Event.h"
#include "platform/OpenAbilityCfg.h"

class ShortcutCtrl : public Singleton<ShortcutCtrl> {
public:
    using Callback = std::function<void(bool)>;
    static constexpr const char* kCfgAddress = "Assets/Bundles/NewConfig/WelfareCenter/ShortcutCfg.json";

    engine::Event<bool> onEnabledChangeEvent;          ///< on every set of enabled
    engine::Event<bool> onIsExistShortcutChangeEvent;  ///< on every set of isExistShortcut
    std::optional<OpenAbilityCfg> Cfg;                 ///< the reward list, once loaded

    bool enabled() const { return _enabled; }
    void enabled(bool value);
    bool isExistShortcut() const { return _isExistShortcut; }
    void isExistShortcut(bool value);

    // Main-scene entry: offered on the shortcut hosts, which then load the reward asset and ask
    // whether the shortcut exists; cb(false) elsewhere.
    void OnEnterMain(const Callback& cb = nullptr);
    void UpdateIsShortcutExist();
    void CreateShortcut();
    // Pays the "Once" list; a second grant refuses with its toast.
    void GetAward(const Callback& cb);
    std::optional<std::vector<RewardConfig>> getAwardList() const;
    bool getIsGetOver() const;

protected:
    void OnGetNewInstance() override;
    void OnDestroyInstance() override;

private:
    void OnPause(bool paused);

    bool _enabled = false;
    bool _isExistShortcut = false;
};
