/*
 * Runs ranked events per activity id. An account has one standing per event, stored as JSON and
 * tied to one window of the event; groups exist only as the group id in the standings, so members
 * and ranks are found by scanning and sorting them on request. Login gives the account its
 * standing for the current window, Submit adds to or replaces its score while the event is open,
 * and GetReward pays by rank once that window has ended. The gift handlers share only event "3"
 * and its window with this and keep their own purchase counts.
 */
#include "devserver/EventServerApi.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/ActivityApi.h"
#include "devserver/EventRankRewardData.h"
#include "devserver/IMDiamondGiftData.h"
#include "devserver/KeptText.h"
#include "devserver/LedgerApi.h"
#include "devserver/Saturated.h"

namespace devserver {
namespace {

using nlohmann::ordered_json;

// In Submit this event is scored by big-number text, while other ids take whole numbers. Submit
// and GetReward answer it with 409 where others get Refused.
constexpr const char* kImId = "3";
constexpr int kConflict = 409;  ///< the state does not allow the request now
constexpr const char* kSubmitSeq = "event:submitSeq";
constexpr const char* kGiftCountPrefix = "event:diamondGifts:";  ///< + window: {giftId: count}

// Where one account stands in one event. There is one per event id, so a login in a later window
// overwrites it.
struct EventStanding {
    std::int64_t window = 0;
    std::string groupId;
    std::int64_t score = 0;        ///< activity "4": the sum of the submissions
    std::string detail;            ///< activity "3": the last submitted big-number text
    std::int64_t firstSubmit = 0;  ///< order of the first submission in its window; 0 before one
    bool received = false;
    std::string name, avatar, avatarFrame;
};

// None for a missing text or one that is no JSON object; an absent field takes its default, so a
// text without some field still loads.
std::optional<EventStanding> LoadEventStanding(ApiContext& ctx, const std::string& account,
                                               const std::string& id) {
    auto text = ctx.db.GetData(account, EventServerApi::kStandingPrefix + id);
    if (!text) return std::nullopt;
    ordered_json doc = ordered_json::parse(*text, nullptr, false);
    if (!doc.is_object()) return std::nullopt;
    EventStanding s;
    s.window = doc.value("window", std::int64_t{0});
    s.groupId = doc.value("groupId", "");
    s.score = doc.value("score", std::int64_t{0});
    s.detail = doc.value("detail", "");
    s.firstSubmit = doc.value("firstSubmit", std::int64_t{0});
    s.received = doc.value("received", false);
    s.name = doc.value("name", "");
    s.avatar = doc.value("avatar", "");
    s.avatarFrame = doc.value("avatarFrame", "");
    return s;
}

// Writes under the caller's account wherever the standing came from, so no other player's standing
// can change here.
void SaveEventStanding(ApiContext& ctx, const std::string& id, const EventStanding& s) {
    ordered_json doc = {{"window", s.window}, {"groupId", s.groupId},         {"score", s.score},
                        {"detail", s.detail}, {"firstSubmit", s.firstSubmit}, {"received", s.received},
                        {"name", s.name},     {"avatar", s.avatar},           {"avatarFrame", s.avatarFrame}};
    ctx.db.PutData(ctx.account, EventServerApi::kStandingPrefix + id, doc.dump());
}

// A standing does not hold its account, which ranking needs for the last tie-break and the reply
// needs as id.
struct EventMember {
    std::string account;
    EventStanding standing;
};

// A big-number text "mantissa[e exponent]" (digits, an optional fraction, an exponent of at most
// nine digits with an optional "+") as its decimal logarithm, for ordering; none when it is no
// such text or is longer than a score text is kept. Zero orders below every other value. Read in
// one pass: stored texts are read again on every ranking.
std::optional<long double> BigNumberOrder(std::string_view text) {
    if (text.size() > KeptText::kScoreBytes) return std::nullopt;
    std::size_t i = 0;
    auto digits = [&] {
        const std::size_t from = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        return i - from;
    };
    // A digit must come first, so ".5" is refused; so is "5.", by the check after the point.
    if (digits() == 0) return std::nullopt;
    if (i < text.size() && text[i] == '.') {
        ++i;
        if (digits() == 0) return std::nullopt;
    }
    const std::string mantissaText(text.substr(0, i));
    long double exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        // A minus is not taken, so the exponent is never negative.
        if (i < text.size() && text[i] == '+') ++i;
        const std::size_t from = i, count = digits();
        if (count == 0 || count > 9) return std::nullopt;
        exponent = std::strtold(std::string(text.substr(from, count)).c_str(), nullptr);
    }
    // Whatever follows the number refuses the whole text, as in "12abc" or "1e5.2".
    if (i != text.size()) return std::nullopt;
    const long double mantissa = std::strtold(mantissaText.c_str(), nullptr);
    if (mantissa <= 0) return -std::numeric_limits<long double>::infinity();
    // The logarithm lets values far beyond the floating range be compared, and spelling does not
    // matter: "2.5e10" gives about 10.398, while "300e8" gives about 10.477 and ranks above it,
    // though its exponent is smaller.
    return std::log10(mantissa) + exponent;
}

// The players of one group in ranking order. "3": the big number down, ties by the earlier first
// submission; others: the score down. Then the account id.
std::vector<EventMember> EventGroupOf(ApiContext& ctx, const std::string& id, const EventStanding& own) {
    // A group is whatever standings share own's window and group id. The caller's is among them
    // only once it is saved.
    std::vector<EventMember> members;
    for (auto& [account, text] : ctx.db.DataOfAll(EventServerApi::kStandingPrefix + id)) {
        auto s = LoadEventStanding(ctx, account, id);
        if (s && s->window == own.window && s->groupId == own.groupId) members.push_back({account, *s});
    }
    if (id == kImId) {
        // A detail that is no number, as before the first submission, orders like zero.
        auto order = [](const EventStanding& s) {
            return BigNumberOrder(s.detail).value_or(-std::numeric_limits<long double>::infinity());
        };
        // 0 means no submission yet and must come last, not first: of two players at zero, one who
        // submitted "0" stands above one who sent nothing.
        auto firstAt = [](const EventStanding& s) {
            return s.firstSubmit > 0 ? s.firstSubmit : std::numeric_limits<std::int64_t>::max();
        };
        // Ending on the account id leaves no ties, so ranks do not depend on the order in which
        // the database returns the standings.
        std::stable_sort(members.begin(), members.end(), [&](const EventMember& a, const EventMember& b) {
            const long double oa = order(a.standing), ob = order(b.standing);
            if (oa != ob) return oa > ob;
            if (firstAt(a.standing) != firstAt(b.standing)) return firstAt(a.standing) < firstAt(b.standing);
            return a.account < b.account;
        });
        return members;
    }
    std::stable_sort(members.begin(), members.end(), [](const EventMember& a, const EventMember& b) {
        if (a.standing.score != b.standing.score) return a.standing.score > b.standing.score;
        return a.account < b.account;
    });
    return members;
}

std::string EventDetail(const std::string& id, const EventStanding& s) {
    return id == kImId ? s.detail : std::to_string(s.score);
}

// 1 for the best; 0 when the account is not in the group.
int EventRankIn(const std::vector<EventMember>& group, const std::string& account) {
    for (size_t i = 0; i < group.size(); ++i)
        if (group[i].account == account) return static_cast<int>(i) + 1;
    return 0;
}

// The first group of the window with room, else a new one.
std::string EventPlaceInGroup(ApiContext& ctx, const std::string& id, std::int64_t window) {
    // Sizes are counted from the standings of this window alone; one left from another window
    // holds no place.
    std::map<std::string, int> sizes;
    for (auto& [account, text] : ctx.db.DataOfAll(EventServerApi::kStandingPrefix + id)) {
        auto s = LoadEventStanding(ctx, account, id);
        if (s && s->window == window) ++sizes[s->groupId];
    }
    // An unknown group reads as size 0, so the search ends at the first number with room or not
    // yet used: for event "4" in window 7 with "4-7-1" full it gives "4-7-2".
    for (int n = 1;; ++n) {
        const std::string group = id + "-" + std::to_string(window) + "-" + std::to_string(n);
        if (sizes[group] < EventServerApi::kGroupSize) return group;
    }
}

ordered_json EventRow(const std::string& id, const EventMember& m, int rank) {
    return {{"id", m.account},
            {"name", m.standing.name},
            {"avatar", m.standing.avatar},
            {"avatarFrame", m.standing.avatarFrame},
            {"rank", rank},
            {"detail", EventDetail(id, m.standing)},
            {"groupId", m.standing.groupId}};
}

// What the handlers that take an activityId read first. The phase is filled in only when refusal
// is empty, so callers test refusal before anything else.
struct EventCall {
    std::string id;
    ActivityApi::Phase phase;
    std::optional<ApiReply> refusal;
};

EventCall ReadEventCall(ApiContext& ctx) {
    EventCall call;
    auto id = ctx.request.data.find("activityId");
    if (id == ctx.request.data.end() || !id->is_string() || id->get_ref<const std::string&>().empty()) {
        call.refusal = ApiReply::Fail(Code::MalformedBody, "activityId missing");
        return call;
    }
    call.id = id->get<std::string>();
    std::optional<ActivityApi::Phase> phase = ActivityApi::PhaseOf(ctx, call.id);
    if (!phase) {
        call.refusal = ApiReply::Fail(Code::MalformedBody, "no activity " + call.id);
        return call;
    }
    call.phase = *phase;
    return call;
}

// A standing's period has ended: a later window stands now, or its own is in the reward period.
bool EventEnded(const EventStanding& s, const ActivityApi::Phase& phase) {
    // A standing of window 5 has ended as soon as the phase is at window 6, open or not. Within
    // its own window it takes the reward period; being closed alone is not enough.
    return s.window != phase.window || (!phase.open && phase.reward);
}

const ordered_json& EventBands(const std::string& id) {
    static const ordered_json table = [] {
        ordered_json doc = ordered_json::parse(kEventRankRewardJson, nullptr, false);
        return doc.is_object() ? doc : ordered_json::object();
    }();
    // Static because the function returns a reference; an event without a list in the table gets
    // this empty one.
    static const ordered_json none = ordered_json::array();
    auto it = table.find(id);
    return it != table.end() && it->is_array() ? *it : none;
}

}  // namespace

