// The wheel's manager against a devserver of its own: the weighted draw (seeded), the server's
// counts with their guards and renewal at the server day's turn, and the shipped table.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/SaveDataMgr.h"
#include "data/ConfigManager.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "hub/TurntableConfig.h"
#include "hub/TurntableManager.h"
#include "net/ApiService.h"
#include "support/GameServerFixture.h"

namespace turntabletest {
namespace {

using nlohmann::ordered_json;

// Works on the manager without opening the wheel's screen. Spins are posted straight to the
// server, so the manager learns of them only when a test calls Refresh.
class TurntableManager : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        PrepareUi();
        ASSERT_FALSE(SignIn("open-wheel").id.empty());
        ::TurntableManager::ResetForTests();
        engine::GameObject::Create("ConfigManager")->AddComponent<::ConfigManager>()->LoadData();
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        root->PlayerData = SaveDataMgr::Instance()->LoadPlayerData<PlayerData>();
        // Epoch 2 picks the second amount of each prize, the one IronTable fills with 10 times the
        // position.
        root->PlayerData->epoch = 2;
        wheel = ::TurntableManager::Instance();
        // Creating the manager already asks for the counts. That request has to be over before a
        // test starts, or it could take a reply scripted for a later refresh.
        ASSERT_TRUE(testsupport::Settle()) << "the creation's count refresh";
    }
    void TearDown() override {
        ::TurntableManager::ResetForTests();
        GameServerFixture::TearDown();
    }
    std::string DirectAuthorization() const override {
        return Http::token.empty() ? std::string() : "Game-" + Http::token;
    }
    // Turns the callback into a result. False stands both for a refresh that failed and for one
    // that was never answered.
    bool Refresh() {
        bool heard = false, ok = false;
        wheel->RefreshCount([&](bool result) {
            heard = true;
            ok = result;
        });
        testsupport::PumpUntil([&] { return heard; });
        return heard && ok;
    }
    // A table of iron prizes (a local kind) with these weights, amount 10 × position in epoch 2.
    void IronTable(const std::vector<int>& weights) {
        auto table = std::make_shared<TurntableConfig>();
        int sum = 0;
        for (size_t i = 0; i < weights.size(); ++i) {
            const int id = static_cast<int>(i) + 1;
            // Ids start at 1, and the id serves as the sector too. The first amount is 1 for epoch
            // 1, so a draw read at the wrong epoch would differ from 10 times the id.
            table->rewardList.push_back({id, GameRewardType::Iron, {1, 10 * id}, id, weights[i], false});
            sum += weights[i];
        }
        wheel->turntableConfig = table;
        // The manager keeps the sum apart from the table, so whoever swaps the table has to set
        // both.
        wheel->totalWeight = sum;
    }

    GameManager* root = nullptr;
    ::TurntableManager* wheel = nullptr;
};

TEST_F(TurntableManager, TheShippedTableLoadsWithPositionsAsIdsAndOneCelebration) {
    ASSERT_TRUE(wheel->turntableConfig);
    const auto& list = wheel->turntableConfig->rewardList;
    // The size may vary within these bounds, so the checks in the loop go by position and not by a
    // fixed length.
    ASSERT_GE(list.size(), 8u);
    ASSERT_LE(list.size(), 12u);
    int effects = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].Id, static_cast<int>(i) + 1);
        // One amount for each of epochs 1 to 10, which is why epoch 11 below gives 0.
        EXPECT_EQ(list[i].rewardCount.size(), 10u);
        effects += list[i].showEffect ? 1 : 0;
    }
    EXPECT_EQ(effects, 1);
    // Pins the shipped weights: a change to any of them that moves the sum has to be made here as
    // well.
    EXPECT_EQ(wheel->totalWeight, 129);
    EXPECT_EQ(wheel->GetRewardCount(3), 12) << "prize 3 at epoch 2";
    root->PlayerData->epoch = 11;
    EXPECT_EQ(wheel->GetRewardCount(3), 0) << "an epoch the table lacks";
    // The list holds at most 12 prizes, so id 13 cannot exist and gives 0 instead of reading past
    // the end.
    EXPECT_EQ(wheel->GetRewardCount(13), 0);
}

