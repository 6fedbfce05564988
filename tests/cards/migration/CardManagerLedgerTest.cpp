// A duplicate giant against a devserver of its own: it is paid once in giant points on the
// server's ledger, and a grant the server failed is kept and paid once at the next start.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cards/CardConfig.h"
#include "cards/CardData.h"
#include "cards/CardManager.h"
#include "cards/CardUtils.h"
#include "cards/SuperCardConfig.h"
#include "data/PlayerData.h"
#include "net/ApiService.h"
#include "net/ChangeJournal.h"
#include "social/RankListManager.h"
#include "support/GameServerFixture.h"

namespace card_manager_ledger_test {

using nlohmann::ordered_json;

class CardManagerLedger : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        PrepareUi();
        player = SignIn("open-duplicate-giant");
        ASSERT_FALSE(player.id.empty());
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        root->PlayerData = SaveDataMgr::Instance()->LoadPlayerData<PlayerData>();
        root->CardData = SaveDataMgr::Instance()->LoadPlayerData<::CardData>();
        CardUtils::ResetForTests();
        CardManager::ResetForTests();
        RankListManager::ResetForTests();
        auto tables = std::make_shared<SuperCardConfig>();
        GodCard card;
        card.id = "7";
        card.name = "卡7";
        card.maxLevel = 5;
        tables->GiantCards = {card};
        auto settings = std::make_shared<CardConfig>();
        settings->upgradePoint = {10, 20, 40, 80, 160, 320};
        settings->transPoint = {5, 10, 25, 40};  // maxLevel 3…6
        CardUtils::Instance()->UseConfigForTests(tables, settings);
        root->CardData->giantStar.insert_or_assign("7", 2);
    }
    void TearDown() override {
        CardManager::ResetForTests();
        CardUtils::ResetForTests();
        RankListManager::ResetForTests();
        GameServerFixture::TearDown();
    }
    std::string DirectAuthorization() const override { return "Game-" + player.token; }

    int ServerGiantPoints() {
        ordered_json reply = Direct("GET", ApiService::GetUserInfo);
        return reply["data"].value("greatPoint", -1);
    }

    testsupport::DevServerPlayer player;
    GameManager* root = nullptr;
};

TEST_F(CardManagerLedger, ADuplicateIsPaidOnceInGiantPointsOfItsMaxLevel) {
    CardManager::Instance()->GainCard("7", "单抽卡");
    ASSERT_TRUE(testsupport::PumpUntil([&] { return Hits(ApiService::UpdateUserInfo) == 1; }));
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(ServerGiantPoints(), 25);
    EXPECT_EQ(Hits(ApiService::UpdateUserInfo), 1);
    EXPECT_EQ(root->CardData->giantPoint, 25) << "the read-back mirrors the ledger";
    EXPECT_EQ(root->CardData->giantStar["7"], 2) << "the owned giant is unchanged";
}

// A server error keeps the grant in the change journal: a kill after it loses nothing, and the
// next start sends it again under its id and is paid once.
TEST_F(CardManagerLedger, AFailedGrantStaysOpenAndTheNextStartPaysItOnce) {
    Script(ApiService::UpdateUserInfo, ordered_json::array({{{"code", 500}}}));
    root->CardData->SetDirty();  // the owned giant reaches the store with the grant's entry
    CardManager::Instance()->GainCard("7", "单抽卡");
    ASSERT_TRUE(testsupport::PumpUntil([&] { return Hits(ApiService::UpdateUserInfo) == 1; }));
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(ServerGiantPoints(), 0);
    ASSERT_EQ(::ChangeJournal::All().size(), 1u) << "kept for the next start";

    DropProcessMemory();
    root->PlayerData = SaveDataMgr::Instance()->LoadPlayerData<PlayerData>();
    root->CardData = SaveDataMgr::Instance()->LoadPlayerData<::CardData>();
    ::ChangeJournal::Instance()->ResendOpen();
    ASSERT_TRUE(testsupport::PumpUntil([] { return ::ChangeJournal::All().empty(); }));
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(Hits(ApiService::UpdateUserInfo), 2);
    EXPECT_EQ(ServerGiantPoints(), 25);
    EXPECT_EQ(root->CardData->giantPoint, 25);
    EXPECT_EQ(root->CardData->giantStar["7"], 2);
}

}  // namespace card_manager_ledger_test
