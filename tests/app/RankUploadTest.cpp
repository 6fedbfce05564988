// The start of a game uploads its leaderboard scores: after a short run the Tindel list holds the
// account's own row, and the dump reports the leaderboard service.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "RunGame.h"
#include "support/DevServerFixture.h"

namespace rank_upload_test {

class RankUpload : public testsupport::DevServerFixture {
protected:
    std::vector<std::string> ExtraArgs() const override { return {"--test-routes", "--quiet"}; }
    std::string DirectAuthorization() const override {
        return token.empty() ? std::string() : "Game-" + token;
    }
    std::string token;
};

TEST_F(RankUpload, TheStartOfAGameUploadsItsScoresAndTheListHoldsTheOwnRow) {
    testsupport::TempDir profile;
    int status = 0;
    nlohmann::json dump =
        apptest::RunGame("--headless --fast --seconds 15 --dump-state --open-id rank-x --profile " +
                             profile.str() + " --cdn " + CdnUrl(""),
                         status);
    ASSERT_EQ(status, 0);
    ASSERT_TRUE(dump.is_object()) << dump.dump();
    ASSERT_TRUE(dump.contains("rank")) << dump.dump();
    EXPECT_TRUE(dump["rank"].contains("CurTindelRankScore"));
    EXPECT_TRUE(dump["rank"].value("NeedShowRedPoint", false)) << "a fresh day has its likes";

    // The desktop login sends the open id with the app id appended.
    // Another account reads the list: the run's account stands on it with its score.
    token = Login("rank-observer").token;
    nlohmann::ordered_json list = Direct("GET", "rank/getTindelRankList");
    ASSERT_EQ(list.value("code", 0), 1) << list.dump();
    const std::string id = dump.value("playerId", "");
    ASSERT_FALSE(id.empty());
    bool listed = false;
    for (const auto& row : list["data"]["rankTindelVos"]) {
        if (row.value("userId", "") != id) continue;
        listed = true;
        EXPECT_EQ(row.value("score", -1), dump["rank"].value("CurTindelRankScore", -2));
    }
    EXPECT_TRUE(listed) << list.dump();
}

}  // namespace rank_upload_test
