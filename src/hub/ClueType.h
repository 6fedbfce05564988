// The clue goals of the main screen, in the order the panel offers them. Each description is the
// goal's text: its localized form is shown, the text itself keys the goal in the clue record.
#pragma once

#include <span>

#include "core/EnumExtension.h"

enum class ClueType {
    Unlock2 = 0,
    Unlock3 = 1,
    Unlock4 = 2,
    Unlock5 = 3,
    Unlock6 = 4,
    Unlock7 = 5,
    Unlock8 = 6,
    Unlock9 = 7,
    Unlock10 = 8,
    OwnTenGiant = 9,
    EnterToEpoch2 = 10,
    PlayTenArena = 11,
    EnterToEpoch3 = 12,
    EnterToEpoch4 = 13,
    BindAccount = 14,
    GiantUpgrade20 = 15,
};

std::span<const EnumMember<ClueType>> EnumMembers(ClueType);
