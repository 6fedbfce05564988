/*
 * Keeps each account's mails as a JSON array in its account data and answers in an envelope
 * separate from the game's. List and UpdateStatus pass CheckCaller first, because the account it
 * sets in ctx is the key of the later loads and saves; both then let DeliverNotices add new
 * notices to the loaded box before they look at it. UpdateStatus changes that box in memory, books
 * claimed attachments through LedgerApi and writes the box back once at its end. Give fills either
 * one account's box or the shared notice list, from which the copies are made later.
 */
#include "devserver/MailApi.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "devserver/LedgerApi.h"

namespace devserver {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kBox = "mail.box";           ///< the account's mails, a JSON array
constexpr const char* kSeq = "mail.seq";           ///< the account's last mail number
// Kept apart from the box, so a notice whose copy was deleted still counts as delivered and does
// not come back.
constexpr const char* kNoticesSeen = "mail.seen";  ///< ids of the notices already copied in
// Notices belong to no account: they live under the empty player id, which no account has.
constexpr std::string_view kEveryone = "";
constexpr const char* kNotices = "mail.notices";
constexpr const char* kNoticeSeq = "mail.noticeSeq";

ApiReply Mail(int code, std::string msg, Json res = nullptr) {
    // The message is copied here before the envelope takes it by move; in the other order the
    // reply would hold a moved-from text.
    ApiReply reply{code, msg, nullptr};
    Json envelope = {{"code", code}, {"msg", std::move(msg)}, {"res", std::move(res)}};
    // Bytes that are not valid UTF-8 become replacement characters; the default handler would
    // throw on them.
    reply.rawBody = envelope.dump(-1, ' ', false, Json::error_handler_t::replace);
    return reply;
}

std::optional<std::string> MailText(const Json& data, const char* key) {
    auto it = data.find(key);
    if (it == data.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

// A missing entry, text that does not parse and a value that is no array all load as an empty
// array: with exceptions off, a failed parse gives a discarded value, which is_array refuses.
Json Load(Store::Session& db, std::string_view playerId, const char* name) {
    auto text = db.GetData(playerId, name);
    if (!text) return Json::array();
    Json value = Json::parse(*text, nullptr, false);
    return value.is_array() ? value : Json::array();
}

void Save(Store::Session& db, std::string_view playerId, const char* name, const Json& value) {
    db.PutData(playerId, name, value.dump());
}

// Counts from 1: with nothing stored, "0" is read, then 1 is saved and returned. The count never
// goes back, so the number of a deleted mail is not given out again.
long long NextNumber(Store::Session& db, std::string_view playerId, const char* name) {
    long long n = std::stoll(db.GetData(playerId, name).value_or("0")) + 1;
    db.PutData(playerId, name, std::to_string(n));
    return n;
}

// The caller's account, checked as every mail request is: a bearer token, "appid", and a
// "user_id" naming that same account. Sets ctx.account, or answers the refusal.
std::optional<ApiReply> CheckCaller(ApiContext& ctx) {
    constexpr std::string_view kBearer = "Bearer ";
    const std::string& auth = ctx.request.authorization;
    std::optional<std::string> account;
    if (auth.starts_with(kBearer))
        account = ctx.db.AccountOfToken(std::string_view(auth).substr(kBearer.size()), false, ctx.now);
    if (!account) return Mail(MailApi::Code::Unauthorized, "unauthorized");
    auto appid = MailText(ctx.request.data, "appid");
    auto userId = MailText(ctx.request.data, "user_id");
    if (!appid || appid->empty() || !userId || userId->empty())
        return Mail(MailApi::Code::Malformed, "appid and user_id are required");
    auto id = ctx.db.FindId(*userId);
    // Compared by owning account and not by text, so "user_id" may be any id that FindId resolves
    // to the token's account. ctx.account is set only past this check.
    if (!id || id->playerId != *account) return Mail(MailApi::Code::Refused, "not your mailbox");
    ctx.account = *account;
    return std::nullopt;
}

// The start is included and the end is not: with dates 100 and 200 a mail is valid at 100 and at
// 199, but not at 200. A missing expiration date reads as 0, which no present time is below.
bool Valid(const Json& mail, std::int64_t now) {
    return mail.value("effective_date", std::int64_t{0}) <= now &&
           now < mail.value("expiration_date", std::int64_t{0});
}

bool HasReward(const Json& mail) {
    auto it = mail.find("reward");
    return it != mail.end() && it->is_object();
}

// Copies the notices this account has not had yet into its box.
void DeliverNotices(ApiContext& ctx, Json& box) {
    Json notices = Load(ctx.db, kEveryone, kNotices);
    Json seen = Load(ctx.db, ctx.account, kNoticesSeen);
    bool changed = false;
    // Notices are copied whether or not they are valid now. One that starts later is therefore
    // already in the box, and the Valid checks of the readers let it show when its time comes.
    for (const Json& notice : notices) {
        bool had = false;
        for (const Json& id : seen) had = had || id == notice["id"];
        if (had) continue;
        seen.push_back(notice["id"]);
        box.push_back(notice);
        changed = true;
    }
    // Both lists are stored here and not left to the caller, since List has no save of its own.
    if (!changed) return;
    Save(ctx.db, ctx.account, kNoticesSeen, seen);
    Save(ctx.db, ctx.account, kBox, box);
}

// A mail as stored, from what a test gave: the wire fields only, with defaults.
Json NewMail(const Json& given, std::string id, std::int64_t now) {
    auto text = [&](const char* key) { return MailText(given, key).value_or(""); };
    // A value that is missing or no integer takes the fallback, so a date sent as text counts as
    // not given.
    auto number = [&](const char* key, std::int64_t fallback) {
        auto it = given.find(key);
        return it != given.end() && it->is_number_integer() ? it->get<std::int64_t>() : fallback;
    };
    auto reward = given.find("reward");
    // An "id" in the given mail is not read. The two flags are brought to 0 or 1, so a given 5 is
    // stored as 1; the claim checks compare "received" with exactly 1.
    return {{"id", std::move(id)},
            {"title", text("title")},
            {"content", text("content")},
            {"reward", reward != given.end() && reward->is_object() ? *reward : Json(nullptr)},
            {"sender", text("sender")},
            {"recipient", text("recipient")},
            {"effective_date", number("effective_date", now)},
            {"expiration_date", number("expiration_date", now + MailApi::kDefaultLifetime)},
            {"readed", number("readed", 0) ? 1 : 0},
            {"received", number("received", 0) ? 1 : 0}};
}

// The first argument is a whole mail or, when none was found, just the id that was asked for; that
// id is then reported with a null pack.
Json Result(const Json& mail, int code, const std::string& message) {
    return {{"id", mail.is_object() ? mail["id"] : mail},
            {"packId", 0},
            {"resultCode", code},
            {"resultMsg", message},
            {"pack", mail.is_object() ? mail["reward"] : Json(nullptr)}};
}

// The reward kind an attachment key books on the ledger; empty: a kind the device keeps.
std::string KeptKindOfKey(const std::string& key) {
    // Keys match exactly, letter case included, so a key must be spelled here as the attachments
    // carry it.
    static const std::map<std::string, std::string, std::less<>> kinds = {
        {"diamonds", "Diamond"},
        {"giantPoints", "GiantPoint"},
        {"expeditionPoint", "ExpeditionPoint"},
        {"arenaPoint", "ArenaPoint"},
        {"goldBucket", "GoldBucket"},
        {"adTicket", "AdTicket"},
        {"PropTicket", "PropTicket"},
        {"LowPropChocieTicket", "LowPropChoiceTicket"},
        {"HighPropChoiceTicket", "HighPropChoiceTicket"},
        {"SkyDrawTicket", "SkyDrawTicket"},
        {"GroundDrawTicket", "GroundDrawTicket"},
    };
    auto it = kinds.find(key);
    return it == kinds.end() ? std::string() : it->second;
}

// Books the attachment's server-kept lines on the owner's ledger, whatever their amount: the
// operator sent them, so no grant cap applies. The device pays the other lines itself.
ApiReply CreditAttachment(ApiContext& ctx, const Json& mail) {
    Json rewards = Json::array();
    // Needs a mail whose "reward" is an object, which UpdateStatus makes sure of with HasReward.
    // Without an "items" array the list stays empty.
    const Json& pack = mail["reward"];
    auto items = pack.find("items");
    if (items != pack.end() && items->is_array())
        for (const Json& line : *items) {
            // A line without an item object or a whole quantity is left out alone; the lines after
            // it are still booked.
            if (!line.is_object() || !line.contains("item") || !line["item"].is_object()) continue;
            auto quantity = line.find("quantity");
            if (quantity == line.end() || !quantity->is_number_integer()) continue;
            rewards.push_back({{"rewardType", KeptKindOfKey(MailText(line["item"], "code").value_or(""))},
                               {"amount", quantity->get<std::int64_t>()}});
        }
    return LedgerApi::CreditRewards(ctx, rewards);
}

}  // namespace

ApiReply MailApi::List(ApiContext& ctx) {
    if (auto refused = CheckCaller(ctx)) return *refused;
    Json box = Load(ctx.db, ctx.account, kBox);
    DeliverNotices(ctx, box);
    Json list = Json::array();
    // Mails outside their time are left out of the answer but stay in the stored box.
    for (const Json& mail : box)
        if (Valid(mail, ctx.now)) list.push_back(mail);
    return Mail(Code::Success, "", std::move(list));
}

ApiReply MailApi::Maintenance(ApiContext&) {
    return Mail(Code::Success, "", nullptr);
}

ApiReply MailApi::UpdateStatus(ApiContext& ctx) {
    if (auto refused = CheckCaller(ctx)) return *refused;
    const Json& data = ctx.request.data;
    auto type = MailText(data, "type");
    auto ids = data.find("mail_ids");
    if (!type || ids == data.end() || !ids->is_array() || ids->empty())
        return Mail(Code::Malformed, "mail_ids and type are required");
    // The whole request is checked before the box is loaded, so a malformed one changes nothing.
    for (const Json& id : *ids)
        if (!id.is_string()) return Mail(Code::Malformed, "mail_ids holds texts");
    if (*type != "readed" && *type != "received" && *type != "delete")
        return Mail(Code::Malformed, "unknown type");

    Json box = Load(ctx.db, ctx.account, kBox);
    DeliverNotices(ctx, box);
    // The result points into box and holds only while no mail is added or removed; the loops using
    // it change members of a mail, not the array. An expired mail counts as not found.
    auto find = [&](const Json& id) -> Json* {
        for (Json& mail : box)
            if (mail["id"] == id && Valid(mail, ctx.now)) return &mail;
        return nullptr;
    };
    // Counts the entries sent, not distinct mails: naming one mail twice is already a request for
    // several.
    const bool single = ids->size() == 1;
    if (single && !find(ids->front())) return Mail(Code::Invalid, "mail not found or expired");

    Json res = nullptr;
    if (*type == "readed") {
        for (const Json& id : *ids)
            if (Json* mail = find(id)) (*mail)["readed"] = 1;
    } else if (*type == "received") {
        // find cannot return null here, because a single id without a match was answered above.
        if (single && find(ids->front())->value("received", 0) == 1)
            return Mail(Code::AlreadyReceived, "already received");
        res = {{"success", Json::array()}, {"failure", Json::array()}, {"ignore", Json::array()}};
        // An id sent twice is paid once: the first pass credits it and sets "received" to 1, the
        // second finds that 1 and lists the mail under "ignore".
        for (const Json& id : *ids) {
            Json* mail = find(id);
            if (!mail) {
                res["failure"].push_back(Result(id, Code::Invalid, "mail not found or expired"));
            } else if (!HasReward(*mail) || mail->value("received", 0) == 1) {
                res["ignore"].push_back(Result(*mail, Code::AlreadyReceived, "nothing to receive"));
            } else if (ApiReply credited = CreditAttachment(ctx, *mail);
                       credited.code != devserver::Code::Success) {
                // The ledger's own code and message are passed on. Its success is tested as
                // devserver::Code::Success because a plain Code in this class means the mail
                // codes.
                res["failure"].push_back(Result(*mail, credited.code, credited.message));
            } else {
                (*mail)["received"] = 1;
                res["success"].push_back(Result(*mail, Code::Success, ""));
            }
        }
    } else {
        // Goes by id alone, so among several ids an expired mail is removed too. The ids are
        // compared before the mail is moved out, as a moved-from mail has no id left.
        Json kept = Json::array();
        for (Json& mail : box) {
            bool named = false;
            for (const Json& id : *ids) named = named || mail["id"] == id;
            if (!named) kept.push_back(std::move(mail));
        }
        box = std::move(kept);
    }
    Save(ctx.db, ctx.account, kBox, box);
    return Mail(Code::Success, "", std::move(res));
}

ApiReply MailApi::Give(ApiContext& ctx) {
    const Json& data = ctx.request.data;
    auto mails = data.find("mails");
    if (mails == data.end() || !mails->is_array())
        return ApiReply::Fail(devserver::Code::MalformedBody, "mails is required");
    // The full list is checked before a number is used up, so one bad entry stores none of the
    // mails.
    for (const Json& mail : *mails)
        if (!mail.is_object()) return ApiReply::Fail(devserver::Code::MalformedBody, "a mail is an object");

    std::string owner;
    if (auto playerId = MailText(data, "playerId")) {
        auto id = ctx.db.FindId(*playerId);
        if (!id) return ApiReply::Fail(devserver::Code::MalformedBody, "unknown playerId");
        // Takes the account's player id rather than the text sent, which may be another id of that
        // account.
        owner = id->playerId;
    }
    const bool notice = owner.empty();
    const char* listName = notice ? kNotices : kBox;
    Json list = Load(ctx.db, owner, listName);
    Json ids = Json::array();
    for (const Json& given : *mails) {
        long long n = NextNumber(ctx.db, owner, notice ? kNoticeSeq : kSeq);
        // The third mail of player 42 is "m42-3" and the fourth notice "n4"; the prefixes keep
        // both sorts apart in a box that holds them together.
        std::string id = notice ? "n" + std::to_string(n) : "m" + owner + "-" + std::to_string(n);
        list.push_back(NewMail(given, id, ctx.now));
        ids.push_back(std::move(id));
    }
    Save(ctx.db, owner, listName, list);
    return {devserver::Code::Success, "", {{"ids", std::move(ids)}}};
}

}  // namespace devserver
