/*
 * Keeps three leaderboards in a single JSON document shared by all accounts and answers uploads,
 * list reads, prize claims, likes and profile reads from it. A handler checks its request, loads a
 * copy of the board with RkLoad, reads or changes it, and writes the whole back with RkSave; the
 * profile read alone skips the write. Loading also settles a newly begun week, so settlement needs
 * no timer and happens on the first request after the boundary. Settled prizes wait as states in
 * each player's entry until claimed. Where giant points are due they are credited before the save,
 * so a failed credit leaves the stored board as it was.
 */
#include "devserver/RankApi.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "devserver/KeptText.h"
#include "devserver/LedgerApi.h"
#include "devserver/RankTables.h"
#include "devserver/ServerDay.h"

namespace devserver {
namespace {

using nlohmann::ordered_json;

// The board belongs to no account: one document under an id no account can have.
constexpr const char* kRkBoardOwner = "~server";
constexpr const char* kRkBoardName = "rank.board";
constexpr std::int64_t kRkWeekSeconds = 7 * ServerDay::kDaySeconds;
// 1970-01-05, the first Monday, at 00:00 UTC+8.
constexpr std::int64_t kRkFirstMonday = 4 * ServerDay::kDaySeconds - ServerDay::kZoneSeconds;

// These numbers are stored: as text they key each player's "scores", "prizes" and "liked" maps, so
// changing one would orphan the saved entries.
constexpr int kRkTindel = 1, kRkFight = 2, kRkDevelop = 3;  // the lists' types
// The states of one prize, stored in the board and sent to the client as they are.
constexpr int kRkNotReach = 1, kRkCanReceive = 2, kRkAlreadyReceived = 3;
// The one fight event whose typeValue is used; it replaces the level part instead of adding
// points.
constexpr int kRkClearWarLevel = 1;

// Parsed once, on first use. The result is const, and operator[] on a const object does not
// insert, so the keys read that way, "fightPoints" and "developRewards", must be present in the
// table.
const ordered_json& RkTables() {
    static const ordered_json tables = ordered_json::parse(kRankJson, nullptr, false);
    return tables;
}
// Bounds both the rows shown of a list and the ranks that earn a development reward at settlement.
int RkListLength() {
    return RkTables().value("listLength", 50);
}
int RkTotalTop() {
    return RkTables().value("totalTop", 3);
}

// Division rounding down, where C++ rounds towards zero: -1 / 7 gives 0 here only after
// truncation, and the correction makes it -1. WeekStart needs this for times before the first
// Monday.
std::int64_t RkFloorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Accepts a JSON integer or a string that is entirely a decimal integer, so "12" passes while
// "12a", " 12", "+12", "" and 12.0 do not. Text too large for 64 bits also gives none. The range
// is left to the caller.
std::optional<std::int64_t> RkIntField(const ordered_json& data, const char* key) {
    auto it = data.find(key);
    if (it == data.end()) return std::nullopt;
    if (it->is_number_integer()) return it->get<std::int64_t>();
    if (it->is_string()) {
        const std::string& s = it->get_ref<const std::string&>();
        std::int64_t v = 0;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        if (ec == std::errc() && end == s.data() + s.size() && !s.empty()) return v;
    }
    return std::nullopt;
}

// Used for every malformed field, not just for a bad type.
ApiReply RkBad(const std::string& why) {
    return ApiReply::Fail(RankApi::kBadType, why);
}

// The board in memory: "players" maps an account id to its entry, and "settledWeek" holds the
// start of the last settled week. Changes stay in this copy until RkSave.
struct RkBoard {
    ordered_json doc;