TEST_F(TurntableManager, EqualWeightsDrawAlikeAndWeightZeroNever) {
    IronTable({1, 1, 0, 1, 1});
    // The fixed seed makes the 4000 draws the same on every run, so the bounds below cannot fail
    // by chance.
    engine::Random::InitState(11);
    std::map<int, int> drawn;
    const int budget = root->PlayerData->budget;
    int granted = 0;
    for (int i = 0; i < 4000; ++i) {
        const TurnTableRewardItem* item = wheel->GetRewardRandom();
        ASSERT_NE(item, nullptr);
        ++drawn[item->Id];
        granted += 10 * item->Id;
        EXPECT_EQ(wheel->GetTurnTableItemIndex(*item), item->Id - 1);
    }
    EXPECT_EQ(drawn.count(3), 0u) << "weight 0";
    // Four prizes of weight 1 share 4000 draws, about 1000 each; the bounds allow 100 either way.
    for (int id : {1, 2, 4, 5}) {
        EXPECT_GT(drawn[id], 900) << id;
        EXPECT_LT(drawn[id], 1100) << id;
    }
    EXPECT_EQ(root->PlayerData->budget, budget) << "a draw grants nothing; the counted spin does";
    // Shows that the check above means something: the prizes drawn were worth iron, and still none
    // reached the budget.
    EXPECT_GT(granted, 0);
}

TEST_F(TurntableManager, SpinsLowerTheCountsUntilRefusedAndRenewAfterFive) {
    // A new day: six spins in total, one of them free, and the free one is included in the six
    // remaining.
    EXPECT_EQ(wheel->TotalCount(), 6);
    EXPECT_EQ(wheel->FreeCount(), 1);
    EXPECT_EQ(wheel->RemainCount(), 6);
    EXPECT_TRUE(wheel->ShowEnterBtn());
    for (int spin = 1; spin <= 6; ++spin) {
        ordered_json reply = Direct("POST", ApiService::LuckDraw, ordered_json::object());
        ASSERT_EQ(reply.value("code", 0), 1) << spin;
    }
    // The seventh spin, one past the total.
    ordered_json refused = Direct("POST", ApiService::LuckDraw, ordered_json::object());
    EXPECT_EQ(refused.value("code", 0), 403) << "past the day's last spin";
    // The manager still holds the counts from set-up, as the spins went past it; only the refresh
    // brings them to 0.
    ASSERT_TRUE(Refresh());
    EXPECT_EQ(wheel->FreeCount(), 0);
    EXPECT_EQ(wheel->RemainCount(), 0);
    EXPECT_EQ(wheel->TotalCount(), 6);
    EXPECT_FALSE(wheel->ShowEnterBtn());

    AdvanceClock(86400);
    ASSERT_FALSE(SignIn("open-wheel").id.empty());  // the day-old token has expired
    ASSERT_TRUE(Refresh());
    EXPECT_EQ(wheel->FreeCount(), 1);
    EXPECT_EQ(wheel->RemainCount(), 6);
}

TEST_F(TurntableManager, AFailedRefreshKeepsTheLastCounts) {
    Script(ApiService::LuckDraw, ordered_json::array({{{"code", 500}, {"message", "down"}}}));
    EXPECT_FALSE(Refresh());
    // The counts stay as the set-up's refresh left them. A failure does not turn into 0, which
    // would hide the wheel.
    EXPECT_EQ(wheel->RemainCount(), 6);
    EXPECT_EQ(wheel->FreeCount(), 1);
}

TEST_F(TurntableManager, AWheelWhoseWeightsSumToZeroDrawsNothingAndStaysHidden) {
    IronTable({0, 0});
    const int budget = root->PlayerData->budget;
    EXPECT_EQ(wheel->GetRewardRandom(), nullptr);
    EXPECT_EQ(root->PlayerData->budget, budget);
    // Spins do remain from the set-up's refresh, so it is the zero sum that hides the entry.
    EXPECT_FALSE(wheel->ShowEnterBtn());
}

}  // namespace
}  // namespace turntabletest
