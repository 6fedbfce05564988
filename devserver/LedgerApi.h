// The server-kept currency ledger: balances and counters per account, changed only by lists of
// entries {type, num, mode}. A list is applied whole or not at all: a spend below zero, or a
// gain past its label's cap of the day (GrantCaps), refuses it and changes nothing. Debug grants
// (a list without "getType") are taken only from accounts the server was started to allow
// (--cheat-allow), and are not capped.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "devserver/Router.h"

namespace devserver {

// The kept values by the entry type that names them.
namespace EntryType {
constexpr int Diamond = 1, ExpeditionPoint = 2, ArenaPoint = 3, GiantPoint = 4, DiamondBag = 5,
              ResearchCount = 6, RevolutionCount = 7, AdTicket = 10, SingleDraw = 11, Signin = 12,
              CommonBucket = 13, SuperBucket = 14, IronBlockCount = 18, CoinBlockCount = 19, PropTicket = 20,
              LowPropTicket = 21, HighPropTicket = 22, SkyDrawTicket = 23, GroundDrawTicket = 24,
              AlogyRelic = 25;
}  // namespace EntryType

class LedgerApi {
public:
    static constexpr int NotEnough = 409;          ///< a spend would take a balance below zero
    static constexpr int IronBlocksPerDay = 5;     ///< iron-block rewards by ad allowed per day
    static constexpr int MaxBalance = 2147483647;  ///< balances are 32-bit on the client
    // An arena ticket bought with diamonds: the client's spend under the pay label records the
    // payment, which the ticket grant (or, when the grant was refused, the refund) then uses.
    static constexpr int kArenaTicketPrice = 50;
    static constexpr std::string_view kArenaTicketPayLabel = "获取道具_竞技场门票";
    static constexpr std::string_view kArenaTicketRefundLabel = "竞技场门票退还";
    // The small monthly card's daily diamonds, granted only while the account's card runs.
    static constexpr std::string_view kMonthCardLabel = "小月卡领取";

    // POST "user/updateUserInfoCountry" {modifyMap: [{type, num, mode}], getType}: data true.
    static ApiReply UpdateUserInfo(ApiContext& ctx);
    // GET "user/getUserInfoCountry": every kept value (the client's UserInfoBody).
    static ApiReply GetUserInfo(ApiContext& ctx);
    // GET "test/ledgerDay" (test routes): the caller's books of the server day, {day, added, spent},
    // each {label: {entry type: sum}}; added by cap bucket, spent by the spend's own label.
    static ApiReply TestLedgerDay(ApiContext& ctx);
    // POST "SuperCard/ConvertGiantPoint" {count}: adds count giant points once per account; a
    // later call answers true and adds nothing.
    static ApiReply ConvertGiantPoint(ApiContext& ctx);
    // Takes num of one kept value from the caller's balance, alone or not at all: NotEnough when
    // it falls short. The caller's own changes after a refusal must not be made either. `label`:
    // the reason the client's own spend of it would give (none: unlabelled).
    static ApiReply Spend(ApiContext& ctx, int entryType, std::int64_t num, std::string_view label = {});
    // Uses one recorded arena ticket payment: false when none is left.
    static bool TakeArenaTicketPayment(ApiContext& ctx);
    // Adds num of one kept value that the server itself grants (a verified purchase): no label,
    // no daily cap; refused only past the balance's range.
    static ApiReply Credit(ApiContext& ctx, int entryType, std::int64_t num);
    // The kept value a reward kind of the client's (a GameRewardType name) is booked on; 0 for
    // the kinds the client keeps itself (coins, iron, cards).
    static int EntryOfRewardType(const std::string& rewardType);
    // The kept value a pack row's key ("diamonds", "giantPoints", …) is booked on; 0 for the
    // kinds the client keeps itself.
    static int EntryOfBagKey(const std::string& key);
    // Credits the server-kept kinds of pack rows [{key, count}] as Credit does, whole or not at all.
    static ApiReply CreditBagRows(ApiContext& ctx, const nlohmann::ordered_json& rows);
    // Credits the server-kept kinds of a reward list [{rewardType, amount}] as Credit does, whole
    // or not at all (a refusal after a part was booked rolls the request back).
    static ApiReply CreditRewards(ApiContext& ctx, const nlohmann::ordered_json& rewards);
};

}  // namespace devserver
