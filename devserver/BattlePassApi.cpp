/*
 * Turns the server clock into numbered periods and keeps one JSON pass per account, with its
 * level, points and claims. A handler calls LoadPass, which yields a fresh pass when the stored
 * one is of another period, changes that copy in memory and writes it back whole with SavePass; a
 * change not saved is lost. The level-up and reward tables are parsed once in PassTables and
 * shared read-only by every call. Gold periods are kept under their own key, so a new period's
 * pass does not erase them. Diamonds and other server-kept rewards move through LedgerApi, before
 * the pass is saved.
 */
#include "devserver/BattlePassApi.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "devserver/BattlePassTables.h"
#include "devserver/LedgerApi.h"
#include "devserver/ServerDay.h"

namespace devserver {
namespace {

using nlohmann::ordered_json;

// These numbers are also the "type" of a table row, the battlePassType of a request and the keys
// of the saved claims, so changing one would detach the claims already stored.
constexpr int kFree = 1, kGold = 2;

// One cell of the reward table. The kind stays text because PassEntryOfKind decides at claim time
// whether the ledger keeps it.
struct PassReward {
    std::string rewardType;
    int amount = 0;
};

struct PassTableSet {
    // Counted in the same days as ServerDay::Of, so PeriodOf can subtract one from the other.
    std::int64_t startDay = 0;  ///< server day the first period begins
    std::int64_t periodDays = 28;
    int diamondPerPoint = 20;
    int pointsPerCall = 0;  ///< the most one mission grant adds
    int pointsPerDay = 0;   ///< the most the missions add in a server day
    // Both row arrays stay as authored because the config calls return them unchanged; the maps
    // below are indexes built from them.
    ordered_json upgradeRows = ordered_json::array();
    ordered_json rewardRows = ordered_json::array();
    std::map<int, int> needPoint;                      ///< level → points to leave it
    std::map<int, std::map<int, PassReward>> rewards;  ///< level → track → reward
};

// Days from 1970-01-01 to a civil date (proleptic Gregorian).
std::int64_t PassDaysFromCivil(int y, int m, int d) {
    // Years are counted from March, so a leap day falls at the end of its year and needs no
    // special case. For 2026-01-01, y becomes 2025.
    y -= m <= 2;
    // An era is 400 years, or 146097 days. The shift by 399 makes the division round down for
    // negative years too.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    // Day of the March-based year from 0. January counts as month 10, so 2026-01-01 gives (153 *
    // 10 + 2) / 5 + 1 - 1 = 306.
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 2026-01-01, era 5 and doe 9437 give 730485 + 9437 - 719468 = 20454 days.
    return era * 146097 + doe - 719468;
}

// The static local is built by the first call and never changed after, so references into it stay
// valid for the whole run.
const PassTableSet& PassTables() {
    static const PassTableSet tables = [] {
        PassTableSet t;
        ordered_json doc = ordered_json::parse(kBattlePassJson, nullptr, false);
        int y = 2026, m = 1, d = 1;
        // A part that sscanf cannot read keeps its default from the line above.
        std::sscanf(doc.value("startDate", "2026-01-01").c_str(), "%d-%d-%d", &y, &m, &d);
        t.startDay = PassDaysFromCivil(y, m, d);
        // At least one day, because PeriodOf divides by it.
        t.periodDays = std::max<std::int64_t>(1, doc.value("periodDays", std::int64_t{28}));
        t.diamondPerPoint = doc.value("diamondPerPoint", 20);
        // Without these two limits in the data both are 0, and GainPoint then refuses every grant.
        t.pointsPerCall = doc.value("missionPointsPerCall", 0);
        t.pointsPerDay = doc.value("missionPointsPerDay", 0);
        t.upgradeRows = doc.value("upgradeConditions", ordered_json::array());
        t.rewardRows = doc.value("rewards", ordered_json::array());
        // Only rows of type 1 set a level's need. A level without such a row is where
        // AddPassPoints stops.
        for (const ordered_json& r : t.upgradeRows)
            if (r.value("type", 0) == 1) t.needPoint[r.value("level", 0)] = r.value("needPoint", 0);
        // emplace keeps the first row when a level and type appear twice.
        for (const ordered_json& r : t.rewardRows)
            t.rewards[r.value("level", 0)].emplace(
                r.value("type", 0), PassReward{r.value("rewardType", ""), r.value("amount", 0)});
        return t;
    }();
    return tables;
}

// The ledger's kept value of a reward kind; 0 for the kinds the client keeps.
int PassEntryOfKind(const std::string& kind) {
    if (kind == "Diamond") return EntryType::Diamond;
    if (kind == "AdTicket") return EntryType::AdTicket;
    return 0;
}

// The pass in memory. `point` counts from the start of the current level, not from the start of
// the period.
struct Pass {
    std::int64_t period = 0;
    int level = 0;
    int point = 0;
    std::int64_t grantDay = 0;                          ///< the server day of `grantedToday`
    int grantedToday = 0;                               ///< mission points granted on that day
    std::map<int, std::map<std::string, bool>> claims;  ///< track → level text → claimed
};

// Absent data reads as an empty list, and text that does not parse or is no array reads as no
// gold.
bool HasGoldPeriod(ApiContext& ctx, std::int64_t period) {
    auto text = ctx.db.GetData(ctx.account, BattlePassApi::kGoldPeriodsKey);
    ordered_json list = text ? ordered_json::parse(*text, nullptr, false) : ordered_json::array();
    if (!list.is_array()) return false;
    // The library compares JSON numbers by value, so a parsed unsigned 3 equals the signed 3 built
    // here.
    return std::find(list.begin(), list.end(), ordered_json(period)) != list.end();
}

// The caller's pass as of the current period: a pass of an older period reads as a fresh one.
Pass LoadPass(ApiContext& ctx) {
    Pass pass;
    // Set before any early return, so that even a fresh pass is saved under the current period.
    pass.period = BattlePassApi::PeriodOf(ctx.now);
    auto text = ctx.db.GetData(ctx.account, BattlePassApi::kPassKey);
    ordered_json doc = text ? ordered_json::parse(*text, nullptr, false) : ordered_json();
    // Periods start at 1, so a pass without a period, read as 0, never matches. A mismatch drops
    // level, points, claims and the day's grant count together.
    if (!doc.is_object() || doc.value("period", std::int64_t{0}) != pass.period) return pass;
    pass.level = doc.value("level", 0);
    pass.point = doc.value("point", 0);
    pass.grantDay = doc.value("grantDay", std::int64_t{0});
    pass.grantedToday = doc.value("grantedToday", 0);
    for (int track : {kFree, kGold}) {
        // Claims are stored under the track number as text, "1" or "2". A track that is absent
        // reads as having none.
        const ordered_json claimed = doc.value(std::to_string(track), ordered_json::object());
        for (auto it = claimed.begin(); it != claimed.end(); ++it)
            if (it->is_boolean()) pass.claims[track][it.key()] = it->get<bool>();
    }
    return pass;
}

// Replaces the whole stored document, so a field added to Pass must be written here and read in
// LoadPass.
void SavePass(ApiContext& ctx, const Pass& pass) {
    ordered_json doc = {{"period", pass.period},
                        {"level", pass.level},
                        {"point", pass.point},
                        {"grantDay", pass.grantDay},
                        {"grantedToday", pass.grantedToday}};
    for (int track : {kFree, kGold}) {
        // A track without claims is still written, as an empty object.
        ordered_json claimed = ordered_json::object();
        auto it = pass.claims.find(track);
        if (it != pass.claims.end())
            for (const auto& [level, flag] : it->second) claimed[level] = flag;
        doc[std::to_string(track)] = claimed;
    }
    ctx.db.PutData(ctx.account, BattlePassApi::kPassKey, doc.dump());
}

// Every level of the reward table on the track, with its claimed flag.
ordered_json PassClaimMap(const Pass& pass, int track) {
    ordered_json map = ordered_json::object();
    auto claims = pass.claims.find(track);
    // Walking the table rather than the claims lists unclaimed levels too, in numeric order: 2
    // comes before 10, which text keys would reverse.
    for (const auto& [level, tracks] : PassTables().rewards) {
        if (!tracks.contains(track)) continue;
        const std::string key = std::to_string(level);
        bool claimed = false;
        if (claims != pass.claims.end())
            if (auto it = claims->second.find(key); it != claims->second.end()) claimed = it->second;
        map[key] = claimed;
    }
    return map;
}

// Carries surplus points through as many levels as they pay for. With needs of 100 and 150 for
// levels 0 and 1, 270 points at level 0 end at level 2 with 20 left.
void AddPassPoints(Pass& pass, int points) {
    // The top level keeps further points; they stop at the client's 32-bit range.
    pass.point = static_cast<int>(
        std::min<std::int64_t>(static_cast<std::int64_t>(pass.point) + points, LedgerApi::MaxBalance));
    const auto& need = PassTables().needPoint;
    // Every turn raises the level, so the loop ends at the first level without a need or with too
    // few points.
    for (auto it = need.find(pass.level); it != need.end() && pass.point >= it->second;
         it = need.find(pass.level)) {
        pass.point -= it->second;
        ++pass.level;
    }
}

// Reads an integer field of a request. A body that is no object, a missing key, a text or a
// fraction such as 2.0 all give none.
std::optional<int> PassIntOf(const ordered_json& data, const char* key) {
    auto it = data.is_object() ? data.find(key) : data.end();
    if (it == data.end() || !it->is_number_integer()) return std::nullopt;
    // Read whole, so a value past the 32-bit range is refused instead of cut to a small one.
    const std::int64_t value = it->is_number_unsigned() && it->get<std::uint64_t>() > INT64_MAX
                                   ? INT64_MAX
                                   : it->get<std::int64_t>();
    // Cutting 4294967297 to 32 bits would give 1, hence the range test before the cast.
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<int>(value);
}

// Why the pass may not claim (level, track) now; none when it may.
std::optional<ApiReply> PassClaimRefusal(ApiContext& ctx, const Pass& pass, int level, int track) {
    // Tested first, since ClaimPass looks the same cell up with at(), which throws when the cell
    // is absent.
    auto tracks = PassTables().rewards.find(level);
    if (tracks == PassTables().rewards.end() || !tracks->second.contains(track))
        return ApiReply::Fail(Code::Refused, "no such reward");
    if (level > pass.level) return ApiReply::Fail(Code::Refused, "level not reached");
    // The stored gold periods are read only for the gold track; a free claim skips that query.
    if (track == kGold && !HasGoldPeriod(ctx, pass.period))
        return ApiReply::Fail(Code::Refused, "no gold pass");
    auto claims = pass.claims.find(track);
    if (claims != pass.claims.end()) {
        auto it = claims->second.find(std::to_string(level));
        if (it != claims->second.end() && it->second) return ApiReply::Fail(Code::Refused, "already claimed");
    }
    return std::nullopt;
}

// Marks the claim and credits the reward's server-kept kind; a failed credit is the reply.
std::optional<ApiReply> ClaimPass(ApiContext& ctx, Pass& pass, int level, int track) {
    // Needs a level and track that PassClaimRefusal has just let through.
    const PassReward& reward = PassTables().rewards.at(level).at(track);
    // A kind with entry 0 gets no credit here but is still marked claimed below, as the client
    // keeps it.
    if (int entry = PassEntryOfKind(reward.rewardType); entry != 0 && reward.amount > 0) {
        ApiReply credited = LedgerApi::Credit(ctx, entry, reward.amount);
        if (credited.code != Code::Success) return credited;
    }
    // Set only after the credit succeeded, and only in memory: the caller has to call SavePass.
    pass.claims[track][std::to_string(level)] = true;
    return std::nullopt;
}

}  // namespace

// Days before the start count as period 1. With 28-day periods, days 0 to 27 are period 1 and day
// 28 opens period 2.
std::int64_t BattlePassApi::PeriodOf(std::int64_t now) {
    const std::int64_t days = ServerDay::Of(now) - PassTables().startDay;
    return days < 0 ? 1 : days / PassTables().periodDays + 1;
}

// endDay is the first day of the next period. The zone and turn offsets turn that server day into
// the Unix second at which it begins.
std::int64_t BattlePassApi::SecondsLeft(std::int64_t now) {
    const std::int64_t endDay = PassTables().startDay + PeriodOf(now) * PassTables().periodDays;
    const std::int64_t end =
        endDay * ServerDay::kDaySeconds - ServerDay::kZoneSeconds + ServerDay::kTurnSeconds;
    return std::max<std::int64_t>(0, end - now);
}

// Calling it again in the same period changes nothing, so the list holds no duplicate.
void BattlePassApi::SetGold(ApiContext& ctx) {
    const std::int64_t period = PeriodOf(ctx.now);
    if (HasGoldPeriod(ctx, period)) return;
    auto text = ctx.db.GetData(ctx.account, kGoldPeriodsKey);
    ordered_json list = text ? ordered_json::parse(*text, nullptr, false) : ordered_json::array();
    // Text that is not an array is replaced by a new list, since push_back needs an array.
    if (!list.is_array()) list = ordered_json::array();
    list.push_back(period);
    ctx.db.PutData(ctx.account, kGoldPeriodsKey, list.dump());
}

// Only reads: a pass of an older period is shown as fresh but stays stored as it was until a call
// saves it.
ApiReply BattlePassApi::GetInfo(ApiContext& ctx) {
    const Pass pass = LoadPass(ctx);
    return {Code::Success,
            "",
            {{"open", true},
             {"gold", HasGoldPeriod(ctx, pass.period)},
             {"cutdownTime", SecondsLeft(ctx.now)},
             {"battlePassLevel", pass.level},
             {"battlePassPoint", pass.point},
             {"freeLevelRewardMap", PassClaimMap(pass, kFree)},
             {"goldLevelRewardMap", PassClaimMap(pass, kGold)},
             {"curPeriod", pass.period}}};
}

ApiReply BattlePassApi::GetRewardConfig(ApiContext&) {
    return {Code::Success, "", PassTables().rewardRows};
}

ApiReply BattlePassApi::GetUpgradeCondition(ApiContext&) {
    return {Code::Success, "", PassTables().upgradeRows};
}

// Two limits apply, one to a single grant and one to the server day's total.
ApiReply BattlePassApi::GainPoint(ApiContext& ctx) {
    std::optional<int> points = PassIntOf(ctx.request.data, "battlePassPoint");
    if (!points || *points <= 0 || *points > PassTables().pointsPerCall)
        return ApiReply::Fail(Code::MalformedBody, "battlePassPoint: a mission's points are needed");
    Pass pass = LoadPass(ctx);
    const std::int64_t today = ServerDay::Of(ctx.now);
    // The day's count restarts with the first grant of a new server day.
    if (pass.grantDay != today) {
        pass.grantDay = today;
        pass.grantedToday = 0;
    }
    // A grant is taken whole or refused whole. With a limit of 100 and 90 granted, 20 more are
    // refused and nothing is saved.
    if (pass.grantedToday + *points > PassTables().pointsPerDay)
        return ApiReply::Fail(Code::MalformedBody, "battlePassPoint: past the missions' points of the day");
    pass.grantedToday += *points;
    AddPassPoints(pass, *points);
    SavePass(ctx, pass);
    return {Code::Success, "", {{"battlePassPoint", pass.point}, {"battlePassLevel", pass.level}}};
}

ApiReply BattlePassApi::ClaimReward(ApiContext& ctx) {
    std::optional<int> level = PassIntOf(ctx.request.data, "level");
    std::optional<int> track = PassIntOf(ctx.request.data, "battlePassType");
    if (!level || !track) return ApiReply::Fail(Code::MalformedBody, "level and battlePassType are needed");
    Pass pass = LoadPass(ctx);
    if (auto refused = PassClaimRefusal(ctx, pass, *level, *track)) return *refused;
    // A failed credit returns before SavePass, so the stored pass does not show the reward as
    // claimed.
    if (auto failed = ClaimPass(ctx, pass, *level, *track)) return *failed;
    SavePass(ctx, pass);
    return {Code::Success, "", "success"};
}

ApiReply BattlePassApi::QuickClaim(ApiContext& ctx) {
    Pass pass = LoadPass(ctx);
    ordered_json claimed = ordered_json::array();
    for (const auto& [level, tracks] : PassTables().rewards)
        for (const auto& [track, reward] : tracks) {
            // A refusal here only means the reward is skipped. The claims made so far are in
            // `pass`, so each check sees them.
            if (PassClaimRefusal(ctx, pass, level, track)) continue;
            if (auto failed = ClaimPass(ctx, pass, level, track)) return *failed;
            claimed.push_back({{"level", level}, {"type", track}});
        }
    // One save covers all claims of the loop; with nothing claimable the reply is an empty list.
    SavePass(ctx, pass);
    return {Code::Success, "", claimed};
}

ApiReply BattlePassApi::GetDiamondToPoint(ApiContext&) {
    return {Code::Success, "", PassTables().diamondPerPoint};
}

ApiReply BattlePassApi::ConsumeDiamondsUpgrade(ApiContext& ctx) {
    std::optional<int> points = PassIntOf(ctx.request.data, "point");
    if (!points || *points <= 0 || *points > 100000)
        return ApiReply::Fail(Code::MalformedBody, "point: a positive integer is needed");
    // Payment comes first, so a refused one leaves the pass untouched. The product is taken in 64
    // bits: 100000 points at a rate of 20 cost 2000000 diamonds.
    ApiReply paid = LedgerApi::Spend(ctx, EntryType::Diamond,
                                     static_cast<std::int64_t>(*points) * PassTables().diamondPerPoint);
    if (paid.code != Code::Success) return paid;
    Pass pass = LoadPass(ctx);
    // Bought points leave grantedToday alone, so they use up none of the day's mission limit.
    AddPassPoints(pass, *points);
    SavePass(ctx, pass);
    // The points left within the level reached, not the number bought.
    return {Code::Success, "", pass.point};
}

ApiReply BattlePassApi::UpdatePeriod(ApiContext& ctx) {
    // LoadPass has already made the move in memory; saving its result is the whole step.
    SavePass(ctx, LoadPass(ctx));
    return {Code::Success, "", "success"};
}

ApiReply BattlePassApi::Cheat(ApiContext& ctx) {
    if (!CheatAllowed(ctx)) return ApiReply::Fail(Code::Refused, "debug grants are not allowed");
    std::optional<int> track = PassIntOf(ctx.request.data, "type");
    // An empty optional equals neither number, so a missing type ends in the last branch.
    if (track == kGold) {
        SetGold(ctx);
    } else if (track == kFree) {
        Pass pass = LoadPass(ctx);
        auto need = PassTables().needPoint.find(pass.level);
        // Adding the full need raises the level by one and keeps the points already there; 30
        // points stay 30. The top level has no need, so nothing is added.
        if (need != PassTables().needPoint.end()) AddPassPoints(pass, need->second);
        SavePass(ctx, pass);
    } else {
        return ApiReply::Fail(Code::MalformedBody, "type: 1 or 2");
    }
    return {Code::Success, "", "success"};
}

// Has the same fields as GetInfo, with fixed values, and reads no account data.
ApiReply BattlePassApi::OldInfo(ApiContext&) {
    return {Code::Success,
            "",
            {{"open", false},
             {"gold", false},
             {"cutdownTime", 0},
             {"battlePassLevel", 0},
             {"battlePassPoint", 0},
             {"freeLevelRewardMap", ordered_json::object()},
             {"goldLevelRewardMap", ordered_json::object()},
             {"curPeriod", 0}}};
}

ApiReply BattlePassApi::OldRows(ApiContext&) {
    return {Code::Success, "", ordered_json::array()};
}

ApiReply BattlePassApi::TestGold(ApiContext& ctx) {
    SetGold(ctx);
    return {Code::Success, "", true};
}

}  // namespace devserver
