// The blessing pack: a paid offer shown for a display window once the campaign is far enough,
// then a server-driven run of one day reward a day and a final reward. The manager triggers and
// times the offer, keeps the reward table (the pack's own contents from the pack list, the rest
// from the server) and the server's state, and claims what the server allows.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "economy/RewardConfig.h"
#include "engine/base/Reflect.h"

struct ProductConfig;

enum class E_GodBlessState : uint8_t { Unbought = 0, Activiting = 1, AllRecieving = 2 };

// The server's state of the pack; 255 in continueIdx marks the final reward as taken.
struct GodBlessState {
    uint8_t state = 0;          ///< an E_GodBlessState
    uint8_t canGainSignIn = 0;  ///< non-zero: today's day reward can be claimed
    uint8_t signInIdx = 0;      ///< day rewards claimed; the one on show is at table index signInIdx + 1
    uint8_t continueIdx = 0;    ///< days counted towards the final reward
    uint8_t lastIdx = 0;        ///< days the final reward needs
    ENGINE_FIELDS(state, canGainSignIn, signInIdx, continueIdx, lastIdx)
};

struct GodBlessRewardBody {
    int idx = 0;
    std::string rewardType;  ///< a GameRewardType name
    int amount = 0;
    std::string param;
    ENGINE_FIELDS(idx, rewardType, amount, param)
};

struct GodBlessRewardConfig {
    std::vector<GodBlessRewardBody> rewards;
    ENGINE_FIELDS(rewards)
};

struct GoldBlessStateBody {
    GodBlessState state;
    ENGINE_FIELDS(state)
};

struct GodBlessGetRewardBody {
    std::string rewardType;
    int amount = 0;
    std::string param;
    ENGINE_FIELDS(rewardType, amount, param)
};

struct GodBlessGainReward {
    std::vector<GodBlessGetRewardBody> rewards;
    ENGINE_FIELDS(rewards)
};

class GodBlessHelper : public MonoSingleton<GodBlessHelper> {
public:
    static constexpr const char* kTypeName = "GodBlessHelper";
    static constexpr const char* kProductName = "神之祝福";
    static constexpr const char* kGrantLabel = "神的祝福";
    static constexpr int kBuyRewardIdx = -1;
    static constexpr int kFinalTaken = 255;    ///< continueIdx once the final reward was claimed
    static constexpr double kTickSeconds = 1;  ///< real seconds between trigger checks

    enum class ShowState { Unshow = 0, Showing = 1, UnderCD = 2 };

    GodBlessState blessState;
    std::map<int, std::vector<RewardConfig>> rewards_map;
    int max_reward_idx = -1;
    bool queridBuyReward = false;
    bool queriedDayRewards = false;
    bool needQueryBlessState = false;

    bool queriedRewards() const { return queridBuyReward && queriedDayRewards; }
    float getRestShowTime() const { return restShowTime_; }
    // The catalogue row of the pack; null without a catalogue.
    static const ProductConfig* p_cfg();

    // Loads the reward table and reads the state.
    void Awake() override;
    // The pending callback, the queued state read and, once a second, trigger and window.
    void Update() override;

    bool needShowEntrance() const;
    bool GetEntranceRedPointState() const;
    bool GetGainRedPointState() const;
    E_GodBlessState GetGodBlessState() const { return static_cast<E_GodBlessState>(blessState.state); }

    void OpenGodBless();
    void QueryBlessRweards(std::function<void()> cb);
    void QueryBlessState();
    void NeedQueryBlessState() { needQueryBlessState = true; }
    // Claims whatever the server allows now; isFinal is only logged.
    void GainGodBlessReward(bool isFinal);

    std::vector<RewardConfig> GetRewards(int idx) const;
    std::vector<RewardConfig> GetBuyRewards() const { return GetRewards(kBuyRewardIdx); }
    std::vector<RewardConfig> GetDayRewards(int day_idx) const { return GetRewards(day_idx); }
    std::vector<RewardConfig> GetLastRewards() const { return GetRewards(max_reward_idx); }
    int GetDayRewardsCount() const;

    void BuyGoldBless();
    // Refills the screen when it is open.
    void UpdateUI();

    // The unlock condition of the offer and of the entrance.
    static bool FarEnough();

private:
    void RealOpenGodBless();
    void CheckTrigger();
    void TriggerGodBless();
    void UpdateWindow();

    std::function<void()> pendingCallback_;
    bool hasPendingCallback_ = false;
    float restShowTime_ = -1;   ///< seconds of the display window left; -1 before the first tick
    double lastTickTime_ = -1;  ///< real seconds since start-up of the last trigger check
    int tableGeneration_ = 0;   ///< the reward-table load whose answers count
};
