// What a draw screen offers the card widgets it deals: the widgets on show, the ids revealed so
// far in the shown set, and its result layouts; with the steps both kinds of draw screen share.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "cards/CardCache.h"
#include "engine/core/Object.h"

class UI_DrawCard;

class DrawCardOwner {
public:
    using DrawSets = std::map<int, std::vector<CardCache>>;

    std::vector<engine::Ref<UI_DrawCard>> curShowCardCache;
    std::vector<std::string> tempGiantCache;
    std::vector<std::string> tempSuperCardCache;

    virtual void ShowReDrawUI() = 0;
    virtual void ShowFinishDrawUI() = 0;

    // Destroys the widgets, last first, at once.
    void DestroyCards();
    // Shows the set on the widgets, face up, with the new-card marks counted afresh.
    void ShowSet(const std::vector<CardCache>& set);
    // Marks each card of set index new or not (isN) in slot order; true at the first new card.
    static bool CheckNewCard(DrawSets& sets, int index);
    // The chosen set has no new card but another set has: the finish asks first.
    static bool OnlyAnotherSetHasNew(DrawSets& sets, int chosen);

protected:
    ~DrawCardOwner() = default;
};
