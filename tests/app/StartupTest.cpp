// The program's start-up against a devserver found through its CDN alone: the loading steps, the
// first-load bundles, the login and the clock, and a second run with the same profile that logs
// in as the account the first one created and downloads nothing; the game root's chain into the
// main scene, its income, and the offline offer that the unplayed first guide holds back after
// the server's clock moved.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "BuildPaths.h"
#include "RunGame.h"
#include "core/BigNumber.h"
#include "support/DevServerFixture.h"

namespace startup_test {

namespace {

using apptest::RunGame;

// args may redirect stderr itself ("2>FILE"); otherwise it is dropped.
class Startup : public testsupport::DevServerFixture {
protected:
    // The test paths too: the server's clock moves between two runs.
    std::vector<std::string> ExtraArgs() const override { return {"--test-routes", "--quiet"}; }
    static BigNumber Big(const nlohmann::json& dump, const char* key) {
        return BigNumber::Parse(dump.value(key, std::string("0")));
    }

    // Rows of a table of the devserver's store.
    int CountRows(const std::string& table) {
        sqlite3* db = nullptr;
        std::string file = DataDir().str() + "/devserver.sqlite";
        int count = -1;
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* stmt = nullptr;
            std::string sql = "SELECT COUNT(*) FROM " + table;
            if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK &&
                sqlite3_step(stmt) == SQLITE_ROW)
                count = sqlite3_column_int(stmt, 0);
            sqlite3_finalize(stmt);
        }
        sqlite3_close(db);
        return count;
    }
};

// The drawable giants (weight above 0) of the authored card table by max level 3, 4, 5 and 6.
nlohmann::json DrawablePoolSizes() {
    nlohmann::json table;
    std::ifstream(std::string(TINDELS_SOURCE_ASSETS) + "/Config/Giant/SuperCardConfig.json") >> table;
    std::array<int, 4> sizes{};
    for (const nlohmann::json& row : table["GiantCards"]) {
        const int maxLevel = row.value("maxLevel", 0);
        if (row.value("weight", 0) > 0 && maxLevel >= 3 && maxLevel <= 6) ++sizes[maxLevel - 3];
    }
    return sizes;
}

// A fresh profile starts from the CDN alone: the publish configuration names the servers, the
// bundles come down once and are kept for the next run.
TEST_F(Startup, TwoRunsWithOneProfileStartFromTheCdnAsOneAccount) {
    testsupport::TempDir profile;
    const std::string common = "--headless --seconds 15 --fast --dump-state --profile " + profile.str();
    // "…/cdn/" and "…/cdn" name the same base.
    const std::string cdn[] = {CdnUrl(""), BaseUrl() + "/cdn"};
    // The four first-load bundles ("art" holds the main scene's animations and music).
    const int downloads[] = {4, 0};
    std::string firstId;
    testsupport::TempDir logs;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        int status = 0;
        const std::string errFile = logs.str() + "/stderr.txt";
        nlohmann::json dump = RunGame(common + " --cdn " + cdn[run] + " 2>" + errFile, status);
        ASSERT_EQ(status, 0);
        // A normal start logs no error (every bundle the first scenes read is held by then).
        std::ifstream err(errFile);
        for (std::string line; std::getline(err, line);)
            EXPECT_EQ(line.find("[error]"), std::string::npos) << line;
        ASSERT_TRUE(dump.is_object()) << dump.dump();
        EXPECT_EQ(dump["loadingSteps"],
                  nlohmann::json({"LoadingCfg", "LoadingBundle", "LoadingScene", "PullCloudData"}));
        EXPECT_EQ(dump["scene"], "Main");
        EXPECT_EQ(dump["publishConfigVersion"], "1.0.0");
        EXPECT_EQ(dump["heldBundles"], nlohmann::json({"art", "config", "newconfig", "prefabs"}));
        EXPECT_EQ(dump["bundleDownloads"], downloads[run]);
        EXPECT_EQ(dump["maintenance"], false);
        EXPECT_EQ(dump["timeScale"], 1);
        const std::string playerId = dump.value("playerId", "");
        EXPECT_FALSE(playerId.empty());
        EXPECT_EQ(dump.value("ttUserId", ""), playerId);
        EXPECT_EQ(dump.value("netTimeSynced", false), true);
        EXPECT_EQ(dump.value("shopReady", false), true) << "the store described the products";
        EXPECT_GT(dump.value("cachedGiftBags", -1), 0) << "the main screen asks for the packs on view";
        ASSERT_TRUE(dump["mainButtons"].is_array());
        EXPECT_NE(std::find(dump["mainButtons"].begin(), dump["mainButtons"].end(), "btnDiamondAdd"),
                  dump["mainButtons"].end());
        EXPECT_EQ(dump.value("frameCount", 0), 900);
        if (run == 0) firstId = playerId;
        EXPECT_EQ(playerId, firstId);
    }
    // The second run found the account of the first: the server holds one.
    EXPECT_EQ(CountRows("accounts"), 1);
}

