// The arena's conqueror offer against a devserver of its own: at 0 tickets the arena opens the
// pack's pop-up, its buy button pays at the store stand-in, and the pack's tickets are counted in
// the shop tickets, shown by the arena at once and kept in the reloaded record.
#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "core/SaveDataMgr.h"
#include "platform/SdkMgr.h"
#include "shop/PurchaseData.h"
#include "shop/Purchaser.h"
#include "shop/UI_GiftPop.h"
#include "shop/UI_ShoppingReward.h"
#include "social/ArenaScreenFixture.h"
#include "support/StoreStart.h"
#include "ui/UI_Message.h"

namespace arenascreentest {
namespace {

// Runs the arena together with the real purchase code and a started store, and keeps the outcome
// of each order for the test to read.
class UI_ArenaOffer : public ArenaScreenFixture {
protected:
    void SetUp() override {
        ArenaScreenFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ::Purchaser::ResetForTests();
        SaveDataMgr* saves = SaveDataMgr::Instance();
        // The records come from the save manager instead of being built in place, so that changes
        // to them can be written out and loaded again at the end of the test.
        root->PlayerData = saves->LoadPlayerData<PlayerData>();
        root->PlayerData->playerId = player.id;
        root->PlayerData->userName = "阿明";
        root->PlayerData->epoch = 3;
        root->PurchaseData = saves->LoadPlayerData<::PurchaseData>();
        root->ArenaData = saves->LoadPlayerData<::ArenaData>();
        Fennick::SdkMgr::Instance()->remotePublishCfg.emplace().isEnableShopping = true;
        // Listening begins before the store starts, so an outcome raised during the start would be
        // noticed too.
        orders.Listen();
        ASSERT_TRUE(testsupport::StartStore(BaseUrl()));
    }
    void TearDown() override {
        // Googletest runs TearDown even when SetUp returned early, so this can be reached without
        // a matching Listen.
        orders.Stop();
        ::Purchaser::ResetForTests();
        ArenaScreenFixture::TearDown();
    }
    // Asks the server directly instead of reading the client's copy. A missing field gives -1, so
    // it cannot pass for a balance of 0.
    long long Diamonds() { return Direct("GET", "user/getUserInfoCountry")["data"].value("diamond", -1LL); }

    testsupport::OrderOutcomes orders;
    // Both names are references into orders and are declared after it, since members are
    // initialised in the order of their declaration.
    std::vector<std::string>& bought = orders.bought;
    std::vector<std::string>& failed = orders.failed;
};

TEST_F(UI_ArenaOffer, AtNoTicketTheConquerorPackIsOfferedBoughtAndItsTicketsCountAtOnce) {
    root->ArenaData->arenaUserId = "me";
    ScriptArena(Registration("me", 0), Ranking(4, 2, "me"));
    ::UI_Arena* arena = OpenArena();
    ASSERT_NE(arena, nullptr);
    ASSERT_TRUE(testsupport::Settle());
    Frames(2);
    EXPECT_EQ(arena->ticketCount, 0);
    EXPECT_EQ(arena->tvTicket->text(), "0");
    auto* pop = UIMgr::Instance()->FindUI<::UI_GiftPop>();
    ASSERT_NE(pop, nullptr) << "the arena asked for its pack";
    ASSERT_TRUE(pop->gameObject()->activeInHierarchy());
    EXPECT_EQ(pop->tvPrice->text(), "¥18.00");
    Shot("UI_ArenaOffer_Pop");

    pop->btnBuy->onClick().Invoke();
    // Waits for either outcome, so a refused purchase ends the wait and shows up in the checks
    // below instead of as a time-out.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return !bought.empty() || !failed.empty(); }));
    ASSERT_TRUE(testsupport::Settle());
    Frames(2);
    EXPECT_EQ(bought, std::vector<std::string>{"tindels.gift.conqueror"});
    EXPECT_TRUE(failed.empty());
    EXPECT_EQ(root->ArenaData->shopArenaTicket, 5);
    // The server gave 0 tickets and the pack 5, so the arena's count is 0 + 5.
    EXPECT_EQ(arena->ticketCount, 5) << "the arena counts them without a new visit";
    EXPECT_EQ(arena->tvTicket->text(), "5");
    ASSERT_FALSE(arena->arenaRankItems.empty());
    EXPECT_EQ(arena->arenaRankItems[0]->btnBattleTex->text(), "挑战");
    EXPECT_TRUE(arena->arenaRankItems[0]->btnBattle->interactable());
    // The pop-ups are closed where present, to leave the arena uncovered for its picture.
    if (auto* reward = UIMgr::Instance()->FindUI<::UI_ShoppingReward>()) {
        Shot("UI_ArenaOffer_Reward");
        reward->CloseSelf();
    }
    if (auto* shown = UIMgr::Instance()->FindUI<::UI_GiftPop>()) shown->CloseSelf();
    if (auto* prompt = UIMgr::Instance()->FindUI<::UI_Message>()) prompt->CloseSelf();  // the bind reminder
    Frames(1);
    Shot("UI_ArenaOffer_Arena");
    EXPECT_EQ(Diamonds(), 0) << "the pack holds no diamonds";

    SaveDataMgr::Instance()->WriteDirtyNow();
    // Dropping the manager after the write makes the next loads come from what was stored, not
    // from records still in memory. The manager has to be fetched again, as the old pointer
    // belongs to the dropped one.
    SaveDataMgr::ResetForTests();
    SaveDataMgr* saves = SaveDataMgr::Instance();
    EXPECT_EQ(saves->LoadPlayerData<::ArenaData>()->shopArenaTicket, 5);
    // The 18 is the pack's price as the pop-up showed it.
    EXPECT_EQ(saves->LoadPlayerData<PlayerData>()->purchaseCumulative, 18);
    EXPECT_EQ(saves->LoadPlayerData<::PurchaseData>()->buyCount, 1);
}

}  // namespace
}  // namespace arenascreentest
