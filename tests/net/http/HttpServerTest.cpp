#include "HttpServerTest.h"

#include <cstdlib>
#include <ctime>

#include "core/AppSecrets.h"
#include "core/LogMgr.h"
#include "core/PlayerPrefsExtend.h"
#include "core/TimerManager.h"
#include "data/LocalizationManager.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/Screen.h"
#include "engine/ui/SpawnPool.h"
#include "engine/ui/UiRoot.h"
#include "net/AccountManager.h"
#include "net/DeviceInfo.h"
#include "net/HttpEncryptUtils.h"
#include "net/HttpUtils.h"
#include "net/MonoExtension.h"
#include "platform/AppCfg.h"
#include "platform/SdkMgr.h"
#include "ui/TipManager.h"
#include "ui/UIMgr.h"
#include "ui/UI_Retry.h"
#include "ui/UI_RewardPanel.h"
#include "ui/UI_Warn.h"

namespace httptest {

void HttpServerTest::ResetStatics() {
    Client::ResetForTests();
    MonoExtension::ResetForTests();
    HttpUtils::ResetForTests();
    ::AccountManager::ResetForTests();
    TimerManager::ResetForTests();
    SdkMgr::ResetForTests();
    AppCfg::ResetForTests();
    AppSecrets::ResetForTests();
    Fennick::LogMgr::ResetForTests();
    PlayerPrefsExtend::ResetForTests();
    DeviceInfo::ResetForTests();
    HttpEncryptUtils::ResetForTests();
    TipManager::ResetForTests();
    UI_RewardPanel::ResetForTests();
    UI_Retry::ResetForTests();
    UI_Warn::ResetForTests();
    UIMgr::ResetForTests();
    LocalizationManager::ResetForTests();
    UIMgr::IsAsyncTemplate = nullptr;
}

void HttpServerTest::SetUp() {
    DevServerFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ResetStatics();
    engine::Debug::ClearCapture();
    // The screens the policy opens (loading panel, toasts, retry prompt, warning) need the UI root.
    engine::Screen::SetResolution(1080, 1920);
    engine::UiRoot::Create();
    Client::ReleaseServer = ApiUrl("");
    // As a login leaves it: the game server is the devserver.
    Client::AccountServer = BaseUrl() + "/";
    caller = engine::GameObject::Create("caller")->AddComponent<Caller>();
}

void HttpServerTest::TearDown() {
    // The game root forgets itself only in its OnDestroy, which a runtime going away skips.
    if (GameManager* live = GameManager::Instance()) engine::Object::DestroyImmediate(live->gameObject());
    ResetStatics();
    engine::SpawnPool::DestroyAll();
    setenv("TZ", "Asia/Shanghai", 1);
    tzset();
    DevServerFixture::TearDown();
}

std::function<void(const HttpEnvelope&)> HttpServerTest::Record(Outcome& out) {
    return [&out](const HttpEnvelope& e) {
        ++out.calls;
        out.code = e.code;
        out.message = e.message;
        out.data = e.data ? *e.data : nlohmann::ordered_json();
        out.loadingAtCallback = UI_RewardPanel::IsLoading();
    };
}

nlohmann::ordered_json HttpServerTest::Direct(const std::string& method, const std::string& path,
                                              const nlohmann::ordered_json& body) {
    auto req = method == "GET" ? engine::WebRequest::Get(ApiUrl(path))
                               : engine::WebRequest::Post(ApiUrl(path), body.dump());
    req->SetRequestHeader("Content-Type", "application/json");
    req->timeout(10);
    req->SendWebRequest();
    EXPECT_TRUE(testsupport::PumpUntil([&] { return req->isDone(); })) << path;
    auto reply = nlohmann::ordered_json::parse(req->text(), nullptr, false);
    EXPECT_FALSE(reply.is_discarded()) << path << ": " << req->text();
    return reply;
}

void HttpServerTest::Script(const std::string& path, const nlohmann::ordered_json& answers) {
    auto reply = Direct("POST", "test/script", {{"path", path}, {"answers", answers}});
    ASSERT_EQ(reply.value("code", 0), 1) << reply.dump();
}

int HttpServerTest::Hits(const std::string& path) {
    auto reply = Direct("GET", "test/hits");
    return reply["data"].value(path, 0);
}

void HttpServerTest::LoginPlayer() {
    root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    root->PlayerData = std::make_shared<PlayerData>();
    account = engine::GameObject::Create("AccountManager")->AddComponent<::AccountManager>();
    Client::AccountServer.clear();
    bool done = false;
    RegisterUser user;
    account->Login(
        nlohmann::ordered_json::object(), [&](const RegisterUser& u) { user = u, done = true; }, false);
    ASSERT_TRUE(Pump([&] { return done; }));
    ASSERT_FALSE(user.playerId.empty());
    EXPECT_EQ(root->PlayerData->playerId, user.playerId);
    EXPECT_EQ(Client::AccountServer, BaseUrl() + "/");
    EXPECT_EQ(Client::token, user.token);
    EXPECT_FALSE(Client::refreshToken.empty());
}

bool HttpServerTest::Pump(const std::function<bool()>& done, double wallSeconds, std::vector<double>* sends) {
    size_t inFlight = engine::WebRequest::InFlight();
    if (sends && inFlight > 0) sends->push_back(engine::Time::realtimeSinceStartup());
    return testsupport::PumpUntil(
        [&] {
            size_t now = engine::WebRequest::InFlight();
            if (sends && now > inFlight) sends->push_back(engine::Time::realtimeSinceStartup());
            inFlight = now;
            return done();
        },
        wallSeconds);
}

void HttpServerTest::PumpFrames(int n) {
    int frames = 0;
    testsupport::PumpUntil([&] { return frames++ >= n; });
}

nlohmann::ordered_json Http::Repeat(const nlohmann::ordered_json& answer, int n) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (int i = 0; i < n; ++i) list.push_back(answer);
    return list;
}

double Http::Now() {
    return engine::Time::realtimeSinceStartup();
}

void Http::ExpectOneSecondApart(const std::vector<double>& sends) {
    for (size_t i = 1; i < sends.size(); ++i) {
        double gap = sends[i] - sends[i - 1];
        EXPECT_GE(gap, 1.0 - 1e-6) << "send " << i;
        EXPECT_LT(gap, 1.25) << "send " << i;
    }
}

bool Http::LogContains(std::string_view needle) {
    return engine::Debug::CaptureContains(needle);
}

std::string Http::Header(const Client::Headers& headers, const std::string& name) {
    for (const auto& [n, v] : headers)
        if (n == name) return v;
    return "<none>";
}

}  // namespace httptest
