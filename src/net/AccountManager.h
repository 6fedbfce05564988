// The player's login at the game server. So far it holds the one operation the server client
// needs for its re-login after code 704: Login, one request at a time, serving every caller that
// asks while it is in flight. Registration, binding, the account restart and the cloud save
// complete it.
#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <vector>

// DontDestroy.h uses GameObject without including it.
#include "engine/core/GameObject.h"

#include "core/DontDestroy.h"
#include "net/RegisterUser.h"

class AccountManager : public DontDestroy<AccountManager> {
public:
    static constexpr const char* kTypeName = "AccountManager";

    using LoginCallback = std::function<void(const RegisterUser&)>;

    // POSTs "player/playerLogin" to the gateway with requestData (a JSON object), adding
    // "fbUserId" (the platform open id) when missing and, with refreshToken and both tokens
    // known, "token" and "refreshToken". On success the client's address and token pair and the
    // player record take the reply, then every waiting cbk runs in the order of asking. While a
    // login is in flight a call only joins it. On failure no cbk runs; each waiting caller's
    // onFail does (may be empty), so nobody waits for ever.
    void Login(const nlohmann::ordered_json& requestData, LoginCallback cbk, bool refreshToken,
               std::function<void()> onFail = nullptr);

    bool logining() const { return logining_; }                         ///< a login request is in flight
    const RegisterUser& registerUser() const { return _registerUser; }  ///< data of the last successful login

private:
    struct Waiter {
        LoginCallback cbk;
        std::function<void()> onFail;
    };

    void OnLoginReply(bool success, const RegisterUser& data);

    RegisterUser _registerUser;
    std::vector<Waiter> loginCbk;
    bool logining_ = false;
};
