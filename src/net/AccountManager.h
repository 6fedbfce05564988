// The player's login at the game server and the cloud save: registration and login through the
// gateway (one request at a time, every caller that asks meanwhile joins it), binding a platform
// account, the teardown and restart for an account change, and pushing and pulling the cloud
// document of the save records (manually and automatically, with back-off). The cloud part
// lives in AccountManagerCloudSave.cpp.
#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

// DontDestroy.h uses GameObject without including it.
#include "engine/core/GameObject.h"

#include "core/DontDestroy.h"
#include "net/AccountInfo.h"
#include "net/LoginChannel.h"
#include "net/RegisterUser.h"
#include "net/User.h"

struct PullSaveDataBody;

class AccountManager : public DontDestroy<AccountManager> {
public:
    static constexpr const char* kTypeName = "AccountManager";

    static constexpr int MaxRetryCount = 10;  ///< automatic pushes stop after this many failures in a row
    static constexpr int BaseRetryWaitTimeSeconds = 10;  ///< base of the automatic-push back-off
    static constexpr int PullResStatus_Fail = -1;
    static constexpr int PullResStatus_NewUser = 0;     ///< the server holds no cloud save for the account
    static constexpr int PullResStatus_HasNewData = 1;  ///< the server holds a cloud save
    static constexpr int PullResStatus_NotNewData = 2;  ///< success with an empty cloud save
    static constexpr int PullResStatus_NotEnterNewUser =
        3;                                    ///< the player declined an account without cloud save
    static constexpr int PullNeedBreak = 10;  ///< pull outcome: stop the start-up chain, a restart follows

    static constexpr const char* kCachePlayerKey = "CachePlayer";

    using LoginCallback = std::function<void(const RegisterUser&)>;
    using PullCallback = std::function<void(bool isSuc, const std::string& msg)>;

    // Ensures a game-server address and a login, then calls success (may be empty): at once when
    // the address is known; otherwise after registration and login, joining a registration in
    // flight. Nothing happens without a game root holding a player record. A failed registration
    // or login opens the retry dialog: retry resends the same request; closing it gives up and
    // runs every waiting caller's onFail (may be empty), so the start-up is never left waiting.
    void getRequestServer(std::function<void()> success, std::function<void()> onFail = nullptr);

    // POSTs "player/playerLogin" to the gateway with requestData (a JSON object), adding
    // "fbUserId" (the platform open id) when missing and, with refreshToken and both tokens
    // known, "token" and "refreshToken". On success the client's address and token pair and the
    // player record take the reply, then every waiting cbk runs in the order of asking. While a
    // login is in flight a call only joins it. On failure no cbk runs; each waiting caller's
    // onFail does (may be empty), so nobody waits for ever.
    void Login(const nlohmann::ordered_json& requestData, LoginCallback cbk, bool refreshToken,
               std::function<void()> onFail = nullptr);

    // Binds the platform account userId to the player; on success both ids of the record become
    // userId and its login type the channel's name. success (may be empty) gets the outcome.
    void AccountBind(const std::string& userId, LoginChannel loginChannel, std::function<void(bool)> success);

    // The teardown for an account change, each step only where its owner exists: the scene load,
    // the timers, every screen, the game root's running state, then every key of the preference
    // store and the record cache. This manager, its login values and its counters stay.
    void ReStart();
    // Starts the game again after a restore or an account change. The desktop host cannot end
    // and restart the app, so it reruns the start in place.
    static void RestartGame();
    // c true adopts an account without cloud save: ReStart, then "CachePlayer" holds it for the
    // next start. c false refuses it and empties the token pair.
    void OnPullNewUserHandel(LoginChannel loginChannel, const std::string& playerID, bool c);

