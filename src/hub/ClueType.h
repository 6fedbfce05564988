// The clue goals of the main screen, as far as they are reported so far: the account binding.
// The clue work completes the table.
#pragma once

enum class ClueType { BindAccount = 14 };
