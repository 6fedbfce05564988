// The icon style of a reward: the ordinary icons, or the larger ones made for pass-style cells.
#pragma once

enum class UISystemType { Common = 0, BattlePass = 1 };
