// The super cards the player holds: grants, look-ups and stored changes. No state of its own;
// the held cards live in the card record's SuperCardDict.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cards/SCard_New.h"
#include "core/MonoSingleton.h"

struct DrawActivity;

class GodCardManager : public MonoSingleton<GodCardManager> {
public:
    static constexpr const char* kTypeName = "GodCardManager";

    // The held card of that id; none when not held.
    std::optional<SCard_New> GETSCard(const std::string& id) const;
    // Grants one copy at the row's initLevel, whatever level the card says: a new card is stored
    // with its new mark, a held one gains the chips of a copy. Then the analytics event and the
    // score report. An unknown id grants nothing.
    void AddSuperCard(SCard_New card, const std::string& source);
    // Stores a changed held card; a card not held is logged and not stored.
    void RefreshSuperCard(const SCard_New& card);
    bool isNewSuperCard(const std::string& id) const;
    // A held card's step to `level`, bought with its chips and giant points, as one claim of the
    // change journal: once the server took the points the card is at that level, its chips and
    // the points are off, and what a new level unlocks follows, whether or not the screen that
    // asked still exists. done (may be empty) hears whether it was made in this run; false at
    // once, paying nothing, while that step is open.
    static void UpgradeSuperCard(const std::string& id, int level, int chips, int points,
                                 std::function<void(bool)> done);
    // One god card by table weight times its whole activity multiplier (below 2 counts as 1), r
    // in 0..total-1; a uniformly random god card when the total is 0. info may be null.
    std::string getRandomSuperCard(const DrawActivity* info) const;
    // The held cards in the record's order.
    std::vector<SCard_New> getActiveSuperCard() const;
};
