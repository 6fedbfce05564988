// The app-config request against a test devserver (the stored suffix, the update box and what it
// opens, the one request, the screens refreshed), the ads SDK's analytics side, the decoration
// and rule-set answers, and the account switch and binding by channel.
#include "platform/TTImpl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EventManager.h"
#include "data/LocalizationHelper.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/net/WebRequest.h"
#include "engine/sdk/AdsMediation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "hub/ClueData.h"
#include "hub/ClueManager.h"
#include "hub/GameActivity.h"
#include "hub/UI_BindSuccess.h"
#include "net/ApiService.h"
#include "net/account/AccountFixture.h"
#include "platform/AppEvent.h"
#include "support/AnalyticsLines.h"
#include "support/Screenshot.h"
#include "ui/PopupsClose.h"
#include "ui/UIMgr.h"
#include "ui/UI_Message.h"

namespace ttimpl_test {
namespace {

using nlohmann::ordered_json;

// A screen that counts its refreshes.
class RefreshCounter : public UIBase {
public:
    static constexpr const char* kTypeName = "RefreshCounter";
    int refreshes = 0;
    // The override only counts, so a test can tell one refresh from several.
    void RefreshUI() override { ++refreshes; }
};

// Each test starts logged in against the devserver with a fresh component. Answers are scripted
// per route and the requests counted per route, so a test can check both what an answer does and
// whether a request was sent at all. The component belongs to its game object; the fixture just
// keeps a plain pointer.
class TTImpl : public accounttest::AccountFixture {
protected:
    void SetUp() override {
        AccountFixture::SetUp();
        // A skip or fatal failure in the base set-up returns only from that function. Without this
        // check the login below would run against a server that may not be there.
        if (IsSkipped() || HasFatalFailure()) return;
        Reset();
        StartAndLogin();
        impl = engine::GameObject::Create("TTImpl")->AddComponent<::TTImpl>();
    }
    void TearDown() override {
        Reset();
        AccountFixture::TearDown();
    }
    // Runs before the login and again on the way out, because the singletons and the SDK's event
    // hub outlive a single test.
    static void Reset() {
        ::TTImpl::ResetForTests();
        engine::AdsMediationEvents::ResetForTests();
        ClueManager::ResetForTests();
    }

    // The next answer of the app configuration carries this data part.
    void ScriptConfig(const ordered_json& data, int code = 1) {
        // The list holds a single answer. Once it is used up, the next request gets the
        // devserver's own configuration, which the retry test relies on.
        Script(ApiService::GetAppConfig, ordered_json::array({{{"code", code}, {"data", data}}}));
    }
    // Asks, and waits for the answer (and the box it may open).
    void Request() {
        // The count is taken before asking, and the wait also needs no request in flight, since a
        // hit marks only the request's arrival. A component that is already configured sends
        // nothing, so the wait could not be met; such tests call RequestConfig directly.
        const int before = Hits(ApiService::GetAppConfig);
        impl->RequestConfig();
        Pump([&] { return Hits(ApiService::GetAppConfig) > before && !engine::WebRequest::InFlight(); });
        PumpFrames(3);
    }
    // The devserver's own answer names 1.0.11 and opens no box; this one names 1.0.12 and does.
    // Only the address and the force flag vary between the tests.
    static ordered_json Update(const std::string& url, bool force) {
        return {{"appVersion", "1.0.12"},
                {"force", force},
                {"downloadUrl", url},
                {"resSuffix", ""},
                {"gameActivity", 0}};
    }
    // A closed box may still be found by the UI manager, so one that isn't active in the hierarchy
    // counts as none.
    static UI_Message* Box() {
        UI_Message* box = UIMgr::Instance()->FindUI<UI_Message>();
        return box && box->gameObject()->activeInHierarchy() ? box : nullptr;
    }

