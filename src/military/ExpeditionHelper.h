// The expedition's reward draws and grants, reward coefficients, texts and icons, points per
// level, the buff type of a soldier group, and the queries the screens and badges ask of the run.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/OrderedMap.h"
#include "military/ExpeditionReward.h"

namespace engine {
class Sprite;
}
struct ExpeditionConfig;

// The giant that passing a whole run unlocks, with its first-pass flag and its gain text.
struct ExpeditionPassLevelGiant {
    std::string giantId;
    bool passed = false;  ///< the run record's first-pass flag of the difficulty and epoch
    std::string source;   ///< the card gain's source text
};

class ExpeditionHelper {
public:
    // The sum of the reward table's weights, added as the table is read.
    static inline int totalRewardWeight = 0;

    // The expedition settings the configuration holder keeps, else the asset itself.
    static std::shared_ptr<ExpeditionConfig> GetExpeditionConfig();

    // Three distinct reward ids with their ad flags, in draw order; updates and saves the run's
    // count of draws without an ad.
    static engine::OrderedMap<std::string, bool> GetTotalRanRewardId();
    // One weighted reward id; in epoch 1 never a reward of groups 3 or 4.
    static std::string GetRanRewardId();
    // The row of the id; none, logged, for an id the table lacks.
    static const ExpeditionRewardConfig* GetRewardConfig(const std::string& id);
    // The run's epoch's coefficient of the ad or plain column, times the cards' reward multiplier.
    static double GetCoe(const std::string& id, bool isAd);
    // Grants a taken reward: soldiers for a count reward, the kept reward for counts and buffs.
    static void GetReward(const std::string& id, bool isAd);
    // The reward item's text, coloured for an ad reward; empty but for types 1 to 8.
    static std::string GetRewardDes(const std::string& id, bool isAd);
    // The type's text with the given number; empty for an unknown id or types but 1 to 8.
    static std::string GetRewardDes(const std::string& id, double coe);
    // One line per kept buff id, its coefficients summed, in first-gain order.
    static std::string GetRewardDes_All();
    static std::shared_ptr<engine::Sprite> GetRewardIcon(const std::string& id);
    // The expedition points of level L at the working difficulty; 0 outside the list.
    static int GetExpeditionPointCount(int level);
    // Per group of the army, in army order, with deaths in the last battle: the name of the
    // group's first unit type in it → its deaths.
    static engine::OrderedMap<std::string, int> GetSoldierLossCount();
    // The buff reward type of soldier group 1 to 4; None for any other.
    static ExpeditionReward GetSoldierGiftExID(int group);

    static bool HaveSoldier();
    static bool CanBattle();
    static bool IsPassLevel();
    static bool ClaimAllTreasure();
    // True when no treasure up to the level to fight next is left unclaimed (callers badge on false).
    static bool HaveUnClaimTreasure();
    static bool HavePassLevelReward();
    // The pass-level giant of the working difficulty and the run's epoch; none for the rest.
    static std::optional<ExpeditionPassLevelGiant> GetPassLevelGiant();
    // "+points", with the card bonus in red brackets when there is one.
    static std::string GetExpeditionPointText(int points, int bonus);
};
