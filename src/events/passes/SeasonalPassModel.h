// The model the New-Year and Christmas passes share: points from the daily chests or bought with
// diamonds, a reward table of free and gold levels, and what was collected. Progress lives only in
// the device's record; the server knows just the activity's times. The two managers differ only
// in the data they feed it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "economy/RewardConfig.h"

class SaveJsonData;

namespace engine {
class Transform;
}

// One level: the points that reach it and its two rewards.
struct HalloweenBPInfo {
    int score = 0;
    RewardConfig normalReward;
    RewardConfig goldReward;
};

class SeasonalPassModel {
public:
    // The record's fields by reference (both records have the same fields) and its owner.
    struct Record {
        SaveJsonData* owner = nullptr;
        int* battlePassScore = nullptr;
        std::vector<int>* gainNormalRewardLevel = nullptr;
        std::vector<int>* gainGoldRewardLevel = nullptr;
        bool* isGoldBattlePass = nullptr;
        explicit operator bool() const { return owner != nullptr; }
    };
    // The table's columns the model reads.
    struct Table {
        const std::vector<int>* level = nullptr;
        const std::vector<std::string>* type_free = nullptr;
        const std::vector<int>* num_free = nullptr;
        const std::vector<std::string>* param_free = nullptr;
        const std::vector<std::string>* type_gold = nullptr;
        const std::vector<int>* num_gold = nullptr;
        const std::vector<std::string>* param_gold = nullptr;
        const std::vector<int>* exp = nullptr;
    };

    static constexpr int diamondPerScore = 40;
    static constexpr const char* kScoreIcon = "Prefabs/Item/HalloweenScore";
    std::vector<int> scoreArray{1, 1, 1, 1, 1};  ///< the points of daily chests 1 to 5

    virtual ~SeasonalPassModel() = default;

    virtual const char* ActivityID() const = 0;
    // The reason label of the pass's grants, its collect-all included: each pass is counted
    // under its own label, so claiming both passes on one day stays within each one's cap.
    virtual const char* GainReason() const = 0;
    // The game root's record; empty before it loaded.
    virtual Record ActivityData() const = 0;
    virtual Table Rewards() const = 0;

    void AddBattlePassScore(int points);
    // Pays `cost` diamonds through the change journal; the points are added in the server's
    // success, screen open or not. done hears whether they were; false at once while a purchase
    // of this pass is open.
    void BuyBattlePassScore(int cost, int points, const std::string& reason, std::function<void(bool)> done);
    // A daily chest (index 0 to 4) was claimed: while the pass may be entered, its points are added
    // at once and icons fly from the chest to the main screen's world button.
    void AddBattlePassScoreInDailyTreasure(engine::Transform* chest, int index);
    // Whether the pass may be entered: open, or ended and still holding rewards to collect. The
    // list is fetched once when it lacks the activity.
    void CheckBattlePassOpening(std::function<void(bool)> callback);
    // Records a collected reward; the caller grants it.
    void GainReward(int level, bool gold);
    // Collects and grants every collectable reward at once and shows them.
    void GainAllReward();
    // Null, with an error line, above the table.
    const HalloweenBPInfo* GetBPInfoByLevel(int level);
    bool CanRewardGet(int level, bool gold);
    bool IsRewardGot(int level, bool gold) const;
    bool HaveCanGainRewards();
    int GetBPMaxLevel() const;
    // The gold-pass pack was bought.
    void OnBattlePassBought();
    int Score() const;
    bool IsGold() const;

protected:
    // Redraws the pass screen when it is open.
    virtual void RefreshPassScreen() {}

private:
    std::map<int, HalloweenBPInfo> BPInfoDict;
    void MarkChanged();
};
