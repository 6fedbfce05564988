// The card-draw activity, per account and per path prefix ("draw/", "linkage/draw/",
// "halloween/draw/"): the guarantee counters, the newcomer discount, the prices and the featured
// cards. An update settles one finished draw: its price against the ledger and its counter, in
// one step or not at all.
#pragma once

#include <cstdint>
#include <string_view>

#include "devserver/Router.h"

namespace devserver {

class DrawActivityApi {
public:
    // Counters as a fresh account starts them and as a refresh restarts them.
    static constexpr int SacrificeStart = 50;
    static constexpr int WorshipStart = 10;
    static constexpr int TenWorshipStart = 10;
    static constexpr int DiscountStart = 3;
    static constexpr int SkyTicketsOfTenFold = 10;
    static constexpr std::string_view kSingleDrawLabel = "单抽卡";  ///< the ledger label of single draws

    // Free draws (type 1) an account may take in one server day: the day's single-draw allowance
    // of the grant caps.
    static std::int64_t FreeDrawsPerDay();

    // GET "<prefix>getDrawActivityInfo": the caller's DrawActivity; a price is halved while
    // discountCount is 1 or more.
    static ApiReply GetInfo(ApiContext& ctx);
    // POST "<prefix>updateDrawActivity" {type, refreshActivityState}: pays the draw kind's price
    // (1 free, 2 and 3 diamonds, 4 a ground ticket, 5 a sky ticket, 6 ten), lowers its counter
    // (never below 1) or restarts it on refreshActivityState, and for 2 and 3 lowers the discount.
    // A short balance answers LedgerApi::NotEnough and changes nothing; a free draw past the
    // day's FreeDrawsPerDay is refused; the event prefixes take type 2 only.
    static ApiReply Update(ApiContext& ctx);
};

}  // namespace devserver