    ordered_json& Players() { return doc["players"]; }
    // Gives the player's entry, adding it if absent and filling in any field that is missing or of
    // the wrong kind, so callers can read the fields without checks. ordered_json keeps its
    // members in a vector, so adding another player may invalidate the returned reference.
    ordered_json& Of(const std::string& id) {
        ordered_json& p = Players()[id];
        if (!p.is_object()) p = ordered_json::object();
        for (const char* key : {"name", "avatar", "avatarFrame", "showCards"})
            if (!p[key].is_string()) p[key] = "";
        for (const char* map : {"scores", "info", "liked", "prizes", "develop"})
            if (!p[map].is_object()) p[map] = ordered_json::object();
        for (const char* key : {"likeNum", "fightLevel", "fightPoints"})
            if (!p[key].is_number_integer()) p[key] = 0;
        return p;
    }
    // Looks up without adding, unlike Of. It needs "players" to exist, which RkLoad ensures.
    const ordered_json* Find(const std::string& id) const {
        auto it = doc["players"].find(id);
        return it != doc["players"].end() && it->is_object() ? &*it : nullptr;
    }

    // The accounts listed on a list, best first; an equal score keeps the earlier uploader first.
    std::vector<std::pair<std::string, std::int64_t>> Ranked(int list) const {
        std::vector<std::pair<std::string, std::int64_t>> rows;
        const std::string key = std::to_string(list);
        for (const auto& [id, p] : doc["players"].items()) {
            if (!p.is_object() || !p.contains("scores") || !p["scores"].contains(key)) continue;
            const ordered_json& s = p["scores"][key];
            rows.emplace_back(id, s.is_number_integer() ? s.get<std::int64_t>() : 0);
        }
        // Rows arrive in the order the players were added to the document, and the stable sort
        // keeps that order among equals: A 50, B 70, C 50 becomes B, A, C. A plain sort could swap
        // A and C between calls.
        std::stable_sort(rows.begin(), rows.end(),
                         [](const auto& a, const auto& b) { return a.second > b.second; });
        return rows;
    }
    // The rank counts from 1; 0 means the account has no score on the list.
    int RankOf(int list, const std::string& id) const {
        const auto rows = Ranked(list);
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].first == id) return static_cast<int>(i) + 1;
        return 0;
    }

    // An account without an entry still gets a full row, with empty texts and no likes.
    ordered_json Row(const std::string& id, int rank, std::int64_t score) const {
        const ordered_json* p = Find(id);
        return {{"userId", id},
                {"name", p ? p->value("name", "") : ""},
                {"rank", rank},
                {"score", score},
                {"avatar", p ? p->value("avatar", "") : ""},
                {"avatarFrame", p ? p->value("avatarFrame", "") : ""},
                {"likeNum", p ? p->value("likeNum", 0) : 0}};
    }

    // The settlement of every week begun since the last one: the lists' ranks as they stand now
    // decide the prizes (earlier unclaimed prizes lapse). The first sight of the board starts the
    // clock without settling.
    void SettleUpTo(std::int64_t weekStart) {
        if (!doc["settledWeek"].is_number_integer()) {
            doc["settledWeek"] = weekStart;
            return;
        }
        // Makes settling idempotent: further loads in the same week, or with an earlier clock,
        // change nothing.
        if (doc["settledWeek"].get<std::int64_t>() >= weekStart) return;
        // Only the newest week is recorded, so after several idle weeks there is a single
        // settlement, not one for each. Scores are not reset; they carry on into the next week.
        doc["settledWeek"] = weekStart;
        std::vector<std::string> ids;
        // The ids are copied first because the loop below writes to the same document through Of.
        for (const auto& [id, p] : doc["players"].items()) ids.push_back(id);
        for (const std::string& id : ids) {
            ordered_json& p = Of(id);
            for (int list : {kRkTindel, kRkFight}) {
                const int rank = RankOf(list, id);
                ordered_json states = ordered_json::array();
                // Prize k goes to ranks 1 to k, so rank 1 gets [2, 2, 2], rank 2 gets [1, 2, 2],
                // rank 3 gets [1, 1, 2], and a lower or missing rank gets [1, 1, 1].
                for (int k = 1; k <= 3; ++k)
                    states.push_back(rank >= 1 && rank <= k ? kRkCanReceive : kRkNotReach);
                p["prizes"][std::to_string(list)] = states;
            }
            // Status 1 means a reward is waiting and 0 that there is none;
            // ReceiveDevelopmentReward sets 2 once it is taken. The rank is frozen here, so later
            // uploads do not alter the reward.
            const int devRank = RankOf(kRkDevelop, id);
            p["develop"] = {{"rank", devRank}, {"status", devRank >= 1 && devRank <= RkListLength() ? 1 : 0}};
        }
    }
};

