// The two sides on the Goblins field: the player's armies and the enemies.
#pragma once

enum class ArmyCamp { Self = 0, Enemy = 1 };
