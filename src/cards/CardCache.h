// An owned card's cache entry: which card, and whether it is a god card.
#pragma once

#include <string>

struct CardCache {
    std::string id;
    bool isSuper = false;  ///< a god card
};
