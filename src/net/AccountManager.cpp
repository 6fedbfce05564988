#include "net/AccountManager.h"

#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "net/ApiService.h"
#include "net/Http.h"
#include "net/MonoExtension.h"
#include "platform/SdkMgr.h"

void AccountManager::Login(const nlohmann::ordered_json& requestData, LoginCallback cbk, bool refreshToken,
                           std::function<void()> onFail) {
    if (logining_) {
        loginCbk.push_back({std::move(cbk), std::move(onFail)});
        return;
    }
    nlohmann::ordered_json data = requestData.is_object() ? requestData : nlohmann::ordered_json::object();
    if (!data.contains("fbUserId")) data["fbUserId"] = SdkMgr::Instance()->loginInfo.openId;
    loginCbk = {{std::move(cbk), std::move(onFail)}};
    logining_ = true;
    if (refreshToken && !Http::token.empty() && !Http::refreshToken.empty()) {
        data["token"] = Http::token;
        data["refreshToken"] = Http::refreshToken;
    }
    MonoExtension::Post<RegisterUser>(
        this, Http::ReleaseServer + ApiService::PlayerLogin, std::move(data),
        [this](const ResponseBody<RegisterUser>& reply) { OnLoginReply(reply.IsSuccess(), reply.data); },
        true, false, false);
}

void AccountManager::OnLoginReply(bool success, const RegisterUser& data) {
    // The waiters are taken first, so a caller that logs in again from its callback starts a
    // new login instead of joining the finished one.
    std::vector<Waiter> waiting = std::move(loginCbk);
    loginCbk.clear();
    logining_ = false;
    if (!success) {
        for (const Waiter& w : waiting)
            if (w.onFail) w.onFail();
        return;
    }
    Http::AccountServer = data.dnsServer;
    Http::token = data.token;
    Http::refreshToken = data.refresh_token;
    GameManager* root = GameManager::Instance();
    if (root && root->PlayerData) {
        root->PlayerData->SetUserId(data.playerId, true);
        root->PlayerData->loginType = "TapTap";
        root->PlayerData->SetDirty();
    }
    _registerUser = data;
    for (const Waiter& w : waiting)
        if (w.cbk) w.cbk(data);
}
