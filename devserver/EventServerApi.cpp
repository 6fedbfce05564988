#include "devserver/EventServerApi.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "devserver/ActivityApi.h"
#include "devserver/EventRankRewardData.h"
#include "devserver/LedgerApi.h"

namespace devserver {
namespace {

using nlohmann::ordered_json;

struct EventStanding {
    std::int64_t window = 0;
    std::string groupId;
    std::int64_t score = 0;
    bool received = false;
    std::string name, avatar, avatarFrame;
};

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
    s.received = doc.value("received", false);
    s.name = doc.value("name", "");
    s.avatar = doc.value("avatar", "");
    s.avatarFrame = doc.value("avatarFrame", "");
    return s;
}

void SaveEventStanding(ApiContext& ctx, const std::string& id, const EventStanding& s) {
    ordered_json doc = {{"window", s.window},          {"groupId", s.groupId}, {"score", s.score},
                        {"received", s.received},      {"name", s.name},       {"avatar", s.avatar},
                        {"avatarFrame", s.avatarFrame}};
    ctx.db.PutData(ctx.account, EventServerApi::kStandingPrefix + id, doc.dump());
}

struct EventMember {
    std::string account;
    EventStanding standing;
};

// The players of one group in ranking order: score down, then the earlier joined (account id).
std::vector<EventMember> EventGroupOf(ApiContext& ctx, const std::string& id, const EventStanding& own) {
    std::vector<EventMember> members;
    for (auto& [account, text] : ctx.db.DataOfAll(EventServerApi::kStandingPrefix + id)) {
        auto s = LoadEventStanding(ctx, account, id);
        if (s && s->window == own.window && s->groupId == own.groupId) members.push_back({account, *s});
    }
    std::stable_sort(members.begin(), members.end(), [](const EventMember& a, const EventMember& b) {
        if (a.standing.score != b.standing.score) return a.standing.score > b.standing.score;
        return a.account < b.account;
    });
    return members;
}

int EventRankIn(const std::vector<EventMember>& group, const std::string& account) {
    for (size_t i = 0; i < group.size(); ++i)
        if (group[i].account == account) return static_cast<int>(i) + 1;
    return 0;
}

// The first group of the window with room, else a new one.
std::string EventPlaceInGroup(ApiContext& ctx, const std::string& id, std::int64_t window) {
    std::map<std::string, int> sizes;
    for (auto& [account, text] : ctx.db.DataOfAll(EventServerApi::kStandingPrefix + id)) {
        auto s = LoadEventStanding(ctx, account, id);
        if (s && s->window == window) ++sizes[s->groupId];
    }
    for (int n = 1;; ++n) {
        const std::string group = id + "-" + std::to_string(window) + "-" + std::to_string(n);
        if (sizes[group] < EventServerApi::kGroupSize) return group;
    }
}

ordered_json EventRow(const EventMember& m, int rank) {
    return {{"id", m.account},
            {"name", m.standing.name},
            {"avatar", m.standing.avatar},
            {"avatarFrame", m.standing.avatarFrame},
            {"rank", rank},
            {"detail", std::to_string(m.standing.score)},
            {"groupId", m.standing.groupId}};
}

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
    return s.window != phase.window || (!phase.open && phase.reward);
}

const ordered_json& EventBands(const std::string& id) {
    static const ordered_json table = [] {
        ordered_json doc = ordered_json::parse(kEventRankRewardJson, nullptr, false);
        return doc.is_object() ? doc : ordered_json::object();
    }();
    static const ordered_json none = ordered_json::array();
    auto it = table.find(id);
    return it != table.end() && it->is_array() ? *it : none;
}

std::optional<std::string> EventText(const ordered_json& data, const char* key) {
    auto it = data.find(key);
    if (it == data.end()) return std::string();
    if (!it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

}  // namespace

ApiReply EventServerApi::Login(ApiContext& ctx) {
    EventCall call = ReadEventCall(ctx);
    if (call.refusal) return *call.refusal;
    const ordered_json& data = ctx.request.data;
    auto name = EventText(data, "name"), avatar = EventText(data, "avatar"),
         frame = EventText(data, "avatarFrame");
    if (!name || !avatar || !frame || !EventText(data, "extra"))
        return ApiReply::Fail(Code::MalformedBody, "extra, name, avatar or avatarFrame is no text");
    std::optional<EventStanding> kept = LoadEventStanding(ctx, ctx.account, call.id);
    const bool newGroup = !kept || kept->window != call.phase.window;
    EventStanding s;
    if (newGroup) {
        s.window = call.phase.window;
        s.groupId = EventPlaceInGroup(ctx, call.id, s.window);
    } else {
        s = *kept;
    }
    s.name = *name;
    s.avatar = *avatar;
    s.avatarFrame = *frame;
    SaveEventStanding(ctx, call.id, s);
    const int rank = EventRankIn(EventGroupOf(ctx, call.id, s), ctx.account);
    return {Code::Success,
            "",
            {{"groupId", s.groupId},
             {"rank", rank},
             {"newGroup", newGroup},
             {"detail", std::to_string(s.score)}}};
}

ApiReply EventServerApi::Submit(ApiContext& ctx) {
    EventCall call = ReadEventCall(ctx);
    if (call.refusal) return *call.refusal;
    auto result = ctx.request.data.find("activityResult");
    if (result == ctx.request.data.end() || !result->is_object())
        return ApiReply::Fail(Code::MalformedBody, "activityResult is no object");
    auto score = result->find("result");
    if (score == result->end() || !score->is_number_integer() || score->get<std::int64_t>() < 0)
        return ApiReply::Fail(Code::MalformedBody, "result is no score");
    if (!call.phase.open) return ApiReply::Fail(Code::Refused, "活动未开放");
    std::optional<EventStanding> s = LoadEventStanding(ctx, ctx.account, call.id);
    if (!s || s->window != call.phase.window)
        return ApiReply::Fail(Code::Refused, "not logged in to the event");
    s->score += score->get<std::int64_t>();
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
        rows.push_back(EventRow(group[i], static_cast<int>(i) + 1));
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
    const int state = s->received ? 2 : EventEnded(*s, call.phase) ? 1 : 0;
    return {Code::Success, "", {{"receiveState", state}, {"rank", rank}}};
}

ApiReply EventServerApi::GetReward(ApiContext& ctx) {
    EventCall call = ReadEventCall(ctx);
    if (call.refusal) return *call.refusal;
    std::optional<EventStanding> s = LoadEventStanding(ctx, ctx.account, call.id);
    if (!s || s->received || !EventEnded(*s, call.phase))
        return ApiReply::Fail(Code::Refused, "no rank reward waits");
    const int rank = EventRankIn(EventGroupOf(ctx, call.id, *s), ctx.account);
    ordered_json rewards = ordered_json::array();
    for (const ordered_json& band : EventBands(call.id)) {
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
    s->received = true;
    SaveEventStanding(ctx, call.id, *s);
    return {Code::Success, "", "ok"};
}

}  // namespace devserver