// A fresh profile stands at the first guide, whose condition holds from the start: the main
// screen opens its screen, and the game is in guide mode.
TEST_F(Startup, AFreshProfileStandsAtTheFirstGuide) {
    testsupport::TempDir profile;
    int status = 0;
    nlohmann::json dump = RunGame(
        "--headless --fast --seconds 20 --dump-state --profile " + profile.str() + " --cdn " + CdnUrl(""),
        status);
    ASSERT_EQ(status, 0);
    ASSERT_TRUE(dump.is_object()) << dump.dump();
    ASSERT_EQ(dump["scene"], "Main");
    const nlohmann::json& guide = dump["guide"];
    EXPECT_EQ(guide["guideIndex"], 0);
    EXPECT_EQ(guide["curGuideType"], 0);
    EXPECT_EQ(guide["conditionList"], nlohmann::json({"None"}));
    EXPECT_EQ(guide["inGuide"], true);
}

// The analytics SDK starts with the configuration's token and writes the start-up's events; the
// token itself never reaches the file.
TEST_F(Startup, AFreshStartWritesTheLoadingAndPlayTimeEventsButNotTheToken) {
    testsupport::TempDir profile;
    int status = 0;
    nlohmann::json dump = RunGame(
        "--headless --seconds 5 --fast --dump-state --profile " + profile.str() + " --cdn " + CdnUrl(""),
        status);
    ASSERT_EQ(status, 0);
    ASSERT_TRUE(dump.is_object()) << dump.dump();
    EXPECT_EQ(dump["analytics"].value("started", false), true);
    // A fresh arena record: not registered, the starting best rank, no epoch competition.
    EXPECT_EQ(dump["arena"].value("arenaUserId", "?"), "");
    EXPECT_EQ(dump["arena"].value("bestRank", 0), 20);
    EXPECT_EQ(dump["arena"].value("ShouldOpenCom", true), false);
    std::ifstream in(profile.path() / "analytics.jsonl");
    std::map<std::string, nlohmann::json> firstOf;
    std::string line, all;
    while (std::getline(in, line)) {
        all += line + "\n";
        nlohmann::json entry = nlohmann::json::parse(line, nullptr, false);
        if (entry.is_discarded() || entry.value("kind", "") != "track") continue;
        firstOf.emplace(entry.value("event", ""), entry["properties"]);
    }
    EXPECT_EQ(firstOf["Loading_start"], nlohmann::json({{"version", 1}}));
    EXPECT_EQ(firstOf["Loading_finish"], nlohmann::json({{"version", 1}}));
    EXPECT_TRUE(firstOf.count("load_time"));
    EXPECT_TRUE(firstOf.count("game_start"));
    EXPECT_EQ(firstOf["game_time"], nlohmann::json({{"play_time", 1}}));
    EXPECT_EQ(all.find("ge-dev-7Hq2Lm9Xw4Zt"), std::string::npos);
}

// A fresh profile's IM record: item 1 at level 1, the start power and experience, mode 3.
TEST_F(Startup, AFreshProfileStartsTheIMEventWithItsStartPowerAndFirstItem) {
    testsupport::TempDir profile;
    int status = 0;
    nlohmann::json dump = RunGame(
        "--headless --seconds 5 --fast --dump-state --profile " + profile.str() + " --cdn " + CdnUrl(""),
        status);
    ASSERT_EQ(status, 0);
    const nlohmann::json& im = dump["imActivity"];
    ASSERT_TRUE(im.is_object()) << dump.dump();
    EXPECT_EQ(im.value("totalOutput", "?"), "10");
    EXPECT_EQ(im.value("historyOutput", "?"), "10");
    EXPECT_EQ(im.value("powerPerSec", "?"), "1");
    EXPECT_EQ(im.value("expPoint", 0), 5);
    EXPECT_EQ(im.value("keyCount", -1), 0);
    EXPECT_EQ(im.value("ticketCount", -1), 0);
    EXPECT_EQ(im.value("upgradeMode", 0), 3);
    EXPECT_EQ(im["items"], nlohmann::json({{"1", 1}}));
    EXPECT_EQ(im.value("rewardClaimState", -1), 0);
}

TEST_F(Startup, AnotherOpenIdIsAnotherPlayer) {
    testsupport::TempDir a, b;
    const std::string common =
        "--headless --seconds 3 --fast --dump-state --cdn " + CdnUrl("") + " --gateway " + ApiUrl("");
    int status = 0;
    nlohmann::json first = RunGame(common + " --profile " + a.str() + " --open-id player-a", status);
    ASSERT_EQ(status, 0);
    nlohmann::json second = RunGame(common + " --profile " + b.str() + " --open-id player-b", status);
    ASSERT_EQ(status, 0);
    ASSERT_TRUE(first.is_object() && second.is_object());
    EXPECT_FALSE(first.value("playerId", "").empty());
    EXPECT_NE(first.value("playerId", ""), second.value("playerId", ""));
    EXPECT_EQ(CountRows("accounts"), 2);
}