    ::TTImpl* impl = nullptr;
};

TEST_F(TTImpl, AConfigurationStoresItsSuffixAndAnEmptyOneKeepsTheStoredSuffix) {
    EXPECT_EQ(::TTImpl::GetResSuffix(), "");
    ScriptConfig({{"resSuffix", "_JA"}, {"gameActivity", 0}});
    Request();
    EXPECT_TRUE(impl->hasRequestConfig);
    EXPECT_EQ(::TTImpl::GetResSuffix(), "_JA");
    EXPECT_EQ(LocalizationHelper::StoredSuffix(), "_JA");

    // A later run whose configuration has no suffix keeps it.
    impl->hasRequestConfig = false;
    // Clearing the flag lets the same component ask again; while it is set, RequestConfig sends
    // nothing and this answer would stay unused.
    ScriptConfig({{"resSuffix", ""}});
    Request();
    EXPECT_EQ(::TTImpl::GetResSuffix(), "_JA");
}

TEST_F(TTImpl, TheDevserversConfigurationNeedsNoUpdate) {
    Request();
    ASSERT_TRUE(impl->hasRequestConfig);
    // Ends the test here if there is no configuration, because the next lines read through it.
    ASSERT_TRUE(impl->AppConfig);
    EXPECT_EQ(impl->AppConfig->appVersion, "1.0.11");
    EXPECT_EQ(impl->AppConfig->downloadUrl, "");
    EXPECT_EQ(Box(), nullptr);
}

TEST_F(TTImpl, AForcedUpdateCanOnlyBeConfirmedAndConfirmingOpensTheAddress) {
    ScriptConfig(Update("https://dl.tindels.invalid/app.apk", true));
    Request();
    UI_Message* box = Box();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->tvMessage->text(), LocalizationHelper::GetWord("版本过低"));
    // A forced update has to shut both ways out: the close button is hidden, and the area that
    // closes popups no longer reacts.
    EXPECT_FALSE(box->btnClose->gameObject()->activeSelf());
    EXPECT_FALSE(box->PopupsClose->GetComponent<engine::Button>()->interactable());
    testsupport::Shot(*runtime, "forced_update");
    box->btnConfirm->onClick().Invoke();
    // Gives the box time to close before its absence is checked.
    PumpFrames(2);
    EXPECT_EQ(engine::Application::openedURLs(),
              std::vector<std::string>{"https://dl.tindels.invalid/app.apk"});
    EXPECT_EQ(Box(), nullptr);
}

TEST_F(TTImpl, AnOptionalUpdateMayBeClosedWithoutOpeningAnything) {
    ScriptConfig(Update("https://dl.tindels.invalid/app.apk", false));
    Request();
    UI_Message* box = Box();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->btnClose->gameObject()->activeSelf());
    box->btnClose->onClick().Invoke();
    PumpFrames(2);
    // Closing takes a different path from confirming: the configuration does carry an address, yet
    // nothing may be opened.
    EXPECT_TRUE(engine::Application::openedURLs().empty());
    EXPECT_EQ(Box(), nullptr);
}

TEST_F(TTImpl, OnlyWebAddressesAreOpened) {
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "-x https://a.invalid/"}) {
        SCOPED_TRACE(url);
        // Each pass needs its own request, and the flag left by the pass before would suppress it.
        impl->hasRequestConfig = false;
        ScriptConfig(Update(url, true));
        Request();
        // The box opens whatever the address is; the address is judged only when the player
        // confirms.
        ASSERT_NE(Box(), nullptr);
        Box()->btnConfirm->onClick().Invoke();
        PumpFrames(2);
        EXPECT_TRUE(engine::Application::openedURLs().empty());
        EXPECT_TRUE(engine::Debug::CaptureContains("not a web address, not opened"));
    }
}

TEST_F(TTImpl, AFailedAnswerIsAskedAgainAndASuccessIsNeverAskedTwice) {
    // The failure is the code inside the answer's body. A configuration is accepted with code 1;
    // with 500 the flag stays false, which is what allows the second request.
    ScriptConfig(nullptr, 500);
    Request();
    EXPECT_FALSE(impl->hasRequestConfig);
    EXPECT_FALSE(impl->AppConfig);
    Request();
    EXPECT_TRUE(impl->hasRequestConfig);
    EXPECT_EQ(Hits(ApiService::GetAppConfig), 2);
    impl->RequestConfig();
    // A request sent by mistake needs time to arrive; counting hits straight after the call could
    // miss it.
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(Hits(ApiService::GetAppConfig), 2);
}

