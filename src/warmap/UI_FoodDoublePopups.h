// The income-doubling village's pop-up: the game's income multiplier doubles.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

class UI_FoodDoublePopups : public UIBase {
public:
    engine::Ref<engine::Image> icon_img;
    engine::Ref<engine::Button> confirm_btn;
    engine::Ref<engine::Button> close_btn;
    int curRow = 0;
    int curColumn = 0;
    engine::Ref<engine::Text> txt;

    void Awake() override;
    void OnEnable() override;

    void Init(int row, int column, int mapType);
    // The tile goes and the multiplier doubles in one saved step; the landing recalculates.
    void OnConfirmButtonDown();
    void OnCloseButtonDown();

    ENGINE_COMPONENT_FIELDS(UI_FoodDoublePopups, UIBase, icon_img, confirm_btn, close_btn, curRow, curColumn,
                            txt)
};
