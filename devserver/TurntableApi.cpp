/*
 * Counts an account's spins of the current server day against totals parsed from kTurntableJson.
 * Counts and Spin both start from one stored row of day and used count; a row of another day
 * counts as zero, so no reset has to run, and the next spin overwrites it.
 */
#include "devserver/TurntableApi.h"

#include <algorithm>
#include <cstdint>

#include "devserver/ServerDay.h"
#include "devserver/TurntableData.h"

namespace devserver {
namespace {

using nlohmann::ordered_json;

struct DayTotals {
    int freeCount = 0, totalCount = 0;
};

// Parsed once, on first use. Text that is no JSON object leaves both totals 0, so Spin always
// refuses. The total is raised to at least the free count: 3 free with a total of 1 becomes 3 of
// 3.
const DayTotals& Totals() {
    static const DayTotals totals = [] {
        ordered_json doc = ordered_json::parse(kTurntableJson, nullptr, false);
        DayTotals t;
        if (doc.is_object()) {
            t.freeCount = std::max(0, doc.value("freeCount", 0));
            t.totalCount = std::max(t.freeCount, doc.value("totalCount", 0));
        }
        return t;
    }();
    return totals;
}

// Spins used today; a stored day other than today counts none.
int UsedToday(ApiContext& ctx) {
    auto text = ctx.db.GetData(ctx.account, TurntableApi::kSpinsOfDay);
    if (!text) return 0;
    ordered_json doc = ordered_json::parse(*text, nullptr, false);
    if (!doc.is_object() || doc.value("day", std::int64_t{-1}) != ServerDay::Of(ctx.now)) return 0;
    return std::max(0, doc.value("used", 0));
}

// With 1 free spin of 5 in total and 2 used, this answers 0 free and 3 remaining; the clamp stops
// the free count from going to -1.
ordered_json CountsAfter(int used) {
    const DayTotals& t = Totals();
    return {{"freeCount", std::max(0, t.freeCount - used)},
            {"remainCount", std::max(0, t.totalCount - used)},
            {"totalCount", t.totalCount}};
}

}  // namespace

ApiReply TurntableApi::Counts(ApiContext& ctx) {
    return {Code::Success, "", CountsAfter(UsedToday(ctx))};
}

ApiReply TurntableApi::Spin(ApiContext& ctx) {
    const int used = UsedToday(ctx);
    // The read, this test and the write share one session, whose lock keeps another request from
    // taking the last spin in between.
    if (used >= Totals().totalCount) return ApiReply::Fail(Code::Refused, "今日抽奖次数已用完");
    ctx.db.PutData(ctx.account, kSpinsOfDay,
                   ordered_json{{"day", ServerDay::Of(ctx.now)}, {"used", used + 1}}.dump());
    return {Code::Success, "", CountsAfter(used + 1)};
}

}  // namespace devserver
