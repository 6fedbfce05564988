// The side a soldier fights on; "hostile" always means the other value.
#pragma once

enum class BattleCamp { PC = 0, AI = 1 };
