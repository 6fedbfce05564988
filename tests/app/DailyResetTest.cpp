// The daily turn-over in the program: after the first cloud choice of a run the reset runs once
// per server day, so two runs on one profile within a server day count one active day.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "BuildPaths.h"
#include "support/DevServerFixture.h"

namespace daily_reset_test {

namespace {

nlohmann::json RunGame(const std::string& args, int& status) {
    std::string cmd = std::string(TINDELS_APP_BIN) + " " + args + " 2>/dev/null";
    std::string out;
    status = -1;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return nullptr;
    std::array<char, 4096> buf{};
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
    int st = pclose(p);
    status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    auto j = nlohmann::json::parse(out, nullptr, false);
    return j.is_discarded() ? nlohmann::json(out) : j;
}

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
