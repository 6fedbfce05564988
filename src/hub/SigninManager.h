// The sign-in table: seven rows, one per claim number, in table order. A table with a repeated or
// missing day or an unknown reward kind is logged at load and leaves the feature hidden.
#pragma once

#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "engine/base/OrderedMap.h"
#include "ui/GameRewardType.h"

struct SigninConfig {
    int day = 0;
    GameRewardType rewardType = GameRewardType::Coin;  ///< icon, text and flight target only
    std::string coe;                                   ///< minutes, a count, or a card id
};

class SigninManager : public Singleton<SigninManager> {
public:
    static constexpr const char* SIGNIN_PATH = "Config/Signin/Signin";
    static constexpr int kDays = 7;

    engine::OrderedMap<int, SigninConfig> config;  ///< day -> row, in table order

    // Reads the table once; a later call keeps what was read.
    void Init();
    void ReadSigninConifg();
    // The same over a text in hand.
    void ReadSigninTable(std::string_view text);
    // The table read and lists days 1 to 7 once each, in order.
    bool Usable() const { return usable_; }
    const SigninConfig* Row(int day) const;

private:
    bool usable_ = false;
};
