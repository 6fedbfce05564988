/*
 * Runs a three-day group competition whose whole state is JSON text in the database: one document
 * per group with its members, their scores and their claimed flags, while an account keeps only
 * its group's id. The handlers follow that id to the group, change the copy in memory and write
 * the whole document back. Register must come first, since it creates the link the others follow.
 * ReportScore writes to the current day alone and ClaimReward pays finished days alone, so a rank
 * can no longer move once it is paid.
 */
#include "devserver/EpochComApi.h"

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "devserver/EpochComTables.h"
#include "devserver/KeptText.h"
#include "devserver/LedgerApi.h"
#include "devserver/Saturated.h"
#include "devserver/ServerDay.h"

namespace devserver {
namespace {

using nlohmann::ordered_json;

constexpr const char* kEpochComOwner = "~epochcom";
constexpr const char* kGroupOfAccount = "epochcomGroup";  ///< account data: the caller's group id
constexpr const char* kOpenGroup = "epochcom.open";       ///< the group newcomers join
constexpr const char* kGroupCount = "epochcom.count";

std::string EpochComGroupKey(const std::string& id) {
    return "epochcom.group." + id;
}

// Parses the embedded table on the first call and keeps it for the life of the process. Parsing
// without exceptions turns broken text into a value that is no object, so a bad table means no
// bands, not a failed request.
const ordered_json& EpochComBands() {
    static const ordered_json bands = [] {
        ordered_json doc = ordered_json::parse(kEpochComJson, nullptr, false);
        ordered_json list =
            doc.is_object() ? doc.value("rewards", ordered_json::array()) : ordered_json::array();
        return list.is_array() ? list : ordered_json::array();
    }();
    return bands;
}

// The wire's reward kinds, as the ledger keeps them.
std::optional<int> EpochComEntryOf(const std::string& type) {
    if (type == "Diamond") return EntryType::Diamond;
    if (type == "GiantPoint") return EntryType::GiantPoint;
    return std::nullopt;
}

struct EpochComGroup {
    std::string id;
    ordered_json doc;  ///< {startDay, members: [{id, name, avatar, avatarFrame, scores, claimed}]}

