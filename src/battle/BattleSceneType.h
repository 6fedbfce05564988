// The terrain variant of a battle scene.
#pragma once

enum class BattleSceneType { PLAIN = 0, NARROW = 1, FOREST = 2, RIVER = 3 };
