/*
 * Keeps the first-charge gift as one JSON document per account and works out at request time which
 * day can be claimed. FirstPayGift reads the document and mends its shape, and FirstPayState turns
 * it into a state without changing it. GetInfo and GetReward both ask that function, so the state
 * shown and the reward granted follow one rule. OnBought has to run before a day can leave the
 * locked state.
 */
#include "devserver/FirstPayApi.h"

#include <cstdint>
#include <string>

#include "devserver/FirstPayData.h"
#include "devserver/LedgerApi.h"
#include "devserver/ServerDay.h"

namespace devserver {
namespace {

using nlohmann::ordered_json;

// These numbers go out to the client in recordMap, so renumbering them changes the reply.
constexpr int kLock = 0, kUnlock = 1, kReceived = 2;
constexpr std::int64_t kUnixEpochTicks = 621355968000000000;  ///< 1970-01-01 in .NET ticks

// Parsed once, on first use. A text without a "days" object gives an empty table instead of a
// throw; GetInfo then lists no day and GetReward refuses any.
const ordered_json& FirstPayDays() {
    static const ordered_json days = [] {
        ordered_json doc = ordered_json::parse(kFirstPayJson, nullptr, false);
        return doc.is_object() && doc.contains("days") && doc["days"].is_object() ? doc["days"]
                                                                                  : ordered_json::object();
    }();
    return days;
}

// The "claimed" object is guaranteed here because FirstPayState indexes a const document, where a
// missing key is undefined behaviour.
ordered_json FirstPayGift(ApiContext& ctx) {
    ordered_json gift;
    if (auto text = ctx.db.GetData(ctx.account, FirstPayApi::kGift))
        gift = ordered_json::parse(*text, nullptr, false);
    if (!gift.is_object()) gift = ordered_json::object();
    if (!gift.contains("claimed") || !gift["claimed"].is_object()) gift["claimed"] = ordered_json::object();
    return gift;
}

// The state of day `day` (1-based) at `now`.
int FirstPayState(const ordered_json& gift, int day, std::int64_t now) {
    const std::string key = std::to_string(day);
    if (gift["claimed"].contains(key)) return kReceived;
    if (!gift.value("haveBuy", false)) return kLock;
    const std::int64_t today = ServerDay::Of(now);
    // With buyDay 100, day 3 stays locked before server day 102, whatever has been claimed.
    if (today < gift.value("buyDay", std::int64_t{0}) + day - 1) return kLock;
    if (day == 1) return kUnlock;
    // A late claim delays the next day: day 1 claimed on server day 103 opens day 2 on 104, even
    // if the purchase was on 100.
    const ordered_json& before = gift["claimed"].value(std::to_string(day - 1), ordered_json());
    return before.is_number_integer() && before.get<std::int64_t>() < today ? kUnlock : kLock;
}

}  // namespace

ApiReply FirstPayApi::GetInfo(ApiContext& ctx) {
    const ordered_json gift = FirstPayGift(ctx);
    ordered_json record = ordered_json::object();
    for (const auto& [day, rows] : FirstPayDays().items())
        record[day] = FirstPayState(gift, std::stoi(day), ctx.now);
    const std::int64_t wall = ctx.now + ServerDay::kZoneSeconds;
    return {Code::Success,
            "",
            {{"fistPayConfigMap", FirstPayDays()},
             {"haveBuy", gift.value("haveBuy", false)},
             {"recordMap", record.dump()},
             {"updateTime", std::to_string(wall * 10000000 + kUnixEpochTicks)}}};
}

ApiReply FirstPayApi::GetReward(ApiContext& ctx) {
    auto dayText = ctx.request.data.find("day");
    if (dayText == ctx.request.data.end() || !dayText->is_string())
        return ApiReply::Fail(Code::MalformedBody, "day missing");
    const std::string key = dayText->get<std::string>();
    // Has to precede stoi, which throws on text that is no number.
    if (!FirstPayDays().contains(key)) return ApiReply::Fail(Code::Refused, "no such day");
    ordered_json gift = FirstPayGift(ctx);
    if (FirstPayState(gift, std::stoi(key), ctx.now) != kUnlock)
        return ApiReply::Fail(Code::Refused, "this day cannot be claimed now");
    // The day's server-kept kinds are credited here, with the claim; the reply names the rows, so
    // that the client pays the kinds it keeps from it.
    const ordered_json& rows = FirstPayDays()[key];
    // Credited before the day is marked, so a refused credit returns with the claim unrecorded.
    ApiReply credited = LedgerApi::CreditBagRows(ctx, rows);
    if (credited.code != Code::Success) return credited;
    gift["claimed"][key] = ServerDay::Of(ctx.now);
    ctx.db.PutData(ctx.account, kGift, gift.dump());
    return {Code::Success, "", {{"rewards", rows}}};
}

void FirstPayApi::OnBought(ApiContext& ctx) {
    ordered_json gift = FirstPayGift(ctx);
    // A repeated purchase keeps the first buyDay, so the waiting does not start over.
    if (gift.value("haveBuy", false)) return;
    gift["haveBuy"] = true;
    gift["buyDay"] = ServerDay::Of(ctx.now);
    ctx.db.PutData(ctx.account, kGift, gift.dump());
}

}  // namespace devserver
