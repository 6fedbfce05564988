// The meal screen: the open meal's rewards with the card bonuses, both windows, and the claim by
// rewarded video, through the change journal: the meal is marked taken in the commit that pays
// it; the screen only redraws.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"
#include "ui/UI_Reward.h"
#include "warmap/MealConfig.h"

class UI_Meal : public UIBase {
public:
    const EachMealConfig* CurMealConfig = nullptr;
    engine::Ref<engine::GameObject> rewardItem;  ///< the hidden row template
    engine::Ref<engine::Transform> reward_content;
    engine::Ref<engine::Button> claim_btn, close_btn;
    engine::Ref<engine::Text> title_txt, curMealTime_txt, nextMealTime_txt;
    engine::Ref<engine::Image> meal_img;
    std::vector<engine::Ref<UI_Reward>> tempList;

    void Awake() override;
    // Breakfast or Dinner; any other type leaves the screen as it is.
    void Refresh(MealType type);
    void OnClaimButtonDown();
    void ADFinish(bool couldReward);
    void OnCloseButtonDown();

    ENGINE_COMPONENT_FIELDS(UI_Meal, UIBase, rewardItem, reward_content, claim_btn, close_btn, title_txt,
                            curMealTime_txt, nextMealTime_txt, meal_img)

private:
    void SetButtonsUsable(bool usable);
    // A claim of this meal is open: the screen closes and the press pays nothing.
    bool ClaimOpen();
    void Granted();
};
