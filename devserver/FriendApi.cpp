/*
 * Serves friendships, daily pours between friends and teacher-disciple ties from one JSON document
 * shared by all players. A handler checks the request, loads the document with LoadRelations,
 * tests its rules, changes the copy in memory and writes it back whole with SaveRelations, so a
 * refusal before the save leaves the stored relations as they were. Ties with two sides, such as
 * friends or teacher and disciple, are kept in both players' entries and have to be changed
 * together. Profiles, armies and names shown to others also live in these entries, while the
 * reported epoch is kept under the player's own account.
 */
#include "devserver/FriendApi.h"

#include <algorithm>
#include <ctime>
#include <set>
#include <string>

#include "devserver/KeptText.h"
#include "devserver/LedgerApi.h"
#include "devserver/PlayerApi.h"
#include "devserver/ServerDay.h"

namespace devserver {
namespace {

using nlohmann::ordered_json;

// The relations belong to no account: one document under an id no account can have.
constexpr const char* kRelationsOwner = "~server";
// The document holds "players" (id to entry), "pours" (one list for all players, oldest first) and
// "nextPour" (the number of the next pour id).
constexpr const char* kRelationsName = "friend.relations";
// The bound is compared with the length of the whole list, unclaimed pours included. With 2001
// pours of which the oldest is unclaimed and the second claimed, the second is dropped and the
// trimming stops.
constexpr size_t kClaimedPoursKept = 2000;  ///< claimed pours beyond this many are forgotten, oldest first

// A working copy of the document. Both accessors hand out references into it, so what is written
// through them reaches the store when SaveRelations is called.
struct Relations {
    ordered_json doc;

