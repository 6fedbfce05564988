// The data part of the ledger sync "user/getUserInfoCountry": every server-kept value at once.
// The key names "lronBlockCount" (lower-case L) and "gaints" are the server's spelling.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Reflect.h"

struct GiantBody {
    std::string id;
    int star = 0;

    ENGINE_FIELDS(id, star)
};

struct UserInfoBody {
    int diamond = 0;
    int expeditionPoint = 0;
    int arenaPoint = 0;
    int greatPoint = 0;  ///< giant points
    int adTicket = 0;
    int dailySingleDrawCount = 0;
    int researchCount = 0;
    int revolutionCount = 0;
    int diamondBag = 0;
    int dailySignInCount = 0;
    int totalSignInCount = 0;
    int commonBucketAmount = 0;
    int superBucketAmount = 0;
    int lronBlockCount = 0;         ///< iron-block rewards by ad left today
    int coinBlockCount = 0;         ///< not used by the client
    std::vector<GiantBody> gaints;  ///< not used by the client
    int propTicket = 0;
    int lowPropChoiceTicket = 0;
    int highPropChoiceTicket = 0;
    int skyDrawTicket = 0;
    int groundDrawTicket = 0;
    int alogyRelic = 0;

    ENGINE_FIELDS(diamond, expeditionPoint, arenaPoint, greatPoint, adTicket, dailySingleDrawCount,
                  researchCount, revolutionCount, diamondBag, dailySignInCount, totalSignInCount,
                  commonBucketAmount, superBucketAmount, lronBlockCount, coinBlockCount, gaints, propTicket,
                  lowPropChoiceTicket, highPropChoiceTicket, skyDrawTicket, groundDrawTicket, alogyRelic)
};