    // Uploads the cloud document ("savedata/upload_v2"). Guests and a push before the first
    // cloud choice of the run send nothing and report false. type is a label for analytics;
    // isEditor is not read.
    void PushSaveData(bool silence, std::function<void(bool)> onFinish, const std::string& type,
                      bool isEditor = false);
    // Pulls the cloud save ("savedata/pull_v2") and acts on it; onFinish (may be empty) gets
    // (true, status or "10" when a restart follows) or (false, "-1") when the player gives up
    // after a failure. A failure keeps every local record and offers retry or continue.
    void PullSaveData(const User& user, LoginChannel loginChannel, bool showSelect, PullCallback onFinish);
    // Restores the document of saveBody (may be null) after ReStart and restarts 3 s later. A
    // document that does not read is refused before anything is wiped.
    void RefreshGameArchive(const PullSaveDataBody* saveBody);
    // The failure box of a pull: retry (may be empty) from its confirm, onContinue (may be
    // empty) from its close; the local records stay as they are.
    void OnPullFail(std::function<void()> retry = nullptr, std::function<void()> onContinue = nullptr);
    // Called once per whole second: pushes silently when due, with back-off after failures
    // (2^n × BaseRetryWaitTimeSeconds on the server clock) and none after MaxRetryCount. Due
    // means the interval has passed since the cloud stamp and, on the local clock, since the
    // last automatic push that did not fail.
    void CheckAutoPush(float time);
    // The first cloud choice of the run is made: uploads are allowed from now on.
    void OnFirstSeletctPullOver();
    // Asks whether to switch to an account without cloud save; a confirm adopts it.
    void OnPullNewUser();
    // The outcome of a pull error code for the platform layer: 701 asks as OnPullNewUser (cb 0
    // on confirm, 3 on cancel), 1 only logs, others show the failure box (cb -1).
    void OnPullSaveDataError(int code, const std::string& openId, LoginChannel loginChannel,
                             std::function<void(int)> cb);

    bool logining() const { return logining_; }                         ///< a login request is in flight
    bool requestServer() const { return requestServer_; }               ///< a registration is under way
    const RegisterUser& registerUser() const { return _registerUser; }  ///< data of the last successful login
    bool firstSeletctPullOver() const { return firstSeletctPullOver_; }
    bool isAutoPushing() const { return _isAutoPushing; }
    int autoPushSaveDataFailCount() const { return _autoPushSaveDataFailCount; }
    int64_t autoPushSaveDataFailTimeS() const { return _autoPushSaveDataFailTimeS; }

private:
    struct Waiter {
        LoginCallback cbk;
        std::function<void()> onFail;
    };
    struct ServerWaiter {
        std::function<void()> success;
        std::function<void()> onFail;
    };

    void OnLoginReply(bool success, const RegisterUser& data);
    void SendRegister(const std::string& localId);
    void LoginRegistered(const std::string& playerId);
    void OfferRetry(const std::string& url, std::function<void()> resend);
    void AnswerServerWaiters(bool success);
    void OnPullReply(const User& user, LoginChannel loginChannel, bool showSelect, PullCallback onFinish,
                     int status, const PullSaveDataBody& body);
    // The upload itself, once the push may go.
    void SendSaveData(bool silence, std::function<void(bool)> onFinish, const std::string& type);
    // True while a record is damaged; says so in one log line until no record is.
    bool SkipWhileDamaged();
    // ReStart, the decoded records (may be null: none) written back with the cloud stamp, then
    // the success box and RestartGame 3 s later.
    void RestoreArchive(const AccountInfo::Records* records, const std::string& updated);

    RegisterUser _registerUser;
    std::vector<Waiter> loginCbk;
    bool logining_ = false;
    bool loginRefresh_ = false;  ///< the login in flight is a token refresh
    std::vector<ServerWaiter> serverAction;
    bool requestServer_ = false;
    // The record's account before the first login of the run that was no token refresh: a pull
    // of that same account that finds no cloud save keeps (and pushes) the local data.
    std::optional<std::string> accountBeforeLogin_;
    bool damagedSkipLogged_ = false;

    bool firstSeletctPullOver_ = false;
    bool _isAutoPushing = false;
    int _autoPushSaveDataFailCount = 0;
    int64_t _autoPushSaveDataFailTimeS = 0;
    std::optional<double> _lastAutoPushStartedAt;  ///< local clock of the last automatic push; none yet
};
