// Grants the small reward maps of the club, invitation and meal rewards (server-kept kinds first
// through the ledger, then coins, iron and new cards locally) and gives the icons and texts of
// the sign-in and campaign-map widgets.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "economy/RewardConfig.h"
#include "ui/GameRewardType.h"

namespace engine {
class Sprite;
}

// The source labels a grant carries to the server and analytics.
struct GetRewardType {
    static constexpr const char* GameClub_Join = "GameClub_Join";
    static constexpr const char* GameClub_DZPL = "GameClub_DZPL";
    static constexpr const char* InviteFriend = "InviteFriend";
    static constexpr const char* ADFinish_Breakfast = "ADFinish_Breakfast";
    static constexpr const char* ADFinish_Dinner = "ADFinish_Dinner";
    static constexpr const char* FreeAdGift = "FreeAdGift";
    static constexpr const char* CreateShortcut = "CreateShortcut";
    static constexpr const char* Sidebar = "Sidebar";
    static constexpr const char* FirstCharge = "FirstCharge";
};

class RewardHelper {
public:
    // Kind -> value text (an amount; a card id for Giant), in the order the caller added them.
    using RewardMap = std::vector<std::pair<GameRewardType, std::string>>;

    // A grant done on this device, in order; the income, budget and card owners apply them.
    struct LocalGrant {
        GameRewardType type;
        std::string value;   ///< seconds of income for Coin, the amount for Iron, the card id for Giant
        std::string method;  ///< "Normal" for income, "获得奖励" for iron, the source label for cards
        bool operator==(const LocalGrant&) const = default;
    };

    static void GainReward(const RewardMap& rewards, std::function<void(bool)> result,
                           const std::string& getType);
    static void GainReward(const std::vector<RewardConfig>& rewards, std::function<void(bool)> result,
                           const std::string& getType);
    static RewardMap ConvertListToDictionary_MergeValues(const std::vector<RewardConfig>& rewards);

    static std::shared_ptr<engine::Sprite> GetIcon(GameRewardType rewardType, const std::string& coe);
    static std::string GetDes(GameRewardType rewardType, const std::string& coe);
    static std::string GetDes_(GameRewardType rewardType, const std::string& coe, double multi);
    static std::string GetPrefabPath(GameRewardType rewardType);

    // Whether the player already owns a card; the card collection answers once it exists.
    static inline std::function<bool(const std::string& cardId)> OwnsCard;
    // Giant points an owned card converts to at its maximum star level.
    static inline std::function<int(const std::string& cardId)> OwnedCardPoints;

    static const std::vector<LocalGrant>& LocalGrants() { return localGrants_; }
    static void ResetForTests();

private:
    static void GrantLocal(const RewardMap& rewards, const std::vector<std::string>& newCards,
                           const std::string& getType);

    static inline std::vector<LocalGrant> localGrants_;
};
