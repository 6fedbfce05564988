// The store platform's object of the start scene: it asks the game server for the app
// configuration (a forced or optional update, the resource suffix, the seasonal decoration),
// starts the ads SDK's analytics side, forwards pauses to the ads SDK, and switches or binds the
// player's account by login channel.
#pragma once

#include <optional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "net/LoginChannel.h"
#include "net/User.h"
#include "platform/GameConfig.h"

enum class LoginType { None = 0, BindAccount = 1, SwitchAccount = 2 };

class TTImpl : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "TTImpl";
    static constexpr const char* kResSuffixKey = "ResSuffix";

    static inline engine::Ref<TTImpl> Instance;            ///< the start scene's component
    ::User User;                                           ///< the account of a pending switch
    std::string FirebaseInstallID;                         ///< empty; shown on the player info screen
    static inline LoginType _loginType = LoginType::None;  ///< the platform login's pending action
    std::optional<GameConfig> AppConfig;                   ///< the last app configuration received
    bool hasRequestConfig = false;                         ///< one has been received this run

    void Awake() override;
    // The first enable forwards the app's pauses to the ads SDK until the object goes.
    void OnEnable() override;
    void OnDestroy() override;

    // Starts the ads SDK's analytics side (every call), then, unless a configuration arrived
    // already, asks the game server for it: a code-1 answer is kept, its suffix stored, its
    // update offered; every cached screen refreshes afterwards.
    void RequestConfig();
    void BindAccountService() { RequestConfig(); }
    // The one reader of the stored resource suffix; empty when none is stored.
    static std::string GetResSuffix();
    // The configuration's decoration set when it names one, else the player's chosen one.
    int GetCurActivity() const;
    // The newer rule set: true unless the player record is marked older than it.
    bool Use1411BConfig() const;
    template <class T>
    T GetABConfig(const std::string& /*key*/, T defValue) const {
        return defValue;
    }
    void Login(LoginType loginType) { _loginType = loginType; }
    // SwitchAccount: another account logs in and its cloud save is pulled; BindAccount: the
    // account is bound, rewarded and pushed.
    void LoginByChannel(const std::string& userId, LoginType loginType, LoginChannel loginChannel);
    void InitFirebase() {}
    void OnGameHide() {}

    static void ResetForTests();

private:
    void OnApplicationPause(bool pause);
    void OnAppConfig(bool success, const std::optional<GameConfig>& config);
    static void OfferUpdate(const GameConfig& config);

    bool pauseForwarded_ = false;
    static inline bool impressionHandlerAdded_ = false;  ///< once per process
};
