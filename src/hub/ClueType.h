// The clue goals of the main screen, as far as they are reported so far: the industries unlocked,
// ten giants owned, the first epochs and the account binding. The clue work completes the table.
#pragma once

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
    EnterToEpoch3 = 12,
    EnterToEpoch4 = 13,
    BindAccount = 14
};
