// The shop's server paths in-process: the pack list and its periods, orders, the store backend's
// receipts and their verification, crediting once, and the card state.
#include <gtest/gtest.h>

#include <string>

#include "devserver/LedgerApi.h"
#include "devserver/PurchaseApi.h"
#include "support/RouterFixture.h"

namespace {

using devserver::ApiReply;
using devserver::ApiRequest;
using nlohmann::ordered_json;

constexpr const char* kDiamondPack = "tindels.diamond.1";  // 60 diamonds, first buy counts double
constexpr const char* kMonthCard = "tindels.card.month";
constexpr const char* kWeekly = "tindels.weekly.growth";  // two a week

// Drives a purchase through its three steps: createOrder as the player, store/pay as the store
// backend, then verifyOrder with the receipt. Paid covers the first two and Verify the last, so a
// test can alter the receipt or move the clock in between.
class PurchaseApi : public testsupport::RouterFixture {
protected:
    void SetUp() override {
        RouterFixture::SetUp();
        // Set before the login, so that the long lifetime is already in force when the token is
        // issued.
        settings.accessTtl = 30 * 86400;  // the tests move the clock by days
        token = Login("open-shop").token;
    }
    // An empty `as` means the fixture's own account, so this helper cannot send a request without
    // a token.
    ApiReply Call(const std::string& method, const std::string& path,
                  ordered_json data = ordered_json::object(), const std::string& as = "") {
        return CallAs(as.empty() ? token : as, method, path, std::move(data));
    }
    // The store paths are called with no token; what ties a payment to a player is the order id.
    ApiReply Store(const std::string& method, const std::string& path,
                   ordered_json data = ordered_json::object()) {
        return router->Dispatch(ApiRequest{method, path, std::move(data), ""});
    }
    // An order of the product, created by `as` and paid at the store: the receipt.
    ordered_json Paid(const std::string& productId, const std::string& as = "") {
        ApiReply order = Call("POST", "purchase/createOrder", {{"productId", productId}}, as);
        EXPECT_EQ(order.code, 1) << order.message;
        ApiReply receipt = Store("POST", "store/pay",
                                 {{"orderId", order.data.value("orderId", "")}, {"productId", productId}});
        EXPECT_EQ(receipt.code, 1) << receipt.message;
        return receipt.data;
    }
    // Sends the receipt as given, so tests can pass changed copies or null.
    ApiReply Verify(const ordered_json& receipt, const std::string& as = "") {
        return Call("POST", "purchase/verifyOrder", {{"receipt", receipt}}, as);
    }
    // Reads the balance through the ledger's path, so it shows what the player really received and
    // not just what the purchase reply claims. The -1 keeps a missing field apart from a true
    // balance of 0.
    long long Diamonds() { return Call("GET", "user/getUserInfoCountry").data.value("diamond", -1LL); }
    // Fetching the list is not a pure read: the first listing starts the clock of a countdown
    // offer. An unknown id gives null, on which value() throws, so a missing pack fails the test
    // instead of passing on a default.
    ordered_json Bag(const std::string& id) {
        for (const ordered_json& bag : Call("GET", "purchase/GiftBags_v2").data)
            if (bag.value("bagId", "") == id) return bag;
        return nullptr;
    }

