/*
 * Answers activity requests: which activities are listed with their countdowns, how players rank
 * by damage, test dates, and an account's linkage period. A list file in the data folder replaces
 * the computed list entirely; otherwise the built-in schedule is merged with the test dates kept
 * in the server data, and the windows are worked out afresh for the request's time. The list reply
 * and the phase lookup share that path, so both see the same windows. The ranking uses the phase
 * lookup to leave out damage that belongs to another window.
 */
#include "devserver/ActivityApi.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "devserver/ActivitiesData.h"
#include "devserver/BossApi.h"

namespace devserver {
namespace {

using nlohmann::ordered_json;

// Kept per account, unlike the two keys below, which hold one value for the whole server.
constexpr const char* kLinkageOpenKey = "linkage:openedAt";
constexpr const char* kScheduleStartKey = "activity:scheduleStart";
constexpr const char* kTestDatesKey = "activity:testDates";  ///< {id: instants, or {removed: true}}

// The instants of one activity's current or coming window, Unix seconds; reward 0: none.
struct Window {
    std::int64_t open = 0, expire = 0, reward = 0, nextOpen = 0;
};

// Parsed once, on first use. Text that does not parse, or is no array, gives an empty schedule
// instead of an exception, so test entries can still be listed.
const ordered_json& Schedule() {
    static const ordered_json schedule = [] {
        ordered_json doc = ordered_json::parse(kActivitiesJson, nullptr, false);
        return doc.is_array() ? doc : ordered_json::array();
    }();
    return schedule;
}

// The first window whose reward period has not ended at `now`; the next opening is that window's
// while it has not opened, else the one after.
Window ScheduledWindow(const ordered_json& entry, std::int64_t start, std::int64_t now) {
    // Entries with "from" set to "start" count from the server's stored schedule start; the others
    // count from Unix time 0, so their windows fall on fixed dates.
    const std::int64_t origin = entry.value("from", "calendar") == "start" ? start : 0;
    const std::int64_t first = origin + entry.value("firstOpen", std::int64_t{0});
    const std::int64_t open = entry.value("open", std::int64_t{0});
    const std::int64_t reward = entry.value("reward", std::int64_t{0});
    // At least 1, because the next lines divide by it.
    const std::int64_t cycle = std::max<std::int64_t>(1, entry.value("cycle", std::int64_t{1}));
    const std::int64_t past = now - (first + open + reward);
    // Picks the smallest k whose reward period ends after `now`. With first 0, open 100, reward 20
    // and cycle 200: at 119 past is -1 and k is 0; at 120 past is 0 and k is 1, so the window
    // opens at 200, expires at 300 and its reward ends at 320.
    const std::int64_t k = past < 0 ? 0 : past / cycle + 1;
    Window w;
    w.open = first + k * cycle;
    w.expire = w.open + open;
    // The entry's reward is a length, but the window's is an instant; 0 stays 0 so that "no reward
    // period" can be told apart.
    w.reward = reward > 0 ? w.expire + reward : 0;
    w.nextOpen = now < w.open ? w.open : w.open + cycle;
    return w;
}

// Seconds until `at`, never negative: an instant already reached gives 0, which PhaseOf reads as
// passed.
double Left(std::int64_t at, std::int64_t now) {
    return at > now ? static_cast<double>(at - now) : 0.0;
}

// Turns the window's instants into countdowns from `now`. An empty `entry` works too: the name
// falls back to the id and the other texts to their defaults, which is what test entries outside
// the schedule rely on.
ordered_json Entity(const ordered_json& entry, const std::string& id, const Window& w, std::int64_t now) {
    return {{"id", id},
            {"activityName", entry.value("activityName", id)},
            {"activityType", entry.value("activityType", "0")},
            {"opening", w.open <= now && now < w.expire},
            {"additional", entry.value("additional", "")},
            {"minVersion", entry.value("minVersion", "1.0.0")},
            {"expireTime", Left(w.expire, now)},
            {"rewardExpireTime", w.reward > 0 ? Left(w.reward, now) : 0.0},
            {"openExpireTime", Left(w.open, now)},
            {"nextOpenExpireTime", Left(w.nextOpen, now)}};
}

// Missing or unreadable data counts as no test dates; the next SetTestActivity that succeeds then
// stores a fresh object over it.
ordered_json TestDates(Store::Session& db) {
    if (auto text = db.GetServerData(kTestDatesKey)) {
        ordered_json doc = ordered_json::parse(*text, nullptr, false);
        if (doc.is_object()) return doc;
    }
    return ordered_json::object();
}

// Here all four values are instants, reward included, whereas a schedule entry gives reward as a
// length.
Window TestWindow(const ordered_json& dates) {
    return {dates.value("open", std::int64_t{0}), dates.value("expire", std::int64_t{0}),
            dates.value("reward", std::int64_t{0}), dates.value("nextOpen", std::int64_t{0})};
}

// Each listed activity of the schedule and the test dates with its current window, in list order.
template <class Visit>
void ForEachScheduled(ApiContext& ctx, Visit visit) {
    const std::int64_t start = ActivityApi::ScheduleStart(ctx.db, ctx.now);
    ordered_json dates = TestDates(ctx.db);
    for (const ordered_json& entry : Schedule()) {
        const std::string id = entry.value("id", "");
        // A test entry replaces only the window, so name, type and version still come from the
        // schedule; a removed one hides the activity.
        auto set = dates.find(id);
        if (set == dates.end())
            visit(entry, id, ScheduledWindow(entry, start, ctx.now));
        else if (!set->value("removed", false))
            visit(entry, id, TestWindow(*set));
    }
    // Test entries the schedule does not know, in the order they were first set.
    for (auto it = dates.begin(); it != dates.end(); ++it) {
        const bool known = std::any_of(Schedule().begin(), Schedule().end(),
                                       [&](const ordered_json& e) { return e.value("id", "") == it.key(); });
        if (!known && !it->value("removed", false)) visit(ordered_json::object(), it.key(), TestWindow(*it));
    }
}

ordered_json ScheduledList(ApiContext& ctx) {
    ordered_json list = ordered_json::array();
    ForEachScheduled(ctx, [&](const ordered_json& entry, const std::string& id, const Window& w) {
        list.push_back(Entity(entry, id, w, ctx.now));
    });
    return list;
}

// Read again on each call, so an edited list applies from the next request. No folder, no file or
// no JSON array gives nullopt, and callers fall back to the schedule.
std::optional<ordered_json> ListFromFile(const ApiContext& ctx) {
    if (ctx.settings.dataDir.empty()) return std::nullopt;
    std::ifstream in(ctx.settings.dataDir / ActivityApi::ListFile);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    ordered_json list = ordered_json::parse(text.str(), nullptr, false);
    if (!list.is_array()) return std::nullopt;
    return list;
}

// Accepts the text only if strtod consumes all of it: "12" gives 12, "12x" and "" give nullopt.
std::optional<double> Number(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

// The first call stores `now` and later calls return it, so windows counted from the start stay
// put across requests. A stored text that is no number is replaced by `now`.
std::int64_t ActivityApi::ScheduleStart(Store::Session& db, std::int64_t now) {
    if (auto kept = db.GetServerData(kScheduleStartKey))
        if (auto at = Number(*kept)) return static_cast<std::int64_t>(*at);
    db.PutServerData(kScheduleStartKey, std::to_string(now));
    return now;
}

// The phase's last value identifies the window: the end of its reward period, or its expiry if it
// has none. It stays the same while that window is current and changes when ScheduledWindow moves
// on, in the example there from 320 to 520 at time 320.
std::optional<ActivityApi::Phase> ActivityApi::PhaseOf(ApiContext& ctx, const std::string& id) {
    auto phaseOf = [](const ordered_json& entity, std::int64_t window) {
        const double open = entity.value("openExpireTime", 0.0), expire = entity.value("expireTime", 0.0),
                     reward = entity.value("rewardExpireTime", 0.0);
        return Phase{open <= 0 && expire > 0, expire <= 0 && reward > 0, window};
    };
    if (auto list = ListFromFile(ctx)) {
        // A written list has fixed countdowns: one window for as long as it stands.
        for (const ordered_json& entity : *list)
            if (entity.is_object() && entity.value("id", "") == id) return phaseOf(entity, 0);
        return std::nullopt;
    }
    std::optional<Phase> found;
    ForEachScheduled(ctx, [&](const ordered_json& entry, const std::string& entryId, const Window& w) {
        // The visit cannot be stopped early, so entries after the first match are skipped here.
        if (found || entryId != id) return;
        found = phaseOf(Entity(entry, entryId, w, ctx.now), w.reward > 0 ? w.reward : w.expire);
    });
    return found;
}

ApiReply ActivityApi::AliveActivities(ApiContext& ctx) {
    if (auto list = ListFromFile(ctx)) return {Code::Success, "", std::move(*list)};
    return {Code::Success, "", ScheduledList(ctx)};
}

ApiReply ActivityApi::LoadActivityRank(ApiContext& ctx) {
    const ordered_json& data = ctx.request.data;
    auto id = data.find("activityId"), count = data.find("count");
    if (id == data.end() || !id->is_string())
        return ApiReply::Fail(Code::MalformedBody, "activityId missing");
    if (count == data.end() || !count->is_number_integer())
        return ApiReply::Fail(Code::MalformedBody, "count is no whole number");
    // A negative count becomes 0 and gives an empty ranking rather than an error.
    const std::int64_t wanted = std::clamp<std::int64_t>(count->get<std::int64_t>(), 0, kMaxRankCount);

    struct Score {
        std::string playerId;
        double damage;
    };
    // Damage of an earlier window of the activity is no longer ranked.
    const std::string activityId = id->get<std::string>();
    std::optional<Phase> phase = PhaseOf(ctx, activityId);
    std::vector<Score> scores;
    for (auto& [playerId, value] : ctx.db.DataOfAll(kBossDamagePrefix + activityId)) {
        auto window = ctx.db.GetData(playerId, BossApi::kWindowPrefix + activityId);
        // Only a stored window that differs from the current one excludes a score; without a
        // stored window, or when the activity is not listed, the score counts.
        if (phase && window && *window != std::to_string(phase->window)) continue;
        if (auto damage = Number(value)) scores.push_back({playerId, *damage});
    }
    // Stable, so equal damage keeps the order in which the store returned the players; they still
    // get different ranks. Cutting to `wanted` must come after the sort, or high scores could be
    // lost.
    std::stable_sort(scores.begin(), scores.end(),
                     [](const Score& a, const Score& b) { return a.damage > b.damage; });
    if (static_cast<std::int64_t>(scores.size()) > wanted) scores.resize(static_cast<size_t>(wanted));

    ordered_json rows = ordered_json::array();
    int rank = 0;
    for (const Score& s : scores) {
        // The name, avatar and frame of the activity login, else the account's name.
        ordered_json user = ordered_json::object();
        if (auto text = ctx.db.GetData(s.playerId, BossApi::kUserKey)) {
            user = ordered_json::parse(*text, nullptr, false);
            // value() throws on anything but an object, so unreadable user data is replaced by an
            // empty one.
            if (!user.is_object()) user = ordered_json::object();
        }
        std::string name = user.value("name", "");
        if (name.empty()) name = ctx.db.NameOf(s.playerId).value_or("");
        rows.push_back({{"id", s.playerId},
                        {"name", name},
                        {"rank", ++rank},
                        {"score", s.damage},
                        {"detail", ""},
                        {"avatar", user.value("avatar", "")},
                        {"avatarFrame", user.value("avatarFrame", "")}});
    }
    return {Code::Success, "", rows};
}

ApiReply ActivityApi::SetTestActivity(ApiContext& ctx) {
    const ordered_json& data = ctx.request.data;
    auto id = data.find("id");
    if (id == data.end() || !id->is_string() || id->get_ref<const std::string&>().empty())
        return ApiReply::Fail(Code::MalformedBody, "id missing");
    auto remove = data.find("remove");
    if (remove != data.end() && !remove->is_boolean())
        return ApiReply::Fail(Code::MalformedBody, "remove is no boolean");
    ordered_json dates = TestDates(ctx.db);
    if (remove != data.end() && remove->get<bool>()) {
        // Stored as a marker instead of erasing the entry, since without an entry ForEachScheduled
        // would list the activity by its schedule again.
        dates[id->get<std::string>()] = {{"removed", true}};
    } else {
        ordered_json set = ordered_json::object();
        for (const auto& [field, key] : {std::pair{"openIn", "open"},
                                         {"expireIn", "expire"},
                                         {"rewardIn", "reward"},
                                         {"nextOpenIn", "nextOpen"}}) {
            auto it = data.find(field);
            if (it != data.end() && !it->is_number_integer())
                return ApiReply::Fail(Code::MalformedBody, std::string(field) + " is no whole number");
            // Offsets become instants, so countdowns run down between requests. At time 1000,
            // expireIn 60 stores 1060, and a missing openIn stores 1000, which means open at once.
            // A wrong field returns before anything is stored.
            set[key] = ctx.now + (it == data.end() ? 0 : it->get<std::int64_t>());
        }
        dates[id->get<std::string>()] = std::move(set);
    }
    ctx.db.PutServerData(kTestDatesKey, dates.dump());
    return {Code::Success, "", nullptr};
}

ApiReply ActivityApi::OpenLinkage(ApiContext& ctx) {
    // Only the first call stores the time; repeating it does not extend the period.
    if (!ctx.db.GetData(ctx.account, kLinkageOpenKey))
        ctx.db.PutData(ctx.account, kLinkageOpenKey, std::to_string(ctx.now));
    return {Code::Success, "", true};
}

// 0 if the account never opened the linkage, and negative once the week is over, so callers must
// test for more than 0.
double ActivityApi::LinkageTimeLeft(ApiContext& ctx) {
    auto opened = ctx.db.GetData(ctx.account, kLinkageOpenKey);
    if (!opened) return 0;
    return kWeekSeconds - static_cast<double>(ctx.now - std::stoll(*opened));
}

ApiReply ActivityApi::GetLinkageOpenState(ApiContext& ctx) {
    const double left = LinkageTimeLeft(ctx);
    const bool open = left > 0;
    return {
        Code::Success, "", {{"open", open}, {"duringTime", open ? left : 0}, {"lastTime", open ? left : 0}}};
}

}  // namespace devserver
