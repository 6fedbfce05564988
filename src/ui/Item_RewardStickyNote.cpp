#include "ui/Item_RewardStickyNote.h"

#include <string>

void Item_RewardStickyNote::SetReward(const RewardConfig& config, engine::Vector2 size) {
    reward = config;
    iconSize = size;
    if (amount_txt) amount_txt->text("x" + std::to_string(config.amount));
}
