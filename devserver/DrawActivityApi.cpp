/*
 * Serves the state and the bookkeeping of card draws for three request prefixes, each with its own
 * prices, featured cards and per-account counters. GetInfo reads the counters and reports them
 * with the prices and the time left in the week. Update checks the draw type, takes the payment
 * through LedgerApi, then moves the counters and saves them; it picks no cards and answers just
 * "ok". Both find their activity from the request path, and the counters live between requests as
 * one JSON document per account and prefix in the store.
 */
#include "devserver/DrawActivityApi.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "devserver/GrantCaps.h"
#include "devserver/LedgerApi.h"
#include "devserver/ServerDay.h"

namespace devserver {
namespace {

using nlohmann::ordered_json;

constexpr std::int64_t kDrawDaySeconds = 24 * 3600;
constexpr std::int64_t kDrawZoneSeconds = 8 * 3600;  ///< the week turns at Monday 00:00 UTC+8

// coe goes to the client as it stands; no price or counter here depends on it.
struct FeaturedCard {
    const char* id;
    double coe;
};

// One prefix's activity: its prices and featured cards (ids of the game's card tables).
struct DrawActivityKind {
    std::string_view prefix;
    double worshipPrice;
    double tenworshipPrice;
    bool anyType;  ///< the draw page's path takes every draw kind, the event paths type 2 only
    std::vector<FeaturedCard> giants;
    std::vector<FeaturedCard> godCards;
};

// Built once and kept for the life of the process, so the references handed out by
// DrawActivityKindOf stay valid. No prefix begins with another one, so the order matters only for
// the first entry, which is the fallback.
const std::vector<DrawActivityKind>& DrawActivityKinds() {
    static const std::vector<DrawActivityKind> kinds = {
        {"draw/", 300, 2800, true, {{"4", 2.0}, {"7", 1.5}}, {{"6", 2.0}}},
        {"linkage/draw/", 200, 1800, false, {{"8", 1.5}}, {{"7", 1.0}}},
        {"halloween/draw/", 250, 2200, false, {{"16", 1.5}}, {{"9", 1.0}}},
    };
    return kinds;
}

// The activity of the request's path; the route table names only these prefixes.
const DrawActivityKind& DrawActivityKindOf(const ApiContext& ctx) {
    for (const DrawActivityKind& kind : DrawActivityKinds())
        if (ctx.request.path.starts_with(kind.prefix)) return kind;
    return DrawActivityKinds().front();
}

// The initial values are what an account sees before its first saved draw.
struct DrawCounters {
    int sacrificeRemain = DrawActivityApi::SacrificeStart;
    int worshipRemain = DrawActivityApi::WorshipStart;
    int tenworshipRemain = DrawActivityApi::TenWorshipStart;
    int discountCount = DrawActivityApi::DiscountStart;
    std::int64_t freeDrawDay = -1;  ///< the server day of freeDraws
    std::int64_t freeDraws = 0;     ///< free draws (type 1) taken that day
};

// The prefix is part of the key, as in "drawActivity:draw/", so a draw on one path never moves the
// counters of another. Changing a prefix in the table leaves the counters saved under the old one
// unread.
std::string DrawCountersKey(const DrawActivityKind& kind) {
    return "drawActivity:" + std::string(kind.prefix);
}

DrawCounters LoadDrawCounters(ApiContext& ctx, const DrawActivityKind& kind) {
    DrawCounters counters;
    auto text = ctx.db.GetData(ctx.account, DrawCountersKey(kind));
    if (!text) return counters;
    // With exceptions off, unreadable text parses to a discarded value, which is no object, and
    // the account falls back to the starting counters. A key missing from a readable document
    // likewise keeps its default.
    auto doc = ordered_json::parse(*text, nullptr, false);
    if (!doc.is_object()) return counters;
    counters.sacrificeRemain = doc.value("sacrificeRemain", counters.sacrificeRemain);
    counters.worshipRemain = doc.value("worshipRemain", counters.worshipRemain);
    counters.tenworshipRemain = doc.value("tenworshipRemain", counters.tenworshipRemain);
    counters.discountCount = doc.value("discountCount", counters.discountCount);
    counters.freeDrawDay = doc.value("freeDrawDay", counters.freeDrawDay);
    counters.freeDraws = doc.value("freeDraws", counters.freeDraws);
    return counters;
}

void SaveDrawCounters(ApiContext& ctx, const DrawActivityKind& kind, const DrawCounters& c) {
    ordered_json doc = {{"sacrificeRemain", c.sacrificeRemain},   {"worshipRemain", c.worshipRemain},
                        {"tenworshipRemain", c.tenworshipRemain}, {"discountCount", c.discountCount},
                        {"freeDrawDay", c.freeDrawDay},           {"freeDraws", c.freeDraws}};
    ctx.db.PutData(ctx.account, DrawCountersKey(kind), doc.dump());
}

// Half price while a discount is left: 300 becomes 150. Update charges whole units, so an odd
// table price would be shown with a fraction that the charge drops.
double DrawPrice(double price, const DrawCounters& c) {
    return c.discountCount >= 1 ? price / 2 : price;
}

ordered_json DrawInfoBody(std::int64_t cutdown, const std::vector<FeaturedCard>& cards) {
    ordered_json list = ordered_json::array();
    for (const FeaturedCard& card : cards) list.push_back({{"id", card.id}, {"coe", card.coe}});
    return {{"cutdown", cutdown}, {"isOpen", true}, {"list", list}, {"superList", ordered_json::array()}};
}

// Seconds to the end of the current week, Monday 00:00 UTC+8.
std::int64_t DrawWeekCutdown(std::int64_t now) {
    // Days are counted in UTC+8. For now = 0, today is 0 and weekday 3, so the result is 4 * 86400
    // - 28800 = 316800 seconds, from Thursday 08:00 to Monday 00:00. At the turn itself the result
    // is a full week, not 0.
    const std::int64_t today = (now + kDrawZoneSeconds) / kDrawDaySeconds;
    const std::int64_t weekday = (today + 3) % 7;  // 1970-01-01 was a Thursday; 0 is Monday
    return (today - weekday + 7) * kDrawDaySeconds - (now + kDrawZoneSeconds);
}

}  // namespace

std::int64_t DrawActivityApi::FreeDrawsPerDay() {
    return GrantCaps::Cap(kSingleDrawLabel, EntryType::SingleDraw);
}

// Only reads: the prices come from the same DrawPrice that Update charges by, and nothing is
// saved.
ApiReply DrawActivityApi::GetInfo(ApiContext& ctx) {
    const DrawActivityKind& kind = DrawActivityKindOf(ctx);
    const DrawCounters c = LoadDrawCounters(ctx, kind);
    const std::int64_t cutdown = DrawWeekCutdown(ctx.now);
    ordered_json data = {{"giant", DrawInfoBody(cutdown, kind.giants)},
                         {"superGiant", DrawInfoBody(cutdown, kind.godCards)},
                         {"discountCount", c.discountCount},
                         {"sacrificeRemain", c.sacrificeRemain},
                         {"worshipRemain", c.worshipRemain},
                         {"worshipPrice", DrawPrice(kind.worshipPrice, c)},
                         {"tenworshipPrice", DrawPrice(kind.tenworshipPrice, c)},
                         {"tenworshipRemain", c.tenworshipRemain}};
    return {Code::Success, "", data};
}

ApiReply DrawActivityApi::Update(ApiContext& ctx) {
    const ordered_json& body = ctx.request.data;
    auto type = body.find("type");
    auto refresh = body.find("refreshActivityState");
    // find gives end() for a body that is no object too, so that case is refused here. A type sent
    // as 2.0 or "2" is no integer and fails as well.
    if (type == body.end() || !type->is_number_integer() || refresh == body.end() || !refresh->is_boolean())
        return ApiReply::Fail(Code::MalformedBody, "type or refreshActivityState missing");
    const std::int64_t drawType = type->get<std::int64_t>();
    const DrawActivityKind& kind = DrawActivityKindOf(ctx);
    if (drawType < 1 || drawType > 6 || (!kind.anyType && drawType != 2))
        return ApiReply::Fail(Code::MalformedBody, "no such draw type here");
    DrawCounters c = LoadDrawCounters(ctx, kind);

    // The free draw is bounded by the day's single-draw allowance, the most single draws the
    // ledger takes in a day.
    if (drawType == 1) {
        const std::int64_t today = ServerDay::Of(ctx.now);
        // A new day clears the count before the limit is tested. These changes touch only the
        // local copy until SaveDrawCounters, so a refused draw stores nothing.
        if (c.freeDrawDay != today) c.freeDraws = 0;
        c.freeDrawDay = today;
        if (c.freeDraws >= FreeDrawsPerDay())
            return ApiReply::Fail(Code::Refused, "the day's free draws are used");
        ++c.freeDraws;
    }

    // The price first: a refusal leaves the counters as they were.
    int entryType = 0;
    // Stays 0 for the free draw, which then skips the ledger.
    std::int64_t cost = 0;
    switch (drawType) {
        case 2:
            entryType = EntryType::Diamond;
            // Only the diamond prices, types 2 and 3, are halved by the discount; tickets cost the
            // same with or without it.
            cost = static_cast<std::int64_t>(DrawPrice(kind.worshipPrice, c));
            break;
        case 3:
            entryType = EntryType::Diamond;
            cost = static_cast<std::int64_t>(DrawPrice(kind.tenworshipPrice, c));
            break;
        case 4:
            entryType = EntryType::GroundDrawTicket;
            cost = 1;
            break;
        case 5:
            entryType = EntryType::SkyDrawTicket;
            cost = 1;
            break;
        case 6:
            entryType = EntryType::SkyDrawTicket;
            cost = SkyTicketsOfTenFold;
            break;
        default:
            break;
    }
    if (cost > 0) {
        ApiReply paid = LedgerApi::Spend(ctx, entryType, cost);
        if (paid.code != Code::Success) return paid;
    }

    const bool restart = refresh->get<bool>();
    // Counts down by one and stops at 1: 3, 2, 1, 1. Only a request with refreshActivityState true
    // puts the counter back to its start, so the client decides when a round is over.
    auto step = [restart](int& counter, int start) { counter = restart ? start : std::max(counter - 1, 1); };
    if (drawType == 1 || drawType == 4) step(c.sacrificeRemain, SacrificeStart);
    if (drawType == 2 || drawType == 5) step(c.worshipRemain, WorshipStart);
    if (drawType == 3 || drawType == 6) step(c.tenworshipRemain, TenWorshipStart);
    // Runs after the payment, since the price above depends on the count before this draw.
    if (drawType == 2 || drawType == 3) c.discountCount = std::max(c.discountCount - 1, 0);
    SaveDrawCounters(ctx, kind, c);
    return {Code::Success, "", "ok"};
}

}  // namespace devserver
