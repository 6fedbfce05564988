// The clue goals of the main screen, as far as they are reported so far: ten giants owned, the
// first epochs and the account binding. The clue work completes the table.
#pragma once

enum class ClueType {
    OwnTenGiant = 9,
    EnterToEpoch2 = 10,
    EnterToEpoch3 = 12,
    EnterToEpoch4 = 13,
    BindAccount = 14
};
