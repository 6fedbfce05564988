// One reward: its kind, amount and the id it needs (card, frame, decoration or miracle).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/Reflect.h"
#include "ui/GameRewardType.h"

struct RewardConfig {
    GameRewardType type = GameRewardType::Coin;
    int amount =
        0;  ///< minutes of income for coins, the factor for CoinAdd, seconds for SkipAdTime, else a count
    std::string param;  ///< the card, frame, decoration or miracle id the kind needs; else empty

    RewardConfig() = default;
    RewardConfig(GameRewardType type, int amount, std::string param = "")
        : type(type), amount(amount), param(std::move(param)) {}
    // By the kind's member name ("GodChoice", exact case); none, with an error line, for a name
    // that is no kind.
    static std::optional<RewardConfig> FromName(std::string_view typeName, int amount,
                                                std::string param = "");
    // From a reward map's value text: a card id for Giant (one card), else the amount as decimal
    // text (0 when it does not read).
    static RewardConfig FromValueText(GameRewardType type, const std::string& value);

    bool operator==(const RewardConfig&) const = default;

    ENGINE_FIELDS(type, amount, param)
};
