// The diamond mine's pop-up: the amount with the card bonus; the plain button books half on the
// server, the video button all (below level 3 the one button books all without a video). The
// claim goes through the change journal: the mine leaves the map and the record in the commit
// that pays it; the pop-up only flies the icons.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

class UI_DiamondMinePopups : public UIBase {
public:
    static constexpr const char* kReason = "钻石获取_地图钻石矿";
    static constexpr int kIcons = 10;

    engine::Ref<engine::Button> doubleClaim_btn;  ///< with the video badge "Ad_img"
    engine::Ref<engine::Button> claim_btn;
    engine::Ref<engine::Text> txt;

    int CurRow() const { return curRow; }
    int CurColumn() const { return curColumn; }
    int DiamondCount() const { return diamondCount; }
    int Bonus() const { return bonus; }

    void Awake() override;
    void OnEnable() override;

    void Init(int row, int column, int diamonds);
    void OnDoubleClaimButtonDown();
    void OnClaimButtonDown();
    // Deactivates only, and undims.
    void OnCloseButtonDown();

    ENGINE_COMPONENT_FIELDS(UI_DiamondMinePopups, UIBase, doubleClaim_btn, claim_btn, txt)

private:
    void SetButtonsUsable(bool usable);
    // A claim of this mine is open: the pop-up closes and the press pays nothing.
    bool ClaimOpen();
    void Grant(int diamonds);
    void Collected(engine::Vector3 from);

    int curRow = 0, curColumn = 0, diamondCount = 0;
    int bonus = 0;  ///< the card bonus on diamondCount, cut toward zero
};