    std::int64_t StartDay() const { return doc.value("startDay", std::int64_t{0}); }
    ordered_json& Members() { return doc["members"]; }
    // Gives a pointer into doc, so a caller may edit the member in place, but adding a member can
    // move the array and leave the pointer dangling. Null when the account is not in the group.
    ordered_json* MemberOf(const std::string& account) {
        for (ordered_json& m : Members())
            if (m.value("id", "") == account) return &m;
        return nullptr;
    }
};

// A missing text and one without a members array both count as no group, so later code may go
// through Members without checking its type.
std::optional<EpochComGroup> EpochComLoadGroup(ApiContext& ctx, const std::string& id) {
    auto text = ctx.db.GetData(kEpochComOwner, EpochComGroupKey(id));
    if (!text) return std::nullopt;
    ordered_json doc = ordered_json::parse(*text, nullptr, false);
    if (!doc.is_object() || !doc.contains("members") || !doc["members"].is_array()) return std::nullopt;
    return EpochComGroup{id, std::move(doc)};
}

void EpochComSaveGroup(ApiContext& ctx, const EpochComGroup& group) {
    ctx.db.PutData(kEpochComOwner, EpochComGroupKey(group.id), group.doc.dump());
}

std::optional<EpochComGroup> EpochComGroupOfCaller(ApiContext& ctx) {
    auto id = ctx.db.GetData(ctx.account, kGroupOfAccount);
    if (!id) return std::nullopt;
    return EpochComLoadGroup(ctx, *id);
}

// The competition's day of `group` at the request's time, from 1; past the last day it keeps
// counting.
std::int64_t EpochComRawDay(const ApiContext& ctx, const EpochComGroup& group) {
    // The added 1 makes the opening day day 1: opened on server day 100 and asked on 102, the
    // group is at day 3.
    return ServerDay::Of(ctx.now) - group.StartDay() + 1;
}

// Start of a server day in the same seconds as ctx.now: whole days, back by the zone's offset,
// then on to the time of day at which the server day turns.
std::int64_t EpochComDayStart(std::int64_t serverDay) {
    return serverDay * ServerDay::kDaySeconds - ServerDay::kZoneSeconds + ServerDay::kTurnSeconds;
}

// Seconds until the last day of the group's competition ends; 0 once it has.
std::int64_t EpochComRestTime(const ApiContext& ctx, const EpochComGroup& group) {
    return std::max<std::int64_t>(0, EpochComDayStart(group.StartDay() + EpochComApi::kDays) - ctx.now);
}

// Text members of the profile: those the body names replace the kept ones; a member that is no
// text others may be shown is refused.
std::optional<ApiReply> EpochComReadProfile(const ordered_json& data, ordered_json& member) {
    for (const char* key : {"name", "avatar", "avatarFrame"}) {
        auto it = data.find(key);
        if (it == data.end() || it->is_null()) continue;
        auto text = key == std::string_view("name") ? KeptText::Name(data, key) : KeptText::Text(data, key);
        if (!text)
            return ApiReply::Fail(Code::MalformedBody, std::string(key) + " is no text others may be shown");
        // Members are written one at a time, so a later refusal leaves earlier ones changed in
        // memory. Callers must then return without saving, as both do.
        member[key] = *text;
    }
    return std::nullopt;
}

ApiReply EpochComNotEnrolled() {
    return ApiReply::Fail(Code::Refused, "not enrolled in the epoch competition");
}

// The members by their score of that day, best first; equal scores keep the order of joining.
std::vector<const ordered_json*> EpochComRanking(EpochComGroup& group, int day) {
    // The pointers lead into the group's document, so they hold only while the group lives and no
    // member is added.
    std::vector<const ordered_json*> ranked;
    for (const ordered_json& m : group.Members()) ranked.push_back(&m);
    auto scoreOf = [day](const ordered_json* m) {
        // A scores array too short for the day counts as 0. Day 3 needs at least three entries and
        // reads index 2.
        const ordered_json& scores = (*m)["scores"];
        return scores.is_array() && scores.size() >= static_cast<size_t>(day)
                   ? scores[day - 1].get<std::int64_t>()
                   : std::int64_t{0};
    };
    // Members are appended as they join, so a stable sort is enough to let the earlier one win a
    // tie: scores 5, 9, 5 in joining order get ranks 2, 1, 3.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [&](const ordered_json* a, const ordered_json* b) { return scoreOf(a) > scoreOf(b); });
    return ranked;
}

// The band of a rank: the exact rank, else the first band reaching at least that far.
const ordered_json* EpochComBandOf(int rank) {
    for (const ordered_json& band : EpochComBands())
        if (band.value("rank", 0) == rank) return &band;
    // Takes the table to be ordered from the best rank down. With bands 1, 2, 3 and 10, rank 7
    // gets band 10 and rank 11 gets none.
    for (const ordered_json& band : EpochComBands())
        if (band.value("rank", 0) >= rank) return &band;
    return nullptr;
}

}  // namespace

ApiReply EpochComApi::Register(ApiContext& ctx) {
    // A caller with a group gets its id again, with no change to the stored profile and even when
    // the competition is over; restTime is then 0.
    if (auto group = EpochComGroupOfCaller(ctx))
        return {Code::Success, "", {{"groupId", group->id}, {"restTime", EpochComRestTime(ctx, *group)}}};
    ordered_json member = {{"id", ctx.account}, {"name", ""}, {"avatar", ""}, {"avatarFrame", ""}};
    if (auto refused = EpochComReadProfile(ctx.request.data, member)) return *refused;
    // One entry per day of kDays; the handlers index both arrays with day - 1, so their length
    // must grow with kDays.
    member["scores"] = ordered_json::array({0, 0, 0});
    member["claimed"] = ordered_json::array({false, false, false});

    std::optional<EpochComGroup> group;
    if (auto open = ctx.db.GetServerData(kOpenGroup)) group = EpochComLoadGroup(ctx, *open);
    // A full group, or one whose competition is over, takes nobody more.
    if (!group || group->Members().size() >= static_cast<size_t>(kGroupSize) ||
        EpochComRawDay(ctx, *group) > kDays) {
        const std::int64_t n = std::stoll(ctx.db.GetServerData(kGroupCount).value_or("0")) + 1;
        ctx.db.PutServerData(kGroupCount, std::to_string(n));
        // The competition starts on the day the group opens, so its founder gets all three days,
        // while someone who joins on day 2 enters with 0 for day 1.
        group = EpochComGroup{"ec_" + std::to_string(n),
                              {{"startDay", ServerDay::Of(ctx.now)}, {"members", ordered_json::array()}}};
        ctx.db.PutServerData(kOpenGroup, group->id);
    }
    group->Members().push_back(std::move(member));
    EpochComSaveGroup(ctx, *group);
    // Without this link the caller's next register would put the account into a group a second
    // time.
    ctx.db.PutData(ctx.account, kGroupOfAccount, group->id);
    return {Code::Success, "", {{"groupId", group->id}, {"restTime", EpochComRestTime(ctx, *group)}}};
}

ApiReply EpochComApi::Login(ApiContext& ctx) {
    std::optional<EpochComGroup> group = EpochComGroupOfCaller(ctx);
    if (!group) return EpochComNotEnrolled();
    ordered_json* member = group->MemberOf(ctx.account);
    if (!member) return EpochComNotEnrolled();
    if (auto refused = EpochComReadProfile(ctx.request.data, *member)) return *refused;
    EpochComSaveGroup(ctx, *group);

    const std::int64_t raw = EpochComRawDay(ctx, *group);
    // raw is 4 or more once the competition is over, and curDay then stays at 3. The unclamped raw
    // is still needed below to see that day 3 has ended.
    const int curDay = static_cast<int>(std::clamp<std::int64_t>(raw, 1, kDays));
    // Past the last day there is nothing left to wait for.
    const std::int64_t rewardTime =
        raw <= kDays ? EpochComDayStart(ServerDay::Of(ctx.now) + 1) - ctx.now : -1;
    ordered_json reply = {{"rewardTime", rewardTime}, {"curDay", curDay}};
    const ordered_json& claimed = (*member)["claimed"];
    for (int day = 1; day <= kDays; ++day) {
        // 0: not over yet, 1: over and not claimed, 2: claimed. At raw day 2 with nothing claimed
        // the three states are 1, 0, 0.
        int state = 0;
        if (claimed.is_array() && claimed.size() >= static_cast<size_t>(day) && claimed[day - 1].get<bool>())
            state = 2;
        else if (day < raw)
            state = 1;
        reply["rewardState_" + std::to_string(day)] = state;
    }
    reply["restTime"] = EpochComRestTime(ctx, *group);
    return {Code::Success, "", std::move(reply)};
}

ApiReply EpochComApi::ReportScore(ApiContext& ctx) {
    auto score = ctx.request.data.find("score");
    if (score == ctx.request.data.end() || !score->is_number_integer() || score->get<std::int64_t>() <= 0 ||
        score->get<std::int64_t>() > LedgerApi::MaxBalance)
        return ApiReply::Fail(Code::MalformedBody, "score is no positive whole number");
    std::optional<EpochComGroup> group = EpochComGroupOfCaller(ctx);
    if (!group) return EpochComNotEnrolled();
    ordered_json* member = group->MemberOf(ctx.account);
    if (!member) return EpochComNotEnrolled();
    const std::int64_t raw = EpochComRawDay(ctx, *group);
    // This check also bounds the index below: raw - 1 is 0 to 2 from here on.
    if (raw < 1 || raw > kDays) return ApiReply::Fail(Code::Refused, "the competition is over");
    ordered_json& total = (*member)["scores"][static_cast<size_t>(raw - 1)];
    const std::int64_t sum =
        SaturatedSum(total.get<std::int64_t>(), score->get<std::int64_t>(), LedgerApi::MaxBalance);
    total = sum;
    EpochComSaveGroup(ctx, *group);
    return {Code::Success, "", {{"score", sum}}};
}

ApiReply EpochComApi::RankList(ApiContext& ctx) {
    std::optional<EpochComGroup> group = EpochComGroupOfCaller(ctx);
    if (!group) return EpochComNotEnrolled();
    const int curDay = static_cast<int>(std::clamp<std::int64_t>(EpochComRawDay(ctx, *group), 1, kDays));
    ordered_json lists = ordered_json::array();
    for (int day = 1; day <= curDay; ++day) {
        ordered_json list = ordered_json::array();
        int rank = 0;
        for (const ordered_json* m : EpochComRanking(*group, day)) {
            list.push_back({{"playerId", m->value("id", "")},
                            {"name", m->value("name", "")},
                            {"playerAvatar", m->value("avatar", "")},
                            {"playerAvatarFrame", m->value("avatarFrame", "")},
                            {"playerRank", ++rank},
                            {"detail", ""},
                            {"score", (*m)["scores"][static_cast<size_t>(day - 1)]}});
        }
        lists.push_back({{"day", day}, {"list", std::move(list)}});
    }
    return {Code::Success, "", std::move(lists)};
}

ApiReply EpochComApi::RewardList(ApiContext&) {
    return {Code::Success, "", EpochComBands()};
}

ApiReply EpochComApi::ClaimReward(ApiContext& ctx) {
    auto dayIt = ctx.request.data.find("day");
    if (dayIt == ctx.request.data.end() || !dayIt->is_number_integer())
        return ApiReply::Fail(Code::MalformedBody, "day is no whole number");
    const std::int64_t day = dayIt->get<std::int64_t>();
    if (day < 1 || day > kDays) return ApiReply::Fail(Code::MalformedBody, "no such day");
    std::optional<EpochComGroup> group = EpochComGroupOfCaller(ctx);
    if (!group) return EpochComNotEnrolled();
    ordered_json* member = group->MemberOf(ctx.account);
    if (!member) return EpochComNotEnrolled();
    ordered_json& claimed = (*member)["claimed"][static_cast<size_t>(day - 1)];
    if (claimed.get<bool>()) return ApiReply::Fail(Code::Refused, "the day's reward was claimed");
    // Day 2 can be claimed from raw day 3 on, with no limit afterwards.
    if (day >= EpochComRawDay(ctx, *group)) return ApiReply::Fail(Code::Refused, "the day is not over");

    // The rank is worked out afresh from the kept scores. It matches the finished day's ranking,
    // as ReportScore touches only the current day and anyone joining later has 0 for that day and
    // stands behind all earlier members.
    int rank = 0;
    const std::vector<const ordered_json*> ranking = EpochComRanking(*group, static_cast<int>(day));
    for (size_t i = 0; i < ranking.size(); ++i)
        if (ranking[i]->value("id", "") == ctx.account) rank = static_cast<int>(i) + 1;
    ordered_json reward = ordered_json::array();
    // A rank beyond the last band is no failure: the reply's reward is empty and the day still
    // counts as claimed.
    if (const ordered_json* band = EpochComBandOf(rank)) {
        bool credited = false;
        for (const ordered_json& r : band->value("list", ordered_json::array())) {
            std::optional<int> entry = EpochComEntryOf(r.value("type", ""));
            if (!entry) continue;
            ApiReply credit = LedgerApi::Credit(ctx, *entry, r.value("amount", std::int64_t{0}));
            if (credit.code != Code::Success) {
                // Nothing of the band may stay credited: a throw rolls the session back.
                if (credited) throw std::runtime_error("epoch competition reward only partly credited");
                return credit;
            }
            credited = true;
            reward.push_back(r);
        }
    }
    // Set only after the credits have gone through; saving it is what stops a second payment.
    claimed = true;
    EpochComSaveGroup(ctx, *group);
    return {Code::Success, "", {{"reward", std::move(reward)}}};
}

}  // namespace devserver
