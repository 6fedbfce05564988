// A chest's reveal: the chest flies in and opens, then each tap shows one drawn card (copies of
// a card together), then the experience won, then the grid of everything; a tap after that
// closes. The rewards are already in the record when it starts.
#pragma once

#include <climits>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "events/goblins/GoblinsDrawCardItem.h"
#include "ui/UIBase.h"

class UI_Goblins_OpenTreasurePanel : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_Goblins_OpenTreasurePanel";
    static constexpr const char* kUIName = "Goblins/UI_Goblins_OpenTreasurePanel";
    static constexpr const char* kSpriteFolder = "Goblins/Sprites/Store/Treasures/";

    engine::Ref<engine::Transform> treasure;
    engine::Ref<engine::Image> treasureClose;
    engine::Ref<engine::Image> treasureOpen;
    engine::Ref<engine::Transform> bg;
    engine::Ref<engine::Transform> pos1;
    engine::Ref<engine::Transform> startPos;
    engine::Ref<engine::Transform> centerPos;
    engine::Ref<engine::Transform> endPos;
    engine::Ref<engine::Transform> cardsLayout;
    engine::Ref<engine::CanvasGroup> cardsLayoutGroup;
    engine::Ref<GoblinsDrawCardItem> cardItem;
    engine::Ref<engine::Button> clickArea;
    engine::Ref<engine::Button> skipBtn;
    float moveSpeed = 1000;
    int cardIndex = 0;
    int expPointCount = 0;
    bool canClick = false;
    engine::Ref<GoblinsDrawCardItem> curCard;
    std::vector<std::pair<int, int>> curCardDict;  ///< card id → copies, in order of first appearance
    std::vector<engine::Ref<GoblinsDrawCardItem>> drawCardItems;

    static void ShowTreasureAnim(int treasureType, engine::Vector3 start, const std::vector<int>& cards,
                                 int expPoint);
    void PlayTreasureAnim(int treasureType, engine::Vector3 start, const std::vector<int>& cards,
                          int expPoint);
    void ClickToContinue();
    void ClickToSkip();
    void PlayCardAnim(int id, int count);

    void Awake() override;

    ENGINE_COMPONENT_FIELDS(UI_Goblins_OpenTreasurePanel, UIBase, treasure, treasureClose, treasureOpen, bg,
                            pos1, startPos, centerPos, endPos, cardsLayout, cardsLayoutGroup, cardItem,
                            clickArea, skipBtn, moveSpeed)

private:
    GoblinsDrawCardItem* MakeItem(int id, int count);
    void ShowGrid();
};