ApiReply EventServerApi::Login(ApiContext& ctx) {
    EventCall call = ReadEventCall(ctx);
    if (call.refusal) return *call.refusal;
    const ordered_json& data = ctx.request.data;
    auto name = KeptText::Name(data, "name"), avatar = KeptText::Text(data, "avatar"),
         frame = KeptText::Text(data, "avatarFrame");
    // `extra` is not kept: only its form is checked, whatever its length.
    if (!name || !avatar || !frame || !KeptText::Text(data, "extra", std::numeric_limits<std::size_t>::max()))
        return ApiReply::Fail(Code::MalformedBody,
                              "extra, name, avatar or avatarFrame is no text others may be shown");
    std::optional<EventStanding> kept = LoadEventStanding(ctx, ctx.account, call.id);
    // A first login and the first one in a later window are treated alike: the standing starts
    // over with score 0, no submission and nothing received. A repeated login in the same window
    // changes only the profile.
    const bool newGroup = !kept || kept->window != call.phase.window;
    EventStanding s;
    if (newGroup) {
        s.window = call.phase.window;
        // The caller's standing is not yet saved for this window, so it does not count towards the
        // group sizes.
        s.groupId = EventPlaceInGroup(ctx, call.id, s.window);
    } else {
        s = *kept;
    }
    s.name = *name;
    s.avatar = *avatar;
    s.avatarFrame = *frame;
    // Must come before the ranking, which reads standings from the database; otherwise a new
    // caller would be missing there and get rank 0.
    SaveEventStanding(ctx, call.id, s);
    const int rank = EventRankIn(EventGroupOf(ctx, call.id, s), ctx.account);
    return {Code::Success,
            "",
            {{"groupId", s.groupId},
             {"rank", rank},
             {"newGroup", newGroup},
             {"detail", EventDetail(call.id, s)}}};
}

