// An order from the click to the grant against a devserver of its own: the store stand-in pays
// at the server's store backend, the game server verifies the receipt and credits it once, and
// only its answer is granted.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "core/EventManager.h"
#include "core/SaveDataMgr.h"
#include "data/ConfigManager.h"
#include "data/PlayerData.h"
#include "engine/net/WebRequest.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/sdk/PurchaseStore.h"
#include "events/goblins/GoblinsSaveData.h"
#include "events/passes/ChristmasData.h"
#include "events/passes/FestivalData.h"
#include "net/ChangeJournal.h"
#include "shop/PurchaseData.h"
#include "shop/Purchaser.h"
#include "social/ArenaData.h"
#include "support/GameServerFixture.h"
#include "support/StoreStart.h"

namespace shoptest {
namespace {

using nlohmann::ordered_json;

// Runs complete purchases through the client's own shop code: a click creates and pays an order,
// the receipt is kept in the ChangeJournal while the server verifies it, and the verified answer
// raises the records and removes the entry. The fixture signs in, loads the records and listens
// for outcomes before it starts the store. Tests steer a run by scripting server answers or the
// store's next result, and imitate a restart by resetting the shop's or the save manager's state.
// Results are then compared in three places: the server's ledger, the client's records and the
// store they are reloaded from.
constexpr const char* kDiamondPack = "tindels.diamond.1";  // 60 diamonds, the first buy double, ¥6

class PurchaseFlow : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        // A skip or fatal failure inside the base SetUp returns only from that function, so this
        // one has to stop by itself before it uses the server.
        if (IsSkipped() || HasFatalFailure()) return;
        PrepareUi();
        ::Purchaser::ResetForTests();
        SignIn("open-buyer");
        engine::GameObject::Create("ConfigManager")->AddComponent<::ConfigManager>()->LoadData();
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        root->PlayerData = SaveDataMgr::Instance()->LoadPlayerData<PlayerData>();
        root->PurchaseData = SaveDataMgr::Instance()->LoadPlayerData<::PurchaseData>();
        // Listening begins before Start, because starting the store can resend a kept receipt
        // whose outcome would otherwise go unheard.
        orders.Listen();
        Start();
    }
    void TearDown() override {
        orders.Stop();
        ::Purchaser::ResetForTests();
        GameServerFixture::TearDown();
    }
    std::string DirectAuthorization() const override {
        // Without a token the result is empty, not a bare "Game-" prefix.
        return Http::token.empty() ? "" : "Game-" + Http::token;
    }

    // The shop's start: the store describes the products, a kept receipt goes again.
    void Start() { ASSERT_TRUE(testsupport::StartStore(BaseUrl())); }
    bool Ends() { return orders.Ends(); }
    // Asks the server for the balance instead of reading the client's record. The -1 marks an
    // answer without the field, which a plain 0 would pass off as an empty balance.
    long long Diamonds() { return Direct("GET", "user/getUserInfoCountry")["data"].value("diamond", -1LL); }
    // A request of the test's own to the store backend.
    ordered_json StorePay(const ordered_json& body) {
        auto req = engine::WebRequest::Post(BaseUrl() + "/store/pay", body.dump());
        req->SendWebRequest();
        EXPECT_TRUE(testsupport::PumpUntil([&] { return req->isDone(); }));
        // With exceptions turned off, a body that is not JSON gives a discarded value instead of
        // throwing.
        return ordered_json::parse(req->text(), nullptr, false);
    }
    ordered_json Verify(const ordered_json& receipt) {
        return Direct("POST", "purchase/verifyOrder", {{"receipt", receipt}});
    }

    GameManager* root = nullptr;
    testsupport::OrderOutcomes orders;
    // These two are references into orders, so orders must stay declared above them: members are
    // initialised in declaration order.
    std::vector<std::string>& bought = orders.bought;
    std::vector<std::string>& failed = orders.failed;
};

