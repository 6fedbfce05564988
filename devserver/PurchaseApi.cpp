/*
 * Sells the packs of a built-in list, with a small store of its own that signs receipts. An order
 * runs through three calls: CreateOrder records it as open, StorePay signs order, product and
 * time, and VerifyOrder checks that signature, grants the pack and marks the order consumed. Buy
 * counts, orders, card times and experience sit in one JSON object per account, which each method
 * loads whole and has to save whole for a change to last. BagFor is the common view of a pack: it
 * supplies the listing and decides whether the pack is bought up.
 */
#include "devserver/PurchaseApi.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "devserver/BattlePassApi.h"
#include "devserver/FirstPayApi.h"
#include "devserver/GiftBagsData.h"
#include "devserver/GodBlessApi.h"
#include "devserver/GrowthFundApi.h"
#include "devserver/LedgerApi.h"
#include "devserver/PiggyApi.h"
#include "devserver/ServerDay.h"

namespace devserver {
namespace {

// The gold battle pass (ShopProduct 7 and 61): a completed order sets the period's gold flag.
constexpr const char* kGoldPassId = "tindels.pass.gold";
constexpr const char* kNewGoldPassId = "tindels.pass.gold.new";

using nlohmann::ordered_json;

constexpr const char* kPurchase = "purchase";  ///< the account's shop state
// Server-wide rows live under an id no account can have (player ids are generated digits).
constexpr const char* kServerRows = "~server";
constexpr const char* kStoreKey = "storeKey";
constexpr std::int64_t kWeekDays = 7;
constexpr std::int64_t kMondayShift = 3;  ///< server day 0 was a Thursday
constexpr std::int64_t kDay = ServerDay::kDaySeconds;

// The buffer holds two digits and the closing zero of one byte, so byte 10 gives "0a" and the text
// has twice as many characters as there are bytes.
std::string PurchaseHex(const unsigned char* bytes, size_t n) {
    std::string out;
    out.reserve(n * 2);
    char buf[3];
    for (size_t i = 0; i < n; ++i) {
        std::snprintf(buf, sizeof buf, "%02x", bytes[i]);
        out += buf;
    }
    return out;
}

// Gives two digits a byte, for at most 32 bytes. It throws when the generator fails, so no key or
// order id is ever made from an unfilled buffer.
std::string PurchaseRandomHex(size_t bytes) {
    unsigned char buf[32];
    if (bytes > sizeof buf || RAND_bytes(buf, static_cast<int>(bytes)) != 1)
        throw std::runtime_error("no random bytes");
    return PurchaseHex(buf, bytes);
}

// The store key, made once and kept; it leaves this file only as signatures.
std::string StoreKey(ApiContext& ctx) {
    // A kept key must stay as it is: with another one, receipts signed earlier would no longer
    // verify.
    if (auto kept = ctx.db.GetData(kServerRows, kStoreKey)) return *kept;
    std::string key = PurchaseRandomHex(32);
    ctx.db.PutData(kServerRows, kStoreKey, key);
    return key;
}

std::string Sign(ApiContext& ctx, const std::string& orderId, const std::string& productId,
                 std::int64_t paidAt) {
    const std::string key = StoreKey(ctx);
    // StorePay and VerifyOrder both build the text here, so a receipt passes only if order,
    // product and payment time come back exactly as they were signed.
    const std::string text = orderId + "|" + productId + "|" + std::to_string(paidAt);
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    // The key is used as its stored hex text and is not turned back into bytes.
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
         reinterpret_cast<const unsigned char*>(text.data()), text.size(), out, &len);
    return PurchaseHex(out, len);
}

bool SameText(const std::string& a, const std::string& b) {
    // CRYPTO_memcmp takes the same time wherever the texts differ, so timing does not tell how
    // much of a signature matched. It reads the same length from both, hence the size test first.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

// The server's pack definitions, in list order.
const ordered_json& Packs() {
    // Parsed once and constant afterwards, which keeps the pointers PackOf returns valid. Anything
    // but an array counts as an empty list.
    static const ordered_json packs = [] {
        ordered_json doc = ordered_json::parse(kGiftBagsJson, nullptr, false);
        return doc.is_array() ? doc : ordered_json::array();
    }();
    return packs;
}

const ordered_json* PackOf(const std::string& id) {
    for (const ordered_json& p : Packs())
        if (p.value("bagId", "") == id) return &p;
    return nullptr;
}

// Rounds down where C++ division rounds toward zero: -1 by 7 gives 0 - 1 = -1, while -7 by 7 stays
// -1. Days before the first Monday thus fall into the right week.
std::int64_t WeekFloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Day d of the server starts at d days after 1970-01-01 05:00 UTC+8.
std::int64_t DayStart(std::int64_t day) {
    // Day 0 begins three hours before the Unix epoch, at -10800, since 05:00 in UTC+8 is 21:00 UTC
    // of the day before.
    return day * kDay + ServerDay::kTurnSeconds - ServerDay::kZoneSeconds;
}

// The period a pack's buys count in, and when it ends; a pack without one has a single period.
struct Period {
    // A day number for daily packs and a week number for weekly ones; it is only compared with the
    // index stored for the same pack.
    std::int64_t index = 0;
    std::int64_t endsAt = 0;
};

std::optional<Period> PeriodOf(const ordered_json& pack, std::int64_t now) {
    const std::string kind = pack.value("period", "none");
    const std::int64_t day = ServerDay::Of(now);
    if (kind == "daily") return Period{day, DayStart(day + 1)};
    if (kind == "weekly") {
        // The shift makes weeks turn on Monday. Day 4, the first Monday after day 0, gives (4 + 3)
        // / 7 = week 1, which ends when day 2 * 7 - 3 = 11 starts, the Monday after it.
        const std::int64_t week = WeekFloorDiv(day + kMondayShift, kWeekDays);
        return Period{week, DayStart((week + 1) * kWeekDays - kMondayShift)};
    }
    // Any other kind, known or not, has no period, and its buys are counted over the account's
    // whole life.
    return std::nullopt;
}

ordered_json LoadState(ApiContext& ctx) {
    ordered_json state;
    if (auto text = ctx.db.GetData(ctx.account, kPurchase))
        state = ordered_json::parse(*text, nullptr, false);
    // Missing or misshapen parts are replaced one by one, so callers may index "packs", "orders",
    // "cards" and "topUpExp" without checks while the other parts keep their data.
    if (!state.is_object()) state = ordered_json::object();
    for (const char* key : {"packs", "orders", "cards"})
        if (!state.contains(key) || !state[key].is_object()) state[key] = ordered_json::object();
    if (!state.contains("topUpExp") || !state["topUpExp"].is_number_integer()) state["topUpExp"] = 0;
    return state;
}

void SaveState(ApiContext& ctx, const ordered_json& state) {
    ctx.db.PutData(ctx.account, kPurchase, state.dump());
}

ordered_json& PackState(ordered_json& state, const std::string& id) {
    // The result refers into state. ordered_json keeps members in a vector, so adding another pack
    // can move this one; do not hold the reference across such an insert.
    ordered_json& p = state["packs"][id];
    // Period -1 marks a pack that has not been bought in a period yet.
    if (!p.is_object()) p = {{"buyCount", 0}, {"period", -1}, {"periodBuys", 0}};
    return p;
}

// The pack as the caller sees it now. Reading the list starts a countdown pack's offer.
ordered_json BagFor(const ordered_json& pack, ordered_json& state, std::int64_t now) {
    const std::string id = pack.value("bagId", "");
    ordered_json& mine = PackState(state, id);
    const int limit = pack.value("buyLimit", 0);
    const std::optional<Period> period = PeriodOf(pack, now);
    // A count stored for an earlier period reads as 0 here but is not reset in state; VerifyOrder
    // replaces it at the next buy.
    const int periodBuys =
        period && mine.value("period", std::int64_t{-1}) != period->index ? 0 : mine.value("periodBuys", 0);
    const int bought = period ? periodBuys : mine.value("buyCount", 0);
    double expireTime = 0;
    if (const std::int64_t span = pack.value("expireSeconds", std::int64_t{0}); span > 0) {
        // The start is written only once, so later readings go on with the same countdown. It
        // lasts only if the caller saves the state afterwards.
        if (!mine.contains("offerStart")) mine["offerStart"] = now;
        // With a start at 1000 and a span of 600, 200 is left at 1400, and from 1600 on it stays
        // 0.
        expireTime = static_cast<double>(
            std::max<std::int64_t>(0, mine["offerStart"].get<std::int64_t>() + span - now));
    }
    // "buyState" true means bought up, and a limit of 0 sets no bound. "buyCount" is the count
    // over all periods even for a daily or weekly pack, while the limit is held against the buys
    // of the current period.
    return {{"bagName", pack.value("bagName", "")},
            {"bagId", id},
            {"bagInfo", pack.value("bagInfo", ordered_json::array())},
            {"doubleFirst", pack.value("doubleFirst", false)},
            {"buyCount", mine.value("buyCount", 0)},
            {"expireTime", expireTime},
            {"exp", pack.value("exp", 0)},
            {"buyState", limit > 0 && bought >= limit},
            {"refreshTime", period ? static_cast<double>(period->endsAt - now) : 0.0},
            {"buyLimit", limit}};
}

ordered_json& Cards(ordered_json& state) {
    return state["cards"];
}

// Card times a verified card order adds, by pack name.
void AddCardTime(ordered_json& state, const std::string& name, std::int64_t now) {
    auto extend = [&](const char* key, std::int64_t days) {
        ordered_json& cards = Cards(state);
        const std::int64_t until = cards.value(key, std::int64_t{0});
        // Time is added to the later of the current end and now: a card with 10 days left gets 30
        // more and has 40, while one that ran out starts from now.
        cards[key] = std::max(until, now) + days * kDay;
    };
    if (name == "小月卡") extend("smallCardUntil", 30);
    // Uses the same end time as the card above, so the two add up and either satisfies
    // HoldsPrivilegeCard.
    if (name == "权益年卡") extend("smallCardUntil", 365);
    if (name == "免广告周卡") extend("noAdUntil", 7);
    if (name == "免广告") Cards(state)["noAdForever"] = true;
}

std::optional<std::string> PurchaseText(const ordered_json& object, const char* key) {
    auto it = object.find(key);
    // An empty text counts as missing, so callers need no emptiness check of their own.
    if (it == object.end() || !it->is_string() || it->get_ref<const std::string&>().empty())
        return std::nullopt;
    return it->get<std::string>();
}

// Room for one more open order: at the bound, the open orders older than a day go, oldest
// first; false when every open one is younger.
bool MakeRoomForOrder(ordered_json& orders, std::int64_t now) {
    if (!orders.is_object()) orders = ordered_json::object();
    // Only open orders are listed; consumed ones neither count toward the bound nor get erased,
    // because VerifyOrder answers repeated receipts from them. Ids are copied, as erasing would
    // upset iterators into the object.
    std::vector<std::pair<std::int64_t, std::string>> open;
    for (auto it = orders.begin(); it != orders.end(); ++it)
        if (!it->value("consumed", false))
            open.emplace_back(it->value("createdAt", std::int64_t{0}), it.key());
    // Sorts by creation time, and by id among orders made in the same second.
    std::sort(open.begin(), open.end());
    std::size_t count = open.size();
    for (const auto& [createdAt, id] : open) {
        // Stops as soon as one place is free, so old orders stay while there is room. As the list
        // is sorted, the first order that is too young to go means the rest are too.
        if (count < PurchaseApi::kMaxOpenOrders || createdAt > now - PurchaseApi::kOpenOrderSeconds) break;
        orders.erase(id);
        --count;
    }
    return count < PurchaseApi::kMaxOpenOrders;
}

}  // namespace

ApiReply PurchaseApi::GiftBags(ApiContext& ctx) {
    ordered_json state = LoadState(ctx);
    ordered_json list = ordered_json::array();
    for (const ordered_json& pack : Packs()) list.push_back(BagFor(pack, state, ctx.now));
    // Saved although nothing was bought: BagFor may just have started a countdown.
    SaveState(ctx, state);
    return {Code::Success, "", list};
}

ApiReply PurchaseApi::CreateOrder(ApiContext& ctx) {
    auto productId = PurchaseText(ctx.request.data, "productId");
    if (!productId) return ApiReply::Fail(Code::MalformedBody, "productId missing");
    const ordered_json* pack = PackOf(*productId);
    // A pack without a price above 0 can be listed but not ordered.
    if (!pack || pack->value("price", 0.0) <= 0)
        return ApiReply::Fail(Code::Refused, "no such product for sale");
    ordered_json state = LoadState(ctx);
    if (BagFor(*pack, state, ctx.now).value("buyState", false))
        return ApiReply::Fail(Code::Refused, "bought up for this period");
    if (!MakeRoomForOrder(state["orders"], ctx.now))
        return ApiReply::Fail(Code::Refused, "too many open orders");
    const std::string orderId = PurchaseRandomHex(16);
    // "consumed" is what VerifyOrder sets once the order has been granted. Until then the order
    // takes up one of the open places.
    state["orders"][orderId] = {{"productId", *productId}, {"createdAt", ctx.now}, {"consumed", false}};
    SaveState(ctx, state);
    return {Code::Success,
            "",
            {{"orderId", orderId}, {"productId", *productId}, {"price", pack->value("price", 0.0)}}};
}

ApiReply PurchaseApi::VerifyOrder(ApiContext& ctx) {
    auto receipt = ctx.request.data.find("receipt");
    if (receipt == ctx.request.data.end() || !receipt->is_object())
        return ApiReply::Fail(Code::MalformedBody, "receipt missing");
    auto orderId = PurchaseText(*receipt, "orderId");
    auto productId = PurchaseText(*receipt, "productId");
    auto signature = PurchaseText(*receipt, "signature");
    auto paidAt = receipt->find("paidAt");
    if (!orderId || !productId || !signature || paidAt == receipt->end() || !paidAt->is_number_integer())
        return ApiReply::Fail(Code::MalformedBody, "receipt malformed");
    // The signature is recomputed from the receipt's own fields, before the account's state is
    // read.
    if (!SameText(*signature, Sign(ctx, *orderId, *productId, paidAt->get<std::int64_t>())))
        return ApiReply::Fail(Code::Refused, "receipt not signed by the store");
    ordered_json state = LoadState(ctx);
    // The iterator is used until the order is marked consumed at the end, so no order may be added
    // to or erased from "orders" in between.
    auto order = state["orders"].find(*orderId);
    if (order == state["orders"].end()) return ApiReply::Fail(Code::Refused, "not the caller's order");
    // StorePay signs any known product together with an order id, so this comparison is what ties
    // the receipt to the product that was ordered.
    if (order->value("productId", "") != *productId) return ApiReply::Fail(Code::Refused, "another product");
    if (order->value("consumed", false)) {
        // A kept receipt sent again is answered what it granted, so the device still applies it.
        if (order->contains("rows"))
            return {Code::Success, "", {{"orders", (*order)["rows"]}, {"repeat", true}}};
        // Reached by a consumed order that holds no rows to answer with.
        return ApiReply::Fail(Consumed, "order already verified");
    }
    const ordered_json* pack = PackOf(*productId);
    if (!pack) return ApiReply::Fail(Code::Refused, "no such product");

    // Taken before the counts go up, so the "buyCount" in the answer is the one before this
    // purchase. The limit is tested again because other orders may have been verified since this
    // one was created.
    ordered_json bag = BagFor(*pack, state, ctx.now);
    if (bag.value("buyState", false)) return ApiReply::Fail(Code::Refused, "bought up for this period");
    const int quantity = 1;
    ordered_json& mine = PackState(state, *productId);
    // Must be read before "buyCount" is raised below, otherwise no purchase would look like the
    // first.
    const bool firstDouble = pack->value("doubleFirst", false) && mine.value("buyCount", 0) == 0;
    std::int64_t diamonds = 0;
    // Adds up the diamond rows only; a first purchase with 60 of them and the doubling credits
    // 120. The other rows are just returned in the bag.
    for (const ordered_json& row : pack->value("bagInfo", ordered_json::array()))
        if (row.value("key", "") == "diamonds") diamonds += row.value("count", std::int64_t{0}) * quantity;
    if (firstDouble) diamonds *= 2;
    if (diamonds > 0) {
        // A refusal returns before SaveState, so the order stays open in the stored state and the
        // receipt can be sent again.
        ApiReply credited = LedgerApi::Credit(ctx, EntryType::Diamond, diamonds);
        if (credited.code != Code::Success) return credited;
    }
    // The offers' own order effects: a bank's saved diamonds, the first-charge gift's unlock.
    if (PiggyApi::IsBankProduct(*productId)) {
        std::int64_t saved = 0;
        ApiReply credited = PiggyApi::OnBought(ctx, saved);
        if (credited.code != Code::Success) return credited;
        // Added after the doubling, so a bank's saved diamonds count once, and OnBought has
        // already credited them.
        diamonds += saved;
    }
    if (pack->value("bagName", "") == FirstPayApi::kPackName) FirstPayApi::OnBought(ctx);

    mine["buyCount"] = mine.value("buyCount", 0) + 1;
    if (std::optional<Period> period = PeriodOf(*pack, ctx.now)) {
        // Compared before the new index is written. A second buy in the same week turns 1 into 2;
        // the first one in a new week starts again at 1.
        const bool same = mine.value("period", std::int64_t{-1}) == period->index;
        mine["periodBuys"] = (same ? mine.value("periodBuys", 0) : 0) + 1;
        mine["period"] = period->index;
    }
    state["topUpExp"] = state["topUpExp"].get<std::int64_t>() + pack->value("exp", 0) * quantity;
    AddCardTime(state, pack->value("bagName", ""), ctx.now);
    // Quantity and diamonds complete the bag, which is then kept in the order's rows, so that a
    // receipt sent again gets the same figures without a second credit.
    bag["quantity"] = quantity;
    bag["diamonds"] = diamonds;
    (*order)["consumed"] = true;
    (*order)["rows"] = ordered_json::array({bag});
    // Writes counts, cards, experience and the consumed mark together; changes made to state after
    // this point would be lost.
    SaveState(ctx, state);
    if (*productId == kGoldPassId || *productId == kNewGoldPassId) BattlePassApi::SetGold(ctx);
    // The server-driven offers start with their order.
    if (pack->value("bagName", "") == "神之祝福") GodBlessApi::OnBought(ctx);
    if (pack->value("bagName", "") == "growth_fund") GrowthFundApi::OnBought(ctx);

    return {Code::Success, "", {{"orders", ordered_json::array({bag})}}};
}

ApiReply PurchaseApi::CardInfo(ApiContext& ctx) {
    ordered_json state = LoadState(ctx);
    const ordered_json& cards = Cards(state);
    // Seconds left, or -1 for a card that ran out or was never bought; an end equal to now already
    // counts as run out.
    auto left = [&](const char* key) {
        const std::int64_t until = cards.value(key, std::int64_t{0});
        return until > ctx.now ? static_cast<double>(until - ctx.now) : -1.0;
    };
    return {Code::Success,
            "",
            {{"isForever", cards.value("noAdForever", false)},
             {"resetTime", left("noAdUntil")},
             {"smallCardResetTime", left("smallCardUntil")}}};
}

bool PurchaseApi::HoldsPrivilegeCard(ApiContext& ctx) {
    ordered_json state = LoadState(ctx);
    return Cards(state).value("smallCardUntil", std::int64_t{0}) > ctx.now;
}

ApiReply PurchaseApi::StoreProducts(ApiContext&) {
    ordered_json list = ordered_json::array();
    for (const ordered_json& pack : Packs())
        list.push_back({{"productId", pack.value("bagId", "")},
                        {"priceText", pack.value("priceText", "")},
                        {"price", pack.value("price", 0.0)}});
    return {Code::Success, "", list};
}

// Signs without looking the order up; whether it exists, is the caller's and is for this product
// is settled in VerifyOrder. The answer repeats the signed time, because the receipt has to carry
// exactly that value.
ApiReply PurchaseApi::StorePay(ApiContext& ctx) {
    auto orderId = PurchaseText(ctx.request.data, "orderId");
    auto productId = PurchaseText(ctx.request.data, "productId");
    if (!orderId || !productId) return ApiReply::Fail(Code::MalformedBody, "orderId or productId missing");
    if (!PackOf(*productId)) return ApiReply::Fail(Code::Refused, "no such product");
    return {Code::Success,
            "",
            {{"orderId", *orderId},
             {"productId", *productId},
             {"paidAt", ctx.now},
             {"signature", Sign(ctx, *orderId, *productId, ctx.now)}}};
}

}  // namespace devserver
