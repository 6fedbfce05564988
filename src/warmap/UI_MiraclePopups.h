// The miracle's pop-up: its name and icon; confirming unlocks the miracle.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

// Holds the cell and id of the miracle being offered between Init and the button press. Confirm
// reads these fields, while close ignores them and leaves the miracle on the map.
class UI_MiraclePopups : public UIBase {
public:
    engine::Ref<engine::Button> confirm_btn;
    engine::Ref<engine::Button> close_btn;
    engine::Ref<engine::Image> miracle_img;
    // Row and column together locate the marker and form its key in the war data.
    int curRow = 0;
    int curColumn = 0;
    int miracleIndex = 0;  ///< the miracle's id
    engine::Ref<engine::Text> txt;

    void Awake() override;
    void OnEnable() override;
    void OnDisView() override;

    void Init(int row, int column, int miracleId);
    void OnConfirmButtonDown();
    void OnCloseButtonDown();

    ENGINE_COMPONENT_FIELDS(UI_MiraclePopups, UIBase, confirm_btn, close_btn, miracle_img, curRow, curColumn,
                            miracleIndex, txt)
};
