// One entry of a ledger change request: which server-kept value, how much, and which way.
#pragma once

#include "engine/base/Reflect.h"

// The kind of an entry, and on the server the kind of a kept value. 16 and 17 are unused.
enum class UserInfoType {
    Diamond = 1,
    ExpeditionPoint = 2,
    ArenaPoint = 3,
    GiantPoint = 4,
    DiamondBag = 5,
    ResearchCount = 6,
    RevolutionCount = 7,
    ClaimDMReward = 8,
    ExpeditionWin = 9,
    AdTicket = 10,
    SingleDraw = 11,
    Signin = 12,
    CommonBucket = 13,
    SuperBucket = 14,
    DiscountCount = 15,
    IronBlockCount = 18,
    CoinBlockCount = 19,
    PropTicketCount = 20,
    LowPropTicketCount = 21,
    HighPropTicketCount = 22,
    SkyDrawTicketCount = 23,
    GroundDrawTicketCount = 24,
    AlogyRelic = 25,
};

enum class UpdateMode { Gain = 1, Consume = 2 };

struct ModifyUserInfoBody {
    int type = 0;  ///< a UserInfoType value
    int num = 0;   ///< the amount, sent as given (zero and negative included)
    int mode = 0;  ///< an UpdateMode value

    ModifyUserInfoBody() = default;
    ModifyUserInfoBody(int t, int n, int m) : type(t), num(n), mode(m) {}
    ModifyUserInfoBody(UserInfoType t, int n, UpdateMode m)
        : type(static_cast<int>(t)), num(n), mode(static_cast<int>(m)) {}
    bool operator==(const ModifyUserInfoBody&) const = default;

    ENGINE_FIELDS(type, num, mode)
};
