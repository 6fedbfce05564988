// The daily turn-over paths in-process: a refresh confirmed for one account holds for the rest
// of its server day only, which turns at 05:00 UTC+8, and never for another account.
#include "devserver/GameApi.h"

#include <gtest/gtest.h>

#include "support/RouterFixture.h"

namespace game_api_test {

using devserver::ApiReply;
using devserver::ApiRequest;
namespace Code = devserver::Code;

class GameApi : public testsupport::RouterFixture {
protected:
    ApiReply Get(const char* path, const std::string& token) {
        return router->Dispatch(ApiRequest{"GET", path, nlohmann::ordered_json::object(), "Game-" + token});
    }
    // Whether the account's refresh counts as done now.
    bool Done(const std::string& token) {
        ApiReply r = Get("game/isDailyRefreshCountry", token);
        EXPECT_EQ(r.code, Code::Success) << r.message;
        return r.data.is_boolean() && r.data.get<bool>();
    }
    void Confirm(const std::string& token) {
        EXPECT_EQ(Get("game/dailyRefreshSuccessCountry", token).code, Code::Success);
    }
};

// 1'700'000'000 is 2023-11-15 06:13:20 UTC+8: the server day began at 05:00, 4400 s earlier.
TEST_F(GameApi, AConfirmedRefreshHoldsUntilTheNextFiveOClockForThatAccountOnly) {
    std::string a = Login("open-daily-a").token;
    const std::string b = Login("open-daily-b").token;
    EXPECT_FALSE(Done(a)) << "a new account's refresh is due";
    Confirm(a);
    EXPECT_TRUE(Done(a));
    EXPECT_FALSE(Done(b)) << "kept per account";
    now += 22 * 3600 + 46 * 60 + 39;  // 04:59:59 of the next morning: still the same server day
    a = Login("open-daily-a").token;  // tokens live two hours
    EXPECT_TRUE(Done(a));
    now += 1;  // 05:00:00
    EXPECT_FALSE(Done(a)) << "the day turned";
    Confirm(a);
    EXPECT_TRUE(Done(a));
    now -= 3600;
    a = Login("open-daily-a").token;
    // a clock set back into the previous day does not count that day as confirmed
    EXPECT_FALSE(Done(a));
}

TEST_F(GameApi, TheDailyPathsNeedAToken) {
    for (const char* path : {"game/isDailyRefreshCountry", "game/dailyRefreshSuccessCountry"})
        EXPECT_EQ(router->Dispatch(ApiRequest{"GET", path, nlohmann::ordered_json::object(), ""}).code,
                  Code::TokenExpired)
            << path;
}

}  // namespace game_api_test
