// The game root's side services against a devserver of its own: reward flights, renaming with its
// fallback, the epoch report, the miracle lists, the main-food amounts, the arena robots and the
// developer cheats (whose currency grants the devserver takes only from its allow-list).
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "battle/GroupSerializeData.h"
#include "core/SaveDataMgr.h"
#include "data/PlayerData.h"
#include "economy/EquipmentManager.h"
#include "economy/GameManager.h"
#include "economy/MainMissionData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "net/ApiService.h"
#include "platform/SdkMgr.h"
#include "social/RobotData.h"
#include "support/GameServerFixture.h"
#include "ui/TipManager.h"
#include "ui/UIMgr.h"

namespace game_manager_services_test {

using nlohmann::ordered_json;

// Root() has to run before a test uses player, directToken or root, since it fills all three.
// Calling it again for a second account replaces them, and direct requests then go out under the
// new token.
class GameManagerServices : public testsupport::GameServerFixture {
protected:
    std::vector<std::string> ExtraArgs() const override {
        // The name after --cheat-allow must match the openId the robot and cheat tests sign in
        // with; "open-player" is left off it so that those tests can see a refusal.
        return {"--test-routes", "--quiet", "--cheat-allow", "open-cheat"};
    }
    void SetUp() override {
        GameServerFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        PrepareUi();
        EquipmentManager::ResetForTests();
    }
    void TearDown() override {
        // The flight test stops the game clock, and the time scale is static, so it is set back
        // here for whatever test runs next.
        engine::Time::timeScale(1);
        EquipmentManager::ResetForTests();
        GameServerFixture::TearDown();
    }
    std::string DirectAuthorization() const override { return "Game-" + directToken; }

    // A game root for the signed-in account, its record bound to the platform.
    GameManager* Root(const std::string& openId) {
        player = SignIn(openId);
        directToken = player.token;
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        root->PlayerData = SaveDataMgr::Instance()->LoadPlayerData<PlayerData>();
        root->PlayerData->playerId = player.id;
        root->PlayerData->ttUserId = openId;
        root->PlayerData->userName = "旧名";
        root->MainMissionData = std::make_shared<MainMissionData>();
        return root;
    }
    // The account's numbers as the devserver holds them, read past the game root, so that they
    // show what was granted there and not what the client believes.
    ordered_json Ledger() {
        ordered_json reply = Direct("GET", ApiService::GetUserInfo);
        EXPECT_EQ(reply["code"], 1) << reply.dump();
        return reply["data"];
    }
    // Looks at the hit count on every fifth pass and stops once it is at least `count`. More hits
    // than asked for also pass, so a test that needs an exact number compares Hits() again after
    // Settle().
    bool AwaitHits(const std::string& path, int count) {
        int frame = 0;
        return testsupport::PumpUntil([&] { return ++frame % 5 == 0 && Hits(path) >= count; }, 20);
    }
    static bool Toasted(const std::string& text) {
        for (const auto& n : TipManager::Shown())
            if (n.message == text) return true;
        return false;
    }

