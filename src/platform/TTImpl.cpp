/*
 * Runs the start scene's platform component. RequestConfig fetches the app configuration and
 * OnAppConfig stores it, offers an update and refreshes the cached screens; LoginByChannel
 * switches or binds the account through AccountManager. AppConfig and hasRequestConfig are written
 * only on a successful reply, and until then GetCurActivity relies on the player record. Replies
 * can arrive late, so the callbacks check that the objects they need still exist.
 */
#include "platform/TTImpl.h"

#include <nlohmann/json.hpp>

#include "core/AppSecrets.h"
#include "core/EventManager.h"
#include "core/LogMgr.h"
#include "core/PlayerPrefsExtend.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/base/DateTime.h"
#include "engine/base/Json.h"
#include "engine/core/Time.h"
#include "engine/sdk/AdsMediation.h"
#include "hub/ClueManager.h"
#include "hub/UI_BindSuccess.h"
#include "hub/UI_Info.h"
#include "net/AccountManager.h"
#include "net/ApiService.h"
#include "net/Http.h"
#include "net/MonoExtension.h"
#include "platform/AppEvent.h"
#include "platform/TolvexAgent.h"
#include "ui/UIMgr.h"
#include "ui/UI_Message.h"

namespace {

// The mediation the impressions are reported under: the ads SDK itself.
constexpr const char* kTTImplMediation = "IronSource";

// The user record of the ads SDK's analytics side.
std::string TTImplAdsUserInfo() {
    nlohmann::ordered_json info;
    info["userAchievement"] = "success";
    GameManager* root = GameManager::Instance();
    // Without a readable registration date the record goes out with both date fields missing; the
    // other fields are constants.
    const std::string regTime = root && root->PlayerData ? root->PlayerData->regTime : std::string();
    engine::DateTime registered;
    if (engine::DateTime::TryParse(regTime, registered)) {
        info["firstLogin"] = registered.ToString("yyyy-MM-dd");
        info["creationDate"] = registered.ToString("yyyy-MM-dd");
    } else {
        Fennick::LogMgr::LogWaring("TTImpl: no registration date for the ads user record: " + regTime);
    }
    info["gender"] = "other";
    info["loginType"] = "other";
    info["subscribed"] = true;
    info["age"] = 30;
    return engine::DumpJson(info);
}

}  // namespace

void TTImpl::Awake() {
    Instance = this;
}

void TTImpl::OnEnable() {
    // OnEnable runs at every enabling, and a second registration could forward each pause twice.
    // Nothing unregisters on disable, so the forwarding lasts until OnDestroy.
    if (pauseForwarded_) return;
    pauseForwarded_ = true;
    Fennick::EventManager::Instance()->RegisterEvent<&TTImpl::OnApplicationPause>(
        Fennick::AppEvent::OnApplicationPauseEvent, this);
}

void TTImpl::OnDestroy() {
    if (pauseForwarded_)
        Fennick::EventManager::Instance()->RemoveEvent<&TTImpl::OnApplicationPause>(
            Fennick::AppEvent::OnApplicationPauseEvent, this);
    pauseForwarded_ = false;
    // If a newer component has already taken Instance in its Awake, the end of the older one must
    // not clear it.
    if (Instance.get() == this) Instance = nullptr;
}

void TTImpl::OnApplicationPause(bool pause) {
    if (TolvexAgent* agent = TolvexAgent::Instance()) agent->onApplicationPause(pause);
}

void TTImpl::RequestConfig() {
    engine::AdsMediation::AnalyticsInit(AppSecrets::Get("AdsAppKey"));
    engine::AdsMediation::AnalyticsSetUserInfo(TTImplAdsUserInfo());
    // One handler for the process: one more per request would report each impression again.
    if (!impressionHandlerAdded_) {
        impressionHandlerAdded_ = true;
        engine::AdsMediationEvents::onImpressionDataReadyEvent.AddListener([](const std::string& impression) {
            engine::AdsMediation::AnalyticsTrackImpression(kTTImplMediation, impression);
        });
    }
    if (hasRequestConfig) return;
    // The reply may come after the component is gone, hence a Ref tested in the callback instead
    // of a bare this.
    engine::Ref<TTImpl> self(this);
    MonoExtension::Get<std::optional<GameConfig>>(
        this, Http::ReleaseServer + ApiService::GetAppConfig, nullptr,
        [self](const ResponseBody<std::optional<GameConfig>>& reply) {
            if (self) self->OnAppConfig(reply.IsSuccess(), reply.data);
        },
        false, true, false);
}

