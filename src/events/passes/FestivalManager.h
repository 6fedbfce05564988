// The New-Year pass (activity "8"): the shared seasonal-pass model fed by NewYearBattlePassReward and the
// game root's FestivalData.
#pragma once

#include <memory>

#include "core/Singleton.h"
#include "data/NewYearBattlePassReward.h"
#include "events/passes/SeasonalPassModel.h"

class FestivalManager : public Singleton<FestivalManager>, public SeasonalPassModel {
public:
    static constexpr const char* kActivityID = "8";

    std::shared_ptr<NewYearBattlePassReward> BattleRewardConfig;  ///< loaded when the manager is created

    FestivalManager();

    const char* ActivityID() const override { return kActivityID; }
    const char* GainReason() const override { return "FestivalBP"; }
    Record ActivityData() const override;
    Table Rewards() const override;

protected:
    void RefreshPassScreen() override;
};
