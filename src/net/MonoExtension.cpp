#include "net/MonoExtension.h"

#include "core/TimerManager.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "net/AccountManager.h"
#include "net/ApiService.h"
#include "net/RequestId.h"
#include "ui/TipManager.h"
#include "ui/UI_Retry.h"
#include "ui/UI_RewardPanel.h"
#include "ui/UI_Warn.h"

using Fennick::LogMgr;

// One call as its caller made it; a resend runs the same record (the same data object and
// request id) again.
struct MonoExtension::Call {
    engine::Ref<engine::MonoBehaviour> obj;
    std::string url;
    std::shared_ptr<nlohmann::ordered_json> data;
    RawCallback res;
    bool showTips = true;
    bool showLoading = false;
    bool retry = false;
    bool isPost = true;
    std::string requestId;  ///< POST only
    std::string account;    ///< whose token the call was made under; empty: not known
};

namespace {

// The shown text of a server message: its translation, or the message itself.
std::string Translated(const std::string& message) {
    std::string word = LocalizationHelper::GetWord(message);
    return word.empty() ? message : word;
}

bool IsLoginRequest(const std::string& url) {
    return std::string_view(url).ends_with(ApiService::PlayerLogin);
}

}  // namespace

void MonoExtension::PostRaw(engine::MonoBehaviour* obj, const std::string& url, nlohmann::ordered_json data,
                            RawCallback res, bool showTips, bool showLoading, bool retry,
                            std::string requestId) {
    if (requestId.empty()) requestId = RequestId::New();
    auto call = std::make_shared<Call>(
        Call{obj, url, std::make_shared<nlohmann::ordered_json>(std::move(data)), std::move(res), showTips,
             showLoading, retry, true, std::move(requestId), Http::tokenAccount});
    Begin(call);
}

void MonoExtension::GetRaw(engine::MonoBehaviour* obj, const std::string& url, nlohmann::ordered_json data,
                           RawCallback res, bool showLoading, bool showTips, bool retry) {
    auto call = std::make_shared<Call>(Call{obj,
                                            url,
                                            std::make_shared<nlohmann::ordered_json>(std::move(data)),
                                            std::move(res),
                                            showTips,
                                            showLoading,
                                            retry,
                                            false,
                                            {},
                                            Http::tokenAccount});
    Begin(call);
}

void MonoExtension::Begin(const std::shared_ptr<Call>& call) {
    if (call->showLoading) UI_RewardPanel::ShowLoading(true);
    if (call->data->is_null()) *call->data = nlohmann::ordered_json::object();
    engine::MonoBehaviour* obj = call->obj.get();
    if (!obj) {
        // The object that ran the call is gone: like a task that ends with it, nobody is answered.
        LogMgr::LogWaring("MonoExtension: no scene object for " + call->url);
        return;
    }
    if (!call->account.empty() && call->account != Http::tokenAccount && !IsLoginRequest(call->url)) {
        // Another account logged in since the call was made (a retry after a switch): its change
        // goes under its own account's token or not at all.
        LogMgr::LogWaring("MonoExtension: " + call->url + " belongs to another account's login");
        Deliver(*call, HttpEnvelope::Local(ResultCode::NetFail, Http::kNetFailMessage));
        return;
    }
    auto handler = [call](const HttpEnvelope& e) { OnReply(call, e); };
    obj->StartCoroutine(call->isPost ? Http::Post(call->url, call->data, std::move(handler), call->requestId)
                                     : Http::Get(call->url, call->data, std::move(handler)));
}

void MonoExtension::OnReply(const std::shared_ptr<Call>& call, const HttpEnvelope& e) {
    if (e.code != ResultCode::Success) {
        GameManager* root = GameManager::Instance();
        PlayerData* record = root ? root->PlayerData.get() : nullptr;
        AccountManager* account = AccountManager::Instance();
        // A 704 to the login itself cannot be served by a login: it goes on as a failure.
        if (e.code == ResultCode::RefreshToken && record && account && !IsLoginRequest(call->url)) {
            LogMgr::LogWaring("刷新Token");
            // The call's own account logs in again, not whoever's record is loaded now.
            account->Login(
                {{"playerId", call->account.empty() ? record->playerId : call->account}},
                [call](const RegisterUser&) { Begin(call); }, true,
                [call] { Deliver(*call, HttpEnvelope::Local(ResultCode::NetFail, Http::kNetFailMessage)); });
            return;
        }
        if (e.code == ResultCode::Warn) {
            // Never answered; the loading panel stays under the warning screen.
            UI_Warn::Open();
            return;
        }
        if (call->showTips && !e.message.empty())
            TipManager::ShowNotification(Translated(e.message), kTipSeconds);
    }
    if (call->retry && e.code == ResultCode::NetFail) {
        int count = ++retryRequests[call->url];
        if (count < kMaxFailures) {
            TimerManager::Instance()->ApplyTimer(
                kRetryDelaySeconds, [call] { Begin(call); }, true);
            return;
        }
        UI_RewardPanel::HideLoading();
        UI_Retry::Show(call->url, [call, e](bool again) {
            if (!again) {
                Deliver(*call, e);
                return;
            }
            if (auto it = retryRequests.find(call->url); it != retryRequests.end()) it->second = 0;
            Begin(call);
        });
        return;
    }
    Deliver(*call, e);
}

void MonoExtension::Deliver(const Call& call, const HttpEnvelope& e) {
    // POST answers first, GET hides first; either hides a panel that another call showed.
    if (call.isPost) {
        if (call.res) call.res(e);
        UI_RewardPanel::HideLoading();
    } else {
        UI_RewardPanel::HideLoading();
        if (call.res) call.res(e);
    }
}

int MonoExtension::RetryCount(const std::string& url) {
    auto it = retryRequests.find(url);
    return it == retryRequests.end() ? 0 : it->second;
}

void MonoExtension::ResetForTests() {
    retryRequests.clear();
}
