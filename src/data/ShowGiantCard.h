// One entry of the profile's card showcase.
#pragma once

#include <string>

#include "cards/CardType.h"

struct ShowGiantCard {
    CardType cardType{};
    std::string cardId;
    int starLevel = 0;

    ShowGiantCard() = default;
    ShowGiantCard(CardType type, std::string id, int star)
        : cardType(type), cardId(std::move(id)), starLevel(star) {}
};