    std::string token;
};

TEST_F(PurchaseApi, AVerifiedDiamondPackCreditsOnceAndDoublesOnlyTheFirstBuy) {
    // The first buy credits 60 * 2 = 120. The second uses a new order and receipt and credits the
    // plain 60, which makes 180.
    ApiReply first = Verify(Paid(kDiamondPack));
    ASSERT_EQ(first.code, 1) << first.message;
    const ordered_json& order = first.data["orders"][0];
    EXPECT_EQ(order.value("bagId", ""), kDiamondPack);
    EXPECT_EQ(order.value("quantity", 0), 1);
    EXPECT_EQ(order.value("diamonds", 0), 120);
    EXPECT_EQ(order["bagInfo"][0].value("key", ""), "diamonds");
    EXPECT_EQ(Diamonds(), 120);
    EXPECT_EQ(Verify(Paid(kDiamondPack)).data["orders"][0].value("diamonds", 0), 60);
    EXPECT_EQ(Diamonds(), 180);
    EXPECT_EQ(Bag(kDiamondPack).value("buyCount", 0), 2);
}

TEST_F(PurchaseApi, ReceiptsThatDoNotHoldAreRefusedAndCreditNothing) {
    const std::string other = Login("open-shop-other").token;
    const ordered_json receipt = Paid(kDiamondPack);
    ordered_json otherProduct = receipt;
    // Each changed copy differs from the paid receipt in one field, with the rest left as issued.
    otherProduct["productId"] = kMonthCard;
    ordered_json badSignature = receipt;
    badSignature["signature"] = std::string(64, '0');
    ordered_json laterPaid = receipt;
    laterPaid["paidAt"] = receipt.value("paidAt", 0LL) + 1;
    struct Case {
        const char* what;
        ordered_json receipt;
        std::string as;
        int code;
    };
    // A receipt that does not match its order, signature or account answers 403, a request without
    // one answers 422. In the other-account case the receipt is untouched and only the caller
    // differs.
    const Case cases[] = {
        {"another product", otherProduct, "", 403},
        {"a changed signature", badSignature, "", 403},
        {"a changed payment time", laterPaid, "", 403},
        {"another account's order", receipt, other, 403},
        {"no receipt", nullptr, "", 422},
    };
    // The bad receipts go first on purpose: a refusal must not use up the order, so the genuine
    // receipt still verifies afterwards.
    for (const Case& c : cases) EXPECT_EQ(Verify(c.receipt, c.as).code, c.code) << c.what;
    EXPECT_EQ(Diamonds(), 0);
    const ApiReply verified = Verify(receipt);
    ASSERT_EQ(verified.code, 1);
    // A replay without the request id: the original rows, marked, and nothing credited again.
    const ApiReply replay = Verify(receipt);
    EXPECT_EQ(replay.code, 1);
    // The rows are those of the first answer, still showing 120 diamonds, although a new purchase
    // of the pack would now earn 60.
    EXPECT_EQ(replay.data["orders"], verified.data["orders"]);
    EXPECT_EQ(replay.data.value("repeat", false), true);
    EXPECT_EQ(Diamonds(), 120);
    EXPECT_EQ(Bag(kDiamondPack).value("buyCount", 0), 1);
}

TEST_F(PurchaseApi, ARepeatedRequestIdIsAnsweredWithTheKeptReplyAndCountsOnce) {
    const ordered_json receipt = Paid(kDiamondPack);
    // Built by hand because the helpers set neither headers nor the raw body text.
    ApiRequest request{"POST", "purchase/verifyOrder", {{"receipt", receipt}}, "Game-" + token};
    request.body = request.data.dump();
    request.headers = {{devserver::kRequestIdHeader, "0123456789abcdef0123456789abcdef"}};
    ApiReply first = router->Dispatch(request);
    ApiReply again = router->Dispatch(request);
    EXPECT_EQ(first.code, 1);
    EXPECT_EQ(again.code, 1);
    // A second run of the verification would have marked its answer with "repeat", as in the test
    // above, so equal data means that the first reply was returned again.
    EXPECT_EQ(again.data, first.data);
    EXPECT_EQ(Diamonds(), 120);
}

TEST_F(PurchaseApi, PeriodsLimitsAndCountdownsOfThePackList) {
    // The helper's first listing happens here and starts the offer, so the full day is left.
    EXPECT_EQ(Bag("gbl_goblin_pack").value("expireTime", 0.0), 86400.0)
        << "the offer starts when first listed";
    // The main screen's gift button counts down the shop's countdown pack; one without an offer
    // would end its scan, and the button would never show.
    EXPECT_EQ(Bag("tindels.gift.countdown").value("expireTime", 0.0), 86400.0);
    now += 3600;
    EXPECT_EQ(Bag("gbl_goblin_pack").value("expireTime", 0.0), 82800.0);
    // The clock goes back because the period sums below are worked out from the starting time.
    now -= 3600;
    // 1'700'000'000 is 2023-11-15 06:13:20 UTC+8, a Wednesday: the server day turned at 05:00.
    ordered_json weekly = Bag(kWeekly);
    EXPECT_EQ(weekly.value("buyLimit", 0), 2);
    // Here false means that the pack can still be bought. The default passed to value() is the
    // wrong answer, so a missing field fails too.
    EXPECT_FALSE(weekly.value("buyState", true));
    // Until Monday 2023-11-20 05:00 UTC+8.
    EXPECT_EQ(weekly.value("refreshTime", 0.0), 5 * 86400.0 - 4400.0);
    // 06:13:20 is 4400 seconds past the 05:00 turn. A daily pack therefore has 86400 - 4400 =
    // 82000 seconds left, and the weekly one, with five days from Wednesday to Monday, 427600.
    EXPECT_EQ(Bag("tindels.daily.challenge").value("refreshTime", 0.0), 86400.0 - 4400.0);
    ASSERT_EQ(Verify(Paid(kWeekly)).code, 1);
    ASSERT_EQ(Verify(Paid(kWeekly)).code, 1);
    EXPECT_TRUE(Bag(kWeekly).value("buyState", false));
    EXPECT_EQ(Call("POST", "purchase/createOrder", {{"productId", kWeekly}}).code, 403) << "bought up";
    // Five days on it is Monday 06:13:20, again 4400 seconds past the turn, so the weekly count
    // has started afresh.
    now += 5 * 86400;
    EXPECT_FALSE(Bag(kWeekly).value("buyState", true)) << "a new week";
    // An offer that has run out reads 0 and does not go negative.
    EXPECT_EQ(Bag("gbl_goblin_pack").value("expireTime", 1.0), 0.0) << "the countdown pack's offer is over";
}

TEST_F(PurchaseApi, CardOrdersSetTheCardState) {
    ordered_json none = Call("GET", "purchase/cardInfo").data;
    EXPECT_FALSE(none.value("isForever", true));
    // -1 stands for no running card, so it cannot be confused with one that has just reached 0.
    EXPECT_EQ(none.value("resetTime", 0.0), -1.0);
    EXPECT_EQ(none.value("smallCardResetTime", 0.0), -1.0);
    ASSERT_EQ(Verify(Paid(kMonthCard)).code, 1);
    // Each product sets a different field: the week product runs resetTime for 7 days, the month
    // card runs smallCardResetTime for 30, and "tindels.noad" sets isForever without disturbing
    // the two countdowns.
    ASSERT_EQ(Verify(Paid("tindels.noad.week")).code, 1);
    ASSERT_EQ(Verify(Paid("tindels.noad")).code, 1);
    // Time has to pass before the reading, to show that the fields hold the seconds left and not
    // the full length.
    now += 100;
    ordered_json cards = Call("GET", "purchase/cardInfo").data;
    EXPECT_TRUE(cards.value("isForever", false));
    EXPECT_EQ(cards.value("resetTime", 0.0), 7 * 86400.0 - 100);
    EXPECT_EQ(cards.value("smallCardResetTime", 0.0), 30 * 86400.0 - 100);
}

TEST_F(PurchaseApi, TheStoreDescribesItsProductsAndRefusesUnknownOnes) {
    ApiReply products = Store("GET", "store/products");
    ASSERT_EQ(products.code, 1);
    ordered_json first = products.data[0];
    EXPECT_EQ(first.value("productId", ""), kMonthCard);
    EXPECT_EQ(first.value("priceText", ""), "¥30.00");
    EXPECT_EQ(first.value("price", 0.0), 30.0);
    // An unknown product is refused with 403, a request lacking the product id with 422;
    // createOrder below draws the same line.
    EXPECT_EQ(Store("POST", "store/pay", {{"orderId", "x"}, {"productId", "no.such"}}).code, 403);
    EXPECT_EQ(Store("POST", "store/pay", {{"orderId", "x"}}).code, 422);
    EXPECT_EQ(Call("POST", "purchase/createOrder", {{"productId", "no.such"}}).code, 403);
    EXPECT_EQ(Call("POST", "purchase/createOrder", ordered_json::object()).code, 422);
    // Dispatched directly, since Call would put the fixture's token in place of an empty one.
    EXPECT_EQ(router->Dispatch(ApiRequest{"GET", "purchase/GiftBags_v2", ordered_json::object(), ""}).code,
              704)
        << "the game paths need a token";
}

}  // namespace

