// The rewarded-video flow, so far only the reward unit id the ad events report; the flow comes
// with the rewarded video issue.
#pragma once

#include <string>

#include "core/Singleton.h"

class ADHelper : public Singleton<ADHelper> {
public:
    std::string rewardCodeId = "DefaultRewardedVideo";  ///< reported as "rit_id"
};
