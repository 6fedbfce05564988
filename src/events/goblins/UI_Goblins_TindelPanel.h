// The Goblins Tindel cards: the list of owned cards with their levels and level-up dots, one
// card's detail with its level-up, and the summary of every card's multiplier.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/goblins/GoblinsTindelInfo.h"
#include "events/goblins/UI_GCard.h"
#include "ui/UIBase.h"

// One row of the card list. Init binds it to a card and may be called again with another id, since
// the panel reuses its rows. RefreshOnLevelUp and CheckRedPoint then update the parts that change
// while the card stays the same.
class GoblinsTindelUIItem : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "GoblinsTindelUIItem";

    engine::Ref<engine::Button> clickArea;
    engine::Ref<engine::Text> tindelName;
    engine::Ref<engine::Image> bgImg;
    engine::Ref<engine::Image> tindelImg;
    engine::Ref<engine::Text> tindelLevel;
    engine::Ref<engine::GameObject> redPoint;
    // Looked up through GoblinsExtManager and not owned by the row. It is null before Init and for
    // an id that is not found, so the methods test it.
    const GoblinsTindelInfo* tindelInfo = nullptr;

    void Init(int cardId);
    void RefreshOnLevelUp();
    void CheckRedPoint();

    void Awake() override;

    ENGINE_COMPONENT_FIELDS(GoblinsTindelUIItem, engine::MonoBehaviour, clickArea, tindelName, bgImg,
                            tindelImg, tindelLevel, redPoint)
};

class UI_Goblins_TindelPanel : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_Goblins_TindelPanel";
    static constexpr const char* kUIName = "Goblins/UI_Goblins_TindelPanel";

    engine::Ref<engine::Transform> cardItemRoot;
    engine::Ref<engine::Button> closeBtn, bgBtn, additionBtn;
    engine::Ref<engine::Text> expPointTex;
    // The rows in use, in the order of the record's cards. ShowCardItems clears and refills it;
    // hidden spare children are left out, so RefreshAll does not touch them.
    std::vector<engine::Ref<GoblinsTindelUIItem>> itemList;

    void ShowCardItems();
    void RefreshAll();
    // Updates the rows already listed; adding or hiding rows is the work of ShowCardItems.
    void RefreshUI() override { RefreshAll(); }

    void Awake() override;
    void OnView() override;

    ENGINE_COMPONENT_FIELDS(UI_Goblins_TindelPanel, UIBase, cardItemRoot, closeBtn, bgBtn, additionBtn,
                            expPointTex)
};

// The detail of one card. Opening it is not enough: ShowCard must follow to choose the card, and
// until then Refresh and LevelUpBtnClick return at once.
class UI_Goblins_CardDetail : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_Goblins_CardDetail";
    static constexpr const char* kUIName = "Goblins/UI_Goblins_CardDetail";

    engine::Ref<UI_GCard> card;
    engine::Ref<engine::Button> bgBtn, backBtn, levelupBtn;
    engine::Ref<engine::Text> nameText, descText, additionBuilding, maxAdditionText;
    engine::Ref<engine::GameObject> changeRoot;
    engine::Ref<engine::Text> additionText, nextAdditionText, cardCountText, expPointText;
    // Refresh shows one of these two and hides the other: the condition, together with changeRoot,
    // below the top level, and the max mark at it.
    engine::Ref<engine::GameObject> levelupBtn_condition, levelupBtn_max;
    // Not owned. It is kept across a level-up, and Refresh reads the level, costs and multipliers
    // through it again.
    const GoblinsTindelInfo* cardInfo = nullptr;

    void ShowCard(int cardId);
    void Refresh();
    void LevelUpBtnClick();

    void Awake() override;

    ENGINE_COMPONENT_FIELDS(UI_Goblins_CardDetail, UIBase, card, bgBtn, backBtn, levelupBtn, nameText,
                            descText, additionBuilding, maxAdditionText, changeRoot, additionText,
                            nextAdditionText, cardCountText, expPointText, levelupBtn_condition,
                            levelupBtn_max)

private:
    // Takes the word for what is lacking and offers the store. LevelUpBtnClick returns through it
    // before anything is spent.
    void Shortage(const char* word);
};

class UI_GoblinCardAddition : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_GoblinCardAddition";
    static constexpr const char* kUIName = "Goblins/UI_GoblinCardAddition";

    engine::Ref<engine::Button> closeBtn, bgBtn;
    engine::Ref<engine::Text> additionTex;

    void Awake() override;
    void OnView() override;

    ENGINE_COMPONENT_FIELDS(UI_GoblinCardAddition, UIBase, closeBtn, bgBtn, additionTex)
};
