// The crossover's rewards and the icons and texts of the sign-in and campaign-map widgets; the
// source labels a grant carries.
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

    static std::shared_ptr<engine::Sprite> GetIcon(GameRewardType rewardType, const std::string& coe);
    static std::string GetDes(GameRewardType rewardType, const std::string& coe);
    static std::string GetDes_(GameRewardType rewardType, const std::string& coe, double multi);
    static std::string GetPrefabPath(GameRewardType rewardType);

    // One crossover reward: server kinds under their "联动…" labels, the guest hero's skills into
    // the crossover record once each; kinds it does not know grant nothing.
    static void GetReward(GameRewardType rewardType, int rewardAmount, const std::string& param);
    // The crossover's reward picture and text; none / empty for kinds they do not know.
    static std::shared_ptr<engine::Sprite> GetImg(GameRewardType rewardType, const std::string& param);
    static std::string GetDes_New(GameRewardType rewardType, int rewardAmount, const std::string& param);

    static void ResetForTests();
};
