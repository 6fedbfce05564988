// The clue goals of the main screen, as far as they are reported so far: the account binding and
// the first epochs.
// The clue work completes the table.
#pragma once

enum class ClueType { EnterToEpoch2 = 10, EnterToEpoch3 = 12, EnterToEpoch4 = 13, BindAccount = 14 };
