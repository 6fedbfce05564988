// The single-flight login against the devserver's gateway.
#include "net/AccountManager.h"

#include <gtest/gtest.h>

#include "HttpServerTest.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "platform/AppCfg.h"

namespace httptest {

class AccountManager : public HttpServerTest {};

namespace {

// All three calls are made before a frame is pumped, so the second and third find the first login
// still running and wait for its reply instead of sending their own.
TEST_F(AccountManager, ASecondLoginJoinsTheOneInFlightAndAllAreAnsweredInOrder) {
    root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    root->PlayerData = std::make_shared<PlayerData>();
    account = engine::GameObject::Create("AccountManager")->AddComponent<::AccountManager>();
    Script("player/playerLogin", nlohmann::ordered_json::array({{{"stallMs", 200}}}));

    std::vector<std::pair<int, std::string>> answered;
    for (int i = 1; i <= 3; ++i)
        account->Login(
            nlohmann::ordered_json::object(),
            [&answered, i](const RegisterUser& u) { answered.emplace_back(i, u.playerId); }, false);
    EXPECT_TRUE(account->logining());
    ASSERT_TRUE(Pump([&] { return answered.size() == 3; }));
    // The answers are in by now; the extra frames give a second login request or a repeated
    // callback time to show up before the counts are checked.
    PumpFrames(5);
    EXPECT_EQ(Hits("player/playerLogin"), 1);
    ASSERT_EQ(answered.size(), 3u);
    std::string id = answered[0].second;
    EXPECT_FALSE(id.empty());
    // One reply serves all three callers, so they share one id, and the pairs also pin the order
    // in which the calls were made.
    EXPECT_EQ(answered, (std::vector<std::pair<int, std::string>>{{1, id}, {2, id}, {3, id}}));

    // The client and the record take the reply; whatever the channel, the login type is TapTap.
    EXPECT_EQ(account->registerUser().playerId, id);
    EXPECT_EQ(Client::AccountServer, BaseUrl() + "/");
    EXPECT_FALSE(Client::token.empty());
    EXPECT_EQ(root->PlayerData->playerId, id);
    EXPECT_EQ(root->PlayerData->ttUserId, id);
    EXPECT_EQ(root->PlayerData->loginType, "TapTap");
    EXPECT_TRUE(root->PlayerData->IsDitty());
}

TEST_F(AccountManager, SendsTheTokenPairOnlyWhenRefreshingWithBothKnown) {
    account = engine::GameObject::Create("AccountManager")->AddComponent<::AccountManager>();
    Fennick::AppCfg::isHttpLog = true;  // the login body shows in the request log, its values masked
    // The pair goes out only when both strings are filled and the flag is set: t and r with the
    // flag off leave it out, the same two with the flag on send it.
    struct Case {
        const char* token;
        const char* refresh;
        bool refreshFlag;
        bool carriesPair;
    } cases[] = {
        {"", "", true, false}, {"t", "", true, false}, {"t", "r", false, false}, {"t", "r", true, true}};
    for (const Case& c : cases) {
        // A finished login replaces the stored pair, so both values are set again for each case.
        Client::token = c.token;
        Client::refreshToken = c.refresh;
        // Without this, the masked pair logged by an earlier case could answer for a later one.
        engine::Debug::ClearCapture();
        bool done = false;
        account->Login(
            nlohmann::ordered_json::object(), [&](const RegisterUser&) { done = true; }, c.refreshFlag);
        ASSERT_TRUE(Pump([&] { return done; })) << c.token << "/" << c.refresh;
        EXPECT_TRUE(engine::Debug::CaptureContains(
            "\"fbUserId\":\"tindels-desktop-0001_editor_1mvtnzoeqhrdjsyklui\""));
        // The test sees the sent body through the log: a masked refreshToken there means the pair
        // was in it.
        EXPECT_EQ(engine::Debug::CaptureContains("\"refreshToken\":\"***\""), c.carriesPair)
            << c.token << "/" << c.refresh << "/" << c.refreshFlag;
    }
}

}  // namespace
}  // namespace httptest
