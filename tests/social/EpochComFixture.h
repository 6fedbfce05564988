// The epoch competition's client over a game root with a fresh player and arena record, talking
// to a devserver of its own as a logged-in player, with the request log on and the server clock
// pinned. Scripted answers stand in for the server's states where a test needs a given day.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/ConfigManager.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiRoot.h"
#include "net/NetTime.h"
#include "platform/AppCfg.h"
#include "social/ArenaData.h"
#include "social/EpochComManager.h"
#include "support/GameServerFixture.h"
#include "support/RequestLog.h"
#include "support/Screenshot.h"
#include "ui/TipManager.h"
#include "ui/UIMgr.h"
#include "warmap/WarData.h"

namespace epochcomtest {

using nlohmann::ordered_json;

// 2024-03-05 07:08:09 on the server clock.
inline const engine::DateTime kNow{2024, 3, 5, 7, 8, 9};

// Tests derive from this and script the server's answers before the call that asks for them. A new
// arena record has no group, so a test that needs an enrolled player calls Enrol first.
class EpochComFixture : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // The manager outlives a single test, so its held login, reward table and rank state are
        // dropped before anything can use them.
        EpochComManager::ResetForTests();
        engine::Screen::SetResolution(1080, 1920);
        ui = engine::UiRoot::Create();
        player = SignIn("open-epochcom");
        ASSERT_FALSE(player.token.empty());
        Fennick::AppCfg::isHttpLog = true;
        // Close times are computed from this clock. Pinning it lets a test expect an exact value,
        // such as kNow plus 60 seconds.
        NetTime::SetNowForTests(kNow);
        engine::GameObject::Create("ConfigManager")->AddComponent<::ConfigManager>()->LoadData();
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        root->PlayerData = std::static_pointer_cast<PlayerData>(PlayerData().GetDefault());
        // The id of the signed-in player goes into the local record, so both sides speak of the
        // same player and the entry built by Lists matches.
        root->PlayerData->playerId = player.id;
        root->PlayerData->userName = "阿明";
        root->WarData = std::make_shared<::WarData>();
        root->ArenaData = std::make_shared<::ArenaData>();
    }
    // gtest calls this even when SetUp was skipped or failed half-way. The manager and the pinned
    // clock are process-wide, so both are released before the base fixture goes.
    void TearDown() override {
        EpochComManager::ResetForTests();
        NetTime::SetNowForTests(std::nullopt);
        GameServerFixture::TearDown();
    }
    // Without a token the result is empty rather than a bare "Game-" prefix.
    std::string DirectAuthorization() const override {
        return Http::token.empty() ? std::string() : "Game-" + Http::token;
    }

    // The manager, created with its reward table (a scripted one when given) loaded.
    EpochComManager& Manager(const ordered_json& bands = nullptr) {
        // The script has to be in place before Instance is called, because creating the manager
        // already asks for the table. The table is loaded once, so bands passed after the first
        // call of a test come too late. A null argument leaves the answer to the devserver.
        if (!bands.is_null())
            Script("epochCompetition/RewardList", ordered_json::array({{{"code", 1}, {"data", bands}}}));
        EpochComManager* manager = EpochComManager::Instance();
        EXPECT_TRUE(testsupport::Settle());
        return *manager;
    }
    // The next login answers: that day and those states, with rewardTime seconds to wait.
    void ScriptLogin(int curDay, std::vector<int> states, double rewardTime = 3600) {
        // Needs exactly the three states, for days 1 to 3, as they are read by index. The array
        // holds one answer, so it serves one login. restTime is fixed at 7200 seconds.
        Script("epochCompetition/login", ordered_json::array({{{"code", 1},
                                                               {"data",
                                                                {{"rewardTime", rewardTime},
                                                                 {"curDay", curDay},
                                                                 {"rewardState_1", states[0]},
                                                                 {"rewardState_2", states[1]},
                                                                 {"rewardState_3", states[2]},
                                                                 {"restTime", 7200}}}}}));
    }
    // One ranking per listed day: the player and two others.
    static ordered_json Lists(std::vector<int> days, const std::string& me) {
        // Scores carry the day, so the lists can be told apart: day 2 gives 302 for the first
        // player and 202 for the player. The others cover an entry without a name and one far down
        // at rank 60.
        ordered_json lists = ordered_json::array();
        for (int day : days) {
            // nlohmann::json turns a braced list into an object only if each element is a pair
            // that starts with a string; otherwise it becomes an array. That is why "list" holds
            // an array of three objects, and why an extra or missing brace changes the shape.
            lists.push_back({{"day", day},
                             {"list",
                              {{{"playerId", "abcdef"},
                                {"name", ""},
                                {"playerAvatar", ""},
                                {"playerAvatarFrame", ""},
                                {"playerRank", 1},
                                {"detail", ""},
                                {"score", 300 + day}},
                               {{"playerId", me},
                                {"name", "阿明"},
                                {"playerAvatar", ""},
                                {"playerAvatarFrame", ""},
                                {"playerRank", 2},
                                {"detail", ""},
                                {"score", 200 + day}},
                               {{"playerId", "zz9999"},
                                {"name", "远客"},
                                {"playerAvatar", ""},
                                {"playerAvatarFrame", ""},
                                {"playerRank", 60},
                                {"detail", ""},
                                {"score", 1}}}}});
        }
        return lists;
    }
    // Uses player.id, so it works only after the sign-in in SetUp.
    void ScriptLists(std::vector<int> days) {
        Script("epochCompetition/rankList",
               ordered_json::array({{{"code", 1}, {"data", Lists(std::move(days), player.id)}}}));
    }
    // The Diamond amount is 1000 / rank in whole numbers, so each band differs: rank 3 gives 333,
    // rank 50 gives 20. A rank of 0 would divide by zero.
    static ordered_json Bands(std::vector<int> ranks) {
        ordered_json bands = ordered_json::array();
        for (int rank : ranks)
            bands.push_back({{"rank", rank},
                             {"list",
                              {{{"type", "Diamond"}, {"amount", 1000 / rank}, {"param", ""}},
                               {{"type", "GiantPoint"}, {"amount", 5}, {"param", ""}}}}});
        return bands;
    }
    // Enrolled through the server, as a registration leaves the record.
    void Enrol() {
        // Goes to the server directly, past the manager, so no registration of the client's own is
        // needed. The assertion returns only from this function, which is why tests wrap the call
        // in ASSERT_NO_FATAL_FAILURE.
        ordered_json reply = Direct("POST", "epochCompetition/register", {{"name", "阿明"}});
        ASSERT_EQ(reply.value("code", 0), 1) << reply.dump();
        root->ArenaData->comGroupId = reply["data"].value("groupId", "");
    }
    // Gives JSON values, not ints, so expectations are written as ordered_json too.
    static std::vector<ordered_json> ReportedScores() {
        return testsupport::PostedField("epochCompetition/reportScore", "score");
    }
    // Holds what was shown since the last TipManager reset; a test that checks a second round of
    // toasts resets in between.
    static std::vector<std::string> Toasts() {
        std::vector<std::string> texts;
        for (const auto& tip : TipManager::Shown()) texts.push_back(tip.message);
        return texts;
    }
    // With the default step, 60 frames make one second, which is how tests move countdowns and
    // waits forward.
    void Frames(int n, double dt = 1.0 / 60.0) { engine::Runtime::Current().RunFrames(n, dt); }
    void Shot(const std::string& name) { testsupport::Shot(engine::Runtime::Current(), name); }

    engine::UiRoot ui;
    testsupport::DevServerPlayer player;
    // The component sits on a game object created in SetUp; this is a plain pointer to it, not to
    // be deleted here, and null until SetUp gets that far.
    GameManager* root = nullptr;
};

}  // namespace epochcomtest