ApiReply EventServerApi::Submit(ApiContext& ctx) {
    EventCall call = ReadEventCall(ctx);
    if (call.refusal) return *call.refusal;
    auto result = ctx.request.data.find("activityResult");
    if (result == ctx.request.data.end() || !result->is_object())
        return ApiReply::Fail(Code::MalformedBody, "activityResult is no object");
    auto score = result->find("result");
    if (call.id == kImId) {
        // The score is the client's word: only a non-negative big-number text is taken, and it
        // replaces the last one, so a resend changes nothing.
        std::optional<std::string> text = KeptText::Text(*result, "result", KeptText::kScoreBytes);
        if (!text || !BigNumberOrder(*text))
            return ApiReply::Fail(Code::MalformedBody, "result is no big-number text");
        if (!call.phase.open) return ApiReply::Fail(kConflict, "活动未开放");
        // A standing from an earlier window is no login to this one: its score and group belong to
        // that window's ranking.
        std::optional<EventStanding> s = LoadEventStanding(ctx, ctx.account, call.id);
        if (!s || s->window != call.phase.window)
            return ApiReply::Fail(kConflict, "not logged in to the event");
        s->detail = *text;
        // Only the first submission of a window takes a number. Later ones keep it, so a tie goes
        // to whoever started earlier, not to whoever reached the score first.
        if (s->firstSubmit == 0) {
            // Counting starts at 1, as 0 stands for no submission.
            const std::int64_t seq =
                std::strtoll(ctx.db.GetServerData(kSubmitSeq).value_or("0").c_str(), nullptr, 10) + 1;
            ctx.db.PutServerData(kSubmitSeq, std::to_string(seq));
            s->firstSubmit = seq;
        }
        SaveEventStanding(ctx, call.id, *s);
        return {Code::Success, "", ordered_json::object()};
    }
    // A score is a whole number of the client's range (it sends an int); the total saturates there.
    if (score == result->end() || !score->is_number_integer() || score->get<std::int64_t>() < 0 ||
        score->get<std::int64_t>() > kMaxScore)
        return ApiReply::Fail(Code::MalformedBody, "result is no score");
    if (!call.phase.open) return ApiReply::Fail(Code::Refused, "活动未开放");
    std::optional<EventStanding> s = LoadEventStanding(ctx, ctx.account, call.id);
    if (!s || s->window != call.phase.window)
        return ApiReply::Fail(Code::Refused, "not logged in to the event");
    // Unlike event "3" this adds up, so each accepted request counts. From kMaxScore - 5, a score
    // of 20 brings the total to kMaxScore.
    s->score = SaturatedSum(s->score, score->get<std::int64_t>(), kMaxScore);
    SaveEventStanding(ctx, call.id, *s);
    return {Code::Success, "", ordered_json::object()};
}