TEST_F(TTImpl, EveryCachedScreenRefreshesAlsoForAnEmptyDataPart) {
    auto* counter = engine::GameObject::Create("RefreshCounter")->AddComponent<RefreshCounter>();
    // The refresh goes through the UI manager's cache, so the counter has to be entered there;
    // creating the component is not enough.
    UIMgr::Instance()->UICaches["RefreshCounter"] = counter;
    // Code 1 with null data is a success without a configuration: the flag is set and the screens
    // refresh, but AppConfig stays empty. Code that reads AppConfig must therefore not rely on the
    // flag.
    ScriptConfig(nullptr);
    Request();
    EXPECT_TRUE(impl->hasRequestConfig);
    EXPECT_FALSE(impl->AppConfig);
    EXPECT_EQ(counter->refreshes, 1);
}

TEST_F(TTImpl, TheDecorationIsTheConfigurationsUnlessItNamesNone) {
    // The record's decoration is the fallback. It gives 2 with no configuration and also with
    // gameActivity 0, which means none is named; gameActivity 3 then takes precedence over it.
    root->PlayerData->decorateId = 2;
    EXPECT_EQ(impl->GetCurActivity(), 2);
    ScriptConfig({{"gameActivity", 0}});
    Request();
    EXPECT_EQ(impl->GetCurActivity(), 2);
    impl->AppConfig->gameActivity = 3;
    EXPECT_EQ(impl->GetCurActivity(), 3);
    EXPECT_EQ(EnumExtension::ToDescription(GameActivity::万圣节活动), "万圣节活动");
}

TEST_F(TTImpl, TheNewerRuleSetHoldsUnlessTheRecordIsOlder) {
    EXPECT_TRUE(impl->Use1411BConfig());
    root->PlayerData->isLower1410 = true;
    EXPECT_FALSE(impl->Use1411BConfig());
    // Comes last because the record is gone afterwards. Without one the newer rule set holds, even
    // though the record just dropped was marked as older.
    ForgetRoot();
    EXPECT_TRUE(impl->Use1411BConfig()) << "no record yet";
    // With nothing configured under that name, the caller's default of 7 comes back.
    EXPECT_EQ(impl->GetABConfig<int>("any", 7), 7);
}

TEST_F(TTImpl, TheAdsAnalyticsStartsOnEveryRequestWithOneImpressionHandler) {
    // The registration date feeds two fields of the user info below, firstLogin and creationDate,
    // so it has to be set before the request.
    root->PlayerData->regTime = "2024-03-05";
    Request();
    impl->RequestConfig();  // configured already: no request, the analytics side starts again
    PumpFrames(2);
    EXPECT_EQ(engine::AdsMediation::AnalyticsStarts(), 2);
    EXPECT_EQ(engine::AdsMediation::AnalyticsUserInfo(),
              R"({"userAchievement":"success","firstLogin":"2024-03-05","creationDate":"2024-03-05",)"
              R"("gender":"other","loginType":"other","subscribed":true,"age":30})");
    // The analytics side has started twice by now. A handler added at each start would report this
    // impression twice, so the count of one below shows that the second start added none.
    engine::AdsMediationEvents::FindOrCreate()->onImpressionDataReady(R"({"revenue":0.01})");
    ASSERT_EQ(engine::AdsMediation::AnalyticsImpressions().size(), 1u);
    EXPECT_EQ(engine::AdsMediation::AnalyticsImpressions()[0].mediation, "IronSource");
    EXPECT_EQ(engine::AdsMediation::AnalyticsImpressions()[0].data, R"({"revenue":0.01})");
    EXPECT_FALSE(engine::Debug::CaptureContains(AppSecrets::Get("AdsAppKey")));
}

