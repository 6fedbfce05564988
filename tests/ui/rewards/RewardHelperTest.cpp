/*
 * Tests the icon, description and prefab lookups of RewardHelper on a signed-in game. The fixture
 * starts from a server account, loads player and card data into a GameManager and swaps in two
 * small card tables, and TearDown resets the card singletons again. It also turns the captured
 * HTTP log back into request bodies and records result callbacks together with the balance at that
 * moment.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cards/CardConfig.h"
#include "cards/CardData.h"
#include "cards/CardManager.h"
#include "cards/CardUtils.h"
#include "cards/SuperCardConfig.h"
#include "core/SaveDataMgr.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "net/Http.h"
#include "platform/AppCfg.h"
#include "support/GameServerFixture.h"
#include "ui/RewardHelper.h"

namespace reward_helper_test {

namespace {

using T = GameRewardType;
using nlohmann::ordered_json;

// Server-kept kinds go through the ledger, so a devserver of its own keeps the account's values;
// the request log shows the change requests exactly as they were sent.
class RewardHelper : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        // A skip or fatal failure in the base set-up returns from that function alone, so it has
        // to be checked here before the server is used.
        if (IsSkipped() || HasFatalFailure()) return;
        ::RewardHelper::ResetForTests();
        PrepareUi();
        ASSERT_FALSE(SignIn("open-rewards").token.empty());
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        root->PlayerData = SaveDataMgr::Instance()->LoadPlayerData<PlayerData>();
        root->CardData = SaveDataMgr::Instance()->LoadPlayerData<CardData>();
        root->powerPerSec = BigNumber(2);  // coins are minutes of this income
        // Giant 1001 of maxLevel 5 and giant 1002 of maxLevel 3.
        auto tables = std::make_shared<SuperCardConfig>();
        for (auto [id, maxLevel] : {std::pair{"1001", 5}, std::pair{"1002", 3}}) {
            GodCard giant;
            giant.id = id;
            giant.name = std::string("卡") + id;
            giant.maxLevel = maxLevel;
            // As many skill slots as levels: 5 for card 1001 and 3 for card 1002.
            giant.Skills.resize(static_cast<size_t>(maxLevel));
            tables->GiantCards.push_back(giant);
        }
        auto settings = std::make_shared<CardConfig>();
        settings->transPoint = {5, 10, 40, 80};
        // Replaces the tables inside the CardUtils singleton. TearDown resets it, so these two
        // cards do not reach other tests.
        CardUtils::Instance()->UseConfigForTests(tables, settings);
        // Sent reads request bodies out of the log, so HTTP logging has to be on.
        Fennick::AppCfg::isHttpLog = true;
    }
    void TearDown() override {
        ::RewardHelper::ResetForTests();
        CardUtils::ResetForTests();
        CardManager::ResetForTests();
        GameServerFixture::TearDown();
    }
    // The change requests sent so far, as their body texts.
    static std::vector<std::string> Sent() {
        std::vector<std::string> bodies;
        const std::string plain = "原始数据: ";
        for (const engine::LogEntry& line : engine::Debug::Captured()) {
            const std::string& m = line.message;
            // The line break after the path is part of the match, which keeps out longer paths
            // that begin the same way.
            if (m.find("POST -> ") == std::string::npos ||
                m.find("/user/updateUserInfoCountry\n") == std::string::npos)
                continue;
            size_t from = m.find(plain);
            if (from == std::string::npos) continue;
            from += plain.size();
            // Takes the rest of the marker's line. If no line break follows, find gives npos, and
            // npos - from still exceeds what is left, so substr runs to the end of the message.
            bodies.push_back(m.substr(from, m.find('\n', from) - from));
        }
        return bodies;
    }
    bool AwaitResult() {
        // Waits on results, which Recorder's callback fills, so that callback must have been
        // handed to the call under test.
        return testsupport::PumpUntil([this] { return !results.empty(); });
    }
    // Records the result callback and the balance at that moment.
    std::function<void(bool)> Recorder() {
        // The balance is copied inside the callback, which shows whether the reward had been
        // credited by the time the caller was told. The closure holds this, so it must not outlive
        // the fixture.
        return [this](bool ok) {
            results.push_back(ok);
            powerAtResult = root->curPower;
        };
    }
    bool Owns(const std::string& card) const { return root->CardData->giantStar.contains(card); }
    std::vector<bool> results;
    // Starts at -1, so a recorded balance of 0 can be told from no callback at all.
    BigNumber powerAtResult{-1.0};
    GameManager* root = nullptr;
};

TEST_F(RewardHelper, Lookups) {
    EXPECT_NE(::RewardHelper::GetIcon(T::Coin, ""), nullptr);
    EXPECT_EQ(::RewardHelper::GetIcon(T::ArenaPoint, "3"), nullptr);
    // The error joins kind and value with a dash, which tells which request failed.
    EXPECT_TRUE(engine::Debug::CaptureContains("得到奖励icon出错：ArenaPoint-3", engine::LogType::Error));
    EXPECT_EQ(::RewardHelper::GetDes(T::Diamond, "20"), "20");
    EXPECT_EQ(::RewardHelper::GetDes(T::ExpeditionPoint, "4"), "");
    EXPECT_EQ(::RewardHelper::GetDes_(T::Iron, "5", 1), "+5");
    EXPECT_EQ(::RewardHelper::GetDes_(T::Diamond, "5", 1), "+5");
    // The multiplier is not worked into the number: 5 with a factor of 2 reads +5 and a red (x2),
    // not +10.
    EXPECT_EQ(::RewardHelper::GetDes_(T::Diamond, "5", 2), "+5<color=#FF0000>(x2)</color>");
    EXPECT_EQ(::RewardHelper::GetPrefabPath(T::GiantPoint), "Prefabs/UI/UI_GiantPoint");
    // A kind without a prefab gives an empty path, not an error value.
    EXPECT_EQ(::RewardHelper::GetPrefabPath(T::Giant), "");
}

}  // namespace

}  // namespace reward_helper_test
