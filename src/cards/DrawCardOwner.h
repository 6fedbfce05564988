// What a draw screen offers the card widgets it deals: the widgets on show, the ids revealed so
// far in the shown set, and its result layouts.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"

class UI_DrawCard;

class DrawCardOwner {
public:
    std::vector<engine::Ref<UI_DrawCard>> curShowCardCache;
    std::vector<std::string> tempGiantCache;
    std::vector<std::string> tempSuperCardCache;

    virtual void ShowReDrawUI() = 0;
    virtual void ShowFinishDrawUI() = 0;

protected:
    ~DrawCardOwner() = default;
};
