// The showcase editor: the owned giants and god cards as a list, the showcase slots above it, two
// sorts, confirm and close. Rows and the working selection are rebuilt from the stored showcase
// each time the window becomes active, so unconfirmed changes go with the close.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cards/CardType.h"
#include "cards/SCard_New.h"
#include "data/ShowGiantCard.h"
#include "engine/base/OrderedMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "hub/UI_ShowGiantItem.h"
#include "ui/UIBase.h"

class UI_SelectShowGiant : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_SelectShowGiant";

    engine::Ref<engine::Transform> ownGiantList_Content;
    engine::Ref<engine::GameObject> giantItem_go;  ///< the row template, inactive
    engine::Ref<engine::Button> sortByRarity_btn;
    engine::Ref<engine::Button> sortByStar_btn;
    engine::Ref<engine::Button> confirm_btn;
    engine::Ref<engine::Button> close_btn;
    std::vector<engine::Ref<UI_ShowGiantItem>> showCards;    ///< the slots; their number is the showcase size
    engine::OrderedMap<std::string, SCard_New> ownGodCards;  ///< god-card id → its highest owned copy
    std::vector<engine::Ref<UI_ShowGiantItem>> tempOwnList;  ///< the rows in display order
    std::map<int, ShowGiantCard> showGiantCardData;          ///< the working selection by slot
    std::vector<std::shared_ptr<engine::Sprite>> sprites;    ///< sort backgrounds: 0 rarity, 1 star

    void Awake() override;
    void OnView() override;

    void Refresh();
    bool IsSelected(CardType type, const std::string& id) const;
    int GetSlotId(CardType type, const std::string& id) const;
    void AddShowGiantCard(UI_ShowGiantItem* item, int slot);
    void RemoveShowGiantCard(int slot);
    bool IsShowGiantFull() const;
    int FindEmptySlot() const;
    void OnSortByRarityButtonDown();
    void OnSortByStarButtonDown();
    void OnConfirmButtonDown();
    void OnCloseButtonDown();
    // The stored showcase as the leaderboard service takes it: slot text → {cardType, cardId,
    // starLevel}.
    static std::string GiantShowJson();

    ENGINE_COMPONENT_FIELDS(UI_SelectShowGiant, UIBase, ownGiantList_Content, giantItem_go, sortByRarity_btn,
                            sortByStar_btn, confirm_btn, close_btn, showCards, sprites)

private:
    UI_ShowGiantItem* NewRow();
    // The row's star and maxLevel, as the sorts compare them.
    int RowStar(const UI_ShowGiantItem& row) const;
    static int RowMaxLevel(const UI_ShowGiantItem& row);
    // Bubble sort of the rows, swapping where swap(left, right) says so.
    template <class Swap>
    void BubbleSort(Swap swap);
    void MarkSortButton(engine::Button* pressed, engine::Button* other, size_t sprite);
    void StoreSortType(int sortType);
    // Every close, after either button: the stored showcase goes to the leaderboard service.
    void CloseWindow();
};