namespace {

TEST_F(PurchaseApi, AVerificationRechecksTheBuyLimitAndOpenOrdersAreBounded) {
    // Three orders made before any was verified: the third verification would pass the week's two.
    const ordered_json receipts[] = {Paid(kWeekly), Paid(kWeekly), Paid(kWeekly)};
    ASSERT_EQ(Verify(receipts[0]).code, 1);
    ASSERT_EQ(Verify(receipts[1]).code, 1);
    // The balance is noted after the two good purchases, so the later checks do not depend on what
    // the weekly pack pays.
    const long long diamonds = Diamonds();
    // Only verified purchases count towards the limit, so all three orders could be created; the
    // limit has to be tested again at this point, before anything is credited.
    ApiReply third = Verify(receipts[2]);
    EXPECT_EQ(third.code, 403) << "bought up for the week since the order was made";
    EXPECT_EQ(Bag(kWeekly).value("buyCount", 0), 2);
    EXPECT_EQ(Diamonds(), diamonds);

    // Open orders: 50 at most (the weekly one above is one of them); younger ones are kept.
    for (int i = 0; i < 49; ++i)
        ASSERT_EQ(Call("POST", "purchase/createOrder", {{"productId", kDiamondPack}}).code, 1) << i;
    // The two verified orders are no longer open, but the refused third still is: 1 + 49 = 50
    // fills the allowance.
    EXPECT_EQ(Call("POST", "purchase/createOrder", {{"productId", kDiamondPack}}).code, 403)
        << "the fifty-first open order";
    // One second more than a day. The clock stood still while the orders were made, so they are
    // all this old now.
    now += 86400 + 1;
    // Same open id, so it is the same account with its orders and balance; Call picks up the new
    // token by default.
    token = Login("open-shop").token;
    EXPECT_EQ(Call("POST", "purchase/createOrder", {{"productId", kDiamondPack}}).code, 1)
        << "the oldest open order expired after a day";
    EXPECT_EQ(Verify(receipts[2]).code, 403) << "the expired order is gone";
    EXPECT_EQ(Diamonds(), diamonds);
}

}  // namespace
