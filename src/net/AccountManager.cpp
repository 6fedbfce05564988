#include "net/AccountManager.h"

#include <nlohmann/json.hpp>

#include "boot/LoadSceneManager.h"
#include "core/LogMgr.h"
#include "core/PlayerPrefsExtend.h"
#include "core/SaveDataMgr.h"
#include "core/TimerManager.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/base/JsonReflect.h"
#include "engine/sdk/AdsMediation.h"
#include "net/ApiService.h"
#include "net/CachePlayer.h"
#include "net/ChangeJournal.h"
#include "net/Http.h"
#include "net/MonoExtension.h"
#include "platform/AnalyticsCtrl.h"
#include "platform/CounterHelper.h"
#include "platform/SdkMgr.h"
#include "platform/TTImpl.h"
#include "platform/TolvexAgent.h"
#include "ui/UIMgr.h"
#include "ui/UI_Retry.h"

namespace {

// The platform login's open id; empty before the platform login.
std::string AccountPlatformOpenId() {
    const auto& login = Fennick::SdkMgr::Instance()->loginInfo;
    return login ? login->openId : std::string();
}

}  // namespace

void AccountManager::getRequestServer(std::function<void()> success, std::function<void()> onFail) {
    // While a registration and its login are in flight the address is already set but there is
    // no token yet: the caller waits for the login instead of hearing success early.
    if (requestServer_) {
        serverAction.push_back({std::move(success), std::move(onFail)});
        return;
    }
    if (!Http::AccountServer.empty()) {
        requestServer_ = false;
        if (success) success();
        return;
    }
    GameManager* root = GameManager::Instance();
    if (!root || !root->PlayerData) return;
    serverAction = {{std::move(success), std::move(onFail)}};
    requestServer_ = true;
    SendRegister(root->PlayerData->playerId);
}

void AccountManager::SendRegister(const std::string& localId) {
    nlohmann::ordered_json data = {{"fbUserId", AccountPlatformOpenId()}};
    engine::Ref<AccountManager> self(this);
    MonoExtension::Get<RegisterUser>(
        this, Http::ReleaseServer + ApiService::PlayerRegister, std::move(data),
        [self, localId](const ResponseBody<RegisterUser>& reply) {
            if (!self) return;
            if (!reply.IsSuccess()) {
                self->OfferRetry(Http::ReleaseServer + ApiService::PlayerRegister, [self, localId] {
                    if (self) self->SendRegister(localId);
                });
                return;
            }
            const std::string& playerId = reply.data.playerId;
            if (TTImpl::Instance) TTImpl::Instance->User = {};
            if (localId.empty()) CounterHelper::DNTrack("CreateRole", playerId);
            Http::AccountServer = reply.data.dnsServer;
            self->LoginRegistered(playerId);
            CounterHelper::Track("playerRegister", {{"playerId", playerId}});
        },
        false, true, false);
}

void AccountManager::LoginRegistered(const std::string& playerId) {
    engine::Ref<AccountManager> self(this);
    Login(
        {{"playerId", playerId}},
        [self](const RegisterUser&) {
            if (self) self->AnswerServerWaiters(true);
        },
        false,
        [self, playerId] {
            if (!self) return;
            self->OfferRetry(Http::ReleaseServer + ApiService::PlayerLogin, [self, playerId] {
                if (self) self->LoginRegistered(playerId);
            });
        });
}

void AccountManager::OfferRetry(const std::string& url, std::function<void()> resend) {
    engine::Ref<AccountManager> self(this);
    UI_Retry::Show(url, [self, resend = std::move(resend)](bool retry) {
        if (!self) return;
        if (retry) {
            resend();
            return;
        }
        // Giving up: without a login there is no game server to talk to, so a later call
        // registers afresh instead of finding the address of a registration that never logged in.
        Http::AccountServer.clear();
        self->AnswerServerWaiters(false);
    });
}

void AccountManager::AnswerServerWaiters(bool success) {
    std::vector<ServerWaiter> waiting = std::move(serverAction);
    serverAction.clear();
    requestServer_ = false;
    for (const ServerWaiter& w : waiting) {
        const auto& answer = success ? w.success : w.onFail;
        if (answer) answer();
    }
}

