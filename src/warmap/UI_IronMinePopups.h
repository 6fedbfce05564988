// The iron mine's pop-up: the amount with the card bonus, booked as two iron grants.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

// Keeps one mine tile's position, iron and card bonus from Init, which sets them, to the claim,
// which books them. Init must run before a claim: until then the amounts are zero.
class UI_IronMinePopups : public UIBase {
public:
    static constexpr int kIcons = 10;

    engine::Ref<engine::Image> icon_img;
    engine::Ref<engine::Button> claim_btn;
    engine::Ref<engine::Text> txt;

    int CurRow() const { return curRow; }
    int CurColumn() const { return curColumn; }
    int IronCount() const { return ironCount; }

    void Awake() override;
    void OnEnable() override;
    void OnDisView() override;

    void Init(int row, int column, int iron, int mapType);
    void OnClaimButtonDown();
    void OnCloseButtonDown();

    ENGINE_COMPONENT_FIELDS(UI_IronMinePopups, UIBase, icon_img, claim_btn, txt)

private:
    int curRow = 0, curColumn = 0, ironCount = 0;
    // Whole iron added by the card rate; IronCount() does not include it.
    int bonus = 0;
};
