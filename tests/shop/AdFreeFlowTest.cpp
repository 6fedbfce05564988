// The ad-free orders and the ticket earning against a devserver of its own: a bought level-1
// product books its uses, the bought gift grants its rows once, and a video on the earning screen
// raises the server's ticket count by one.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/EventManager.h"
#include "core/SaveDataMgr.h"
#include "data/ConfigManager.h"
#include "data/PlayerData.h"
#include "net/Http.h"
#include "platform/SdkMgr.h"
#include "shop/AdFreeManager.h"
#include "shop/PurchaseData.h"
#include "shop/Purchaser.h"
#include "shop/UI_ADTicket.h"
#include "support/GameServerFixture.h"
#include "support/StoreStart.h"
#include "ui/UIMgr.h"

namespace shoptest {
namespace {

// Runs purchases end to end: the store, the order events, the manager's booking and the server's
// own count, which is read past the game's client.
class AdFreeFlow : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        // A skip or fatal failure in the base only leaves the base's function, so it has to be
        // checked here before anything relies on the server.
        if (IsSkipped() || HasFatalFailure()) return;
        PrepareUi();
        ::Purchaser::ResetForTests();
        ::AdFreeManager::Instance()->DestroyInstance();
        // Signing in comes before the player records are loaded and gives the token that the
        // direct requests use.
        SignIn("open-adfree");
        engine::GameObject::Create("ConfigManager")->AddComponent<::ConfigManager>()->LoadData();
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        root->PlayerData = SaveDataMgr::Instance()->LoadPlayerData<PlayerData>();
        root->PurchaseData = SaveDataMgr::Instance()->LoadPlayerData<::PurchaseData>();
        Fennick::SdkMgr::Instance()->remotePublishCfg.emplace().isEnableShopping = true;
        // Listening starts before the store does, so no order's outcome can slip by unheard.
        orders.Listen();
        ::AdFreeManager::Instance();  // listens before the orders complete
        ASSERT_TRUE(testsupport::StartStore(BaseUrl()));
    }
    void TearDown() override {
        orders.Stop();
        ::AdFreeManager::Instance()->DestroyInstance();  // stops listening on the live bus
        ::Purchaser::ResetForTests();
        // The base goes last, because the manager has to unregister while the event bus still
        // exists.
        GameServerFixture::TearDown();
    }
    // With a token "abc" the header is "Game-abc"; before sign-in it is empty.
    std::string DirectAuthorization() const override {
        return Http::token.empty() ? "" : "Game-" + Http::token;
    }
    bool Ends() { return orders.Ends(); }
    // A reply without the field gives -1, which cannot be mistaken for an account with no tickets.
    long long Tickets() { return Direct("GET", "user/getUserInfoCountry")["data"].value("adTicket", -1LL); }

    GameManager* root = nullptr;
    testsupport::OrderOutcomes orders;
    // References into `orders`, which has to stay declared above them because members are
    // initialised in order of declaration.
    std::vector<std::string>& bought = orders.bought;
    std::vector<std::string>& failed = orders.failed;
};

TEST_F(AdFreeFlow, BuyingTheLevelOneProductBooksItsUsesAndTheBookingSurvives) {
    ::Purchaser::OnPurchaseClick("tindels.adfree.1");
    ASSERT_TRUE(Ends());
    EXPECT_EQ(bought, std::vector<std::string>{"tindels.adfree.1"});
    EXPECT_EQ(root->PlayerData->cardAdFreeCount, 5);
    EXPECT_EQ(root->PlayerData->oneDayCardBuyCount, 1);
    EXPECT_EQ(::AdFreeManager::Instance()->GetCurCfgLevel(), 2);
    // The record is written out and the data manager reset, so the reload has to come from what
    // was stored and not from the object in memory.
    SaveDataMgr::Instance()->WriteDirtyNow();
    SaveDataMgr::ResetForTests();
    auto reloaded = SaveDataMgr::Instance()->LoadPlayerData<PlayerData>();
    EXPECT_EQ(reloaded->cardAdFreeCount, 5);
    EXPECT_EQ(reloaded->oneDayCardBuyCount, 1);
}

TEST_F(AdFreeFlow, BuyingTheGiftGrantsItsRowsOnceAndCountsOneGift) {
    ::AdFreeManager::Instance()->IsNewModeEnabled = true;
    const long long before = Tickets();
    ::Purchaser::OnPurchaseClick(::AdFreeManager::FreeAdGiftProductId);
    ASSERT_TRUE(Ends());
    // The order's end does not cover the grant on the server, so the ticket count is read after
    // settling.
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(bought, std::vector<std::string>{"FreeAdGift"});
    // Granting the rows twice would give four more tickets and fail here.
    EXPECT_EQ(Tickets(), before + 2) << "the gift's two tickets, once";
    EXPECT_EQ(root->PlayerData->oneDayFreeAdGiftCount, 1);
    EXPECT_FALSE(::AdFreeManager::Instance()->GetCanFreeAdGift()) << "one gift a day without a remote limit";
}

TEST_F(AdFreeFlow, AVideoOnTheEarningScreenRaisesTheServersTicketsByOne) {
    const long long before = Tickets();
    UIMgr::Instance()->OpenUI<::UI_ADTicket>();
    Frames(1);
    auto* screen = UIMgr::Instance()->FindUI<::UI_ADTicket>();
    ASSERT_NE(screen, nullptr);
    // The local count is kept apart from the server's, since the two need not start equal.
    const int local = root->PlayerData->adTicketCount;
    // Stands in for the video's result: true means it was watched to the reward.
    screen->GetADTicket(true);
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(Tickets(), before + 1);
    EXPECT_EQ(root->PlayerData->adTicketCount, local + 1) << "raised at once, before the next pull";
    EXPECT_GT(root->PlayerData->getADTicketResetTime(), 0) << "the cool-down is stamped";
}

}  // namespace
}  // namespace shoptest
