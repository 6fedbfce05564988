// The kinds of pooled flying reward icon, each with the name of its pool in the scene.
#pragma once

enum class RewardObject {
    Power = 0,  ///< coins
    Diamond = 1,
    Point = 2,
    Frozen = 3,  ///< iron
    ExpeditionPoint = 4,
    GiantPoint = 5,
    GoblinsCoins = 6,
    GoblinsPotions = 7,
    PropTicket = 8,
    AlogyRelic = 9,
};

// The folder of the icon templates; each is named after its pool.
inline constexpr const char* kRewardObjectRoot = "Prefabs/UI/RewardObject/";

constexpr const char* PoolName(RewardObject kind) {
    switch (kind) {
        case RewardObject::Power:
            return "PowerObject";
        case RewardObject::Diamond:
            return "DiamondObject";
        case RewardObject::Point:
            return "ArenaPoint";
        case RewardObject::Frozen:
            return "FrozenObject";
        case RewardObject::ExpeditionPoint:
            return "UI_ExpeditionPoint";
        case RewardObject::GiantPoint:
            return "GiantPoint";
        case RewardObject::GoblinsCoins:
            return "GoblinsCoins";
        case RewardObject::GoblinsPotions:
            return "GoblinsPotions";
        case RewardObject::PropTicket:
            return "PropTicket";
        case RewardObject::AlogyRelic:
            return "AlogyRelic";
    }
    return "";
}
