// One owned giant card that can go on archaeology missions: its card row, its star and the
// mission it is on. Agents are made from the owned cards and never saved.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "cards/GodCard.h"

// An agent asked about its card while it has none: a broken invariant of the agent table.
class AlogyAgentError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class AlogyAgent {
public:
    static constexpr const char* kInvalidId = "InvaildAlogyAgent";

    int star = 0;
    std::optional<GodCard> card_static;
    int occupied_mission = 0;  ///< the mission id the agent is on; 0 when free
    std::string id = kInvalidId;

    AlogyAgent() = default;
    explicit AlogyAgent(const GodCard& card);

    // Re-reads the star from the card record (0 when absent) and frees the agent.
    void Reset();
    bool isOccupied() const { return occupied_mission > 0; }
    // The card's maxLevel − 3: 0 to 3 for 3 to 6 top stars. Throws AlogyAgentError without a card.
    int rarity() const;
    // Throws AlogyAgentError without a card.
    int impactType() const;

private:
    const GodCard& Card() const;
};