    // The player's entry, made on first use.
    ordered_json& Of(const std::string& id) {
        // Indexing adds a missing player to the object, which may move the entries already there.
        // Fields that are absent or of the wrong type are reset to empty below, so callers can
        // index the lists and maps without testing them.
        ordered_json& p = doc["players"][id];
        if (!p.is_object()) p = ordered_json::object();
        for (const char* list : {"friends", "applies", "disciples", "requests"})
            if (!p[list].is_array()) p[list] = ordered_json::array();
        for (const char* map : {"claims", "pouredDay"})
            if (!p[map].is_object()) p[map] = ordered_json::object();
        if (!p["teacher"].is_string()) p["teacher"] = "";
        return p;
    }
    // The reference points into the top level of the document, so adding a new top-level key may
    // invalidate it.
    ordered_json& Pours() {
        if (!doc["pours"].is_array()) doc["pours"] = ordered_json::array();
        return doc["pours"];
    }
};

// The store with an entry for the caller, for `other` and for every player it names, made here
// once: entries live in one insertion-ordered object, so a reference to one would not survive
// the making of another.
Relations LoadRelations(ApiContext& ctx, const std::string& other = {}) {
    // A missing or unparsable text ends up as an empty document with "players" and "pours" in
    // place, so the handlers need no case for a first run.
    Relations r;
    if (auto text = ctx.db.GetData(kRelationsOwner, kRelationsName))
        r.doc = ordered_json::parse(*text, nullptr, false);
    if (!r.doc.is_object()) r.doc = ordered_json::object();
    if (!r.doc["players"].is_object()) r.doc["players"] = ordered_json::object();
    r.Pours();
    // Ids are gathered in a set first and the entries made afterwards, because making them inside
    // the loop would change the object being walked.
    std::set<std::string> named = {ctx.account};
    if (!other.empty()) named.insert(other);
    for (const auto& [id, p] : r.doc["players"].items()) {
        named.insert(id);
        for (const char* list : {"friends", "applies", "disciples", "requests"})
            if (p.contains(list) && p[list].is_array())
                for (const ordered_json& n : p[list])
                    if (n.is_string()) named.insert(n.get<std::string>());
    }
    for (const ordered_json& pour : r.Pours()) {
        named.insert(pour.value("from", ""));
        named.insert(pour.value("to", ""));
    }
    // The empty id comes from pours without a "from" or "to"; it must not become a player.
    named.erase("");
    // From here on Of() finds the entry of any id gathered above, so handlers may hold references
    // to two entries at once. An id from the request that is not yet in the document has to be
    // passed as `other` to be covered.
    for (const std::string& id : named) r.Of(id);
    return r;
}

void SaveRelations(ApiContext& ctx, const Relations& r) {
    ctx.db.PutData(kRelationsOwner, kRelationsName, r.doc.dump());
}

// Compares as JSON text, so a number never matches: epochs are therefore turned into text before
// they are stored or looked up.
bool Listed(const ordered_json& list, const std::string& id) {
    return std::find(list.begin(), list.end(), ordered_json(id)) != list.end();
}
// Removes every copy of the id and keeps the order of the rest; an id that is not listed changes
// nothing.
void Unlist(ordered_json& list, const std::string& id) {
    list.erase(std::remove(list.begin(), list.end(), ordered_json(id)), list.end());
}

ApiReply FriendDone() {
    return {Code::Success, "", "ok"};
}
// The client shows the message of a refusal as a source text it translates: those a player meets
// in the add-friend box are the game's own texts.
ApiReply FriendRefused(const std::string& why) {
    return ApiReply::Fail(Code::Refused, why);
}

// Accepts JSON integers alone: 3 passes, while 3.0 and "3" give no value, the same as a missing
// key.
std::optional<std::int64_t> FriendWhole(ApiContext& ctx, const char* key) {
    auto it = ctx.request.data.find(key);
    if (it == ctx.request.data.end() || !it->is_number_integer()) return std::nullopt;
    return it->get<std::int64_t>();
}

// The other party a body names: a player id of an existing account, never the caller's.
struct OtherParty {
    std::optional<std::string> id;
    std::optional<ApiReply> error;
};
// Exactly one of the two fields is set, so callers test error before they dereference id. The id
// found must be of the player kind and equal to the text sent; another kind of id leading to the
// same player is refused.
OtherParty OtherPartyOf(ApiContext& ctx, const char* key) {
    auto id = KeptText::Text(ctx.request.data, key);
    if (!id || id->empty())
        return {std::nullopt, ApiReply::Fail(Code::MalformedBody, std::string(key) + " missing")};
    if (*id == ctx.account) return {std::nullopt, FriendRefused("不能添加自己为好友")};
    auto found = ctx.db.FindId(*id);
    if (!found || found->kind != IdKind::Player || found->playerId != *id)
        return {std::nullopt, FriendRefused("该玩家不存在")};
    return {*id, std::nullopt};
}

// The name last sent through GetFriends comes first, then the one the database knows, then an
// empty text. The id should already have an entry, since Of() would otherwise add one and may move
// others.
std::string ShownName(ApiContext& ctx, Relations& r, const std::string& id) {
    const std::string kept = r.Of(id).value("name", "");
    if (!kept.empty()) return kept;
    return ctx.db.NameOf(id).value_or("");
}

// Reads what GetFriends or SendStudentRequest stored. A missing, unreadable or out-of-range text
// counts as epoch 1, and so does a smaller number: "-3" gives 1.
int ReportedEpoch(ApiContext& ctx, const std::string& id) {
    auto text = ctx.db.GetData(id, PlayerApi::EpochKey);
    if (!text) return 1;
    try {
        return std::max(1, std::stoi(*text));
    } catch (const std::exception&) {
        return 1;
    }
}

// The zone offset is added first and the sum formatted as UTC, so the result is the server zone's
// wall clock whatever the host's time zone. With an offset of 3600, time 0 gives "1970-01-01
// 01:00:00".
std::string PourTimeText(std::int64_t now) {
    std::time_t t = static_cast<std::time_t>(now + ServerDay::kZoneSeconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    return buf;
}

// The caller's pours received from `from`: any unclaimed, any claimed today.
int ClaimStateFrom(ordered_json& pours, const std::string& caller, const std::string& from,
                   std::int64_t today) {
    // An unclaimed pour wins at once with 1, even if another from the same friend was claimed
    // today; 2 needs a claim today and nothing waiting, and 0 is left for the rest.
    bool claimedToday = false;
    for (const ordered_json& p : pours) {
        if (p.value("to", "") != caller || p.value("from", "") != from) continue;
        if (!p.value("claimed", false)) return 1;
        if (p.value("claimDay", std::int64_t{-1}) == today) claimedToday = true;
    }
    return claimedToday ? 2 : 0;
}

}  // namespace

ApiReply FriendApi::GetFriends(ApiContext& ctx) {
    const ordered_json& body = ctx.request.data;
    auto name = KeptText::Name(body, "userName"), avatar = KeptText::Text(body, "avatar"),
         frame = KeptText::Text(body, "avatarFrame");
    auto epoch = FriendWhole(ctx, "epoch");
    // Presence is tested apart from validity, so a missing key and a text that KeptText turns down
    // get different messages.
    if (!epoch || !body.contains("userName") || !body.contains("avatar") || !body.contains("avatarFrame"))
        return ApiReply::Fail(Code::MalformedBody, "malformed profile");
    if (!name || !avatar || !frame)
        return ApiReply::Fail(Code::MalformedBody,
                              "userName, avatar or avatarFrame is no name others may be shown");
    Relations r = LoadRelations(ctx);
    ordered_json& me = r.Of(ctx.account);
    me["name"] = *name;
    me["avatar"] = *avatar;
    me["avatarFrame"] = *frame;
    // Stored under the account, where ReportedEpoch finds it when a teacher lists this player or
    // claims a reward for them.
    ctx.db.PutData(ctx.account, PlayerApi::EpochKey, std::to_string(*epoch));

    const std::int64_t today = ServerDay::Of(ctx.now);
    ordered_json friends = ordered_json::array();
    const std::vector<std::string> ids(me["friends"].begin(), me["friends"].end());
    // Counts pours by the day they were claimed, not the day they were made: one poured yesterday
    // and claimed today counts today.
    int bucketsToday = 0;
    for (const ordered_json& p : r.Pours())
        if (p.value("to", "") == ctx.account && p.value("claimed", false) &&
            p.value("claimDay", std::int64_t{-1}) == today)
            ++bucketsToday;
    for (const std::string& id : ids) {
        ordered_json& f = r.Of(id);
        // The entry keeps just the last day of pouring per friend; -1 stands for never and matches
        // no current day.
        const bool poured = r.Of(ctx.account)["pouredDay"].value(id, std::int64_t{-1}) == today;
        friends.push_back({{"friendId", id},
                           {"friendName", ShownName(ctx, r, id)},
                           {"friendAvatar", f.value("avatar", "")},
                           {"isClaimReward", ClaimStateFrom(r.Pours(), ctx.account, id, today)},
                           {"isPour", poured ? 1 : 0},
                           {"campData", f.value("camp", "")},
                           {"avatarFrame", f.value("avatarFrame", "")}});
    }
    ordered_json& self = r.Of(ctx.account);
    ordered_json data = {{"gainBucketAmont", bucketsToday},
                         {"friendList", std::move(friends)},
                         {"userCampData", self.value("camp", "")},
                         {"pourCount", self.value("pourCount", 0)},
                         {"claimPourRewardCount", self.value("claimCount", 0)}};
    // Although this is a listing call, it has to save, because the caller's profile was updated
    // above.
    SaveRelations(ctx, r);
    return {Code::Success, "", std::move(data)};
}

// Lists the caller's waiting pours, oldest first. The sender need not be a friend any more, as
// deleting a friend leaves the pours in place.
ApiReply FriendApi::GetPourList(ApiContext& ctx) {
    Relations r = LoadRelations(ctx);
    ordered_json list = ordered_json::array();
    for (const ordered_json& p : r.Pours()) {
        if (p.value("to", "") != ctx.account || p.value("claimed", false)) continue;
        const std::string from = p.value("from", "");
        list.push_back({{"pourId", p.value("pourId", "")},
                        {"fid", from},
                        {"fname", ShownName(ctx, r, from)},
                        {"pourTime", p.value("time", "")}});
    }
    return {Code::Success, "", std::move(list)};
}

// Builds the list from ids in the order the applications came in. Nothing is saved, so entries
// that LoadRelations added are dropped with the copy.
ApiReply FriendApi::FriendAddList(ApiContext& ctx) {
    Relations r = LoadRelations(ctx);
    ordered_json list = ordered_json::array();
    const std::vector<std::string> ids(r.Of(ctx.account)["applies"].begin(),
                                       r.Of(ctx.account)["applies"].end());
    for (const std::string& id : ids)
        list.push_back({{"friendId", id},
                        {"friendName", ShownName(ctx, r, id)},
                        {"friendAvatar", r.Of(id).value("avatar", "")}});
    return {Code::Success, "", std::move(list)};
}

ApiReply FriendApi::ApplyToAddFriend(ApiContext& ctx) {
    OtherParty other = OtherPartyOf(ctx, "friendId");
    if (other.error) return *other.error;
    Relations r = LoadRelations(ctx, *other.id);
    // Both references stay valid together because LoadRelations was given the other id and has
    // made both entries.
    ordered_json& me = r.Of(ctx.account);
    if (Listed(me["friends"], *other.id)) return FriendRefused("已经是好友了");
    // Just the caller's own list is measured here; ConfirmFriendAdd measures both lists.
    if (me["friends"].size() >= static_cast<size_t>(kFriendLimit)) return FriendRefused("好友数量已达上限");
    ordered_json& them = r.Of(*other.id);
    if (Listed(them["applies"], ctx.account)) return FriendRefused("已发送过好友申请");
    // The application is kept with the receiver, so it shows up in their FriendAddList and the
    // sender's entry stays unchanged.
    them["applies"].push_back(ctx.account);
    SaveRelations(ctx, r);
    return FriendDone();
}

ApiReply FriendApi::ConfirmFriendAdd(ApiContext& ctx) {
    OtherParty other = OtherPartyOf(ctx, "friendId");
    if (other.error) return *other.error;
    Relations r = LoadRelations(ctx, *other.id);
    ordered_json& me = r.Of(ctx.account);
    if (!Listed(me["applies"], *other.id)) return FriendRefused("no application from that player");
    ordered_json& them = r.Of(*other.id);
    // Tested before anything is changed: when either side is full, the application stays listed
    // and can be confirmed once there is room.
    if (me["friends"].size() >= static_cast<size_t>(kFriendLimit) ||
        them["friends"].size() >= static_cast<size_t>(kFriendLimit))
        return FriendRefused("好友数量已达上限");
    // Applications in both directions are cleared, so when two players have applied to each other,
    // one confirmation settles both.
    Unlist(me["applies"], *other.id);
    Unlist(them["applies"], ctx.account);
    if (!Listed(me["friends"], *other.id)) me["friends"].push_back(*other.id);
    if (!Listed(them["friends"], ctx.account)) them["friends"].push_back(ctx.account);
    SaveRelations(ctx, r);
    return FriendDone();
}

ApiReply FriendApi::RefuseFriendApply(ApiContext& ctx) {
    OtherParty other = OtherPartyOf(ctx, "friendId");
    if (other.error) return *other.error;
    Relations r = LoadRelations(ctx, *other.id);
    ordered_json& me = r.Of(ctx.account);
    if (!Listed(me["applies"], *other.id)) return FriendRefused("no application from that player");
    // The refusal leaves no mark, so the same player may apply again.
    Unlist(me["applies"], *other.id);
    SaveRelations(ctx, r);
    return FriendDone();
}

ApiReply FriendApi::DeleteFriend(ApiContext& ctx) {
    OtherParty other = OtherPartyOf(ctx, "friendId");
    if (other.error) return *other.error;
    Relations r = LoadRelations(ctx, *other.id);
    if (!Listed(r.Of(ctx.account)["friends"], *other.id)) return FriendRefused("not friends");
    // Both sides are removed, or one player would still see the other as a friend. The pouredDay
    // mark stays, so adding the friend again on the same day does not allow a second pour.
    Unlist(r.Of(ctx.account)["friends"], *other.id);
    Unlist(r.Of(*other.id)["friends"], ctx.account);
    SaveRelations(ctx, r);
    return FriendDone();
}

ApiReply FriendApi::PourFriend(ApiContext& ctx) {
    OtherParty other = OtherPartyOf(ctx, "friendId");
    if (other.error) return *other.error;
    Relations r = LoadRelations(ctx, *other.id);
    ordered_json& me = r.Of(ctx.account);
    if (!Listed(me["friends"], *other.id)) return FriendRefused("not friends");
    const std::int64_t today = ServerDay::Of(ctx.now);
    // One pour a server day for each friend: a mark of 100 blocks day 100 and lets day 101
    // through.
    if (me["pouredDay"].value(*other.id, std::int64_t{-1}) == today)
        return FriendRefused("already poured today");
    me["pouredDay"][*other.id] = today;
    me["pourCount"] = me.value("pourCount", 0) + 1;
    // Numbers start at 1 and are not reused after old pours are dropped, so an id such as "p7"
    // names one pour for good. ClaimReward relies on this when it compares counts.
    const std::int64_t n = r.doc.value("nextPour", std::int64_t{1});
    r.doc["nextPour"] = n + 1;
    // Taken after "nextPour" is set, since the first pour adds that key to the document and may
    // move the list.
    ordered_json& pours = r.Pours();
    pours.push_back({{"pourId", "p" + std::to_string(n)},
                     {"from", ctx.account},
                     {"to", *other.id},
                     {"time", PourTimeText(ctx.now)},
                     {"claimed", false}});
    // Unclaimed pours are never forgotten; the oldest claimed ones go once the list is long.
    for (auto it = pours.begin(); pours.size() > kClaimedPoursKept && it != pours.end();)
        it = it->value("claimed", false) ? pours.erase(it) : it + 1;
    SaveRelations(ctx, r);
    return FriendDone();
}

// Claims several pours as one step: the whole request is checked first, then credited, then
// marked, so one bad id refuses them all.
ApiReply FriendApi::ClaimReward(ApiContext& ctx) {
    auto it = ctx.request.data.find("pourIds");
    if (it == ctx.request.data.end() || !it->is_array() || it->empty())
        return ApiReply::Fail(Code::MalformedBody, "pourIds missing");
    Relations r = LoadRelations(ctx);
    std::set<std::string> asked;
    for (const ordered_json& id : *it) {
        if (!id.is_string()) return ApiReply::Fail(Code::MalformedBody, "a pour id is no text");
        // Without this test a repeated id would make the set smaller than the request and pass
        // unnoticed.
        if (!asked.insert(id.get<std::string>()).second) return FriendRefused("a pour named twice");
    }
    // The pointers lead into the pours list, so nothing may be added to or removed from it until
    // the marks below are set.
    std::vector<ordered_json*> claimed;
    for (ordered_json& p : r.Pours())
        if (asked.count(p.value("pourId", ""))) {
            if (p.value("to", "") != ctx.account) return FriendRefused("not a pour to the caller");
            if (p.value("claimed", false)) return FriendRefused("pour already claimed");
            claimed.push_back(&p);
        }
    // Finds ids that match no pour: asking for "p3" and "p9" when just "p3" exists gives 1 against
    // 2.
    if (claimed.size() != asked.size()) return FriendRefused("no such pour");
    // One bucket for each pour. A refused credit returns before any pour is marked or saved.
    ApiReply credit =
        LedgerApi::Credit(ctx, EntryType::CommonBucket, static_cast<std::int64_t>(claimed.size()));
    if (credit.code != Code::Success) return credit;
    const std::int64_t today = ServerDay::Of(ctx.now);
    for (ordered_json* p : claimed) {
        (*p)["claimed"] = true;
        (*p)["claimDay"] = today;
    }
    ordered_json& me = r.Of(ctx.account);
    me["claimCount"] = me.value("claimCount", 0) + static_cast<int>(claimed.size());
    SaveRelations(ctx, r);
    return FriendDone();
}

ApiReply FriendApi::GetDiscipleList(ApiContext& ctx) {
    Relations r = LoadRelations(ctx);
    ordered_json& me = r.Of(ctx.account);
    const std::vector<std::string> ids(me["disciples"].begin(), me["disciples"].end());
    // A copy, so looking up a disciple without claims adds no key to the caller's entry.
    const ordered_json claims = me["claims"];
    ordered_json list = ordered_json::array();
    for (const std::string& id : ids) {
        ordered_json state = ordered_json::object();
        const ordered_json done = claims.value(id, ordered_json::array());
        // Gives a flag for each epoch from 1 to kRewardEpochs, claimed or not: with just "1" in
        // the list, "1" is true and the others false.
        for (int e = 1; e <= kRewardEpochs; ++e) state[std::to_string(e)] = Listed(done, std::to_string(e));
        ordered_json& d = r.Of(id);
        list.push_back({{"discipleId", id},
                        {"discipleName", ShownName(ctx, r, id)},
                        {"discipleAvatar", d.value("avatar", "")},
                        {"avatarFrame", d.value("avatarFrame", "")},
                        {"discipleEpoch", ReportedEpoch(ctx, id)},
                        {"epochClaimState", std::move(state)}});
    }
    return {
        Code::Success, "", {{"teacherId", r.Of(ctx.account).value("teacher", "")}, {"discipleList", list}}};
}

// Shows requests as they stand; a player who has since found another teacher remains listed until
// the caller refuses the request.
ApiReply FriendApi::TeacherRequestList(ApiContext& ctx) {
    Relations r = LoadRelations(ctx);
    const std::vector<std::string> ids(r.Of(ctx.account)["requests"].begin(),
                                       r.Of(ctx.account)["requests"].end());
    ordered_json list = ordered_json::array();
    for (const std::string& id : ids)
        list.push_back({{"discipleId", id},
                        {"discipleName", ShownName(ctx, r, id)},
                        {"discipleAvatar", r.Of(id).value("avatar", "")},
                        {"discipleEpoch", ReportedEpoch(ctx, id)}});
    return {Code::Success, "", std::move(list)};
}

ApiReply FriendApi::SendStudentRequest(ApiContext& ctx) {
    auto epoch = FriendWhole(ctx, "curEpoch");
    if (!epoch) return ApiReply::Fail(Code::MalformedBody, "curEpoch is no whole number");
    OtherParty other = OtherPartyOf(ctx, "teacherId");
    if (other.error) return *other.error;
    // Written under the account before the remaining checks, and separately from the relations
    // document that is saved at the end.
    ctx.db.PutData(ctx.account, PlayerApi::EpochKey, std::to_string(*epoch));
    Relations r = LoadRelations(ctx, *other.id);
    // An empty teacher text means none. A player without a teacher may have requests waiting with
    // several at once.
    if (!r.Of(ctx.account).value("teacher", "").empty()) return FriendRefused("the caller has a teacher");
    if (*epoch < 1 || *epoch > kLastStudentEpoch) return FriendRefused("too late an epoch to find a teacher");
    ordered_json& teacher = r.Of(*other.id);
    if (teacher["disciples"].size() >= static_cast<size_t>(kDiscipleLimit))
        return FriendRefused("disciple list full");
    if (Listed(teacher["requests"], ctx.account)) return FriendRefused("already asked");
    teacher["requests"].push_back(ctx.account);
    SaveRelations(ctx, r);
    return FriendDone();
}

ApiReply FriendApi::ConfirmTeacher(ApiContext& ctx) {
    OtherParty other = OtherPartyOf(ctx, "discipleId");
    if (other.error) return *other.error;
    Relations r = LoadRelations(ctx, *other.id);
    ordered_json& me = r.Of(ctx.account);
    if (!Listed(me["requests"], *other.id)) return FriendRefused("no request from that player");
    ordered_json& disciple = r.Of(*other.id);
    // Needed again at confirmation, because another teacher may have accepted the player since the
    // request; the first to confirm gets the disciple.
    if (!disciple.value("teacher", "").empty()) return FriendRefused("that player has a teacher");
    // The list may have filled up since the request was sent, so its size is tested here as well.
    if (me["disciples"].size() >= static_cast<size_t>(kDiscipleLimit))
        return FriendRefused("disciple list full");
    Unlist(me["requests"], *other.id);
    me["disciples"].push_back(*other.id);
    // The tie is written on both sides: the teacher's list feeds GetDiscipleList, and the
    // disciple's field blocks further requests and confirmations.
    r.Of(*other.id)["teacher"] = ctx.account;
    SaveRelations(ctx, r);
    return FriendDone();
}

ApiReply FriendApi::RefuseTeacherApply(ApiContext& ctx) {
    OtherParty other = OtherPartyOf(ctx, "discipleId");
    if (other.error) return *other.error;
    Relations r = LoadRelations(ctx, *other.id);
    ordered_json& me = r.Of(ctx.account);
    if (!Listed(me["requests"], *other.id)) return FriendRefused("no request from that player");
    // Just the request goes; the player may ask this teacher again.
    Unlist(me["requests"], *other.id);
    SaveRelations(ctx, r);
    return FriendDone();
}

ApiReply FriendApi::ClaimStudentReward(ApiContext& ctx) {
    auto epoch = FriendWhole(ctx, "rewardEpoch");
    if (!epoch) return ApiReply::Fail(Code::MalformedBody, "rewardEpoch is no whole number");
    OtherParty other = OtherPartyOf(ctx, "discipleId");
    if (other.error) return *other.error;
    Relations r = LoadRelations(ctx, *other.id);
    ordered_json& me = r.Of(ctx.account);
    if (!Listed(me["disciples"], *other.id)) return FriendRefused("not the caller's disciple");
    if (*epoch < 1 || *epoch > kRewardEpochs) return FriendRefused("no reward for that epoch");
    // Goes by the epoch the disciple last reported. If that is 3, epochs 1 to 3 may be claimed in
    // any order, as far as kRewardEpochs allows, and 4 is refused.
    if (*epoch > ReportedEpoch(ctx, *other.id))
        return FriendRefused("the disciple has not reached that epoch");
    // Claims are kept in the teacher's entry under the disciple's id, as a list of epoch texts
    // made at the first claim. This records the claim and calls no ledger credit.
    ordered_json& done = me["claims"][*other.id];
    if (!done.is_array()) done = ordered_json::array();
    const std::string key = std::to_string(*epoch);
    if (Listed(done, key)) return FriendRefused("already claimed");
    done.push_back(key);
    SaveRelations(ctx, r);
    return FriendDone();
}

ApiReply FriendApi::UploadFlightCamp(ApiContext& ctx) {
    const ordered_json& data = ctx.request.data;
    auto userId = KeptText::Text(data, "userId"),
         camp = KeptText::Text(data, "campData", KeptText::kArmyBytes);
    if (!data.contains("userId") || !data.contains("campData") || !userId || !camp)
        return ApiReply::Fail(Code::MalformedBody, "userId or campData missing, or past the size of an army");
    auto found = ctx.db.FindId(*userId);
    // Compares the player the id leads to with the caller, so unlike OtherPartyOf it does not ask
    // which kind of id was sent.
    if (!found || found->playerId != ctx.account) return FriendRefused("not the caller's id");
    Relations r = LoadRelations(ctx);
    // Replaces the army kept before. GetFriends hands the text back unparsed, to friends as
    // campData and to the player as userCampData.
    r.Of(ctx.account)["camp"] = *camp;
    SaveRelations(ctx, r);
    return FriendDone();
}

}  // namespace devserver
