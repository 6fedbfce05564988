/*
 * Runs the blessing pack from a reward table parsed once and a small record per account. OnBought
 * activates the record; GetReward loads it, picks what is due, credits the ledger and saves the
 * record last. One call pays at most one reward, and a due day reward goes before the final one.
 * State reports the same record without changing it.
 */
#include "devserver/GodBlessApi.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include "devserver/GodBlessData.h"
#include "devserver/LedgerApi.h"
#include "devserver/ServerDay.h"

namespace devserver {
namespace {

using nlohmann::ordered_json;

// These numbers are stored and sent to the client, so they must keep their values; LoadBless
// clamps to 0 to 2, and a further state would need that range widened.
enum BlessPackState { kUnbought = 0, kActiviting = 1, kAllRecieving = 2 };

struct BlessTable {
    std::map<int, ordered_json> byIdx;  ///< idx → [{rewardType, amount, param}], in file order
    // The same rewards as a flat list, each with its idx, in the form RewardConfig answers.
    ordered_json rows = ordered_json::array();
    int lastIdx = 0;  ///< days the final reward needs
    // The highest idx in the table, whose rows are the final reward; -1 while the table is empty.
    int finalIdx = -1;
    // One idx is the final reward and is not a day: idx 1 to 8 make 7 days. An empty table gives
    // 0, not -1.
    int DayCount() const { return std::max(0, static_cast<int>(byIdx.size()) - 1); }
};

const BlessTable& Table() {
    static const BlessTable table = [] {
        BlessTable t;
        ordered_json doc = ordered_json::parse(kGodBlessJson, nullptr, false);
        if (!doc.is_object()) return t;
        // Kept to 254 at most, because 255 in continueIdx marks the final reward as paid and
        // cannot serve as a day count.
        t.lastIdx = std::clamp(doc.value("lastIdx", 0), 0, GodBlessApi::kFinalTaken - 1);
        for (const ordered_json& r : doc.value("rewards", ordered_json::array())) {
            const int idx = r.value("idx", 0);
            ordered_json row = {{"rewardType", r.value("rewardType", "")},
                                {"amount", r.value("amount", 0)},
                                {"param", r.value("param", "")}};
            if (!t.byIdx.contains(idx)) t.byIdx[idx] = ordered_json::array();
            t.byIdx[idx].push_back(row);
            // Added after the copy into byIdx, so the rows that are paid and credited carry no
            // idx.
            row["idx"] = idx;
            t.rows.push_back(std::move(row));
            t.finalIdx = std::max(t.finalIdx, idx);
        }
        return t;
    }();
    return table;
}

struct Bless {
    int state = kUnbought;
    int signInIdx = 0;          ///< day rewards claimed
    int continueIdx = 0;        ///< days claimed towards the final reward; 255 once it was paid
    std::int64_t lastDay = -1;  ///< server day of the last day claim
};

// A missing or unparsable record reads as an unbought pack, and numbers out of range are pulled
// back into it.
Bless LoadBless(ApiContext& ctx) {
    Bless b;
    auto text = ctx.db.GetData(ctx.account, GodBlessApi::kStateKey);
    ordered_json doc = text ? ordered_json::parse(*text, nullptr, false) : ordered_json();
    if (!doc.is_object()) return b;
    b.state = std::clamp(doc.value("state", 0), 0, 2);
    b.signInIdx = std::max(0, doc.value("signInIdx", 0));
    b.continueIdx = std::clamp(doc.value("continueIdx", 0), 0, GodBlessApi::kFinalTaken);
    b.lastDay = doc.value("lastDay", std::int64_t{-1});
    return b;
}

void SaveBless(ApiContext& ctx, const Bless& b) {
    ctx.db.PutData(ctx.account, GodBlessApi::kStateKey,
                   ordered_json{{"state", b.state},
                                {"signInIdx", b.signInIdx},
                                {"continueIdx", b.continueIdx},
                                {"lastDay", b.lastDay}}
                       .dump());
}

// Progress counts claims, not calendar days: a skipped day loses nothing and the next claim pays
// the next row. The initial lastDay of -1 lets the first claim fall on the day of purchase.
bool DayDue(const Bless& b, std::int64_t today) {
    return b.state == kActiviting && b.signInIdx < Table().DayCount() && b.lastDay != today;
}

// No day is compared here, so the final reward can be claimed on the same server day as the day
// claim that completes the count.
bool FinalDue(const Bless& b) {
    return b.state == kActiviting && b.continueIdx != GodBlessApi::kFinalTaken &&
           b.continueIdx >= Table().lastIdx;
}

}  // namespace

ApiReply GodBlessApi::RewardConfig(ApiContext&) {
    return {Code::Success, "", {{"rewards", Table().rows}}};
}

ApiReply GodBlessApi::State(ApiContext& ctx) {
    const Bless b = LoadBless(ctx);
    return {Code::Success,
            "",
            {{"state",
              {{"state", b.state},
               {"canGainSignIn", DayDue(b, ServerDay::Of(ctx.now)) ? 1 : 0},
               {"signInIdx", std::min(b.signInIdx, kFinalTaken)},
               {"continueIdx", b.continueIdx},
               {"lastIdx", Table().lastIdx}}}}};
}

ApiReply GodBlessApi::GetReward(ApiContext& ctx) {
    Bless b = LoadBless(ctx);
    const std::int64_t today = ServerDay::Of(ctx.now);
    const BlessTable& table = Table();
    ordered_json paid = ordered_json::array();
    if (DayDue(b, today)) {
        // signInIdx counts the claims made, so the next row is one higher: after 2 claims, idx 3
        // is paid. The table's days therefore have to run from 1 without gaps.
        auto it = table.byIdx.find(b.signInIdx + 1);
        if (it != table.byIdx.end()) paid = it->second;
        ++b.signInIdx;
        b.continueIdx = std::min(b.continueIdx + 1, kFinalTaken - 1);
        b.lastDay = today;
    } else if (FinalDue(b)) {
        auto it = table.byIdx.find(table.finalIdx);
        if (it != table.byIdx.end()) paid = it->second;
        b.continueIdx = kFinalTaken;
    } else {
        return {Code::Success, "", {{"rewards", ordered_json::array()}}};
    }
    if (b.signInIdx >= table.DayCount() && b.continueIdx == kFinalTaken) b.state = kAllRecieving;
    // Everything up to here changed only the local copy. If the ledger refuses, the stored record
    // is untouched and the reward stays due.
    ApiReply credited = LedgerApi::CreditRewards(ctx, paid);
    if (credited.code != Code::Success) return credited;
    SaveBless(ctx, b);
    return {Code::Success, "", {{"rewards", paid}}};
}

void GodBlessApi::OnBought(ApiContext& ctx) {
    Bless b = LoadBless(ctx);
    // A further order leaves an active or finished pack as it is, so progress is not reset.
    if (b.state != kUnbought) return;
    b = Bless{};
    b.state = kActiviting;
    SaveBless(ctx, b);
}

}  // namespace devserver