TEST_F(Startup, AProfileNamingAndroidRunsTheStoreHostOnItsStandIns) {
    testsupport::TempDir profile;
    std::ofstream(profile.path() / "SdkStandIns.json") << R"({"runningPlatform": "Android"})";
    int status = 0;
    nlohmann::json dump =
        RunGame("--headless --seconds 10 --fast --dump-state --open-id store-player --profile " +
                    profile.str() + " --cdn " + CdnUrl(""),
                status);
    ASSERT_EQ(status, 0);
    ASSERT_TRUE(dump.is_object()) << dump.dump();
    EXPECT_EQ(dump["platform"].value("name", ""), "taptap");
    const nlohmann::json& store = dump["storeSdk"];
    // The game login binds the player id at the publisher.
    EXPECT_EQ(store["publisherCalls"], nlohmann::json({"initSdk", "login", "bindGameUserId"}));
    EXPECT_EQ(store.value("storeInit", false), true);
    EXPECT_EQ(store.value("adsInit", false), true);
    EXPECT_GE(store.value("videoLoads", 0), 1);
    EXPECT_FALSE(dump.value("playerId", "").empty());
}

TEST_F(Startup, WithoutAReachableServerTheGameRunsToItsEndUnregistered) {
    struct Case {
        const char* what;
        std::string args;
        const char* scene;
        nlohmann::json steps;
        nlohmann::json version;
    } cases[] = {
        // No CDN: the configuration cannot be fetched and its retry box stays.
        {"no cdn", "", "LoadingScene", {"LoadingCfg"}, nullptr},
        // Nothing listens on port 1 of the loopback: the gateway given replaces the
        // configuration's, so the start reaches its scene but nobody logs in, and the chain waits
        // at its login.
        {"dead gateway",
         " --cdn " + CdnUrl("") + " --gateway http://127.0.0.1:1/api/",
         "StartScene",
         {"LoadingCfg", "LoadingBundle", "LoadingScene", "PullCloudData"},
         "1.0.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempDir profile;
        int status = 0;
        nlohmann::json dump =
            RunGame("--headless --seconds 2 --fast --dump-state --profile " + profile.str() + c.args, status);
        ASSERT_EQ(status, 0);
        ASSERT_TRUE(dump.is_object()) << dump.dump();
        EXPECT_EQ(dump.value("frameCount", 0), 120);
        EXPECT_EQ(dump["scene"], c.scene);
        EXPECT_EQ(dump["loadingSteps"], c.steps);
        EXPECT_EQ(dump["publishConfigVersion"], c.version);
        EXPECT_EQ(dump.value("playerId", "x"), "");
        EXPECT_EQ(dump.value("netTimeSynced", true), false);
    }
    EXPECT_EQ(CountRows("accounts"), 0);
}

TEST_F(Startup, TheGameReachesTheMainSceneEarnsAndHoldsWhatItEarnedWhileClosedDuringTheFirstGuide) {
    testsupport::TempDir profile;
    const std::string common =
        "--headless --fast --dump-state --profile " + profile.str() + " --cdn " + CdnUrl("");
    int status = 0;
    nlohmann::json first = RunGame(common + " --seconds 120", status);
    ASSERT_EQ(status, 0);
    ASSERT_TRUE(first.is_object()) << first.dump();
    EXPECT_EQ(first.value("scene", ""), "Main");
    EXPECT_EQ(first.value("isStarted", false), true);
    const BigNumber perSecond = Big(first, "powerPerSec");
    EXPECT_GT(perSecond, BigNumber::Zero());
    const double inGame = first.value("inGameTime", 0.0);
    EXPECT_GT(inGame, 100);
    EXPECT_GE(Big(first, "totalPower"), perSecond * inGame);
    EXPECT_TRUE(first["offlinePanel"].is_null()) << "a new player was never away";
    EXPECT_EQ(first["cards"]["pools"], DrawablePoolSizes()) << "the drawable giants by max level 3…6";
    const nlohmann::json& military = first["military"];
    EXPECT_EQ(military["typeEpochs"], nlohmann::json({{"1", 1}, {"2", 1}, {"3", 2}, {"4", 2}}));
    for (const char* id : {"C11", "C12", "C21", "C22", "C31", "C32", "C41", "C42"})
        EXPECT_EQ(military["levels"].value(id, 0), 100) << id;
    EXPECT_GT(military.value("power", 0.0), 0);

    // Two hours pass on the server while the game is closed. Nobody played the first guide,
    // which still runs at the second start and holds the offline offer back.
    AdvanceClock(7200);
    nlohmann::json second = RunGame(common + " --seconds 10", status);
    ASSERT_EQ(status, 0);
    ASSERT_TRUE(second.is_object()) << second.dump();
    EXPECT_EQ(second["guide"]["inGuide"], true) << second["guide"].dump();
    EXPECT_TRUE(second["offlinePanel"].is_null()) << second.dump();
}

}  // namespace

}  // namespace startup_test
