// The piggy bank, per account: the server opens a bank (level 1 first, level 2 after), activities
// drop the deposits of data/Piggy.json into it up to its level's cap, a full bank can be bought,
// and a bank closes when its lifetime ran out or once bought. Buying it (a verified order of the
// bank's product) credits the saved diamonds on the ledger.
#pragma once

#include <cstdint>
#include <string>

#include "devserver/Router.h"

namespace devserver {

class PiggyApi {
public:
    static constexpr const char* kBank = "piggy";  ///< {open, level, openedAt, total, banks}

    // POST "piggy/openPiggy": opens a bank unless one is open; data a plain text.
    static ApiReply OpenPiggy(ApiContext& ctx);
    // GET "piggy/loadActivityInfo": {openState, level, restTime, productId, totalCount, maxCount,
    // buyState, upperLimmit}.
    static ApiReply LoadActivityInfo(ApiContext& ctx);
    // POST "piggy/submitActivity" {type}: {addCount}, the diamonds this activity dropped in.
    static ApiReply SubmitActivity(ApiContext& ctx);

    // A product id of a bank (its bag id holds "moneybox").
    static bool IsBankProduct(const std::string& productId);
    // The order effect of a bank's product: the saved diamonds are credited and the bank closes.
    // `credited` gets the diamonds; a refusal of the ledger is answered and nothing changes.
    static ApiReply OnBought(ApiContext& ctx, std::int64_t& credited);
};

}  // namespace devserver
