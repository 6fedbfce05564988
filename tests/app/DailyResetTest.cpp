// The daily turn-over in the program: after the first cloud choice of a run the reset runs once
// per server day, so two runs on one profile within a server day count one active day.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "BuildPaths.h"
#include "RunGame.h"
#include "support/DevServerFixture.h"

namespace daily_reset_test {

namespace {

using apptest::RunGame;

class DailyManager : public testsupport::DevServerFixture {
protected:
    std::vector<std::string> ExtraArgs() const override { return {"--test-routes", "--quiet"}; }
};

}  // namespace

TEST_F(DailyManager, TwoRunsOnOneServerDayCountOneActiveDay) {
    testsupport::TempDir profile;
    const std::string common =
        "--headless --seconds 15 --fast --dump-state --cdn " + CdnUrl("") + " --profile " + profile.str();
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        int status = 0;
        nlohmann::json dump = RunGame(common, status);
        ASSERT_EQ(status, 0);
        ASSERT_TRUE(dump.is_object()) << dump.dump();
        EXPECT_EQ(dump.value("total_active_days", -1), 1);
        EXPECT_NE(dump.value("last_refresh_time", 0LL), 0);
    }
    EXPECT_EQ(Hits("game/dailyRefreshSuccessCountry"), 1);
    EXPECT_EQ(Hits("game/isDailyRefreshCountry"), 2) << "one check per start";
}

}  // namespace daily_reset_test