TEST_F(PurchaseFlow, APaidDiamondPackRaisesTheLedgerOnceAndGrantsTheVerifiedRows) {
    EXPECT_EQ(::Purchaser::getProductPrice(kDiamondPack), "¥6.00");
    // As the buy is told, the store already holds what it granted and no longer the receipt.
    int storedCumulative = -1;
    // Both values start as the opposite of what is expected, so a callback that never runs makes
    // the test fail.
    bool receiptKept = true;
    // The store is read inside the callback, since a check after Ends could not show that saving
    // came before the announcement.
    orders.OnBought([&](const std::string&) {
        std::string error;
        std::string text = PlayerPrefsExtend::GetString(SaveDataMgr::FILEPATH("PlayerData.json"));
        // Decodes the stored text itself, so a change that exists only in the record held in
        // memory is not seen.
        if (auto stored = SaveDataMgr::Instance()->DecodePlayerData<PlayerData>(text, error))
            storedCumulative = stored->purchaseCumulative;
        receiptKept = !::ChangeJournal::All().empty();
    });
    ::Purchaser::OnPurchaseClick(kDiamondPack);
    ASSERT_TRUE(Ends());
    // The pack's price of ¥6 is what is added up here, not its diamonds.
    EXPECT_EQ(storedCumulative, 6);
    EXPECT_FALSE(receiptKept);
    EXPECT_EQ(bought, std::vector<std::string>{kDiamondPack});
    EXPECT_TRUE(failed.empty());
    EXPECT_EQ(Diamonds(), 120) << "the first buy counts double";
    EXPECT_EQ(root->PlayerData->diamond, 120) << "the server's, read back: the client adds none of its own";
    EXPECT_EQ(root->PurchaseData->buyCount, 1);
    EXPECT_EQ(root->PlayerData->purchaseCumulative, 6);
    Frames(2);
    EXPECT_EQ(::Purchaser::pHandlers().handled, 1);
    EXPECT_TRUE(::ChangeJournal::All().empty());
    EXPECT_EQ(engine::PurchaseStore::Calls().back().op, "pay");
    EXPECT_EQ(engine::PurchaseStore::Calls().back().productId, kDiamondPack);

    ::Purchaser::OnPurchaseClick(kDiamondPack);
    ASSERT_TRUE(Ends());
    // The second buy is no longer doubled: 120 + 60 = 180.
    EXPECT_EQ(Diamonds(), 180);
    SaveDataMgr::Instance()->WriteDirtyNow();
    // Drops the held record after the write, so the total of 12, two buys of 6, has to come from
    // the store.
    SaveDataMgr::ResetForTests();
    EXPECT_EQ(SaveDataMgr::Instance()->LoadPlayerData<PlayerData>()->purchaseCumulative, 12);
}

TEST_F(PurchaseFlow, ACancelledOrFailedPaymentGrantsNothing) {
    for (const char* result : {"cancel", "fail"}) {
        SCOPED_TRACE(result);
        // Set again on each pass, as it applies to the next payment only.
        engine::PurchaseStore::SetNextResult(result);
        ::Purchaser::OnPurchaseClick(kDiamondPack);
        ASSERT_TRUE(Ends());
    }
    // A cancelled payment and a failed one are reported alike, each through the failed list.
    EXPECT_EQ(failed, (std::vector<std::string>{kDiamondPack, kDiamondPack}));
    EXPECT_TRUE(bought.empty());
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_EQ(root->PurchaseData->buyCount, 0);
}

