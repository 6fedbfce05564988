// The sign-in rules: who may claim today, each tile's state and each row's icon.
#pragma once

#include <memory>
#include <string>

#include "ui/GameRewardType.h"

namespace engine {
class Sprite;
}

enum class SigninState {
    NullState = 0,
    UnfinishSignin = 1,  ///< a later day
    CurSignin = 2,       ///< the next day to claim
    FinishSignin = 3,    ///< claimed
};

class SigninHelper {
public:
    // The campaign map reached the unlock level, nothing claimed today, fewer than seven in all,
    // and the table is usable.
    static bool CanSignin();
    static SigninState GetState(int day);
    // null for a kind without a sign-in icon, with an error line.
    static std::shared_ptr<engine::Sprite> GetRewardIcon(GameRewardType rewardType, const std::string& coe);
};
