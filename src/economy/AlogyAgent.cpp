/*
 * Builds an agent from its card, takes its star from the current card record, and reads card
 * traits through one accessor that throws when there is no card.
 */
#include "economy/AlogyAgent.h"

#include "cards/CardData.h"

// The id must be set before Reset, which looks the star up by it.
AlogyAgent::AlogyAgent(const GodCard& card) : card_static(card), id(card.id) {
    Reset();
}

void AlogyAgent::Reset() {
    star = 0;
    if (std::shared_ptr<CardData> cards = CardData::Current()) {
        auto it = cards->giantStar.find(id);
        if (it != cards->giantStar.end()) star = it->second;
    }
    occupied_mission = 0;
}

const GodCard& AlogyAgent::Card() const {
    if (!card_static) throw AlogyAgentError("考古队员没有卡牌: " + id);
    return *card_static;
}

int AlogyAgent::rarity() const {
    return Card().maxLevel - 3;
}

int AlogyAgent::impactType() const {
    return Card().impactType;
}
