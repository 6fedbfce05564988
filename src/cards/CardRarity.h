// A giant's rarity by number, R 1 to SSSR 4: its maxLevel minus 2.
#pragma once

enum class CardRarity { None = 0, R = 1, SR = 2, SSR = 3, SSSR = 4 };
