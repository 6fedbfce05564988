// A building's automation panel: its card's level against the level that makes the building
// collect by itself, the multiplier now and next, and the card's level-up.
#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "events/goblins/GoblinsBuilding.h"
#include "events/goblins/GoblinsTindelInfo.h"
#include "events/goblins/UI_GCard.h"
#include "ui/UIBase.h"

// Call Show before anything else: Refresh and LevelUpBtnClick return at once while cardInfo is
// null.
class UI_Goblins_Auto : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_Goblins_Auto";
    static constexpr const char* kUIName = "Goblins/UI_Goblins_Auto";

    engine::Ref<engine::Text> auto_title;
    engine::Ref<engine::Button> bgBtn, back;
    engine::Ref<UI_GCard> gCard;
    engine::Ref<engine::Toggle> isAuto;
    engine::Ref<engine::Text> additionText;
    engine::Ref<engine::Text> lv_Need;
    engine::Ref<engine::Text> cur_Effect, next_Effect, max_Effect;
    engine::Ref<engine::Text> lvup_Slice, lvup_Potion;
    // Takes the place of the two cost texts when the card is not owned or has reached its cap.
    engine::Ref<engine::Text> lvup_NoCard;
    engine::Ref<engine::Button> lvup_Btn;
    // Hidden at the cap, where max_Effect is shown instead.
    engine::Ref<engine::GameObject> effect_Change;
    // Replaced by each Show; may be empty, which the toggle's listener tests for.
    std::function<void(bool)> auto_gain_cb;
    // Not owned; looked up by Show from the card id.
    const GoblinsTindelInfo* cardInfo = nullptr;
    engine::Ref<GoblinsBuilding> curBuilding;

    void Show(int cardId, GoblinsBuilding* building, std::function<void(bool)> callback);
    void Refresh();
    void LevelUpBtnClick();

    void Awake() override;

    // Leaves out auto_gain_cb, cardInfo and curBuilding, which Show fills at run time.
    ENGINE_COMPONENT_FIELDS(UI_Goblins_Auto, UIBase, auto_title, bgBtn, back, gCard, isAuto, additionText,
                            lv_Need, cur_Effect, next_Effect, max_Effect, lvup_Slice, lvup_Potion,
                            lvup_NoCard, lvup_Btn, effect_Change)

private:
    void Shortage(const char* word);
};