// Missing or unparsable text gives an empty board. Settlement runs before the handler's own
// change, so the first score uploaded after Monday 00:00 cannot affect the prizes of the week just
// ended. If the handler returns without saving, the settlement is lost with the copy and is made
// again by the next load.
RkBoard RkLoad(ApiContext& ctx) {
    RkBoard b;
    if (auto text = ctx.db.GetData(kRkBoardOwner, kRkBoardName))
        b.doc = ordered_json::parse(*text, nullptr, false);
    if (!b.doc.is_object()) b.doc = ordered_json::object();
    if (!b.doc["players"].is_object()) b.doc["players"] = ordered_json::object();
    b.SettleUpTo(RankApi::WeekStart(ctx.now));
    return b;
}

// Writes the entire document, not just the caller's entry.
void RkSave(ApiContext& ctx, const RkBoard& b) {
    ctx.db.PutData(kRkBoardOwner, kRkBoardName, b.doc.dump());
}

// Why the identity an upload carries may not go onto the board; none when it may.
std::optional<ApiReply> RkIdentityRefusal(const ApiContext& ctx) {
    const ordered_json& data = ctx.request.data;
    if (!KeptText::Name(data, "name") || !KeptText::Text(data, "avatar") ||
        !KeptText::Text(data, "avatarFrame"))
        return RkBad("name, avatar or avatarFrame is no name others may be shown");
    return std::nullopt;
}

// The caller's entry with the identity the upload carries (RkIdentityRefusal passed).
ordered_json& RkUploader(RkBoard& b, ApiContext& ctx) {
    ordered_json& p = b.Of(ctx.account);
    // A field the request leaves out keeps its earlier value.
    for (const char* key : {"name", "avatar", "avatarFrame"}) {
        auto it = ctx.request.data.find(key);
        if (it != ctx.request.data.end() && it->is_string()) p[key] = *it;
    }
    return p;
}

// The new score replaces the old one even when it is lower; no best score is kept. All checks come
// before the load, so a refused upload touches nothing.
ApiReply RkUploadScore(ApiContext& ctx, int list) {
    const auto score = RkIntField(ctx.request.data, "score");
    if (!score || *score < 0 || *score > LedgerApi::MaxBalance)
        return RkBad("score must be a whole number from 0");
    if (auto refused = RkIdentityRefusal(ctx)) return *refused;
    RkBoard b = RkLoad(ctx);
    RkUploader(b, ctx)["scores"][std::to_string(list)] = *score;
    RkSave(ctx, b);
    return {Code::Success, "", ""};
}

ApiReply RkList(ApiContext& ctx, int list) {
    RkBoard b = RkLoad(ctx);
    // A read saves too, because loading may have just settled a week.
    RkSave(ctx, b);
    const auto rows = b.Ranked(list);
    ordered_json top = ordered_json::array();
    ordered_json own = nullptr;
    for (size_t i = 0; i < rows.size(); ++i) {
        const int rank = static_cast<int>(i) + 1;
        // The list is cut at its length, but the loop runs on to find the caller: with a length of
        // 50, a caller ranked 51 is missing from the top rows yet still gets an own row. Without a
        // score that row stays null.
        if (rank <= RkListLength()) top.push_back(b.Row(rows[i].first, rank, rows[i].second));
        if (rows[i].first == ctx.account) own = b.Row(rows[i].first, rank, rows[i].second);
    }
    ordered_json body = {{"rankTindelVos", std::move(top)}, {"rankTindelVo", std::move(own)}};
    int settledRank = 0, status = 0;
    // The settled rank and status exist for the development list alone; the other two report 0.
    // This rank is last settlement's and may differ from the one in the caller's row.
    if (const ordered_json* p = b.Find(ctx.account); p && list == kRkDevelop && p->contains("develop")) {
        settledRank = (*p)["develop"].value("rank", 0);
        status = (*p)["develop"].value("status", 0);
    }
    body["rank"] = settledRank;
    body["status"] = status;
    // Seconds left until the next settlement, not a point in time.
    body["enterTimeStamp"] = list == kRkDevelop ? RankApi::NextSettlement(ctx.now) - ctx.now : 0;
    return {Code::Success, "", std::move(body)};
}

