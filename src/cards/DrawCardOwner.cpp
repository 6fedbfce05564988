/*
 * Shows drawn card sets on the existing card widgets and tells whether a set holds a new card.
 * Newness comes from UI_Card::IsNewAmong, with separate lists for giants and gods that start empty
 * for each set.
 */
#include "cards/DrawCardOwner.h"

#include "cards/UI_Card.h"
#include "cards/UI_DrawCard.h"

void DrawCardOwner::DestroyCards() {
    for (auto it = curShowCardCache.rbegin(); it != curShowCardCache.rend(); ++it)
        if (*it) engine::Object::DestroyImmediate((*it)->gameObject());
    curShowCardCache.clear();
}

void DrawCardOwner::ShowSet(const std::vector<CardCache>& set) {
    tempGiantCache.clear();
    tempSuperCardCache.clear();
    // Cards beyond the number of widgets are not shown, and surplus widgets keep their content.
    for (size_t i = 0; i < set.size() && i < curShowCardCache.size(); ++i) {
        const CardCache& card = set[i];
        UI_DrawCard* widget = curShowCardCache[i].get();
        if (!widget) continue;
        const bool isNew =
            UI_Card::IsNewAmong(card.id, card.isSuper, card.isSuper ? tempSuperCardCache : tempGiantCache);
        widget->SetIsSuperCard(card.isSuper);
        widget->isNewCard = isNew;
        widget->SetCardCount(card.cardCount);
        widget->RefreshCard(card.id, isNew);
    }
}

bool DrawCardOwner::CheckNewCard(DrawSets& sets, int index) {
    auto set = sets.find(index);
    if (set == sets.end()) return false;
    std::vector<std::string> giants, gods;
    for (CardCache& card : set->second) {
        card.isN = UI_Card::IsNewAmong(card.id, card.isSuper, card.isSuper ? gods : giants);
        // Stopping at the first new card leaves isN of the later ones as it was.
        if (card.isN) return true;
    }
    return false;
}

bool DrawCardOwner::OnlyAnotherSetHasNew(DrawSets& sets, int chosen) {
    if (CheckNewCard(sets, chosen) || sets.size() <= 1) return false;
    const int count = static_cast<int>(sets.size());
    // Relies on the sets being keyed 1 to count.
    for (int k = 1; k <= count; ++k)
        if (k != chosen && CheckNewCard(sets, k)) return true;
    return false;
}
