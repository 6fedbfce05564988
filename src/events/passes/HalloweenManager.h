// The Christmas pass (activity "7"): the shared seasonal-pass model fed by ChristmasBattlePassReward and the
// game root's ChristmasData.
#pragma once

#include <memory>

#include "core/Singleton.h"
#include "data/ChristmasBattlePassReward.h"
#include "events/passes/SeasonalPassModel.h"

class HalloweenManager : public Singleton<HalloweenManager>, public SeasonalPassModel {
public:
    static constexpr const char* kActivityID = "7";
    static constexpr int JACKGIFT_MAXCOUNT = 7;

    std::shared_ptr<ChristmasBattlePassReward> BattleRewardConfig;  ///< loaded when the manager is created

    HalloweenManager();

    const char* ActivityID() const override { return kActivityID; }
    const char* GainReason() const override { return "HalloweenBP"; }
    Record ActivityData() const override;
    Table Rewards() const override;

protected:
    void RefreshPassScreen() override;
};
