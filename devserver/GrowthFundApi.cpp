/*
 * Serves the growth fund: a table of tiers parsed once, and a record per account of whether the
 * fund was bought and which tiers were taken. OnBought sets the purchase flag, and GetReward needs
 * it before it credits a tier and adds its gainIdx to the record. RewardConfig answers the tiers
 * and the record together.
 */
#include "devserver/GrowthFundApi.h"

#include <algorithm>
#include <cstdint>

#include "devserver/GrowthFundData.h"
#include "devserver/LedgerApi.h"

namespace devserver {
namespace {

using nlohmann::ordered_json;

// A table that does not parse or has no list gives no tiers, so claims by buyers end in
// kNoSuchTier.
const ordered_json& FundTiers() {
    static const ordered_json tiers = [] {
        ordered_json doc = ordered_json::parse(kGrowthFundJson, nullptr, false);
        ordered_json list = doc.is_object() ? doc.value("configs", ordered_json::array()) : ordered_json();
        return list.is_array() ? list : ordered_json::array();
    }();
    return tiers;
}

// The pointer leads into the static list and stays valid after the call; null means no such tier.
const ordered_json* FundTierOf(int gainIdx) {
    for (const ordered_json& t : FundTiers())
        if (t.value("gainIdx", -1) == gainIdx) return &t;
    return nullptr;
}

// Both keys are present with the right type on return, whatever was stored. Callers rely on it:
// RewardConfig indexes a const object, where a missing key is undefined behaviour.
ordered_json LoadFund(ApiContext& ctx) {
    auto text = ctx.db.GetData(ctx.account, GrowthFundApi::kStateKey);
    ordered_json doc = text ? ordered_json::parse(*text, nullptr, false) : ordered_json();
    if (!doc.is_object()) doc = ordered_json::object();
    if (!doc.contains("buyState") || !doc["buyState"].is_number_integer()) doc["buyState"] = 0;
    if (!doc.contains("gainState") || !doc["gainState"].is_array()) doc["gainState"] = ordered_json::array();
    return doc;
}

}  // namespace

ApiReply GrowthFundApi::RewardConfig(ApiContext& ctx) {
    const ordered_json fund = LoadFund(ctx);
    return {Code::Success,
            "",
            {{"configs", FundTiers()}, {"gainState", fund["gainState"]}, {"buyState", fund["buyState"]}}};
}

ApiReply GrowthFundApi::GetReward(ApiContext& ctx) {
    auto idx = ctx.request.data.find("gainIdx");
    // The range is checked before narrowing to int, as 4294967297 could otherwise turn into 1.
    // Unsigned values have their own branch because the largest do not fit int64.
    if (idx == ctx.request.data.end() || !idx->is_number_integer() ||
        (idx->is_number_unsigned()
             ? idx->get<std::uint64_t>() > INT32_MAX
             : idx->get<std::int64_t>() < INT32_MIN || idx->get<std::int64_t>() > INT32_MAX))
        return ApiReply::Fail(Code::MalformedBody, "gainIdx missing");
    const int gainIdx = idx->get<int>();
    ordered_json fund = LoadFund(ctx);
    auto refused = [](int result) {
        return ApiReply{Code::Success, "", {{"result", result}, {"rewards", ordered_json::array()}}};
    };
    if (fund["buyState"].get<int>() != 1) return refused(kNotBought);
    const ordered_json* tier = FundTierOf(gainIdx);
    // A reference into fund, so the push_back below changes the document that is then stored.
    ordered_json& taken = fund["gainState"];
    // An unknown tier and one already taken give the same result.
    if (!tier || std::find(taken.begin(), taken.end(), ordered_json(gainIdx)) != taken.end())
        return refused(kNoSuchTier);
    const ordered_json rewards = tier->value("rewards", ordered_json::array());
    // The ledger comes first: if it refuses, the tier is not recorded as taken and can be claimed
    // again.
    ApiReply credited = LedgerApi::CreditRewards(ctx, rewards);
    if (credited.code != Code::Success) return credited;
    taken.push_back(gainIdx);
    ctx.db.PutData(ctx.account, kStateKey, fund.dump());
    return {Code::Success, "", {{"result", kClaimed}, {"rewards", rewards}}};
}

// Only the flag changes; tiers already taken stay taken when another order arrives.
void GrowthFundApi::OnBought(ApiContext& ctx) {
    ordered_json fund = LoadFund(ctx);
    fund["buyState"] = 1;
    ctx.db.PutData(ctx.account, kStateKey, fund.dump());
}

}  // namespace devserver
