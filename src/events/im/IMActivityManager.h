// The IM event's manager, as far as the game root and the reward grants ask it so far: its start
// for a loaded game, the save of its live tables, its close, and the keys and experience points a
// reward adds. The event's work fills them in.
#pragma once

#include <string>

#include "core/Singleton.h"

class IMActivityManager : public Singleton<IMActivityManager> {
public:
    void Start(bool /*forceLoad*/) {}
    // Copies the live tables into the event's record; there are none yet.
    void SaveData() {}
    void Close() {}
    // Turntable keys and experience points into the event's record, saved at once.
    void AddKey(int count);
    void AddExpPoint(int points);
    // One more purchase today of the IM gift, saved at once.
    void RecorderDailyBuyGift(const std::string& giftId);
    // The event's experience points per minute of the player's income; the event's tables give it
    // with the event's work, until then expPointPerMin.
    int ExpPointPerMin() const { return expPointPerMin; }

    int expPointPerMin = 1;
};