// Gives a copy that always has three states. A player who joined after the settlement, or whose
// stored array has another size, reads as all not reached, so callers may index 0 to 2 freely.
ordered_json RkPrizeStates(const RkBoard& b, const std::string& id, int list) {
    ordered_json states = {kRkNotReach, kRkNotReach, kRkNotReach};
    if (const ordered_json* p = b.Find(id); p && p->contains("prizes")) {
        auto it = (*p)["prizes"].find(std::to_string(list));
        if (it != (*p)["prizes"].end() && it->is_array() && it->size() == 3) states = *it;
    }
    return states;
}

ApiReply RkPrizes(ApiContext& ctx, int list) {
    RkBoard b = RkLoad(ctx);
    RkSave(ctx, b);
    const ordered_json s = RkPrizeStates(b, ctx.account, list);
    return {Code::Success, "", {{"first", s[0]}, {"second", s[1]}, {"third", s[2]}}};
}

// Claims one prize at a time: a first-ranked player can take types 1, 2 and 3 in separate
// requests, each changing only its own state.
ApiReply RkReceivePrize(ApiContext& ctx, int list) {
    const auto type = RkIntField(ctx.request.data, "type");
    if (!type || *type < 1 || *type > 3) return RkBad("type must be 1, 2 or 3");
    RkBoard b = RkLoad(ctx);
    ordered_json states = RkPrizeStates(b, ctx.account, list);
    const size_t k = static_cast<size_t>(*type - 1);
    // Refuses a prize not reached as well as a repeated claim.
    if (states[k] != kRkCanReceive) return ApiReply::Fail(RankApi::kNoPrize, "该奖励不可领取");
    states[k] = kRkAlreadyReceived;
    b.Of(ctx.account)["prizes"][std::to_string(list)] = states;
    RkSave(ctx, b);
    return {Code::Success, "", ""};
}

// Both ends of a band are inclusive and the first match wins. A band without "to" matches no rank,
// and a rank outside all bands earns 0.
int RkDevelopReward(int rank) {
    for (const ordered_json& band : RkTables()["developRewards"])
        if (rank >= band.value("from", 0) && rank <= band.value("to", -1))
            return band.value("giantPoints", 0);
    return 0;
}

}  // namespace

// Counts whole weeks from the first Monday, which is 316800. For now = 1000000 the difference
// 683200 holds one week of 604800, giving 921600. A time exactly on the boundary belongs to the
// week it opens.
std::int64_t RankApi::WeekStart(std::int64_t now) {
    return kRkFirstMonday + RkFloorDiv(now - kRkFirstMonday, kRkWeekSeconds) * kRkWeekSeconds;
}

// Always later than now; exactly on a boundary it is a full week ahead.
std::int64_t RankApi::NextSettlement(std::int64_t now) {
    return WeekStart(now) + kRkWeekSeconds;
}

ApiReply RankApi::UploadTindelScore(ApiContext& ctx) {
    return RkUploadScore(ctx, kRkTindel);
}
ApiReply RankApi::UploadDevelopmentScore(ApiContext& ctx) {
    return RkUploadScore(ctx, kRkDevelop);
}

// The level and the event points are kept apart so that either can change without losing the
// other. With level 12 and 30 points the score is 42; a type 1 upload of 15 makes it 45. For types
// 2 to 9 typeValue is checked but otherwise unused, and a type absent from the table adds 0.
ApiReply RankApi::UploadFightScore(ApiContext& ctx) {
    const auto type = RkIntField(ctx.request.data, "type");
    const auto value = RkIntField(ctx.request.data, "typeValue");
    if (!type || *type < 1 || *type > 9) return RkBad("type must be 1 to 9");
    if (!value || *value < 0 || *value > LedgerApi::MaxBalance)
        return RkBad("typeValue must be a whole number from 0");
    if (auto refused = RkIdentityRefusal(ctx)) return *refused;
    RkBoard b = RkLoad(ctx);
    ordered_json& p = RkUploader(b, ctx);
    if (*type == kRkClearWarLevel)
        p["fightLevel"] = *value;
    else
        p["fightPoints"] = p["fightPoints"].get<std::int64_t>() +
                           RkTables()["fightPoints"].value(std::to_string(*type), std::int64_t{0});
    // The listed score is derived anew from both parts at every upload.
    p["scores"][std::to_string(kRkFight)] =
        p["fightLevel"].get<std::int64_t>() + p["fightPoints"].get<std::int64_t>();
    RkSave(ctx, b);
    return {Code::Success, "", ""};
}

