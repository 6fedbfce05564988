// Card look-ups by id over the giant and god card tables.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "cards/GodCard.h"
#include "core/Singleton.h"

namespace engine {
class Texture2D;
}

class CardUtils : public Singleton<CardUtils> {
public:
    std::map<std::string, GodCard> giantCards;  ///< by id
    std::map<std::string, GodCard> godCards;    ///< by id

    // The record, or null with an error naming the id.
    const GodCard* GetCardByID(const std::string& id, bool isGod) const;
    // The giant card's picture; null when the card is unknown.
    std::shared_ptr<engine::Texture2D> GetSprite(const std::string& id) const;
};