TEST_F(TTImpl, PausesReachTheAdsSdkWhileTheObjectLives) {
    auto* bus = Fennick::EventManager::Instance();
    bus->DispatchEvent(Fennick::AppEvent::OnApplicationPauseEvent, true);
    EXPECT_TRUE(engine::Debug::CaptureContains("webgl Platform pause: True"));
    // Destroying the object must also end its subscription, or the event bus would go on calling a
    // component that no longer exists.
    engine::Object::DestroyImmediate(impl->gameObject());
    // The first pause has already logged the text searched for below, so the capture is emptied
    // before the second one.
    engine::Debug::ClearCapture();
    bus->DispatchEvent(Fennick::AppEvent::OnApplicationPauseEvent, false);
    EXPECT_FALSE(engine::Debug::CaptureContains("webgl Platform pause"));
}

TEST_F(TTImpl, SwitchingToTheSameAccountSendsNothing) {
    // The set-up has already logged in, so the tests compare with a count taken here and not with
    // zero.
    const int logins = Hits(ApiService::PlayerLogin);
    impl->LoginByChannel(root->PlayerData->ttUserId, LoginType::SwitchAccount, LoginChannel::TapTap);
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(Hits(ApiService::PlayerLogin), logins);
    EXPECT_TRUE(engine::Debug::CaptureContains("TapTap 登陆账号与当前账号一致!!!"));
    // No pending open id may be left behind, as no login follows that would clear it.
    EXPECT_TRUE(impl->User.OpenID.empty());
}

TEST_F(TTImpl, SwitchingToAnotherAccountLogsItInAndPullsItsCloudSave) {
    const std::string before = root->PlayerData->playerId;
    const int logins = Hits(ApiService::PlayerLogin);
    const int pulls = Hits(ApiService::PullSaveData);
    impl->LoginByChannel("another-open-id", LoginType::SwitchAccount, LoginChannel::TapTap);
    // The new id is pending and both tokens are dropped as soon as the call returns, before the
    // login is answered, so the old account's session is already gone.
    EXPECT_EQ(impl->User.OpenID, "another-open-id");
    EXPECT_TRUE(Http::token.empty());
    EXPECT_TRUE(Http::refreshToken.empty());
    // Waiting for the pull is enough for the checks below: the login comes before it, so the new
    // player id is in place by then.
    ASSERT_TRUE(Pump([&] { return Hits(ApiService::PullSaveData) > pulls; }));
    EXPECT_EQ(Hits(ApiService::PlayerLogin), logins + 1);
    EXPECT_NE(root->PlayerData->playerId, before);
    EXPECT_TRUE(impl->User.OpenID.empty()) << "the login clears the pending switch";
}

TEST_F(TTImpl, ABindingThatSucceedsIsRewardedAndPushedQuietly) {
    root->ClueData = std::make_shared<::ClueData>();
    account->OnFirstSeletctPullOver();
    const int uploads = Hits(ApiService::UploadSaveData);
    // Unlike a switch, a binding keeps the current player and stores the new open id in the
    // record, as ttUserId below shows.
    impl->LoginByChannel("bound-open-id", LoginType::BindAccount, LoginChannel::TapTap);
    ASSERT_TRUE(Pump([&] { return Hits(ApiService::UploadSaveData) > uploads; }));
    // The hit counts the push's arrival; its report goes out with the answer.
    ASSERT_TRUE(testsupport::Settle());
    UI_BindSuccess* pop = UIMgr::Instance()->FindUI<UI_BindSuccess>();
    ASSERT_NE(pop, nullptr);
    EXPECT_TRUE(pop->gameObject()->activeInHierarchy());
    EXPECT_TRUE(ClueManager::Instance()->IsReached(ClueType::BindAccount));
    EXPECT_EQ(root->PlayerData->ttUserId, "bound-open-id");
    bool reported = false;
    // Event name and type_1 must match on the same line, so an upload made for another reason
    // doesn't pass for the binding's.
    for (const auto& line : testsupport::AnalyticsLines())
        reported |=
            line.eventId == "upload_v2" && line.data.find(R"("type_1":"绑定账号上传")") != std::string::npos;
    EXPECT_TRUE(reported);
}

}  // namespace
}  // namespace ttimpl_test
