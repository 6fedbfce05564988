// The growth fund: a one-time paid pack that pays tiers of diamonds as the campaign advances.
// Its tiers and what was bought and claimed live on the server; the manager offers the fund for
// a display window once the campaign passed its unlock level (popping its advertisement up
// once), answers the shop's tab and dot, and claims tiers through the server.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "economy/RewardConfig.h"
#include "engine/base/Reflect.h"

namespace engine {
class Text;
}
struct ProductConfig;

struct GrowthFundRewardBody {
    std::string rewardType;  ///< a GameRewardType name
    int amount = 0;
    std::string param;
    ENGINE_FIELDS(rewardType, amount, param)
};

struct GrowthFundConfigBody {
    int gainIdx = 0;
    std::string gainCondition;  ///< a war level, as text
    std::vector<GrowthFundRewardBody> rewards;

    // The tier's rewards in order (kinds the client does not know are left out).
    std::vector<RewardConfig> getRewardList() const;
    // The war level of the condition; 0 for text that is no number.
    int Condition() const;
    ENGINE_FIELDS(gainIdx, gainCondition, rewards)
};

struct GrowthFundInfoBody {
    std::vector<GrowthFundConfigBody> configs;
    std::vector<int> gainState;  ///< gainIdx of every claimed tier
    int buyState = 0;            ///< 1: bought
    ENGINE_FIELDS(configs, gainState, buyState)
};

struct GrowthFundGetRewardBody {
    int result = 0;  ///< 1 and 2 refuse; anything else is success
    std::vector<GrowthFundRewardBody> rewards;
    ENGINE_FIELDS(result, rewards)
};

class GrowthFundHelper : public MonoSingleton<GrowthFundHelper> {
public:
    static constexpr const char* kTypeName = "GrowthFundHelper";
    static constexpr const char* kProductId = "growth_fund";
    static constexpr double kPopCheckSeconds = 5;  ///< real seconds between unforced pop-up checks
    static constexpr int kNewerUnlockLevel = 6;
    static constexpr int kDiamondFlightIcons = 20;

    std::optional<GrowthFundInfoBody> info;  ///< none until the first answer
    float restShowTime = -1;                 ///< seconds of the display window left, by the pop-up check
    int cache_gainIdx = -1;                  ///< the tier last claimed
    int popChecks = 0;                       ///< CheckPopGrowthFund calls from outside the tick
    bool lastForce = false;                  ///< the force flag of the last of them

    bool querriedInfo() const { return querriedInfo_; }
    bool needsQuery() const { return _needQueryGrowthFundInfo; }
    // The catalogue row of the fund; null without a catalogue.
    static const ProductConfig* config();

    // Every frame once the player record is loaded: a fetch asked for, then the pop-up check.
    void Update() override;

    bool getEnteranceOpen();
    bool ShowRedPoint();
    // Starts the display window and opens the pop-up when due.
    void CheckPopGrowthFund(bool force);
    void QueryGrowthFundInfo();
    void needQueryGrowthFundInfo() { _needQueryGrowthFundInfo = true; }
    void GainReward(int gainIdx);
    void BuyFund();
    engine::Text* getPrice(engine::Text* text) const;
    static bool getFitUnlock();
    std::string GetAddition() const;
    float GetAllFund() const;

private:
    void RunPopCheck(bool force);

    bool querriedInfo_ = false;
    bool _needQueryGrowthFundInfo = false;
    double _CheckPopGrowthFundTimer = -1;  ///< real seconds since start-up of the last check; -1 none yet
};