// Types 1, 3 and 4 store the number sent, types 2, 5 and 6 raise a counter by one whatever the
// text says, and type 7 keeps the text itself as the show cards.
ApiReply RankApi::UploadRankInfo(ApiContext& ctx) {
    const auto type = RkIntField(ctx.request.data, "type");
    if (!type || *type < 1 || *type > 7) return RkBad("type must be 1 to 7");
    auto text = ctx.request.data.find("typeValue");
    if (text == ctx.request.data.end() || !text->is_string()) return RkBad("typeValue must be text");
    const std::string value = text->get<std::string>();
    // Show cards have a size limit of their own; the other types share the general one.
    if (!KeptText::IsText(value, *type == 7 ? KeptText::kShowCardBytes : KeptText::kTextBytes))
        return RkBad("typeValue is no text to keep");
    if (auto refused = RkIdentityRefusal(ctx)) return *refused;
    RkBoard b = RkLoad(ctx);
    ordered_json& p = RkUploader(b, ctx);
    ordered_json& info = p["info"];
    // Wraps the text in a small object so that RkIntField's strict parsing applies to it as well.
    auto number = [&]() -> std::optional<std::int64_t> { return RkIntField({{"v", value}}, "v"); };
    auto add = [&](const char* key) { info[key] = info.value(key, std::int64_t{0}) + 1; };
    switch (*type) {
        case 1:
        case 3:
        case 4: {
            const auto n = number();
            // The identity has already been changed in the loaded copy at this point, but
            // returning before RkSave discards it.
            if (!n || *n < 0) return RkBad("typeValue must be a whole number from 0");
            info[*type == 1 ? "levelProgress" : *type == 3 ? "tindelNum" : "tindelHighStar"] = *n;
            break;
        }
        case 2:
            add("arenaWinNum");
            break;
        case 5:
            add("expeditionNum");
            break;
        case 6:
            add("difficultExpeditionNum");
            break;
        case 7:
            p["showCards"] = value;
            break;
    }
    RkSave(ctx, b);
    return {Code::Success, "", ""};
}

ApiReply RankApi::GetTindelRankList(ApiContext& ctx) {
    return RkList(ctx, kRkTindel);
}
ApiReply RankApi::GetFightRankList(ApiContext& ctx) {
    return RkList(ctx, kRkFight);
}
ApiReply RankApi::GetDevelopmentRankList(ApiContext& ctx) {
    return RkList(ctx, kRkDevelop);
}

ApiReply RankApi::GetTotalRankList(ApiContext& ctx) {
    RkBoard b = RkLoad(ctx);
    RkSave(ctx, b);
    ordered_json all = ordered_json::array();
    for (int list : {kRkTindel, kRkFight, kRkDevelop}) {
        const auto rows = b.Ranked(list);
        // Stops at the list's end when it has fewer rows than the limit, so the reply holds at
        // most three times totalTop rows, grouped by list.
        for (size_t i = 0; i < rows.size() && static_cast<int>(i) < RkTotalTop(); ++i) {
            ordered_json row = b.Row(rows[i].first, static_cast<int>(i) + 1, rows[i].second);
            row["type"] = list;
            all.push_back(std::move(row));
        }
    }
    return {Code::Success, "", std::move(all)};
}

ApiReply RankApi::GetTindelReward(ApiContext& ctx) {
    return RkPrizes(ctx, kRkTindel);
}
ApiReply RankApi::GetFightReward(ApiContext& ctx) {
    return RkPrizes(ctx, kRkFight);
}
ApiReply RankApi::ReceiveTindelReward(ApiContext& ctx) {
    return RkReceivePrize(ctx, kRkTindel);
}
ApiReply RankApi::ReceiveFightReward(ApiContext& ctx) {
    return RkReceivePrize(ctx, kRkFight);
}

