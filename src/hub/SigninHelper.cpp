/*
 * Answers whether the player may sign in now, how a day's tile stands and which icon a reward
 * gets. The first two are read afresh from the shared war and sign-in records at each call and
 * nothing is stored here, so an answer holds only until those records change.
 */
#include "hub/SigninHelper.h"

#include "data/Config.h"
#include "data/ConfigManager.h"
#include "economy/GameManager.h"
#include "engine/ui/Sprite.h"
#include "hub/SigninData.h"
#include "hub/SigninManager.h"
#include "ui/RewardHelper.h"
#include "warmap/WarData.h"

namespace {

bool Unlocked() {
    GameManager* root = GameManager::Instance();
    std::shared_ptr<Config> config = ConfigManager::GetConfig();
    if (!root || !root->WarData || !config) return false;
    return root->WarData->curWarLevel >= config->unlockSigninCondition;
}

int Total() {
    GameManager* root = GameManager::Instance();
    return root && root->SigninData ? root->SigninData->totalSigninCount : 0;
}

}  // namespace

bool SigninHelper::CanSignin() {
    GameManager* root = GameManager::Instance();
    if (!root || !root->SigninData || !SigninManager::Instance()->Usable()) return false;
    return Unlocked() && root->SigninData->todaySigninCount == 0 && root->SigninData->totalSigninCount < 7;
}

SigninState SigninHelper::GetState(int day) {
    // With 2 sign-ins in total next is 3: day 3 is current, day 4 unfinished and day 2 finished.
    // Today's claim is not looked at, so CanSignin must decide whether the current tile can be
    // claimed.
    const int next = Total() + 1;
    if (day == next) return SigninState::CurSignin;
    return day > next ? SigninState::UnfinishSignin : SigninState::FinishSignin;
}

std::shared_ptr<engine::Sprite> SigninHelper::GetRewardIcon(GameRewardType rewardType,
                                                            const std::string& coe) {
    // The sign-in screen has its own diamond; the other kinds share the reward icons.
    if (rewardType == GameRewardType::Diamond)
        return engine::Sprite::LoadOrPlaceholder("Sprites/Signin/signin_diamond");
    return RewardHelper::GetIcon(rewardType, coe);
}
