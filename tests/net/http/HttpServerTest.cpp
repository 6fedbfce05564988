/*
 * Puts the HTTP client into a known state against the test server and runs engine frames until an
 * asynchronous call has answered. Setup points the client's addresses at that server and creates
 * the component that calls run on. A test hands Record's callback to a call, pumps until the
 * outcome shows it, then checks what was stored. LoginPlayer goes through a real login where a
 * player and token are needed, and the start times Pump gathers feed the spacing check.
 */
#include "HttpServerTest.h"

#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/net/WebRequest.h"
#include "net/AccountManager.h"
#include "ui/UI_RewardPanel.h"

namespace httptest {

void HttpServerTest::SetUp() {
    GameServerFixture::SetUp();
    // A skip or fatal failure in the base only returns from the base, so it must be tested before
    // building on a server that may not be there.
    if (IsSkipped() || HasFatalFailure()) return;
    // The policy opens the loading panel, toasts, the retry prompt and the warning.
    PrepareUi();
    Client::ReleaseServer = ApiUrl("");
    // As a login leaves it: the game server is the devserver.
    Client::AccountServer = BaseUrl() + "/";
    caller = engine::GameObject::Create("caller")->AddComponent<Caller>();
}

// The callback holds a reference, so the outcome must outlive the call.
std::function<void(const HttpEnvelope&)> HttpServerTest::Record(Outcome& out) {
    return [&out](const HttpEnvelope& e) {
        ++out.calls;
        out.code = e.code;
        out.message = e.message;
        out.data = e.data ? *e.data : nlohmann::ordered_json();
        out.loadingAtCallback = UI_RewardPanel::IsLoading();
    };
}

void HttpServerTest::LoginPlayer() {
    root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    root->PlayerData = std::make_shared<PlayerData>();
    account = engine::GameObject::Create("AccountManager")->AddComponent<::AccountManager>();
    // Setup has already filled this in; clearing it makes the address check below prove that the
    // login set it.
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
            // Only a rise counts as a start: in-flight counts of 0, 1, 1, 0, 1 record two times.
            if (sends && now > inFlight) sends->push_back(engine::Time::realtimeSinceStartup());
            inFlight = now;
            return done();
        },
        wallSeconds);
}

void HttpServerTest::PumpFrames(int n) {
    int frames = 0;
    // The condition fails n times before it holds; n = 2 answers false, false, true.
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
    // A list with fewer than two sends passes unchecked, so the number of sends needs its own
    // assertion.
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
    // A marker instead of an empty text keeps a missing header apart from one with an empty value.
    return "<none>";
}

}  // namespace httptest