// Pays by the rank frozen at settlement. The status must be 1, so a second claim finds 2 and is
// refused.
ApiReply RankApi::ReceiveDevelopmentReward(ApiContext& ctx) {
    RkBoard b = RkLoad(ctx);
    ordered_json& p = b.Of(ctx.account);
    if (p["develop"].value("status", 0) != 1) return ApiReply::Fail(kNoPrize, "没有可领取的奖励");
    const int points = RkDevelopReward(p["develop"].value("rank", 0));
    // Set even when the rank's band gives no points, which closes the claim all the same.
    p["develop"]["status"] = 2;
    if (points > 0) {
        // A failed credit returns before RkSave, so the stored status stays 1 and the reward can
        // be claimed again.
        ApiReply credited = LedgerApi::Credit(ctx, EntryType::GiantPoint, points);
        if (credited.code != Code::Success) return credited;
    }
    RkSave(ctx, b);
    return {Code::Success, "", ""};
}

ApiReply RankApi::RankReward(ApiContext& ctx) {
    return {Code::Success, "", NextSettlement(ctx.now) - ctx.now};
}

// An unknown account is no error: it yields a profile of zeros and an empty card text. Nothing is
// saved here, so a settlement made by this load is repeated by the next one.
ApiReply RankApi::GetRankInfo(ApiContext& ctx) {
    const std::string userId = KeptText::Text(ctx.request.data, "userId").value_or("");
    if (userId.empty()) return RkBad("userId is missing");
    RkBoard b = RkLoad(ctx);
    const ordered_json* p = b.Find(userId);
    ordered_json info = p && p->contains("info") ? (*p)["info"] : ordered_json::object();
    ordered_json body = ordered_json::object();
    for (const char* key : {"levelProgress", "arenaWinNum", "tindelNum", "tindelHighStar", "expeditionNum",
                            "difficultExpeditionNum"})
        body[key] = info.value(key, 0);
    body["likeNum"] = p ? p->value("likeNum", 0) : 0;
    body["showCards"] = p ? p->value("showCards", "") : "";
    return {Code::Success, "", std::move(body)};
}

// The limit is kept per list, but all likes add to the target's single likeNum. The target needs
// an entry on the board, not a score on the list named by type.
ApiReply RankApi::Likes(ApiContext& ctx) {
    const std::string target = KeptText::Text(ctx.request.data, "userId").value_or("");
    const auto type = RkIntField(ctx.request.data, "type");
    if (!type || *type < kRkTindel || *type > kRkDevelop) return RkBad("type must be 1, 2 or 3");
    if (target.empty()) return RkBad("userId is missing");
    if (target == ctx.account) return ApiReply::Fail(kRefusedLike, "不能给自己点赞");
    RkBoard b = RkLoad(ctx);
    // Checked with Find before Of is used on the target, since Of would add an entry for any id
    // sent.
    if (!b.Find(target)) return ApiReply::Fail(Code::UnknownPath, "没有这个玩家");
    const std::int64_t today = ServerDay::Of(ctx.now);
    ordered_json& liked = b.Of(ctx.account)["liked"];
    const std::string key = std::to_string(*type);
    // The day of the last like is stored instead of a flag, so the limit lifts by itself when the
    // server day changes. The caller may like someone else on another list the same day.
    if (liked.contains(key) && liked[key] == today) return ApiReply::Fail(kRefusedLike, "今日点赞次数已用完");
    liked[key] = today;
    // The target was found above, so Of adds no player here.
    ordered_json& other = b.Of(target);
    other["likeNum"] = other["likeNum"].get<std::int64_t>() + 1;
    // The like's reward is the server's, booked with it: one request for both.
    if (ApiReply credited = LedgerApi::Credit(ctx, EntryType::GiantPoint, kLikeGiantPoints);
        credited.code != Code::Success)
        return credited;
    // Reached only after the credit succeeded; otherwise neither the used like nor the target's
    // new count is stored.
    RkSave(ctx, b);
    return {Code::Success, "", ""};
}

}  // namespace devserver
