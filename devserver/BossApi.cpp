/*
 * Runs the weekly boss for each account: tickets, damage totals, rank and the diamond shares paid
 * for broken layers. ReadCall checks the body and finds the activity's phase, LoadStanding fetches
 * the account's standing for that window, and a handler that changes it writes it back with
 * SaveStanding. The calls that show or use tickets run TurnDay first, so the day's ticket is
 * already counted. Submit also stores the damage and its window under separate keys, which RankOf
 * scans across accounts. The limits on steps come from tables parsed once.
 */
#include "devserver/BossApi.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "devserver/ActivityApi.h"
#include "devserver/KeptText.h"
#include "devserver/LedgerApi.h"
#include "devserver/PurchaseApi.h"
#include "devserver/Saturated.h"
#include "devserver/ServerDay.h"
#include "devserver/WorldBossTables.h"

namespace devserver {
namespace {

using nlohmann::ordered_json;

// ReadCall lets only these ids through, so the storage keys built from an id have just these two
// endings.
bool IsBossActivity(const std::string& id) {
    return id == "1" || id == "2";
}

// The caller's standing in one activity's current window; a new window starts afresh.
struct BossStanding {
    std::int64_t window = 0;
    std::int64_t day = 0;  ///< the server day of the last daily grant; 0: none yet
    // Unused tickets in avliableCount carry over from day to day within the window, while
    // freeCount starts again each day.
    std::int64_t avliableCount = 0, freeCount = 0, freeDay = 0, totalStep = 0;
    double score = 0;
    bool gotNormal = false, gotVip = false;
};

// Missing text, text that is no object and a standing of another window all give a fresh standing,
// already tagged with the window asked for.
BossStanding LoadStanding(ApiContext& ctx, const std::string& id, std::int64_t window) {
    BossStanding s;
    s.window = window;
    auto text = ctx.db.GetData(ctx.account, BossApi::kStatePrefix + id);
    if (!text) return s;
    ordered_json doc = ordered_json::parse(*text, nullptr, false);
    if (!doc.is_object() || doc.value("window", std::int64_t{-1}) != window) return s;
    s.day = doc.value("day", std::int64_t{0});
    s.avliableCount = doc.value("avliableCount", std::int64_t{0});
    s.freeCount = doc.value("freeCount", std::int64_t{0});
    s.freeDay = doc.value("freeDay", std::int64_t{0});
    s.totalStep = doc.value("totalStep", std::int64_t{0});
    // A total kept before totals saturated may have overflowed to a JSON null: it reads as the most.
    const auto score = doc.find("score");
    // Three cases: an absent score is 0, a number is taken as it is, and anything else becomes
    // kMaxScore.
    s.score = score == doc.end() ? 0.0 : score->is_number() ? score->get<double>() : BossApi::kMaxScore;
    s.gotNormal = doc.value("gotNormal", false);
    s.gotVip = doc.value("gotVip", false);
    return s;
}

// Writes every field under the activity's own key, so the two bosses keep separate standings.
void SaveStanding(ApiContext& ctx, const std::string& id, const BossStanding& s) {
    ordered_json doc = {{"window", s.window},
                        {"day", s.day},
                        {"avliableCount", s.avliableCount},
                        {"freeCount", s.freeCount},
                        {"freeDay", s.freeDay},
                        {"totalStep", s.totalStep},
                        {"score", s.score},
                        {"gotNormal", s.gotNormal},
                        {"gotVip", s.gotVip}};
    ctx.db.PutData(ctx.account, BossApi::kStatePrefix + id, doc.dump());
}

// The day's ticket while the activity is open, and the day's video count from 0 on a new day.
void TurnDay(const ActivityApi::Phase& phase, std::int64_t today, BossStanding& s) {
    // Kept apart from the ticket's day below, because the video count turns even while the
    // activity is closed.
    if (s.freeDay != today) {
        s.freeDay = today;
        s.freeCount = 0;
    }
    // While the activity is closed `day` stays as it was, so an opening later the same day still
    // grants the ticket. Days without a call are not made up: three days away bring one grant.
    if (phase.open && s.day != today) {
        s.day = today;
        s.avliableCount += BossApi::kDailyTickets;
    }
}

// The caller's rank among this window's damage scores, from 1; 0 without a score.
std::int64_t RankOf(ApiContext& ctx, const std::string& id, std::int64_t window, double score) {
    // A player without damage has no rank, which also spares the scan.
    if (score <= 0) return 0;
    std::int64_t above = 0;
    for (auto& [playerId, value] : ctx.db.DataOfAll(ActivityApi::kBossDamagePrefix + id)) {
        if (playerId == ctx.account) continue;
        auto kept = ctx.db.GetData(playerId, BossApi::kWindowPrefix + id);
        // The window stored beside a score tells whether it is current. A score without a stored
        // window is counted.
        if (kept && *kept != std::to_string(window)) continue;
        char* end = nullptr;
        const double other = std::strtod(value.c_str(), &end);
        // Text that holds no number is skipped. Only higher scores count, so equal ones share a
        // rank: 500, 300 and 300 rank 1, 2 and 2.
        if (end != value.c_str() && other > score) ++above;
    }
    return above + 1;
}

// Expects a standing already turned to today where tickets matter. alreadyGet speaks of the normal
// share only.
ordered_json TicketInfo(ApiContext& ctx, const std::string& id, const BossStanding& s) {
    return {{"avliableCount", s.avliableCount},
            {"freeCount", s.freeCount},
            {"avliableTotal", BossApi::kDailyTickets + BossApi::kFreeTotal},
            {"freeTotal", BossApi::kFreeTotal},
            {"additional", ""},
            {"score", s.score},
            {"rank", RankOf(ctx, id, s.window, s.score)},
            {"totalStep", s.totalStep},
            {"alreadyGet", s.gotNormal}};
}

// The activity id of a boss body and its phase; a failure reply when the body does not name a
// boss of the list, or names another player than the caller.
struct BossCall {
    // `id` and `phase` can be relied on only while `refusal` is empty, so each handler tests that
    // first.
    std::string id;
    ActivityApi::Phase phase;
    std::optional<ApiReply> refusal;
};

BossCall ReadCall(ApiContext& ctx) {
    BossCall call;
    const ordered_json& data = ctx.request.data;
    auto id = data.find("activityId");
    if (id == data.end() || !id->is_string()) {
        call.refusal = ApiReply::Fail(Code::MalformedBody, "activityId missing");
        return call;
    }
    // userId may be left out, as the account comes from the context; when present it must be text
    // equal to that account.
    auto user = data.find("userId");
    if (user != data.end() && (!user->is_string() || user->get_ref<const std::string&>() != ctx.account)) {
        call.refusal = ApiReply::Fail(Code::Refused, "userId is not the caller");
        return call;
    }
    call.id = id->get<std::string>();
    // PhaseOf is asked only about a boss id. Another activity's id and a boss without a phase end
    // in the same refusal.
    std::optional<ActivityApi::Phase> phase =
        IsBossActivity(call.id) ? ActivityApi::PhaseOf(ctx, call.id) : std::nullopt;
    if (!phase) {
        call.refusal = ApiReply::Fail(Code::MalformedBody, "no weekly boss " + call.id);
        return call;
    }
    call.phase = *phase;
    return call;
}

}  // namespace

namespace {

// `layers` maps an activity id to the most steps that one battle may report.
struct BossTables {
    std::map<std::string, int> layers;
    int battlesPerWindow = 0;
};

const BossTables& Tables() {
    static const BossTables tables = [] {
        BossTables t;
        ordered_json doc = ordered_json::parse(kWorldBossJson, nullptr, false);
        // Empty tables make every step limit 0, so Submit then takes only battles with step 0 and
        // no share is paid.
        if (!doc.is_object()) return t;
        // Held in a named variable because items() refers to the object it is called on, which
        // must outlive the loop.
        const ordered_json layers = doc.value("layers", ordered_json::object());
        for (const auto& [id, count] : layers.items())
            if (count.is_number_integer()) t.layers[id] = count.get<int>();
        t.battlesPerWindow = doc.value("battlesPerWindow", 0);
        return t;
    }();
    return tables;
}

// The most any boss's window reaches, which bounds every kept total.
std::int64_t MostStepsOfAnyWindow() {
    // Starting at 0 keeps the clamp ranges in the share methods valid even with no layers. With 10
    // and 12 layers and 14 battles the result is 168.
    std::int64_t most = 0;
    for (const auto& [id, layers] : Tables().layers) most = std::max(most, BossApi::MaxStepsPerWindow(id));
    return most;
}

}  // namespace

// An id missing from the table gives 0, which makes its window limit 0 as well.
int BossApi::MaxStepsPerBattle(const std::string& id) {
    auto it = Tables().layers.find(id);
    return it == Tables().layers.end() ? 0 : it->second;
}

std::int64_t BossApi::MaxStepsPerWindow(const std::string& id) {
    // Widened before the multiplication, so the product is formed in 64 bits.
    return static_cast<std::int64_t>(MaxStepsPerBattle(id)) * Tables().battlesPerWindow;
}

// A step is worth 50 diamonds, of which this share is a fifth, rounded down: 20 steps give 1000
// and a share of 200. The clamp turns a negative total into 0 and bounds the product before it
// becomes a float.
int BossApi::NormalShare(std::int64_t totalStep) {
    const float base =
        static_cast<float>(std::clamp<std::int64_t>(totalStep, 0, MostStepsOfAnyWindow()) * 50);
    return static_cast<int>(std::floor(base * 0.2f));
}

// The other four fifths, rounded up: 20 steps give 800, which with the normal share makes the full
// 1000.
int BossApi::PrivilegeShare(std::int64_t totalStep) {
    const float base =
        static_cast<float>(std::clamp<std::int64_t>(totalStep, 0, MostStepsOfAnyWindow()) * 50);
    return static_cast<int>(std::ceil(base * 0.8f));
}

ApiReply BossApi::Login(ApiContext& ctx) {
    const ordered_json& data = ctx.request.data;
    auto name = KeptText::Name(data, "name"), avatar = KeptText::Text(data, "avatar"),
         frame = KeptText::Text(data, "avatarFrame");
    // One unacceptable field refuses the whole login, and nothing is stored.
    if (!name || !avatar || !frame)
        return ApiReply::Fail(Code::MalformedBody,
                              "name, avatar or avatarFrame is no name others may be shown");
    ctx.db.PutData(ctx.account, kUserKey,
                   ordered_json{{"name", *name}, {"avatar", *avatar}, {"avatarFrame", *frame}}.dump());
    return {Code::Success,
            "",
            {{"id", ctx.account},
             {"name", *name},
             {"avatar", *avatar},
             {"platform", ""},
             {"appVersion", ""},
             {"deviceId", ""}}};
}

// Stores as well as reads: the first call on an open day grants that day's ticket, and later calls
// that day add none.
ApiReply BossApi::GetInfo(ApiContext& ctx) {
    BossCall call = ReadCall(ctx);
    if (call.refusal) return *call.refusal;
    BossStanding s = LoadStanding(ctx, call.id, call.phase.window);
    TurnDay(call.phase, ServerDay::Of(ctx.now), s);
    SaveStanding(ctx, call.id, s);
    return {Code::Success, "", TicketInfo(ctx, call.id, s)};
}

ApiReply BossApi::GetTicket(ApiContext& ctx) {
    BossCall call = ReadCall(ctx);
    if (call.refusal) return *call.refusal;
    if (!call.phase.open) return ApiReply::Fail(Code::Refused, "活动未开放");
    BossStanding s = LoadStanding(ctx, call.id, call.phase.window);
    // Must come before the test below, or yesterday's video count would refuse today's first free
    // ticket.
    TurnDay(call.phase, ServerDay::Of(ctx.now), s);
    if (s.freeCount >= kFreeTotal) return ApiReply::Fail(Code::Refused, "no free ticket left today");
    s.freeCount += 1;
    s.avliableCount += 1;
    SaveStanding(ctx, call.id, s);
    return {Code::Success, "", TicketInfo(ctx, call.id, s)};
}

// Every check comes before the first write, so a refused battle uses no ticket and adds neither
// damage nor steps.
ApiReply BossApi::Submit(ApiContext& ctx) {
    BossCall call = ReadCall(ctx);
    if (call.refusal) return *call.refusal;
    const ordered_json& data = ctx.request.data;
    auto score = data.find("score"), step = data.find("step");
    // The finite test precedes the range tests, since a NaN would pass both comparisons.
    if (score == data.end() || !score->is_number() || !std::isfinite(score->get<double>()) ||
        score->get<double>() < 0 || score->get<double>() > kMaxScore)
        return ApiReply::Fail(Code::MalformedBody, "score is no damage");
    if (step == data.end() || !step->is_number_integer() || step->get<std::int64_t>() < 0)
        return ApiReply::Fail(Code::MalformedBody, "step is no count");
    // Unsigned values past the signed range read as negative above, so every step left is small.
    const std::int64_t steps = step->get<std::int64_t>();
    if (steps > MaxStepsPerBattle(call.id))
        return ApiReply::Fail(Code::MalformedBody, "step past the layers one battle breaks");
    if (!call.phase.open) return ApiReply::Fail(Code::Refused, "活动未开放");
    BossStanding s = LoadStanding(ctx, call.id, call.phase.window);
    TurnDay(call.phase, ServerDay::Of(ctx.now), s);
    // With a limit of 140 and 135 steps kept, a battle of 6 is refused whole rather than cut to 5.
    if (s.totalStep + steps > MaxStepsPerWindow(call.id))
        return ApiReply::Fail(Code::MalformedBody, "step past the layers one window breaks");
    // TurnDay has run by now, so a player's first battle of the day can use that day's ticket
    // without calling GetInfo before.
    if (s.avliableCount < 1) return ApiReply::Fail(Code::Refused, "门票不足");
    s.avliableCount -= 1;
    s.score = SaturatedSum(s.score, score->get<double>(), kMaxScore);
    s.totalStep += steps;
    SaveStanding(ctx, call.id, s);
    // A second copy of the total, under the key that RankOf reads for all accounts; the standing
    // itself is private to its account.
    ctx.db.PutData(ctx.account, ActivityApi::kBossDamagePrefix + call.id, ordered_json(s.score).dump());
    // Lets RankOf leave this score out once the activity has moved to another window.
    ctx.db.PutData(ctx.account, kWindowPrefix + call.id, std::to_string(call.phase.window));
    return {Code::Success, "", TicketInfo(ctx, call.id, s)};
}

ApiReply BossApi::CheckRewards(ApiContext& ctx) {
    BossCall call = ReadCall(ctx);
    if (call.refusal) return *call.refusal;
    const BossStanding s = LoadStanding(ctx, call.id, call.phase.window);
    const bool card = PurchaseApi::HoldsPrivilegeCard(ctx);
    // Answers 2 for collected, 1 for ready to collect and 0 otherwise. Collected is tested first,
    // so it still shows after the reward period. The other conditions match those of GetReward.
    auto gain = [&](bool got, int share, bool allowed) {
        if (got) return 2;
        return call.phase.reward && allowed && share > 0 ? 1 : 0;
    };
    return {Code::Success,
            "",
            {{"normalGain", gain(s.gotNormal, NormalShare(s.totalStep), true)},
             {"vipGain", gain(s.gotVip, PrivilegeShare(s.totalStep), card)}}};
}

ApiReply BossApi::GetReward(ApiContext& ctx) {
    BossCall call = ReadCall(ctx);
    if (call.refusal) return *call.refusal;
    auto type = ctx.request.data.find("gainType");
    if (type == ctx.request.data.end() || !type->is_number_integer() ||
        (type->get<std::int64_t>() != 0 && type->get<std::int64_t>() != 1))
        return ApiReply::Fail(Code::MalformedBody, "gainType is neither 0 nor 1");
    const bool vip = type->get<std::int64_t>() == 1;
    if (!call.phase.reward) return ApiReply::Fail(Code::Refused, "not in the reward period");
    // The steps count only if they were made in the window of this phase; otherwise the standing
    // is fresh and the share is 0.
    BossStanding s = LoadStanding(ctx, call.id, call.phase.window);
    if (vip ? s.gotVip : s.gotNormal) return ApiReply::Fail(Code::Refused, "already collected");
    if (vip && !PurchaseApi::HoldsPrivilegeCard(ctx))
        return ApiReply::Fail(Code::Refused, "no privilege card");
    // The shares depend on the steps broken, not on the damage score.
    const int share = vip ? PrivilegeShare(s.totalStep) : NormalShare(s.totalStep);
    if (share <= 0) return ApiReply::Fail(Code::Refused, "nothing to collect");
    ApiReply credited = LedgerApi::Credit(ctx, EntryType::Diamond, share);
    // Returning before the flag is set leaves the share open to be collected by a later call.
    if (credited.code != Code::Success) return credited;
    (vip ? s.gotVip : s.gotNormal) = true;
    // Stores the flag that makes a second call for the same share in this window end in "already
    // collected".
    SaveStanding(ctx, call.id, s);
    return {Code::Success, "", "ok"};
}

}  // namespace devserver
