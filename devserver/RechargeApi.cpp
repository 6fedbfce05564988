/*
 * Serves an account's top-up reward tiers: one handler lists them with the progress made, the
 * other pays one out. Both measure progress as the total stored under "purchase" minus the base
 * stored under kClaims, so this code reads the purchase state and writes only the claims. The tier
 * table is parsed once and shared by all requests. A claim runs its checks first, then credits the
 * ledger, then records the id, all through the request's one store session, which the Router
 * commits after the handler returns.
 */
#include "devserver/RechargeApi.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "devserver/LedgerApi.h"
#include "devserver/RechargeData.h"

namespace devserver {
namespace {

using nlohmann::ordered_json;

// Falls back to an empty array when the embedded text does not parse or has no "tiers" array;
// GetInfo then lists nothing and ReceiveAward refuses every id. The array lives until the program
// ends, so ReceiveAward may keep a pointer into it.
const ordered_json& RechargeTiers() {
    static const ordered_json tiers = [] {
        ordered_json doc = ordered_json::parse(kRechargeJson, nullptr, false);
        return doc.is_object() && doc.contains("tiers") && doc["tiers"].is_array() ? doc["tiers"]
                                                                                   : ordered_json::array();
    }();
    return tiers;
}

// The top-up total that every verified order raised (the shop's own state).
std::int64_t RechargeTotal(ApiContext& ctx) {
    auto text = ctx.db.GetData(ctx.account, "purchase");
    if (!text) return 0;
    ordered_json state = ordered_json::parse(*text, nullptr, false);
    // An account without purchase data, or with text that is not a JSON object, counts as 0 rather
    // than failing the request.
    return state.is_object() ? state.value("topUpExp", std::int64_t{0}) : 0;
}

// Brings the stored claims into the shape the other functions index without checking: "received"
// is an array and "base" an integer, whatever was stored. A new account gets an empty list and
// base 0.
ordered_json RechargeClaims(ApiContext& ctx) {
    ordered_json claims;
    if (auto text = ctx.db.GetData(ctx.account, RechargeApi::kClaims))
        claims = ordered_json::parse(*text, nullptr, false);
    if (!claims.is_object()) claims = ordered_json::object();
    if (!claims.contains("received") || !claims["received"].is_array())
        claims["received"] = ordered_json::array();
    if (!claims.contains("base") || !claims["base"].is_number_integer()) claims["base"] = 0;
    return claims;
}

// Needs claims that went through RechargeClaims: indexing a const JSON object by a key it lacks is
// undefined.
bool RechargeReceived(const ordered_json& claims, int id) {
    for (const ordered_json& r : claims["received"])
        if (r.is_number_integer() && r.get<int>() == id) return true;
    return false;
}

// Progress since the last restart: a total of 500 with base 300 gives 200. A total below the base
// gives 0, not a negative value.
std::int64_t RechargeExp(ApiContext& ctx, const ordered_json& claims) {
    return std::max<std::int64_t>(0, RechargeTotal(ctx) - claims["base"].get<std::int64_t>());
}

}  // namespace

ApiReply RechargeApi::GetInfo(ApiContext& ctx) {
    const ordered_json claims = RechargeClaims(ctx);
    const std::int64_t exp = RechargeExp(ctx, claims);
    ordered_json list = ordered_json::array();
    std::optional<std::int64_t> next;
    for (const ordered_json& tier : RechargeTiers()) {
        const int id = tier.value("id", 0);
        const std::int64_t threshold = tier.value("exp", std::int64_t{0});
        // Keeps the smallest threshold above exp, so the result does not depend on the tiers'
        // order. With thresholds 600, 300, 100 and exp 150, next goes 600, then 300, and nextExp
        // is 150. A threshold equal to exp counts as reached.
        if (threshold > exp && (!next || threshold < *next)) next = threshold;
        list.push_back({{"id", id},
                        {"exp", threshold},
                        {"award", tier.value("award", ordered_json::array()).dump()},
                        {"received", RechargeReceived(claims, id)}});
    }
    return {
        Code::Success, "", {{"accumulatConfigs", list}, {"exp", exp}, {"nextExp", next ? *next - exp : 0}}};
}

ApiReply RechargeApi::ReceiveAward(ApiContext& ctx) {
    auto awardId = ctx.request.data.find("awardId");
    // The range is checked in the number's own signedness before it is narrowed to int. Otherwise
    // 4294967297 could wrap to 1 and claim a different tier.
    if (awardId == ctx.request.data.end() || !awardId->is_number_integer() ||
        (awardId->is_number_unsigned()
             ? awardId->get<std::uint64_t>() > INT32_MAX
             : awardId->get<std::int64_t>() < INT32_MIN || awardId->get<std::int64_t>() > INT32_MAX))
        return ApiReply::Fail(Code::MalformedBody, "awardId missing");
    const int id = awardId->get<int>();
    const ordered_json* tier = nullptr;
    for (const ordered_json& t : RechargeTiers())
        if (t.value("id", 0) == id) tier = &t;
    if (!tier) return ApiReply::Fail(Code::Refused, "no such tier");
    ordered_json claims = RechargeClaims(ctx);
    if (RechargeReceived(claims, id)) return ApiReply::Fail(Code::Refused, "already received");
    if (RechargeExp(ctx, claims) < tier->value("exp", std::int64_t{0}))
        return ApiReply::Fail(Code::Refused, "top-up total below the tier");
    // Credits before the claim is recorded, so a failed credit returns with the tier still open.
    // The Router also undoes a token handler's writes on any code but Success.
    ApiReply credited = LedgerApi::CreditBagRows(ctx, tier->value("award", ordered_json::array()));
    if (credited.code != Code::Success) return credited;
    claims["received"].push_back(id);
    // Ids are added once each, since a repeat was refused above, so the size tells when the round
    // is complete. With three tiers, the third claim at a total of 1000 stores an empty list and
    // base 1000: progress restarts at 0, and what exceeded the highest threshold is not carried
    // over.
    if (claims["received"].size() >= RechargeTiers().size()) {
        // Every tier claimed: the tiers start again from the present total.
        claims["received"] = ordered_json::array();
        claims["base"] = RechargeTotal(ctx);
    }
    // Written after the possible restart, so the new base and the emptied list are stored
    // together.
    ctx.db.PutData(ctx.account, kClaims, claims.dump());
    return {Code::Success, "", true};
}

}  // namespace devserver