void AccountManager::Login(const nlohmann::ordered_json& requestData, LoginCallback cbk, bool refreshToken,
                           std::function<void()> onFail) {
    if (logining_) {
        loginCbk.push_back({std::move(cbk), std::move(onFail)});
        return;
    }
    nlohmann::ordered_json data = requestData.is_object() ? requestData : nlohmann::ordered_json::object();
    if (!data.contains("fbUserId")) data["fbUserId"] = AccountPlatformOpenId();
    loginCbk = {{std::move(cbk), std::move(onFail)}};
    logining_ = true;
    loginRefresh_ = refreshToken;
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
    const bool refresh = loginRefresh_;  // a callback below may start the next login
    loginCbk.clear();
    logining_ = false;
    if (!success) {
        TTImpl::_loginType = LoginType::None;
        for (const Waiter& w : waiting)
            if (w.onFail) w.onFail();
        return;
    }
    Http::AccountServer = data.dnsServer;
    Http::token = data.token;
    Http::refreshToken = data.refresh_token;
    Http::tokenAccount = data.playerId;
    GameManager* root = GameManager::Instance();
    if (root && root->PlayerData) {
        // A token refresh (a 704 during the start-up pull) must not pass for the start's login.
        if (!refresh && !accountBeforeLogin_) accountBeforeLogin_ = root->PlayerData->ttUserId;
        root->PlayerData->SetUserId(data.playerId, true);
        root->PlayerData->loginType = EnumExtension::GetName(LoginChannel::TapTap);
        root->PlayerData->SetDirty();
    }
    _registerUser = data;
    // The pending account switch is over once an account logged in.
    if (TTImpl::Instance) TTImpl::Instance->User = {};
    for (const Waiter& w : waiting)
        if (w.cbk) w.cbk(data);
    if (!refresh) {
        // The ads SDK names the player by the analytics distinct id, for its videos and its own
        // analytics alike.
        if (std::optional<std::string> distinctId = AnalyticsCtrl::Instance()->GetDistinctId()) {
            if (TolvexAgent* agent = TolvexAgent::Instance()) agent->setUserId(*distinctId);
            engine::AdsMediation::AnalyticsSetUserId(*distinctId);
        }
        CounterHelper::LogOut();
        CounterHelper::Login(data.playerId);
    }
}

void AccountManager::AccountBind(const std::string& userId, LoginChannel loginChannel,
                                 std::function<void(bool)> success) {
    GameManager* root = GameManager::Instance();
    std::string playerId = root && root->PlayerData ? root->PlayerData->playerId : std::string();
    nlohmann::ordered_json data = {{"fbUserId", userId}, {"playerId", playerId}};
    MonoExtension::Post<RegisterUser>(
        this, Http::ReleaseServer + ApiService::PlayerBind, std::move(data),
        [userId, loginChannel, success](const ResponseBody<RegisterUser>& reply) {
            GameManager* live = GameManager::Instance();
            bool ok = reply.IsSuccess() && live && live->PlayerData;
            if (ok) {
                live->PlayerData->SetUserId(userId, true);
                live->PlayerData->loginType = EnumExtension::GetName(loginChannel);
                live->PlayerData->SetDirty();
            }
            if (success) success(ok);
        },
        true, true, false);
}

void AccountManager::ReStart() {
    if (LoadSceneManager* loader = LoadSceneManager::HeldInstance()) loader->CancelLoadScene();
    if (TimerManager* timers = TimerManager::HeldInstance()) timers->ClearTimer();
    if (UIMgr* ui = UIMgr::HeldInstance()) ui->ClearAllUI();
    if (GameManager* root = GameManager::Instance()) root->clearGame();
    // The store is wiped whether or not the save manager lives: it is the store that carries
    // the old account into the next start. The backups of damaged records stay: they are the
    // only copy of what could not be read. The change journal stays too: another account's open
    // changes wait there for its return.
    const std::string journal = ChangeJournal::StoredText();
    SaveDataMgr::ClearSaveJsonDataRealTime(false);
    ChangeJournal::RestoreText(journal);
    // The timers went, and with them a resend the journal waits for.
    if (ChangeJournal* changes = ChangeJournal::HeldInstance()) changes->OnAccountSwitch();
}

void AccountManager::RestartGame() {
    // The desktop host cannot end and relaunch the app, so whatever isNotRestartGame says the
    // start chain reruns in place when the game root can do it.
    if (GameManager::Instance()) {
        GameManager::StartGameFromPullData();
        return;
    }
    Fennick::SdkMgr::Instance()->killApplication(true);
}

void AccountManager::OnPullNewUserHandel(LoginChannel loginChannel, const std::string& playerID, bool c) {
    if (!c) {
        Http::token.clear();
        Http::refreshToken.clear();
        Http::tokenAccount.clear();
        Fennick::LogMgr::LogNormal("玩家取消切换账号");
        return;
    }
    Fennick::LogMgr::LogNormal("账号登录成功,");
    ReStart();
    if (PlayerPrefsExtend::HasKey(kCachePlayerKey)) PlayerPrefsExtend::DeleteKey(kCachePlayerKey);
    CachePlayer cache{EnumExtension::GetName(loginChannel), playerID, _registerUser.playerId};
    PlayerPrefsExtend::SetString(kCachePlayerKey, engine::ToJson(cache));
    PlayerPrefsExtend::Save();
}
