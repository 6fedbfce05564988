// The kinds of cards: giants and gods.
#pragma once

enum class CardType { Giant = 1, God = 2 };
