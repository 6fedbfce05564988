// One reward: its kind, amount and the id it needs (card, frame, decoration or miracle).
#pragma once

#include <string>

#include "engine/base/Reflect.h"
#include "ui/GameRewardType.h"

struct RewardConfig {
    GameRewardType type = GameRewardType::Coin;
    int amount = 0;
    std::string param;
    ENGINE_FIELDS(type, amount, param)
};
