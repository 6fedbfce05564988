/*
 * Keeps one crossover record per account: a running total of points and a claimed flag for each of
 * four stages. Both gain routes share Gain, which checks the amount, adds it and saves; only the
 * regular one needs the event to be open. Claiming compares the total with the server's own
 * thresholds and sets the flag, without spending points.
 */
#include "devserver/LinkageApi.h"

#include <array>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "devserver/ActivityApi.h"

namespace devserver {
namespace linkage_store {

using nlohmann::ordered_json;

constexpr const char* kStateKey = "linkage:state";
// Cumulative points of stages 1 to 4 (the authored increments 100, 200, 300, 400).
constexpr std::array<int, 4> kStageNeeds = {100, 300, 600, 1000};

struct LinkageState {
    std::int64_t points = 0;
    std::array<bool, 4> claimed{};
};

// A missing or unreadable record gives 0 points and no claims. A shorter stored list leaves the
// remaining stages unclaimed, and extra elements are ignored.
LinkageState LoadLinkage(ApiContext& ctx) {
    LinkageState state;
    if (auto text = ctx.db.GetData(ctx.account, kStateKey)) {
        ordered_json j = ordered_json::parse(*text, nullptr, false);
        if (j.is_object()) {
            state.points = j.value("points", std::int64_t{0});
            if (j.contains("claimed") && j["claimed"].is_array())
                for (size_t i = 0; i < state.claimed.size() && i < j["claimed"].size(); ++i)
                    state.claimed[i] = j["claimed"][i].is_boolean() && j["claimed"][i].get<bool>();
        }
    }
    return state;
}

void SaveLinkage(ApiContext& ctx, const LinkageState& state) {
    ordered_json j = {{"points", state.points}, {"claimed", state.claimed}};
    ctx.db.PutData(ctx.account, kStateKey, j.dump());
}

std::optional<std::int64_t> LinkageIntOf(const ordered_json& data, const char* key) {
    if (!data.is_object() || !data.contains(key) || !data[key].is_number_integer()) return std::nullopt;
    return data[key].get<std::int64_t>();
}

ApiReply Gain(ApiContext& ctx, bool needOpen) {
    std::optional<std::int64_t> amount = LinkageIntOf(ctx.request.data, "linkagePoint");
    // The upper bound of 100000 holds for one call, not for the total.
    if (!amount || *amount <= 0 || *amount > 100000)
        return ApiReply::Fail(Code::MalformedBody, "linkagePoint: a positive whole number");
    if (needOpen && ActivityApi::LinkageTimeLeft(ctx) <= 0)
        return ApiReply::Fail(Code::Refused, "the crossover event is not open");
    LinkageState state = LoadLinkage(ctx);
    state.points += *amount;
    SaveLinkage(ctx, state);
    // The new total goes out as text, not as a number.
    return {Code::Success, "", std::to_string(state.points)};
}

}  // namespace linkage_store

ApiReply LinkageApi::GetGameData(ApiContext& ctx) {
    return {Code::Success, "", {{"linkagePoint", linkage_store::LoadLinkage(ctx).points}}};
}

ApiReply LinkageApi::GainPoint(ApiContext& ctx) {
    return linkage_store::Gain(ctx, true);
}

ApiReply LinkageApi::CheatGainPoint(ApiContext& ctx) {
    if (!CheatAllowed(ctx)) return ApiReply::Fail(Code::Refused, "debug grants are not allowed");
    ApiReply reply = linkage_store::Gain(ctx, false);
    // Replaces the total in the reply: this route answers true.
    if (reply.code == Code::Success) reply.data = true;
    return reply;
}

ApiReply LinkageApi::GetStageRewardMap(ApiContext& ctx) {
    const linkage_store::LinkageState state = linkage_store::LoadLinkage(ctx);
    ordered_json list = ordered_json::array();
    // Stages are sent as text counted from 1, so index 0 is "1".
    for (size_t i = 0; i < state.claimed.size(); ++i)
        list.push_back({{"stage", std::to_string(i + 1)}, {"isClaim", state.claimed[i]}});
    return {Code::Success, "", list};
}

ApiReply LinkageApi::CanClaimStageReward(ApiContext& ctx) {
    // The threshold comes from the client here and the answer changes nothing; ClaimStageReward
    // decides by kStageNeeds instead.
    std::optional<std::int64_t> need = linkage_store::LinkageIntOf(ctx.request.data, "stageNeedLinkagePoint");
    if (!need) return ApiReply::Fail(Code::MalformedBody, "stageNeedLinkagePoint: a whole number");
    return {Code::Success, "", linkage_store::LoadLinkage(ctx).points >= *need};
}

ApiReply LinkageApi::ClaimStageReward(ApiContext& ctx) {
    std::optional<std::int64_t> stage = linkage_store::LinkageIntOf(ctx.request.data, "stage");
    if (!stage || *stage < 1 || *stage > static_cast<std::int64_t>(linkage_store::kStageNeeds.size()))
        return ApiReply::Fail(Code::MalformedBody, "stage: 1 to 4");
    linkage_store::LinkageState state = linkage_store::LoadLinkage(ctx);
    // Stage 1 is index 0; the range test above keeps the index inside both arrays.
    const size_t i = static_cast<size_t>(*stage - 1);
    if (state.claimed[i]) return ApiReply::Fail(Code::Refused, "the stage was claimed");
    // Stages do not depend on each other: with 650 points, stages 1 to 3 can be claimed in any
    // order, and stage 4 is refused because it needs 1000.
    if (state.points < linkage_store::kStageNeeds[i])
        return ApiReply::Fail(Code::Refused, "not enough points");
    // Records the claim and nothing more: no balance is credited here. Saving before the answer
    // makes a repeated request end in the refusal above.
    state.claimed[i] = true;
    linkage_store::SaveLinkage(ctx, state);
    return {Code::Success, "", true};
}

}  // namespace devserver
