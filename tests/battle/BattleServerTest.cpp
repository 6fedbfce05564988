/*
 * Checks what the battle code sends to the game server and what it does with the answer, for the
 * activity score, the arena army and the crossover points. A test scripts the replies for a path,
 * triggers the request, waits in Settle until the exchange is done, then compares the sent body
 * and the local records. Replies and bodies are kept per path and in order, so a second request
 * gets the second scripted reply and is read back at index 1.
 */
#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "battle/BattleManager.h"
#include "battle/GroupSerializeData.h"
#include "boot/AssetsManager.h"
#include "core/BigNumber.h"
#include "core/SaveDataMgr.h"
#include "data/BattleEnemyConfig.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/core/GameObject.h"
#include "events/passes/LinkageManager.h"
#include "military/MilitaryManager.h"
#include "platform/AppCfg.h"
#include "social/ArenaData.h"
#include "support/GameServerFixture.h"

namespace battle_server_test {

using nlohmann::ordered_json;

class BattleServer : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        // A skip or fatal failure in the base SetUp does not end this one, so it has to check for
        // itself before it uses the server.
        if (IsSkipped() || HasFatalFailure()) return;
        PrepareUi();
        SignIn("open-battle");
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        root->PlayerData = SaveDataMgr::Instance()->LoadPlayerData<PlayerData>();
        // Known values for the bodies: the id goes out as the score's userId, and the name is what
        // the arena upload falls back on.
        root->PlayerData->playerId = "p-7";
        root->PlayerData->userName = "Lin";
        Fennick::AppCfg::isHttpLog = true;
    }
    void TearDown() override {
        BattleManager::ResetForTests();
        LinkageManager::ResetForTests();
        GameServerFixture::TearDown();
    }
    // Gives null JSON when fewer requests were sent, so a comparison fails cleanly instead of
    // reading past the end.
    static ordered_json Body(const std::string& path, size_t index = 0) {
        const std::vector<std::string> bodies = SentBodies(path);
        return index < bodies.size() ? ordered_json::parse(bodies[index]) : ordered_json();
    }

    GameManager* root = nullptr;
};

TEST_F(BattleServer, TheScoreSubmissionAnswersWhetherTheServerTookIt) {
    BattleManager* mgr = BattleManager::Instance();
    mgr->ActivityId = "boss-3";
    // The first submission is accepted with code 1, the second refused with 403.
    Script("activity/submitActivity_v2", ordered_json::array({{{"code", 1}}, {{"code", 403}}}));
    std::vector<bool> heard;
    mgr->ConfirmActivity(12.5f, 4, [&](bool ok, const HttpEnvelope&) { heard.push_back(ok); });
    ASSERT_TRUE(testsupport::Settle());
    // ordered_json compares the order of the keys too, so this also fixes the order in which they
    // are sent.
    EXPECT_EQ(Body("activity/submitActivity_v2"),
              ordered_json({{"activityId", "boss-3"}, {"score", 12.5}, {"userId", "p-7"}, {"step", 4}}));
    // Damage past the float range goes as the largest float, never as an infinity.
    mgr->ConfirmActivity(std::numeric_limits<float>::infinity(), 9,
                         [&](bool ok, const HttpEnvelope&) { heard.push_back(ok); });
    ASSERT_TRUE(testsupport::Settle());
    // JSON has no way to write an infinity. The number is read back as a double and narrowed to
    // float for the comparison.
    EXPECT_EQ(static_cast<float>(Body("activity/submitActivity_v2", 1)["score"].get<double>()),
              std::numeric_limits<float>::max());
    // The callback ran once per submission, for the refused one as well.
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_EQ(Hits("activity/submitActivity_v2"), 2) << "a refusal is final: no retry";
}

TEST_F(BattleServer, TheArenaUploadSendsTheArmyUnderTheArenaName) {
    GroupSerializeData army;
    SoldierSerializeData s;
    s.soliderID = "C11";
    s.soliderPos = "0,0,1";
    army.soldierDatas = {s};
    struct Case {
        std::string arenaName;
        std::string sent;
    };
    // Sent bodies pile up over the two cases, so the second case reads index 1.
    size_t index = 0;
    const std::string power = BigNumber(MilitaryManager::Instance()->GetMilitaryPower()).ToString();
    ASSERT_NE(power, "0") << "the start-up's levels give a power";
    // An arena name that is set is sent as it is; an empty one gives way to the user name "Lin"
    // from SetUp.
    for (const Case& c : {Case{"Lin of Ur", "Lin of Ur"}, Case{"", "Lin"}}) {
        SCOPED_TRACE(c.sent);
        auto arena = std::make_shared<ArenaData>();
        arena->arenaUserName = c.arenaName;
        arena->arenaUserId = "a-9";
        root->ArenaData = arena;
        Script("arena/user/battleUpload", ordered_json::array({{{"code", 400}}}));
        BattleManager::Instance()->UploadBattle(army);
        ASSERT_TRUE(testsupport::Settle());
        // The army travels as JSON text inside the detail string, not as a nested object.
        EXPECT_EQ(Body("arena/user/battleUpload", index++), ordered_json({{"arenaPower", 0},
                                                                          {"name", c.sent},
                                                                          {"detail", army.ToJson()},
                                                                          {"playerPower", power},
                                                                          {"id", "a-9"}}));
        // A failed upload changes nothing.
        EXPECT_EQ(arena->arenaUserName, c.arenaName);
    }
    EXPECT_EQ(Hits("arena/user/battleUpload"), 2);
}

TEST_F(BattleServer, ACrossoverWinCountsOnlyWhenThePointsArrive) {
    BattleManager* mgr = BattleManager::Instance();
    mgr->SetBattleMode(BattleMode::LINKAGE);
    std::shared_ptr<LinkageData> data = LinkageManager::Instance()->GetLinkageData();
    // A known group, so that the refused attempt can be seen to leave it alone.
    data->enemyGroup = "Linkage_2";
    // A refusal first, then an acceptance, so two reported wins must leave the counts at 1.
    Script("linkage/getLinkagePoint", ordered_json::array({{{"code", 500}}, {{"code", 1}}}));
    mgr->onLinkageWin();
    ASSERT_TRUE(testsupport::Settle());
    // Refused: the record keeps what it had.
    EXPECT_EQ(data->challengeCount, 0);
    EXPECT_EQ(data->todayChallengeCount, 0);
    EXPECT_EQ(data->enemyGroup, "Linkage_2");
    EXPECT_EQ(Body("linkage/getLinkagePoint"), ordered_json({{"linkagePoint", 0}, {"isCheatGain", false}}));
    mgr->onLinkageWin();
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(data->challengeCount, 1);
    EXPECT_EQ(data->todayChallengeCount, 1);
    {
        // The drawn name is looked up among the configurations, so a name that has none fails
        // here.
        std::shared_ptr<BattleEnemyConfig> drawn =
            AssetsManager::Instance()->FindBattleEnemy(data->enemyGroup);
        ASSERT_NE(drawn, nullptr) << "the next army is drawn at once";
        EXPECT_EQ(drawn->enemyEcoph, Ecoph::Ecoph1);
        EXPECT_FALSE(drawn->isBoss || drawn->inSea) << "an ordinary land army of epoch 1";
    }
}

}  // namespace battle_server_test