    testsupport::DevServerPlayer player;
    std::string directToken;
    GameManager* root = nullptr;
};

TEST_F(GameManagerServices, FlightsCallBackAtTheirEndOrAtOnceWithoutTheScene) {
    Root("open-fly");
    engine::Transform* parent = UIMgr::Instance()->GetParentTF(true);
    engine::Time::timeScale(0);  // the flight runs on real time
    struct Case {
        int num;
        bool autoSetState;
    } cases[] = {{0, true}, {3, true}, {3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.num << " icons, auto state " << c.autoSetState);
        // Lowered first, so that finding it raised below proves this call did it.
        root->InCliam = false;
        int calls = 0;
        const int before = parent->childCount();
        root->ShowAwardEffect(
            {0, 0, 0}, {5, 5, 0}, parent, "Prefabs/UI/UI_Coin", -1, c.num, [&] { ++calls; }, 0.3f,
            c.autoSetState, false);
        EXPECT_TRUE(root->InCliam);
        EXPECT_EQ(parent->childCount(), before + c.num);
        EXPECT_EQ(calls, 0) << "not before the end";
        Seconds(1.5);
        EXPECT_EQ(calls, 1);
        // With auto state off the flag stays raised after the flight, and clearing it is left to
        // the caller.
        EXPECT_EQ(root->InCliam, !c.autoSetState);
        EXPECT_EQ(parent->childCount(), before) << "the icons went at their landing";
    }
    int hops = 0;
    const int before = parent->childCount();
    // The last row above left InCliam raised, so the false expected after this flight shows that
    // the call itself lowers it.
    root->ShowAwardEffect_TargetPos(
        {0, 0, 0}, {1, 1, 0}, parent, "Prefabs/UI/UI_Coin", -1, 2, [&] { ++hops; }, 0.2f, true);
    Seconds(1.5);
    EXPECT_EQ(hops, 1);
    EXPECT_FALSE(root->InCliam);
    EXPECT_EQ(parent->childCount(), before) << "after the last hop";

    // Without the canvas nothing can fly: the claim lands at once and nothing stays blocked.
    engine::Object::DestroyImmediate(engine::GameObject::Find("Canvas"));
    for (bool target : {false, true}) {
        int calls = 0;
        if (target)
            root->ShowAwardEffect_TargetPos(
                {0, 0, 0}, {1, 1, 0}, nullptr, "Prefabs/UI/UI_Coin", -1, 4, [&] { ++calls; }, 0.5f, false);
        else
            root->ShowAwardEffect(
                {0, 0, 0}, {1, 1, 0}, nullptr, "Prefabs/UI/UI_Coin", -1, 4, [&] { ++calls; }, 0.5f, false,
                false);
        // No frame runs between the call and these checks, so the callback has to come from inside
        // the call, whatever duration and icon count were passed. The flag must be down even for
        // ShowAwardEffect with auto state off.
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(root->InCliam);
    }
}

TEST_F(GameManagerServices, RenameAdoptsTheNameOrFallsBackAndAnswersOnce) {
    // Another account holds "阿强".
    Root("open-other");
    ASSERT_EQ(Direct("POST", ApiService::Rename, {{"name", "阿强"}})["code"], 1);
    testsupport::GameServerFixture::ForgetGameRoot();
    Root("open-rename");

    // Rows run in order on one record. The first three need "旧名" still to be the current name, the
    // fourth changes it, and the last shows that three failed answers end in one callback and the
    // name "无名氏".
    struct Case {
        const char* name;
        ordered_json script;  ///< answers of "player/rename"; null: the devserver's own
        int calls;
        const char* after;
        std::vector<bool> heard;
    } cases[] = {
        {"旧名", nullptr, 0, "旧名", {}},
        {"", nullptr, 0, "旧名", {}},
        {"阿强", nullptr, 1, "旧名", {false}},
        {"阿明", nullptr, 1, "阿明", {true}},
        {"阿亮",
         ordered_json::array({{{"code", 500}}, {{"code", 500}}, {{"code", 500}}}),
         3,
         "无名氏",
         {false}},
    };
    // Hits add up over the whole test, so the expected total does too: 1 to begin with, then 1, 1,
    // 2, 3 and 6 after the rows.
    int total = Hits(ApiService::Rename);  // the other account's own rename
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.script.is_null()) {
            ASSERT_NO_FATAL_FAILURE(Script(ApiService::Rename, c.script));
        }
        std::vector<bool> heard;
        root->RenameEX(c.name, 0, [&](bool ok) { heard.push_back(ok); });
        total += c.calls;
        // For a row without requests the total is already reached and this returns at its first
        // look. Settle() then gives a request that should not exist the time to show up in the
        // exact comparison.
        ASSERT_TRUE(AwaitHits(ApiService::Rename, total));
        // A hit counts the arrival; the answer, and any request it leads to, come after.
        ASSERT_TRUE(testsupport::Settle());
        EXPECT_EQ(Hits(ApiService::Rename), total);
        EXPECT_EQ(root->PlayerData->userName, c.after);
        EXPECT_EQ(heard, c.heard);
    }
    EXPECT_TRUE(Toasted("修改名字为平台名字!"));
    EXPECT_TRUE(Toasted("修改平台名字失败使用默认名字! 失败次数：2"));
}