ApiReply EventServerApi::LoadRank(ApiContext& ctx) {
    EventCall call = ReadEventCall(ctx);
    if (call.refusal) return *call.refusal;
    std::optional<EventStanding> s = LoadEventStanding(ctx, ctx.account, call.id);
    if (!s) return {Code::Success, "", {{"rankList", ordered_json::array()}}};
    const std::vector<EventMember> group = EventGroupOf(ctx, call.id, *s);
    ordered_json rows = ordered_json::array();
    ordered_json player;
    for (size_t i = 0; i < group.size(); ++i) {
        rows.push_back(EventRow(call.id, group[i], static_cast<int>(i) + 1));
        if (group[i].account == ctx.account) player = rows.back();
    }
    return {Code::Success, "", {{"rankList", rows}, {"player", player}}};
}

ApiReply EventServerApi::LoadAllRankReward(ApiContext& ctx) {
    EventCall call = ReadEventCall(ctx);
    if (call.refusal) return *call.refusal;
    return {Code::Success, "", {{"rewards", EventBands(call.id)}}};
}

ApiReply EventServerApi::CheckRewards(ApiContext& ctx) {
    EventCall call = ReadEventCall(ctx);
    if (call.refusal) return *call.refusal;
    std::optional<EventStanding> s = LoadEventStanding(ctx, ctx.account, call.id);
    if (!s) return {Code::Success, "", {{"receiveState", 0}, {"rank", 0}}};
    const int rank = EventRankIn(EventGroupOf(ctx, call.id, *s), ctx.account);
    // 0: nothing to fetch yet, 1: waiting, 2: fetched. received is tested first, because an ended
    // window stays ended after the reward is taken.
    const int state = s->received ? 2 : EventEnded(*s, call.phase) ? 1 : 0;
    return {Code::Success, "", {{"receiveState", state}, {"rank", rank}}};
}

