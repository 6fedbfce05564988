// A fresh player's run fills the mini-game hub: both games with their daily plays at level 1 in
// the dump, and the counts reach the server's extra record.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <nlohmann/json.hpp>
#include <string>

#include "RunGame.h"
#include "core/SaveDataMgr.h"
#include "data/NetExtraData.h"
#include "support/DevServerFixture.h"

namespace mini_games_app_test {

class MiniGames : public testsupport::DevServerFixture {
protected:
    std::vector<std::string> ExtraArgs() const override { return {"--test-routes", "--quiet"}; }

    // The extra record the devserver keeps for the account; empty when none.
    std::string StoredExtra(const std::string& playerId) {
        sqlite3* db = nullptr;
        std::string file = DataDir().str() + "/devserver.sqlite";
        std::string value;
        // Opened read-only, so the test can neither create the devserver's database nor change it.
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* stmt = nullptr;
            const char* sql = "SELECT value FROM account_data WHERE playerId = ? AND name = 'cloud.extra'";
            if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK) {
                // SQLITE_TRANSIENT makes SQLite take its own copy of the id, so the binding does
                // not depend on how long the caller's string lives.
                sqlite3_bind_text(stmt, 1, playerId.c_str(), -1, SQLITE_TRANSIENT);
                // The text belongs to the statement and dies with it, so it is copied into value
                // before the finalize below.
                if (sqlite3_step(stmt) == SQLITE_ROW)
                    value = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            }
            // Also reached when the prepare failed: stmt is then null, and finalizing null does
            // nothing.
            sqlite3_finalize(stmt);
        }
        // Closed after a failed open as well, since SQLite usually hands back a handle even then.
        sqlite3_close(db);
        return value;
    }
};

TEST_F(MiniGames, AFreshPlayerGetsBothGamesWithTheirPlaysAtLevelOne) {
    testsupport::TempDir profile;
    int status = 0;
    nlohmann::json dump =
        apptest::RunGame("--headless --fast --seconds 20 --dump-state --open-id minigames-x --profile " +
                             profile.str() + " --cdn " + CdnUrl(""),
                         status);
    ASSERT_EQ(status, 0);
    ASSERT_TRUE(dump.is_object()) << dump.dump();
    ASSERT_TRUE(dump.contains("miniGames")) << dump.dump();
    const nlohmann::json want = nlohmann::json::parse(R"([{"id":1,"scene":"zizuzevur","remain":3,"level":1},
                                                          {"id":2,"scene":"cogmarch","remain":5,"level":1}])");
    // The whole array is compared, so the order of the games counts and an additional field would
    // fail the test.
    EXPECT_EQ(dump["miniGames"], want);

    const std::string stored = StoredExtra(dump.value("playerId", ""));
    ASSERT_FALSE(stored.empty());
    // With exceptions off, bad text gives a discarded value, which is no object, so the next
    // assertion fails and prints the stored text.
    const auto upload = nlohmann::json::parse(stored, nullptr, false);
    ASSERT_TRUE(upload.is_object() && upload.contains("NetExtraData")) << stored;
    std::string error;
    auto extra = SaveDataMgr::Instance()->DecodePlayerData<NetExtraData>(upload["NetExtraData"], error);
    ASSERT_TRUE(extra) << error;
    // The keys are the game ids as text, and the counts are the same 3 and 5 that the dump gave as
    // remain.
    EXPECT_EQ(extra->miniGameRemainCountDict, (std::map<std::string, int>{{"1", 3}, {"2", 5}}));
    EXPECT_TRUE(extra->miniGameNetDataDict.empty()) << "no level cleared yet";
}

}  // namespace mini_games_app_test
