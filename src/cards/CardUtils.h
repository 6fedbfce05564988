// Card look-ups by id over the giant and god card tables.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "cards/CardCache.h"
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
    // A parameter of the card's skill at a star; 0 until the cards carry their skills.
    double GetSkillParam(const std::string& /*id*/, bool /*isGod*/, int /*star*/, int /*index*/) const {
        return 0;
    }
    // The giant card's picture; null when the card is unknown.
    std::shared_ptr<engine::Texture2D> GetSprite(const std::string& id) const;
    // The card to credit for an effect of that type; none when no card grants it. Until the card
    // effects exist, the cards of effectGiants.
    std::optional<CardCache> GetEffectGiantId(int effectType) const;
    // Whether the player's card record lists the giant; until the game root holds the card
    // record, none is listed.
    bool OwnGiant(const std::string& id) const;

    std::map<int, CardCache> effectGiants;  ///< effect type -> the card that grants it (tests)
};