TEST_F(PurchaseFlow, ReplayedForgedAndForeignReceiptsAreRefused) {
    // Order and payment go to the server directly, past the client's shop code, so the test holds
    // the receipt and can alter or repeat it.
    ordered_json order = Direct("POST", "purchase/createOrder", {{"productId", kDiamondPack}})["data"];
    ordered_json receipt = StorePay({{"orderId", order["orderId"]}, {"productId", kDiamondPack}})["data"];
    ASSERT_EQ(Verify(receipt).value("code", 0), 1);
    const ordered_json replay = Verify(receipt);
    EXPECT_EQ(replay.value("code", 0), 1) << "a replay is answered its rows";
    EXPECT_EQ(replay["data"].value("repeat", false), true);
    ordered_json forged = receipt;
    forged["signature"] = "00";
    EXPECT_EQ(Verify(forged).value("code", 0), 403);
    ordered_json changed = receipt;
    // Here the signature stays as issued and only the product differs, the reverse of the case
    // above.
    changed["productId"] = "tindels.diamond.2";
    EXPECT_EQ(Verify(changed).value("code", 0), 403);

    // SignIn replaces Http::token, so the first account's token is kept aside. Putting it back
    // below sends the second account's receipt under the first account, and makes Diamonds read
    // the first account's balance again.
    const std::string mine = Http::token;
    SignIn("open-someone-else");
    ordered_json theirs = Direct("POST", "purchase/createOrder", {{"productId", kDiamondPack}})["data"];
    ordered_json theirReceipt =
        StorePay({{"orderId", theirs["orderId"]}, {"productId", kDiamondPack}})["data"];
    Http::token = mine;
    EXPECT_EQ(Verify(theirReceipt).value("code", 0), 403) << "another account's order";
    EXPECT_EQ(Diamonds(), 120) << "the one verified receipt only";
}

TEST_F(PurchaseFlow, UnansweredReceiptsAreKeptAndVerifiedAtTheNextStart) {
    // One scripted error for each of the two clicks. Once both are used up, the server gives its
    // own answers, which the restart below relies on.
    Script("purchase/verifyOrder", ordered_json::array({{{"code", 500}}, {{"code", 500}}}));
    ::Purchaser::OnPurchaseClick(kDiamondPack);
    ASSERT_TRUE(Ends());
    ::Purchaser::OnPurchaseClick(kDiamondPack);
    ASSERT_TRUE(Ends());
    EXPECT_EQ(failed, (std::vector<std::string>{kDiamondPack, kDiamondPack}));
    EXPECT_EQ(::ChangeJournal::All().size(), 2u) << "a server error keeps the receipt";
    EXPECT_EQ(Diamonds(), 0);

    // The next start.
    ::Purchaser::ResetForTests();
    Start();
    ASSERT_TRUE(testsupport::PumpUntil([&] { return bought.size() == 2; }));
    // Settling after the second buy lets a surplus grant show up before the exact list is
    // compared.
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(bought, (std::vector<std::string>{kDiamondPack, kDiamondPack}))
        << "the second no longer drops the first";
    // Both receipts are credited only now: 120 for the doubled first buy and 60 for the second.
    EXPECT_EQ(Diamonds(), 180);
    EXPECT_TRUE(::ChangeJournal::All().empty());
    // Two calls that met the scripted errors and one resend for each kept receipt.
    EXPECT_EQ(Hits("purchase/verifyOrder"), 4);
}