void TTImpl::OnAppConfig(bool success, const std::optional<GameConfig>& config) {
    // Any other answer is dropped: the next call asks again.
    if (!success) return;
    // A successful reply without a configuration counts as well: AppConfig is emptied and this
    // component asks no more.
    hasRequestConfig = true;
    AppConfig = config;
    if (config) {
        // An empty suffix leaves the one stored earlier in place, so GetResSuffix goes on
        // returning it.
        if (!config->resSuffix.empty()) PlayerPrefsExtend::SetString(kResSuffixKey, config->resSuffix);
        if (!config->downloadUrl.empty()) OfferUpdate(*config);
    }
    if (UIMgr* ui = UIMgr::HeldInstance())
        for (const auto& [key, screen] : ui->UICaches)
            if (screen) screen->RefreshUI();
}

void TTImpl::OfferUpdate(const GameConfig& config) {
    // Copied, because the player may answer the message after config is gone.
    const std::string url = config.downloadUrl;
    UI_Message::Show(
        LocalizationHelper::GetWord("版本过低"),
        [url](bool confirmed) {
            if (confirmed) engine::Application::OpenURL(url);
        },
        config.force, LocalizationHelper::GetWord("更新"), true);
}

std::string TTImpl::GetResSuffix() {
    return PlayerPrefsExtend::GetString(kResSuffixKey, "");
}

int TTImpl::GetCurActivity() const {
    // 0 means that no activity is named: gameActivity 3 with decorateId 5 gives 3, gameActivity 0
    // gives 5, and with no player record either the result is 0.
    if (AppConfig && AppConfig->gameActivity != 0) return AppConfig->gameActivity;
    GameManager* root = GameManager::Instance();
    return root && root->PlayerData ? root->PlayerData->decorateId : 0;
}

bool TTImpl::Use1411BConfig() const {
    GameManager* root = GameManager::Instance();
    return !(root && root->PlayerData && root->PlayerData->isLower1410);
}

void TTImpl::LoginByChannel(const std::string& userId, LoginType loginType, LoginChannel loginChannel) {
    AccountManager* account = AccountManager::Instance();
    if (loginType == LoginType::SwitchAccount) {
        // Set before the comparison and emptied again when the account is already the current one,
        // so that no switch stays pending.
        User = ::User{userId, ""};
        GameManager* root = GameManager::Instance();
        if (root && root->PlayerData && root->PlayerData->ttUserId == userId) {
            Fennick::LogMgr::LogNormal(EnumExtension::GetName(loginChannel) + " 登陆账号与当前账号一致!!!");
            User = {};
            return;
        }
        if (!account) return;
        // Cleared after the same-account check, so choosing the current account keeps its tokens,
        // and before Login, so the new login starts without the old ones.
        Http::token.clear();
        Http::refreshToken.clear();
        account->Login(
            {{"fbUserId", userId}},
            [userId, loginChannel](const RegisterUser&) {
                if (AccountManager* live = AccountManager::Instance())
                    live->PullSaveData(::User{userId, ""}, loginChannel, false, nullptr);
            },
            false);
        return;
    }
    if (loginType != LoginType::BindAccount || !account) return;
    account->AccountBind(userId, loginChannel, [](bool ok) {
        if (!ok) return;
        UIMgr::TryAsyncOpen<UI_BindSuccess>();
        if (UIMgr* ui = UIMgr::HeldInstance())
            if (UI_Info* info = ui->FindUI<UI_Info>(); info && info->gameObject()->activeInHierarchy())
                info->OnBindSuccess();
        // Comes before the push, so that whatever it changes in the save at once can go up with
        // the upload.
        ClueManager::Instance()->ReachCondition(ClueType::BindAccount, false);
        if (AccountManager* live = AccountManager::Instance())
            live->PushSaveData(true, nullptr, "绑定账号上传");
    });
}

// Resets the statics only; AppConfig, hasRequestConfig and pauseForwarded_ belong to each
// component.
void TTImpl::ResetForTests() {
    _loginType = LoginType::None;
    impressionHandlerAdded_ = false;
    Instance = nullptr;
}
