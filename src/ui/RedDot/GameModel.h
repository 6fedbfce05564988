// The badge flags that features set. Only the setters mark the flag's unit dirty, and only when
// the value changes; the badge follows at the manager's next check.
#pragma once

#include "ui/RedDot/RedDotUnit.h"
#include "ui/RedDot/SingletonTemplate.h"

namespace RedDotSystem {

// Plain flags behind one shared instance, each paired with one RedDotUnit. The getters only read;
// the setters all go through Set, which passes the unit on to RedDotManager. A new flag needs a
// field, a getter and a setter naming its own unit.
class GameModel : public SingletonTemplate<GameModel> {
public:
    bool NewFunc1() const { return mNewFunc1; }
    bool SidebarRewardFunc() const { return mSidebarRewardFunc; }
    bool ShortcutRewardFunc() const { return mShortcutRewardFunc; }
    bool FirstchargeDay1RewardFunc() const { return mFirstchargeDay1RewardFunc; }
    bool FirstchargeDay2RewardFunc() const { return mFirstchargeDay2RewardFunc; }
    bool FirstchargeDay3RewardFunc() const { return mFirstchargeDay3RewardFunc; }

    // From the initial false, SetNewFunc1(true) marks NEW_FUNC1 dirty, and a second
    // SetNewFunc1(true) does nothing.
    void SetNewFunc1(bool flag) { Set(mNewFunc1, flag, RedDotUnit::NEW_FUNC1); }
    void SetSidebarRewardFunc(bool flag) { Set(mSidebarRewardFunc, flag, RedDotUnit::SIDEBAR_REWARD_FUNC); }
    void SetShortcutRewardFunc(bool flag) {
        Set(mShortcutRewardFunc, flag, RedDotUnit::SHORTCUT_REWARD_FUNC);
    }
    void SetFirstchargeDay1RewardFunc(bool flag) {
        Set(mFirstchargeDay1RewardFunc, flag, RedDotUnit::FIRSTCHARGE_DAY_1_REWARD_FUNC);
    }
    void SetFirstchargeDay2RewardFunc(bool flag) {
        Set(mFirstchargeDay2RewardFunc, flag, RedDotUnit::FIRSTCHARGE_DAY_2_REWARD_FUNC);
    }
    void SetFirstchargeDay3RewardFunc(bool flag) {
        Set(mFirstchargeDay3RewardFunc, flag, RedDotUnit::FIRSTCHARGE_DAY_3_REWARD_FUNC);
    }

private:
    // Takes the field by reference, so it needs no instance and serves all the setters.
    static void Set(bool& field, bool flag, RedDotUnit unit);

    // All flags start false, so setting one to false at first marks nothing.
    bool mNewFunc1 = false;
    bool mSidebarRewardFunc = false;
    bool mShortcutRewardFunc = false;
    bool mFirstchargeDay1RewardFunc = false;
    bool mFirstchargeDay2RewardFunc = false;
    bool mFirstchargeDay3RewardFunc = false;
};

}  // namespace RedDotSystem