// The verification's reply stalls; the run ends before it arrives. The next start resends the
// kept receipt under its id: the server answers its kept rows, and the order is granted once.
TEST_F(PurchaseFlow, AReceiptWhoseReplyStallsIsGrantedOnceAtTheNextStart) {
    Script("purchase/verifyOrder", ordered_json::array({{{"stallMs", 16000}}}));
    ::Purchaser::OnPurchaseClick(kDiamondPack);
    ASSERT_TRUE(testsupport::PumpUntil([&] { return Hits("purchase/verifyOrder") == 1; }));
    // The ledger already shows 120 while the client still has no answer, which is the state a
    // restart has to recover from.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return Diamonds() == 120; })) << "the server committed it";
    ASSERT_EQ(::ChangeJournal::All().size(), 1u);

    // The next start.
    if (::ChangeJournal* journal = ::ChangeJournal::HeldInstance())
        engine::Object::DestroyImmediate(journal->gameObject());
    ::ChangeJournal::ResetForTests();
    ::Purchaser::ResetForTests();
    Start();
    ASSERT_TRUE(testsupport::PumpUntil([&] { return bought.size() == 1; }));
    EXPECT_TRUE(::ChangeJournal::All().empty());
    // Still 120 and not 180: the order was credited at the first request, and the resend only
    // fetches its result.
    EXPECT_EQ(Diamonds(), 120);
    EXPECT_EQ(root->PurchaseData->buyCount, 1);
    EXPECT_EQ(root->PlayerData->purchaseCumulative, 6);
    // No WriteDirtyNow comes before this reset. The total of 6 must therefore already be in the
    // store, saved as part of the grant itself.
    SaveDataMgr::ResetForTests();
    EXPECT_EQ(SaveDataMgr::Instance()->LoadPlayerData<PlayerData>()->purchaseCumulative, 6)
        << "committed with the entry's removal";
    EXPECT_EQ(Hits("purchase/verifyOrder"), 2);
}

}  // namespace
}  // namespace shoptest

