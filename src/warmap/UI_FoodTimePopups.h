// The income-time village's pop-up: minutes of coin income, paid when the coins land.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

class UI_FoodTimePopups : public UIBase {
public:
    static constexpr int kIcons = 10;

    engine::Ref<engine::Image> icon_img;
    engine::Ref<engine::Button> claim_btn;
    engine::Ref<engine::Button> close_btn;
    int curRow = 0;
    int curColumn = 0;
    int second = 0;  ///< the reward, seconds of income
    engine::Ref<engine::Text> txt;

    void Awake() override;
    void OnEnable() override;

    void Init(int row, int column, int seconds, int mapType);
    void OnClaimButtonDown();
    void OnCloseButtonDown();

    ENGINE_COMPONENT_FIELDS(UI_FoodTimePopups, UIBase, icon_img, claim_btn, close_btn, curRow, curColumn,
                            second, txt)
};