TEST_F(GameManagerServices, TheEpochGoesOutOnlyForABoundAccount) {
    Root("open-epoch");
    root->PlayerData->epoch = 4;
    root->PlayerData->ttUserId.clear();
    root->UploadEpoch();
    // Without this wait a count of 0 could just mean that the request had not arrived yet.
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(Hits(ApiService::UploadEpoch), 0);
    root->PlayerData->ttUserId = "open-epoch";
    root->UploadEpoch();
    EXPECT_TRUE(AwaitHits(ApiService::UploadEpoch, 1));
}

TEST_F(GameManagerServices, MiraclesUnlockOnceAndMoveWhenTaken) {
    Root("open-miracle");
    // The second call for 3 must change nothing: the list holds 3 once, and two counter requests
    // are sent for three calls.
    root->getEquipment(3);
    root->getEquipment(3);
    root->getEquipment(5);
    EXPECT_EQ(root->PlayerData->unlockEquipDic, (std::vector<int>{3, 5}));
    EXPECT_EQ(root->MainMissionData->SentCounterRequests(),
              (std::vector<MainMissionType>{MainMissionType::UnlockMiricle, MainMissionType::UnlockMiricle}));
    // Taking 3 removes it from the unlocked list and adds it to the owned one; the repeat doesn't
    // add it twice. The count stays at 2 afterwards, with 5 still waiting and 3 taken.
    root->gainEquipment(3);
    root->gainEquipment(3);
    EXPECT_EQ(root->PlayerData->unlockEquipDic, (std::vector<int>{5}));
    EXPECT_EQ(root->PlayerData->equipmentDic, (std::vector<int>{3}));
    EXPECT_EQ(root->GetUnlockMiracleCount(), 2);
}

TEST_F(GameManagerServices, MainFoodAmounts) {
    Root("open-food");
    Fennick::SdkMgr::Instance()->remotePublishCfg.emplace();
    Fennick::MainFootCfg& food = *Fennick::SdkMgr::Instance()->remotePublishCfg->mainFootCfg;
    food.mainFoodAwardTimeS = 600;
    // The first number is the bonus per count and the second its ceiling: 3 counts give 30, and 12
    // would give 120 but stop at 100.
    food.mainFoodAdditionalArr = {10, 100};
    root->powerPerSec = BigNumber(2);
    root->PlayerData->mainFoodAdditionalCount = 3;
    EXPECT_EQ(root->GetMainFoodTimesNumber(), BigNumber(1200));
    EXPECT_EQ(root->GetMainFoodAdditional(), 30);
    EXPECT_EQ(root->GetMainFoodInfo(), 30);
    EXPECT_EQ(root->GetMainFoodNextAdditional(), 40);
    // Zero and -1 make the method use the root's own amount and bonus: 1200 raised by 30 percent
    // is 1560.
    EXPECT_EQ(root->GetMainFoodTotalNumber(BigNumber::Zero(), -1), BigNumber(1.3 * 600 * 2));
    EXPECT_EQ(root->GetMainFoodTotalNumber(BigNumber(50), 0), BigNumber(50)) << "no bonus below 1";
    EXPECT_EQ(root->GetMainFoodTotalNumber(BigNumber(50), 20), BigNumber(60));
    root->PlayerData->mainFoodAdditionalCount = 12;
    EXPECT_EQ(root->GetMainFoodAdditional(), 100) << "capped";
    EXPECT_EQ(root->GetMainFoodNextAdditional(), 100);
    EXPECT_EQ(root->GetMainFoodTotalNumber(BigNumber::Zero(), -1), BigNumber(2400));
}

