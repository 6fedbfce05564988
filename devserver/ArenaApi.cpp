/*
 * Runs the ranked arena: seats players among robots in per-season arenas, records wins, pays
 * season rewards and keeps the robot table. Users, arenas and the season's arena count are JSON
 * documents in the store under one server-owned id; a handler loads them, changes them in memory
 * and saves them itself, so an early return drops the changes made so far. Register comes first,
 * since it creates the user, and it is also what moves the user into a new season's arena. The
 * other player calls check the body's ids against that stored user. Arena points live in the
 * ledger, reached through LedgerApi.
 */
#include "devserver/ArenaApi.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "devserver/ArenaTables.h"
#include "devserver/KeptText.h"
#include "devserver/LedgerApi.h"
#include "devserver/ServerDay.h"

namespace devserver {
namespace {

using nlohmann::ordered_json;

// Shared by AddRobot and RemoveRobot, so both refuse a caller without debug rights with the same
// code and text.
ApiReply RobotsRefused() {
    return ApiReply::Fail(Code::Refused, "robots are changed only by debug accounts");
}

// Arena users and arenas belong to no account: they live under an id no account can have.
constexpr const char* kArenaRowsOwner = "~server";
constexpr const char* kUserOfAccount = "arenaUser";  ///< account data: the account's arena user id
constexpr std::int64_t kFirstMonday = 4;             ///< server day 4 (1970-01-05) was a Monday
// Attack and defense entries are counted apart, so one user document holds up to twice this
// number.
constexpr size_t kHistoryKept = 200;                 ///< newest entries kept per list
constexpr int kMaxPageSize = 100;

// The compiled-in tables: robots to seed, season rewards and win points by rank.
struct ArenaTableSet {
    struct SeedRobot {
        std::string name;
        std::int64_t score = 0;
        double arenaPower = 0;
        // The robot's army object written out as JSON text, the same form in which a player's
        // uploaded army is kept.
        std::string detail;
    };
    std::vector<SeedRobot> robots;
    // Rank to reward amount. A rank without a row here earns no season reward.
    std::map<int, int> seasonRewards;
    // WinPoints depends on the ascending order: it walks the whole list and keeps the last row
    // that applies.
    std::vector<std::pair<int, int>> winPoints;  ///< (from rank, points), ascending ranks
};

// Parsed once, at the first call; the function-local static makes that first call thread-safe, and
// later calls share the same unchanging tables.
const ArenaTableSet& ArenaTables() {
    static const ArenaTableSet tables = [] {
        ArenaTableSet t;
        ordered_json doc = ordered_json::parse(kArenaJson, nullptr, false);
        for (const ordered_json& r : doc.value("robots", ordered_json::array()))
            t.robots.push_back({r.value("name", ""), r.value("score", std::int64_t{0}),
                                r.value("arenaPower", 0.0), r.value("army", ordered_json::object()).dump()});
        for (const ordered_json& r : doc.value("seasonRewards", ordered_json::array()))
            t.seasonRewards[r.value("rank", 0)] = r.value("num", 0);
        for (const ordered_json& r : doc.value("winPoints", ordered_json::array()))
            t.winPoints.emplace_back(r.value("fromRank", 0), r.value("num", 0));
        return t;
    }();
    return tables;
}

// Division rounding toward minus infinity, where C++ rounds toward zero. SeasonOf needs it for
// days before the first Monday: -1 / 7 gives 0 in C++, which would merge that week into season 0,
// while this gives -1.
std::int64_t ArenaFloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Gives JSON null when the row is missing, does not parse or holds something other than an object,
// so callers test one condition. Parsing is told not to throw; a failed parse yields a discarded
// value, which is no object.
ordered_json LoadArenaDoc(ApiContext& ctx, const std::string& name) {
    auto text = ctx.db.GetData(kArenaRowsOwner, name);
    if (!text) return nullptr;
    ordered_json doc = ordered_json::parse(*text, nullptr, false);
    return doc.is_object() ? doc : ordered_json(nullptr);
}

void SaveArenaDoc(ApiContext& ctx, const std::string& name, const ordered_json& doc) {
    ctx.db.PutData(kArenaRowsOwner, name, doc.dump());
}

std::string UserKey(const std::string& id) {
    return "arena.user." + id;
}
// The id already carries the season and number, so arenas of different seasons do not share a row.
std::string ArenaKey(const std::string& arenaId) {
    return "arena.arena." + arenaId;
}
// The row behind this key holds {"arenas": n}, the number of arenas opened so far in that season.
// PlaceInArena uses it to know which ids to try.
std::string SeasonKey(std::int64_t season) {
    return "arena.season." + std::to_string(season);
}

// Numbers count from 1 within a season: season 2, arena 1 gives "tindels:s_2:arena:1".
std::string ArenaIdOf(std::int64_t season, std::int64_t n) {
    return "tindels:s_" + std::to_string(season) + ":arena:" + std::to_string(n);
}

// One arena user, as kept.
struct ArenaUser {
    std::string id;
    // Holds the profile, the day's tickets and grants, the season and arenaId of the current seat,
    // the settled season, a waiting reward and both histories. The score is not here; it lives in
    // the arena's seat.
    ordered_json doc;
};

// Follows the account's link to the user id, then loads that user's document. A missing link and
// an unreadable document both come back as no user.
std::optional<ArenaUser> UserOfCaller(ApiContext& ctx) {
    auto id = ctx.db.GetData(ctx.account, kUserOfAccount);
    if (!id) return std::nullopt;
    ordered_json doc = LoadArenaDoc(ctx, UserKey(*id));
    if (doc.is_null()) return std::nullopt;
    return ArenaUser{*id, std::move(doc)};
}

void SaveUser(ApiContext& ctx, const ArenaUser& user) {
    SaveArenaDoc(ctx, UserKey(user.id), user.doc);
}

// The caller's own arena user, when the body's `id` names it. A body naming another user's id
// is refused: ids are shown to every participant, and would otherwise act as that player.
std::optional<ApiReply> CheckOwnId(ApiContext& ctx, const std::optional<ArenaUser>& user) {
    auto id = KeptText::Text(ctx.request.data, "id");
    if (!id) return ApiReply::Fail(Code::MalformedBody, "id is no text");
    // Passing this check also proves that the optional holds a user, which is why callers
    // dereference it straight afterwards. Keep the check ahead of such uses.
    if (!user) return ApiReply::Fail(Code::Refused, "no arena user yet");
    if (*id != user->id) return ApiReply::Fail(Code::Refused, "not the caller's arena user");
    return std::nullopt;
}

// The day's tickets start afresh when the server day has turned.
void RefreshDay(ApiContext& ctx, ArenaUser& user) {
    const std::int64_t today = ServerDay::Of(ctx.now);
    // A new document has no ticketDay, so the default -1 makes its first refresh hand out tickets.
    // Unused tickets do not carry over: the count is set, not added to. The caller has to save the
    // user for the refresh to last.
    if (user.doc.value("ticketDay", std::int64_t{-1}) == today) return;
    user.doc["ticketDay"] = today;
    user.doc["tickets"] = ArenaApi::kTicketsPerDay;
    user.doc["grants"] = 0;
}

// The arena's seats, best score first (ties keep their seat order).
std::vector<ordered_json> Standing(const ordered_json& arena) {
    // Sorts copies, leaving the stored seat order alone; that order decides ties, so it must stay
    // stable between calls. The arena must have its seats array, which NewArena puts there.
    std::vector<ordered_json> seats(arena["seats"].begin(), arena["seats"].end());
    std::stable_sort(seats.begin(), seats.end(), [](const ordered_json& a, const ordered_json& b) {
        return a.value("score", std::int64_t{0}) > b.value("score", std::int64_t{0});
    });
    return seats;
}

// Ranks start at 1, and 0 means the id holds no seat. With scores 500, 700, 500 the seats rank 2,
// 1, 3: the earlier of the two equal seats comes first.
int RankIn(const ordered_json& arena, const std::string& id) {
    std::vector<ordered_json> seats = Standing(arena);
    for (size_t i = 0; i < seats.size(); ++i)
        if (seats[i].value("id", "") == id) return static_cast<int>(i) + 1;
    return 0;
}

// Once the user's season has ended, its rank there settles into a waiting reward (once).
void SettleSeason(ApiContext& ctx, ArenaUser& user) {
    const std::int64_t season = user.doc.value("season", std::int64_t{-1});
    // A negative season means the user was not placed yet. A season still running is left alone
    // because its ranks can change. Settlement happens when the player next calls, possibly long
    // after the end, and still finds the final ranks because BattleEnd accepts wins in the current
    // season alone.
    if (season < 0 || season >= ArenaApi::SeasonOf(ctx.now)) return;
    if (user.doc.value("settledSeason", std::int64_t{-1}) == season) return;
    // Marked before the arena is read, so a missing arena or a rank without a reward counts as
    // settled too. The mark also keeps a reward that was confirmed and erased from being built
    // again.
    user.doc["settledSeason"] = season;
    ordered_json arena = LoadArenaDoc(ctx, ArenaKey(user.doc.value("arenaId", "")));
    if (arena.is_null()) return;
    const int rank = RankIn(arena, user.id);
    std::optional<int> num = ArenaApi::SeasonReward(rank);
    if (!num) return;
    // Rank and amount are fixed here, so the waiting reward no longer depends on the arena
    // document. It stays in the user document until ConfirmReward pays it or a later season's
    // reward takes its place.
    user.doc["reward"] = {{"season", season}, {"rank", rank}, {"num", *num}};
}

// Fills the robot table up to one arena's seats from the compiled-in robots.
void SeedRobots(ApiContext& ctx) {
    std::vector<Robot> live = ctx.db.Robots();
    std::set<std::string> names;
    for (const Robot& r : live) names.insert(r.name);
    // Rows already in the table count toward the seats, whoever added them. With 10 seats and 8
    // rows, at most two seeds go in, and seeds whose name is already present are passed over
    // without using up a place.
    size_t count = live.size();
    for (const ArenaTableSet::SeedRobot& seed : ArenaTables().robots) {
        if (count >= static_cast<size_t>(ArenaApi::kSeats)) break;
        if (names.count(seed.name)) continue;
        Robot robot;
        robot.name = seed.name;
        robot.arenaScore = seed.score;
        robot.arenaPower = seed.arenaPower;
        robot.detail = seed.detail;
        robot.addedBy = kArenaRowsOwner;
        ctx.db.AddRobot(robot);
        ++count;
    }
}

// A fresh arena of the season: every seat held by a robot, at the robot's score.
ordered_json NewArena(ApiContext& ctx, std::int64_t season) {
    // Seeding comes first so that the read below sees the added robots.
    SeedRobots(ctx);
    ordered_json seats = ordered_json::array();
    for (const Robot& r : ctx.db.Robots()) {
        if (seats.size() >= static_cast<size_t>(ArenaApi::kSeats)) break;
        // The seat is a snapshot of the robot, so a later change to the robot table shows in
        // arenas opened afterwards and leaves this one as it is. The id is the row number as text;
        // it cannot equal a player's id, which starts with "au".
        seats.push_back({{"id", std::to_string(r.id)},
                         {"robot", true},
                         {"score", r.arenaScore},
                         {"name", r.name},
                         {"detail", r.detail},
                         {"arenaPower", r.arenaPower}});
    }
    return {{"season", season}, {"seats", seats}};
}

// Places the user in the current season's arena unless it is there already: the weakest robot
// of the first arena that still has one gives up its seat, else a new arena opens.
void PlaceInArena(ApiContext& ctx, ArenaUser& user) {
    const std::int64_t season = ArenaApi::SeasonOf(ctx.now);
    // Makes repeated Register calls within a season harmless: the seat and its score stay. Callers
    // must run SettleSeason first, because placing overwrites the season and arenaId it reads.
    if (user.doc.value("season", std::int64_t{-1}) == season) return;
    ordered_json meta = LoadArenaDoc(ctx, SeasonKey(season));
    std::int64_t arenas = meta.is_null() ? 0 : meta.value("arenas", std::int64_t{0});
    // One step past the count stands for a new arena. With two arenas and no robot or free seat in
    // either, n reaches 3, arena 3 is built in memory, and the season row then says 3. With no
    // season row the loop starts right at a new arena 1.
    for (std::int64_t n = 1; n <= arenas + 1; ++n) {
        const std::string arenaId = ArenaIdOf(season, n);
        ordered_json arena = n > arenas ? NewArena(ctx, season) : LoadArenaDoc(ctx, ArenaKey(arenaId));
        if (arena.is_null()) continue;
        ordered_json& seats = arena["seats"];
        std::optional<size_t> weakest;
        for (size_t i = 0; i < seats.size(); ++i) {
            if (!seats[i].value("robot", false)) continue;
            // The <= lets a later robot replace an earlier one of equal score, so scores 900, 700,
            // 700 give up the third seat. Standing ranks ties by seat order, which makes that the
            // lowest-ranked robot.
            if (!weakest ||
                seats[i].value("score", std::int64_t{0}) <= seats[*weakest].value("score", std::int64_t{0}))
                weakest = i;
        }
        // A player's seat carries no name or army; Participant reads those from the user document,
        // so a later upload shows without touching the arena.
        ordered_json seat = {{"id", user.id}, {"robot", false}, {"score", ArenaApi::kStartScore}};
        if (weakest)
            seats[*weakest] = seat;
        else if (seats.size() < static_cast<size_t>(ArenaApi::kSeats))
            seats.push_back(seat);
        else
            continue;
        SaveArenaDoc(ctx, ArenaKey(arenaId), arena);
        // Written after the arena itself, and just when a new one was opened, so the count does
        // not run ahead of the stored arenas.
        if (n > arenas) SaveArenaDoc(ctx, SeasonKey(season), {{"arenas", n}});
        user.doc["season"] = season;
        user.doc["arenaId"] = arenaId;
        return;
    }
}

// Gives 0 for an id without a seat, which looks the same as a real score of 0; use RankIn to tell
// the two apart.
std::int64_t ScoreOf(const ordered_json& arena, const std::string& id) {
    for (const ordered_json& seat : arena["seats"])
        if (seat.value("id", "") == id) return seat.value("score", std::int64_t{0});
    return 0;
}

// The participant of a seat as the client's RegisterBody, as far as the seat and its user tell.
ordered_json Participant(ApiContext& ctx, const ordered_json& seat, const std::string& arenaId) {
    const std::string id = seat.value("id", "");
    ordered_json out = {{"id", id},
                        {"name", seat.value("name", "")},
                        {"arenaId", arenaId},
                        {"arenaScore", seat.value("score", std::int64_t{0})},
                        {"arenaPower", seat.value("arenaPower", 0.0)},
                        {"detail", seat.value("detail", "")},
                        {"avatar", ""},
                        {"avatarFrame", ""},
                        {"playerPower", ""},
                        {"player", !seat.value("robot", false)}};
    // A robot's details come from its seat. A player's come from the user document and replace the
    // blanks set above; if that document cannot be read, the blanks and the seat's score still
    // make a complete record.
    if (!seat.value("robot", false)) {
        ordered_json user = LoadArenaDoc(ctx, UserKey(id));
        if (user.is_object()) {
            for (const char* key : {"name", "detail", "avatar", "avatarFrame", "playerPower"})
                out[key] = user.value(key, "");
            out["arenaPower"] = user.value("arenaPower", 0.0);
        }
    }
    return out;
}

// Takes the record Participant builds and relies on all its keys being there. The ticket count is
// sent as 0 for everyone, the caller included; the real count comes from Register.
ordered_json RankOf(const ordered_json& participant, int rank) {
    return {{"arenaRank", rank},
            {"arenaScore", participant["arenaScore"]},
            {"arenaTicket", 0},
            {"arenaPower", participant["arenaPower"]},
            {"id", participant["id"]},
            {"name", participant["name"]},
            {"detail", participant["detail"]},
            {"arenaId", participant["arenaId"]},
            {"player", participant["player"]},
            {"avatar", participant["avatar"]},
            {"avatarFrame", participant["avatarFrame"]},
            {"playerPower", participant["playerPower"]}};
}

// Reads the user's tickets and grants as they stand, so RefreshDay has to run before it. Rank and
// score are looked up in the stored arena, which PlaceInArena has saved by then.
ordered_json RegisterBodyOf(ApiContext& ctx, const ArenaUser& user) {
    const std::string arenaId = user.doc.value("arenaId", "");
    ordered_json arena = LoadArenaDoc(ctx, ArenaKey(arenaId));
    const std::int64_t season = user.doc.value("season", std::int64_t{0});
    const std::int64_t remain = std::max<std::int64_t>(0, ArenaApi::SeasonEnd(season) - ctx.now);
    return {{"id", user.id},
            {"name", user.doc.value("name", "")},
            {"arenaId", arenaId},
            {"arenaTicket", user.doc.value("tickets", 0)},
            {"arenaRanking", arena.is_null() ? 0 : RankIn(arena, user.id)},
            {"arenaScore", arena.is_null() ? 0 : ScoreOf(arena, user.id)},
            {"arenaRemainTime", remain},
            {"arenaPower", user.doc.value("arenaPower", 0.0)},
            {"lastTime", 0.0},
            {"count", user.doc.value("grants", 0)},
            {"totalCount", ArenaApi::kTicketGrantsPerDay},
            {"detail", user.doc.value("detail", "")},
            {"avatar", user.doc.value("avatar", "")},
            {"playerPower", user.doc.value("playerPower", "")}};
}

// The caller's user in its current arena of the current season, for calls that name `arenaId`.
std::optional<ApiReply> CheckOwnArena(ApiContext& ctx, const ArenaUser& user) {
    auto arenaId = KeptText::Text(ctx.request.data, "arenaId");
    if (!arenaId) return ApiReply::Fail(Code::MalformedBody, "arenaId is no text");
    // Compares with the arena stored for the user, not with the season. After a season ends, the
    // ranking and histories of the old arena stay readable until the next Register moves the user
    // on; BattleEnd checks the season itself.
    if (*arenaId != user.doc.value("arenaId", ""))
        return ApiReply::Fail(Code::Refused, "not the caller's arena");
    return std::nullopt;
}

// Newest first: the entry goes in front and the oldest fall off the end, so a 201st entry pushes
// out the first one made. A list that does not exist yet is created. The caller saves the
// document.
void AddHistory(ordered_json& doc, const char* list, ordered_json entry) {
    ordered_json& entries = doc[list];
    if (!entries.is_array()) entries = ordered_json::array();
    entries.insert(entries.begin(), std::move(entry));
    if (entries.size() > kHistoryKept) entries.erase(entries.begin() + kHistoryKept, entries.end());
}

// An entry's other side, as the history's RegisterBody.
ordered_json EnemyOf(const ordered_json& participant) {
    return {{"id", participant["id"]},
            {"name", participant["name"]},
            {"arenaId", participant["arenaId"]},
            {"arenaScore", participant["arenaScore"]},
            {"arenaPower", participant["arenaPower"]},
            {"detail", participant["detail"]},
            {"avatar", participant["avatar"]},
            {"playerPower", participant["playerPower"]}};
}

ApiReply HistoryPage(ApiContext& ctx, const char* list) {
    std::optional<ArenaUser> user = UserOfCaller(ctx);
    if (auto refused = CheckOwnId(ctx, user)) return *refused;
    if (auto refused = CheckOwnArena(ctx, *user)) return *refused;
    const ordered_json& data = ctx.request.data;
    auto size = data.find("size"), page = data.find("page");
    if (size == data.end() || !size->is_number_integer() || page == data.end() || !page->is_number_integer())
        return ApiReply::Fail(Code::MalformedBody, "size and page are whole numbers");
    const std::int64_t pageSize = size->get<std::int64_t>(), pageNo = page->get<std::int64_t>();
    if (pageSize < 1 || pageSize > kMaxPageSize || pageNo < 1)
        return ApiReply::Fail(Code::MalformedBody, "size or page out of range");
    const std::string arenaId = user->doc.value("arenaId", "");
    std::vector<ordered_json> entries;
    // The list can still hold battles from earlier seasons' arenas. They are filtered out before
    // paging, so the total counts this arena's entries alone.
    for (const ordered_json& e : user->doc.value(list, ordered_json::array()))
        if (e.value("arenaId", "") == arenaId) entries.push_back(e);
    ordered_json items = ordered_json::array();
    // Pages past the list's end are empty: the page is compared before any product is formed,
    // so the largest page number cannot overflow it.
    const auto count = static_cast<std::int64_t>(entries.size());
    // With 25 entries and a size of 10 there are (25 + 9) / 10 = 3 pages. Page 3 covers entries 20
    // to 24, cut short by the min below; page 4 fails this test and returns an empty list with the
    // total still 25.
    if (pageNo - 1 < (count + pageSize - 1) / pageSize) {
        const std::int64_t from = (pageNo - 1) * pageSize;
        for (std::int64_t i = from; i < std::min(from + pageSize, count); ++i)
            items.push_back({{"lastTime", entries[i]["lastTime"]},
                             {"score", entries[i]["score"]},
                             {"enemy", entries[i]["enemy"]}});
    }
    return {Code::Success,
            "",
            {{"current", pageNo}, {"total", static_cast<std::int64_t>(entries.size())}, {"data", items}}};
}

// Takes the balance out of the ledger's user info reply, so it reflects credits made earlier in
// the same request.
std::int64_t ArenaPointsOf(ApiContext& ctx) {
    ApiReply info = LedgerApi::GetUserInfo(ctx);
    return info.data.value("arenaPoint", std::int64_t{0});
}

}  // namespace

// Season 0 starts on server day 4, and earlier days fall into negative seasons. Season s covers
// kSeasonDays days, from day 4 + s * kSeasonDays on.
std::int64_t ArenaApi::SeasonOf(std::int64_t now) {
    return ArenaFloorDiv(ServerDay::Of(now) - kFirstMonday, kSeasonDays);
}

std::int64_t ArenaApi::SeasonEnd(std::int64_t season) {
    // The first day after the season, so the end is exclusive: it is the day on which SeasonOf
    // gives the next number.
    const std::int64_t endDay = kFirstMonday + (season + 1) * kSeasonDays;
    return endDay * ServerDay::kDaySeconds + ServerDay::kTurnSeconds - ServerDay::kZoneSeconds;
}

std::optional<int> ArenaApi::SeasonReward(int rank) {
    const auto& rewards = ArenaTables().seasonRewards;
    auto it = rewards.find(rank);
    if (it == rewards.end()) return std::nullopt;
    return it->second;
}

// The last row whose fromRank is not above the rank wins. With rows (1, 30), (4, 20), (11, 10),
// rank 5 passes the first two and gets 20. A rank below the first row gets 0.
int ArenaApi::WinPoints(int rank) {
    int points = 0;
    for (const auto& [fromRank, num] : ArenaTables().winPoints)
        if (rank >= fromRank) points = num;
    return points;
}

ApiReply ArenaApi::Register(ApiContext& ctx) {
    const ordered_json& data = ctx.request.data;
    auto id = KeptText::Text(data, "id"), name = KeptText::Name(data, "name"),
         avatar = KeptText::Text(data, "avatar"), frame = KeptText::Text(data, "avatarFrame");
    if (!id || !name || !avatar || !frame)
        return ApiReply::Fail(Code::MalformedBody,
                              "id, name, avatar or avatarFrame is no text others may be shown");
    auto level = data.find("level");
    if (level != data.end() && !level->is_number_integer())
        return ApiReply::Fail(Code::MalformedBody, "level is no whole number");
    std::optional<ArenaUser> user = UserOfCaller(ctx);
    // A first registration sends an empty id. A filled one must match the caller's stored user, so
    // an id cannot be claimed while no user exists.
    if (!id->empty() && (!user || *id != user->id))
        return ApiReply::Fail(Code::Refused, "not the caller's arena user");
    if (!user) {
        // The id derives from the account, so a user whose document was lost is rebuilt under the
        // same id.
        user = ArenaUser{"au" + ctx.account, ordered_json::object()};
        user->doc["name"] = *name;
        ctx.db.PutData(ctx.account, kUserOfAccount, user->id);
    } else if (!name->empty()) {
        // An empty name from a known user leaves the kept one in place.
        user->doc["name"] = *name;
    }
    if (level != data.end()) user->doc["level"] = level->get<std::int64_t>();
    // Replaced when the body carries the field; leaving it out keeps the stored picture, while
    // sending empty text clears it. The frame follows the same rule.
    if (data.contains("avatar")) user->doc["avatar"] = *avatar;
    if (data.contains("avatarFrame")) user->doc["avatarFrame"] = *frame;
    RefreshDay(ctx, *user);
    // Must come before PlaceInArena: settlement needs the old season and arenaId, and once they
    // are overwritten the old rank could no longer be found.
    SettleSeason(ctx, *user);
    PlaceInArena(ctx, *user);
    SaveUser(ctx, *user);
    return {Code::Success, "", RegisterBodyOf(ctx, *user)};
}

ApiReply ArenaApi::RankingList(ApiContext& ctx) {
    std::optional<ArenaUser> user = UserOfCaller(ctx);
    if (auto refused = CheckOwnId(ctx, user)) return *refused;
    if (auto refused = CheckOwnArena(ctx, *user)) return *refused;
    const std::string arenaId = user->doc.value("arenaId", "");
    ordered_json arena = LoadArenaDoc(ctx, ArenaKey(arenaId));
    ordered_json list = ordered_json::array(), own = nullptr;
    if (arena.is_object()) {
        std::vector<ordered_json> seats = Standing(arena);
        for (size_t i = 0; i < seats.size(); ++i) {
            ordered_json rank = RankOf(Participant(ctx, seats[i], arenaId), static_cast<int>(i) + 1);
            // Copied before the move in the next statement empties the record. The caller's own
            // entry stays null when the arena cannot be read or holds no seat for it.
            if (rank["id"] == user->id) own = rank;
            list.push_back(std::move(rank));
        }
    }
    return {Code::Success, "", {{"rankList", list}, {"player", own}}};
}

ApiReply ArenaApi::BattleUpload(ApiContext& ctx) {
    std::optional<ArenaUser> user = UserOfCaller(ctx);
    if (auto refused = CheckOwnId(ctx, user)) return *refused;
    const ordered_json& data = ctx.request.data;
    auto power = data.find("arenaPower");
    auto detail = KeptText::Text(data, "detail", KeptText::kArmyBytes);
    auto name = KeptText::Name(data, "name"), playerPower = KeptText::Text(data, "playerPower");
    // The army is the one field that must be present. Without arenaPower the stored power becomes
    // 0, and an empty name keeps the old one.
    if (!data.contains("detail") || !detail)
        return ApiReply::Fail(Code::MalformedBody, "detail missing or past the size of an army");
    if (!name || !playerPower)
        return ApiReply::Fail(Code::MalformedBody, "name or playerPower is no text others may be shown");
    if (power != data.end() && !power->is_number())
        return ApiReply::Fail(Code::MalformedBody, "arenaPower is no number");
    user->doc["detail"] = *detail;
    user->doc["playerPower"] = *playerPower;
    user->doc["arenaPower"] = power == data.end() ? 0.0 : power->get<double>();
    if (!name->empty()) user->doc["name"] = *name;
    SaveUser(ctx, *user);
    return {Code::Success, "", true};
}

ApiReply ArenaApi::BattleEnd(ApiContext& ctx) {
    std::optional<ArenaUser> user = UserOfCaller(ctx);
    if (auto refused = CheckOwnId(ctx, user)) return *refused;
    if (auto refused = CheckOwnArena(ctx, *user)) return *refused;
    const ordered_json& data = ctx.request.data;
    auto enemyId = KeptText::Text(data, "enemyId");
    auto result = data.find("result"), force = data.find("force");
    if (!enemyId || result == data.end() || !result->is_boolean() ||
        (force != data.end() && !force->is_boolean()))
        return ApiReply::Fail(Code::MalformedBody, "enemyId, result or force malformed");
    if (!result->get<bool>()) return ApiReply::Fail(Code::MalformedBody, "only wins are reported");
    const bool forced = force != data.end() && force->get<bool>();
    // Guards the final ranks: a win counted after the season's end would shift standings that
    // other players may not have settled yet. The player has to Register again to fight in the new
    // season.
    if (user->doc.value("season", std::int64_t{-1}) != SeasonOf(ctx.now))
        return ApiReply::Fail(Code::Refused, "the season is over");
    const std::string arenaId = user->doc.value("arenaId", "");
    ordered_json arena = LoadArenaDoc(ctx, ArenaKey(arenaId));
    if (arena.is_null()) return ApiReply::Fail(Code::Refused, "not the caller's arena");
    ordered_json* enemySeat = nullptr;
    ordered_json* ownSeat = nullptr;
    for (ordered_json& seat : arena["seats"]) {
        if (seat.value("id", "") == *enemyId) enemySeat = &seat;
        if (seat.value("id", "") == user->id) ownSeat = &seat;
    }
    if (!ownSeat) return ApiReply::Fail(Code::Refused, "not the caller's arena");
    if (!enemySeat || enemySeat == ownSeat)
        return ApiReply::Fail(Code::MalformedBody, "no such enemy in the arena");
    // Before the ticket test, so the first battle of a new day draws on that day's tickets. A
    // forced battle skips the ticket but is scored like the rest.
    RefreshDay(ctx, *user);
    if (!forced) {
        if (user->doc.value("tickets", 0) < 1) return ApiReply::Fail(Code::Refused, "no arena ticket left");
        user->doc["tickets"] = user->doc.value("tickets", 0) - 1;
    }
    const std::int64_t enemyBefore = enemySeat->value("score", std::int64_t{0});
    const std::int64_t enemyAfter = std::max<std::int64_t>(0, enemyBefore - kLossScore);
    (*ownSeat)["score"] = ownSeat->value("score", std::int64_t{0}) + kWinScore;
    (*enemySeat)["score"] = enemyAfter;
    // Taken after the scores change, so the history entries and the reply show the standing after
    // the battle.
    const ordered_json enemySeatCopy = *enemySeat, ownSeatCopy = *ownSeat;
    // The new score is already in the arena, so the points follow the rank reached by this win,
    // not the one held before it.
    const int rank = RankIn(arena, user->id);
    const int points = WinPoints(rank);
    // The points first: a refused credit leaves every other change unmade.
    if (points > 0) {
        ApiReply credit = LedgerApi::Credit(ctx, EntryType::ArenaPoint, points);
        if (credit.code != Code::Success) return credit;
    }
    SaveArenaDoc(ctx, ArenaKey(arenaId), arena);
    // Battle times are kept in milliseconds, while the server clock counts seconds.
    const std::int64_t stamp = ctx.now * 1000;
    ordered_json enemy = Participant(ctx, enemySeatCopy, arenaId);
    ordered_json self = Participant(ctx, ownSeatCopy, arenaId);
    AddHistory(user->doc, "attack",
               {{"arenaId", arenaId}, {"lastTime", stamp}, {"score", kWinScore}, {"enemy", EnemyOf(enemy)}});
    SaveUser(ctx, *user);
    // Robots have no user document, so a defense entry is written for players alone. It goes into
    // a second document, separate from the caller's, which is already saved.
    if (!enemySeatCopy.value("robot", false)) {
        ordered_json defender = LoadArenaDoc(ctx, UserKey(*enemyId));
        if (defender.is_object()) {
            AddHistory(defender, "defense",
                       {{"arenaId", arenaId},
                        {"lastTime", stamp},
                        {"score", enemyAfter - enemyBefore},
                        {"enemy", EnemyOf(self)}});
            SaveArenaDoc(ctx, UserKey(*enemyId), defender);
        }
    }
    return {Code::Success,
            "",
            {{"arenaRank", rank},
             {"arenaScore", ownSeatCopy["score"]},
             {"arenaTicket", user->doc.value("tickets", 0)},
             {"score", kWinScore},
             {"arenaPoint", points}}};
}

ApiReply ArenaApi::BattleHistory(ApiContext& ctx) {
    return HistoryPage(ctx, "attack");
}

ApiReply ArenaApi::DefenseHistory(ApiContext& ctx) {
    return HistoryPage(ctx, "defense");
}

ApiReply ArenaApi::CheckReward(ApiContext& ctx) {
    std::optional<ArenaUser> user = UserOfCaller(ctx);
    ordered_json out = {{"arenaPoint", ArenaPointsOf(ctx)}};
    // A caller without an arena user still gets the point balance; this call asks for no id, so it
    // works before the first Register.
    if (!user) return {Code::Success, "", out};
    SettleSeason(ctx, *user);
    SaveUser(ctx, *user);
    const ordered_json reward = user->doc.value("reward", ordered_json(nullptr));
    if (reward.is_object()) {
        // Seconds until the running season ends, not the season in which the reward was earned.
        const std::int64_t left = std::max<std::int64_t>(0, SeasonEnd(SeasonOf(ctx.now)) - ctx.now);
        out["arenaReward"] = {{"expireTime", left},
                              {"rank", reward["rank"]},
                              {"reward", {{"type", "gold"}, {"num", reward["num"]}}}};
    }
    return {Code::Success, "", out};
}

ApiReply ArenaApi::ConfirmReward(ApiContext& ctx) {
    std::optional<ArenaUser> user = UserOfCaller(ctx);
    if (auto refused = CheckOwnId(ctx, user)) return *refused;
    // Settles here as well, so a player can confirm without calling CheckReward first.
    SettleSeason(ctx, *user);
    const ordered_json reward = user->doc.value("reward", ordered_json(nullptr));
    if (!reward.is_object()) return ApiReply::Fail(Code::Refused, "no season reward waiting");
    // Credited before the reward is erased: a refused credit returns without saving and the reward
    // goes on waiting. After a success the erased reward and the settled mark make a second
    // confirm fail.
    ApiReply credit = LedgerApi::Credit(ctx, EntryType::ArenaPoint, reward.value("num", std::int64_t{0}));
    if (credit.code != Code::Success) return credit;
    user->doc.erase("reward");
    SaveUser(ctx, *user);
    return {Code::Success, "", {{"totalPoint", ArenaPointsOf(ctx)}}};
}

ApiReply ArenaApi::TicketAdd(ApiContext& ctx) {
    std::optional<ArenaUser> user = UserOfCaller(ctx);
    if (auto refused = CheckOwnId(ctx, user)) return *refused;
    RefreshDay(ctx, *user);
    const int grants = user->doc.value("grants", 0);
    // Tested before the payment is taken, so a player at the day's limit does not use one up.
    // RefreshDay above has already cleared the grants of an earlier day.
    if (grants >= kTicketGrantsPerDay) return ApiReply::Fail(Code::Refused, "no ticket grant left today");
    // A ticket stands on a diamond payment the ledger recorded for it and no ticket used yet.
    if (!LedgerApi::TakeArenaTicketPayment(ctx)) return ApiReply::Fail(Code::Refused, "no ticket payment");
    user->doc["grants"] = grants + 1;
    user->doc["tickets"] = user->doc.value("tickets", 0) + 1;
    SaveUser(ctx, *user);
    return {
        Code::Success,
        "",
        {{"arenaTicket", user->doc["tickets"]}, {"count", grants + 1}, {"totalCount", kTicketGrantsPerDay}}};
}

ApiReply ArenaApi::AddRobot(ApiContext& ctx) {
    if (!CheatAllowed(ctx)) return RobotsRefused();
    const ordered_json& data = ctx.request.data;
    auto name = data.find("name"), score = data.find("score");
    auto detail = KeptText::Text(data, "detail", KeptText::kArmyBytes);
    auto power = data.find("arenaPower");
    if (name == data.end() || !name->is_string() || name->get_ref<const std::string&>().empty())
        return ApiReply::Fail(Code::MalformedBody, "name missing");
    if (score == data.end() || !score->is_number_integer())
        return ApiReply::Fail(Code::MalformedBody, "score is no whole number");
    if (!data.contains("detail") || !detail)
        return ApiReply::Fail(Code::MalformedBody, "detail missing or past the size of an army");
    if (power != data.end() && !power->is_number())
        return ApiReply::Fail(Code::MalformedBody, "arenaPower is no number");
    Robot robot;
    robot.name = name->get<std::string>();
    robot.arenaScore = score->get<std::int64_t>();
    robot.arenaPower = power == data.end() ? 0 : power->get<double>();
    robot.detail = *detail;
    // Records the debug account, where seeded robots carry the server's own id.
    robot.addedBy = ctx.account;
    std::int64_t id = ctx.db.AddRobot(robot);
    return {Code::Success, "", std::to_string(id)};
}

ApiReply ArenaApi::GetAllRobot(ApiContext& ctx) {
    ordered_json list = ordered_json::array();
    for (const Robot& r : ctx.db.Robots()) {
        // Ids go out as text, the form RemoveRobot takes back. A robot without an arena gets a
        // made-up arenaId from its row, such as "robot_7" for row 7.
        list.push_back({{"id", std::to_string(r.id)},
                        {"name", r.name},
                        {"arenaId", r.arenaId.empty() ? "robot_" + std::to_string(r.id) : r.arenaId},
                        {"arenaRank", r.arenaRank},
                        {"arenaScore", r.arenaScore},
                        {"arenaPower", r.arenaPower},
                        {"detail", r.detail},
                        {"isDeleted", r.isDeleted}});
    }
    return {Code::Success, "", list};
}

ApiReply ArenaApi::RemoveRobot(ApiContext& ctx) {
    if (!CheatAllowed(ctx)) return RobotsRefused();
    auto it = ctx.request.data.find("robotId");
    std::int64_t id = 0;
    if (it != ctx.request.data.end() && it->is_string()) {
        const std::string& text = it->get_ref<const std::string&>();
        size_t used = 0;
        try {
            id = std::stoll(text, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        // The whole text must be a number: "12x" stops after 2 of 3 characters and is refused. The
        // test for 0 is needed for empty text, where stoll throws and both used and the size are
        // 0, so comparing them alone would let it pass.
        if (used == 0 || used != text.size())
            return ApiReply::Fail(Code::MalformedBody, "robotId is no robot id");
    } else if (it != ctx.request.data.end() && it->is_number_integer()) {
        id = it->get<std::int64_t>();
    } else {
        return ApiReply::Fail(Code::MalformedBody, "robotId missing");
    }
    if (!ctx.db.RemoveRobot(id)) return ApiReply::Fail(Code::MalformedBody, "no such robot");
    return {Code::Success, "", nullptr};
}

}  // namespace devserver