namespace shoptest {
namespace {

TEST_F(PurchaseFlow, TheWeeklyPackRenewsTheWeeklyRefreshTimeWhenItIsDue) {
    const std::string weekly = "tindels.weekly.growth";
    struct Case {
        double dueIn;
        bool renewed;
    };
    // A refresh due in 30 seconds is renewed to the served 1000 seconds from now; one due in 120
    // seconds is left as it was and marks nothing dirty.
    for (const Case& c : {Case{30, true}, Case{120, false}}) {
        SCOPED_TRACE(c.dueIn);
        const engine::DateTime now = NetTime::Now();
        root->PurchaseData->showWeeklyRed = false;
        root->PurchaseData->weeklyRefreshTime = now.AddSeconds(c.dueIn);
        Script(
            "purchase/GiftBags_v2",
            ordered_json::array({{{"code", 1},
                                  {"data",
                                   {{{"bagName", "每周养成礼包"}, {"bagId", weekly}, {"refreshTime", 1000}},
                                    {{"bagName", "无此礼包"}, {"bagId", "no.such.pack"}}}}}}));
        // A fetch that answers with no value leaves this empty too, so the wait below fails
        // instead of going on without a list.
        std::optional<std::vector<GiftBag>> heard;
        ::Purchaser::getGiftBag([&](std::optional<std::vector<GiftBag>> bags) { heard = std::move(bags); },
                                true);
        ASSERT_TRUE(testsupport::PumpUntil([&] { return heard.has_value(); }));
        ASSERT_EQ(heard->size(), 1u) << "a pack without a catalogue row is dropped";
        EXPECT_EQ(heard->at(0).bagId, weekly);
        EXPECT_EQ(::Purchaser::CachedGiftBags()->size(), 1u);
        EXPECT_EQ(root->PurchaseData->showWeeklyRed, c.renewed);
        // Measured from the time taken before the fetch. The tolerance of 2 seconds covers what
        // passes until the answer is handled.
        const double seconds = (root->PurchaseData->weeklyRefreshTime - now).TotalSeconds();
        EXPECT_NEAR(seconds, c.renewed ? 1000 : c.dueIn, 2);
        EXPECT_EQ(root->PurchaseData->IsDitty(), c.renewed) << "so the new time survives a restart";
        // Clears the mark left by the renewed case; otherwise the second case, which expects a
        // clean record, would fail.
        root->PurchaseData->ResetDirty();
    }
}

TEST_F(PurchaseFlow, EveryCallerOfATopUpFetchInFlightIsAnswered) {
    // Only one answer is scripted, and both requests below are made before any frame runs, so the
    // second joins the fetch already in flight. Each callback gets exp 50 from a single hit.
    Script("accumulat/getAccumulatInfo",
           ordered_json::array({{{"code", 1},
                                 {"data",
                                  {{"exp", 50},
                                   {"accumulatConfigs",
                                    {{{"id", 1}, {"exp", 30}, {"received", true}},
                                     {{"id", 2}, {"exp", 50}, {"received", false}}}}}}}}));
    std::vector<int> answered;
    ::Purchaser::RequestRechargeInfo(
        [&](const std::optional<RechargeInfo>& info) { answered.push_back(info ? info->exp : -1); });
    ::Purchaser::RequestRechargeInfo(
        [&](const std::optional<RechargeInfo>& info) { answered.push_back(info ? info->exp : -1); });
    ASSERT_TRUE(testsupport::PumpUntil([&] { return answered.size() == 2; }));
    EXPECT_EQ(answered, (std::vector<int>{50, 50}));
    EXPECT_EQ(Hits("accumulat/getAccumulatInfo"), 1);
    // Tier 1 (30) is already received, so the true result can only come from tier 2, whose 50 is
    // met exactly by exp 50.
    EXPECT_TRUE(::Purchaser::CanReceiveRechargeReward()) << "tier 2 is reached and not received";
}

// Offers whose order does the pack's own work on the device: bought through the store, then the
// records reloaded from the store.
TEST_F(PurchaseFlow, EachOfferGrantsItsOwnPartAndTheRecordsKeepIt) {
    // SetUp loads only the player and purchase records. The offers below write to these four as
    // well, so they are attached before the first click.
    root->ArenaData = SaveDataMgr::Instance()->LoadPlayerData<::ArenaData>();
    root->_festivalData = SaveDataMgr::Instance()->LoadPlayerData<FestivalData>();
    root->_christmasData = SaveDataMgr::Instance()->LoadPlayerData<ChristmasData>();
    root->GoblinsSaveData = SaveDataMgr::Instance()->LoadPlayerData<::GoblinsSaveData>();
    for (const char* id : {"tindels.gift.conqueror", "battlepass_newyear", "battlepass_christmas",
                           "gbl_goblin_pack", "tindels.card.month"}) {
        SCOPED_TRACE(id);
        ::Purchaser::OnPurchaseClick(id);
        ASSERT_TRUE(Ends());
        // Lets the pack's own handler finish before the next offer is bought.
        Frames(2);
    }
    EXPECT_EQ(bought.size(), 5u);
    EXPECT_TRUE(failed.empty());
    // Stays false if the query gives no info or a reset time of 0, so only an active card turns it
    // true.
    bool monthCard = false;
    ::Purchaser::getCardInfo(
        [&](const std::optional<NoADInfo>& info) { monthCard = info && info->smallCardResetTime > 0; });
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_TRUE(monthCard) << "the card page asks again and sees the card just bought";

    SaveDataMgr::Instance()->WriteDirtyNow();
    // Resetting after the write forces the checks below to load every record from the store again.
    SaveDataMgr::ResetForTests();
    SaveDataMgr* saves = SaveDataMgr::Instance();
    EXPECT_EQ(saves->LoadPlayerData<::ArenaData>()->shopArenaTicket, 5) << "the conqueror pack's tickets";
    EXPECT_TRUE(saves->LoadPlayerData<FestivalData>()->isGoldBattlePass);
    EXPECT_TRUE(saves->LoadPlayerData<ChristmasData>()->isGoldBattlePass);
    // Plain auto copies the map, so it does not depend on the loaded record staying alive.
    const auto goblins = saves->LoadPlayerData<::GoblinsSaveData>()->purchaseGiftDict;
    // count is asked first so that a missing pack reads as 0 and fails the comparison, where at
    // would throw.
    EXPECT_EQ(goblins.count("哥布林礼包") ? goblins.at("哥布林礼包") : 0, 1)
        << "counted by the Goblins gift handler";
}

}  // namespace
}  // namespace shoptest