TEST_F(GameManagerServices, RobotsAreUploadedListedAndRemoved) {
    Root("open-cheat");
    GroupSerializeData army;
    army.epoch = 3;
    std::vector<std::string> uploads;
    root->UploadRobot("铁甲", "1200", army, [&](const std::string& error) { uploads.push_back(error); });
    ASSERT_TRUE(testsupport::PumpUntil([&] { return !uploads.empty(); }));
    EXPECT_EQ(uploads, std::vector<std::string>{""});
    EXPECT_TRUE(Toasted("机器人上传成功"));

    std::vector<RobotData> robots;
    bool listed = false;
    root->GetAllRobot([&](const std::vector<RobotData>& list) {
        robots = list;
        listed = true;
    });
    ASSERT_TRUE(testsupport::PumpUntil([&] { return listed; }));
    ASSERT_EQ(robots.size(), 1u);
    EXPECT_EQ(robots[0].name, "铁甲");
    EXPECT_EQ(robots[0].arenaScore, 1200);
    EXPECT_EQ(robots[0].detail, army.ToJson());
    EXPECT_FALSE(robots[0].isDeleted);

    std::vector<bool> removed;
    // The upload's callback brings only an error text, so the id has to come from the listing.
    root->RemoveRobot(robots[0].id, [&](bool ok) { removed.push_back(ok); });
    ASSERT_TRUE(testsupport::PumpUntil([&] { return !removed.empty(); }));
    EXPECT_EQ(removed, std::vector<bool>{true});
    // Reset, or the next wait would end at once on the first listing's flag.
    listed = false;
    root->GetAllRobot([&](const std::vector<RobotData>& list) {
        robots = list;
        listed = true;
    });
    ASSERT_TRUE(testsupport::PumpUntil([&] { return listed; }));
    EXPECT_TRUE(robots.empty());

    // An account off the allow-list hears the refusal.
    testsupport::GameServerFixture::ForgetGameRoot();
    Root("open-player");
    uploads.clear();
    root->UploadRobot("冒牌", "1", army, [&](const std::string& error) { uploads.push_back(error); });
    ASSERT_TRUE(testsupport::PumpUntil([&] { return !uploads.empty(); }));
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_FALSE(uploads[0].empty());
    uploads.clear();
    // No pumping follows: the text is turned down before anything is sent, and the callback comes
    // from inside the call.
    root->UploadRobot("无分", "很多", army, [&](const std::string& error) { uploads.push_back(error); });
    EXPECT_EQ(uploads.size(), 1u) << "a score that is no number is not sent";
}

TEST_F(GameManagerServices, CheatsGrantIncomeIronAndDebugCurrencies) {
    for (const char* openId : {"open-cheat", "open-player"}) {
        SCOPED_TRACE(openId);
        const bool allowed = std::string(openId) == "open-cheat";
        if (root) testsupport::GameServerFixture::ForgetGameRoot();
        Root(openId);
        root->PlayerData->budget = 0;  // both accounts play on one profile
        root->powerPerSec = BigNumber(2);
        // The hit count runs on across both accounts, so the second one has to be measured from
        // here.
        const int hitsBefore = Hits(ApiService::UpdateUserInfo);

        root->DoCheat(GameManager::CheatType::OneHourPower);
        EXPECT_EQ(root->curPower, BigNumber::Zero());
        EXPECT_EQ(root->PlayerData->budget, 0);

        // Six hours of income: 21600 s at 2 a second are 43200.
        root->DoCheat(GameManager::CheatType::TestPower);
        EXPECT_EQ(root->curPower, BigNumber(2 * 21600));
        EXPECT_EQ(root->PlayerData->budget, 10000);
        // The same amounts are added again, giving 86400 and 20000. The budget rises for both
        // accounts, so only the ledger below tells a refused grant from an accepted one.
        root->DoCheat(GameManager::CheatType::SixHourPower);
        EXPECT_EQ(root->curPower, BigNumber(4 * 21600));
        EXPECT_EQ(root->PlayerData->budget, 20000);
        ASSERT_TRUE(AwaitHits(ApiService::UpdateUserInfo, hitsBefore + 2));
        // The ledger is read once both grants are answered, not when they arrive.
        ASSERT_TRUE(testsupport::Settle());
        const ordered_json ledger = Ledger();
        EXPECT_EQ(ledger["diamond"], allowed ? 10010 : 0);
        EXPECT_EQ(ledger["expeditionPoint"], allowed ? 10000 : 0);
        EXPECT_EQ(ledger["arenaPoint"], allowed ? 10000 : 0);
        EXPECT_EQ(ledger["greatPoint"], allowed ? 10000 : 0);

        root->DoCheat(GameManager::CheatType::OneYear);
        // A year counts here as 12 months of 30 days, 31104000 s, times a further 1e9, on top of
        // the 86400 already held.
        EXPECT_EQ(root->curPower, BigNumber(4 * 21600) + BigNumber(2) * (60.0 * 60 * 24 * 30 * 12 * 1e9));
    }
}

}  // namespace game_manager_services_test