ApiReply EventServerApi::GetReward(ApiContext& ctx) {
    EventCall call = ReadEventCall(ctx);
    if (call.refusal) return *call.refusal;
    std::optional<EventStanding> s = LoadEventStanding(ctx, ctx.account, call.id);
    // The same test as state 1 in CheckRewards, so a reward shown as waiting there passes here.
    if (!s || s->received || !EventEnded(*s, call.phase))
        return ApiReply::Fail(call.id == kImId ? kConflict : Code::Refused, "no rank reward waits");
    const int rank = EventRankIn(EventGroupOf(ctx, call.id, *s), ctx.account);
    ordered_json rewards = ordered_json::array();
    for (const ordered_json& band : EventBands(call.id)) {
        // Bands must be in rising rank order: the first one reaching the rank is paid and the
        // break leaves out the rest. With bands 1, 3 and 10, rank 2 is paid from band 3.
        if (band.value("rank", 0) < rank) continue;
        for (const ordered_json& item : band.value("list", ordered_json::array())) {
            const std::string amount = item.value("amount", "0");
            rewards.push_back({{"rewardType", item.value("type", "")},
                               {"amount", std::strtoll(amount.c_str(), nullptr, 10)}});
        }
        break;
    }
    ApiReply credited = LedgerApi::CreditRewards(ctx, rewards);
    if (credited.code != Code::Success) return credited;
    // Set after the credit, so a refused credit leaves the reward waiting for another try; once
    // saved, the test above refuses a second payment.
    s->received = true;
    SaveEventStanding(ctx, call.id, *s);
    return {Code::Success, "", "ok"};
}

namespace {

// Parsed once and never changed, so BuyDiamondGift may keep a pointer to an entry. Broken text
// gives an empty list, and then no gift can be bought.
const ordered_json& DiamondGifts() {
    static const ordered_json gifts = [] {
        ordered_json doc = ordered_json::parse(kIMDiamondGiftJson, nullptr, false);
        return doc.is_array() ? doc : ordered_json::array();
    }();
    return gifts;
}

// The caller's purchases of the IM event's current window, by gift id.
ordered_json GiftCounts(ApiContext& ctx, std::int64_t window) {
    // The window is part of the key, so each window starts at zero purchases and older counts stay
    // behind untouched.
    auto text = ctx.db.GetData(ctx.account, kGiftCountPrefix + std::to_string(window));
    ordered_json doc = text ? ordered_json::parse(*text, nullptr, false) : ordered_json::object();
    return doc.is_object() ? doc : ordered_json::object();
}

std::optional<ActivityApi::Phase> ImPhase(ApiContext& ctx) {
    return ActivityApi::PhaseOf(ctx, kImId);
}

}  // namespace

ApiReply EventServerApi::GetDiamondGifts(ApiContext& ctx) {
    std::optional<ActivityApi::Phase> phase = ImPhase(ctx);
    if (!phase) return ApiReply::Fail(Code::MalformedBody, "no activity 3");
    const ordered_json counts = GiftCounts(ctx, phase->window);
    ordered_json list = ordered_json::array();
    for (const ordered_json& gift : DiamondGifts()) {
        // A copy, as buyCount belongs to the caller and the table is shared by all requests.
        ordered_json row = gift;
        row["buyCount"] = counts.value(gift.value("giftId", ""), 0);
        list.push_back(std::move(row));
    }
    return {Code::Success, "", list};
}

ApiReply EventServerApi::BuyDiamondGift(ApiContext& ctx) {
    auto id = ctx.request.data.find("giftId");
    if (id == ctx.request.data.end() || !id->is_string())
        return ApiReply::Fail(Code::MalformedBody, "giftId is no text");
    const std::string giftId = id->get<std::string>();
    const ordered_json* gift = nullptr;
    for (const ordered_json& g : DiamondGifts())
        if (g.value("giftId", "") == giftId) gift = &g;
    if (!gift) return ApiReply::Fail(Code::MalformedBody, "no gift " + giftId);
    std::optional<ActivityApi::Phase> phase = ImPhase(ctx);
    if (!phase) return ApiReply::Fail(Code::MalformedBody, "no activity 3");
    if (!phase->open) return ApiReply::Fail(kConflict, "活动未开放");
    ordered_json counts = GiftCounts(ctx, phase->window);
    const int bought = counts.value(giftId, 0);
    const int maxCount = gift->value("maxCount", -1);  // negative: no limit
    // With maxCount 2, counts 0 and 1 may buy and 2 is refused; a maxCount of 0 sells nothing.
    if (maxCount >= 0 && bought >= maxCount) return ApiReply::Fail(Code::Refused, "购买次数已达上限");
    // The spend and the count go in the request's one transaction: a refusal changes neither.
    ApiReply paid = LedgerApi::Spend(ctx, EntryType::Diamond, gift->value("price", 0), "购买" + giftId);
    if (paid.code != Code::Success) return paid;
    // Counted only once the price is paid, so a refused payment does not use up a purchase.
    counts[giftId] = bought + 1;
    ctx.db.PutData(ctx.account, kGiftCountPrefix + std::to_string(phase->window), counts.dump());
    return {Code::Success, "", bought + 1};
}

}  // namespace devserver
