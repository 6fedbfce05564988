// The diamond-carrot harvest: after a rewarded video the diamonds and the card bonus are booked
// on the server, the shared cool-down starts and the slot grows again. The harvest goes through
// the change journal: the slot's record changes in the commit that pays it; the pop-up only
// redraws the farm and flies the icons.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "warmap/UI_Popups.h"

class Popups_DiamondCarrot : public UI_Popups {
public:
    static constexpr const char* kReason = "钻石获取_钻石萝卜";
    static constexpr int kIcons = 10;

    int CurIndex = 0;       ///< the slot number
    int CurTransIndex = 0;  ///< its field position
    engine::Ref<engine::Button> harvest_btn, close_btn;
    engine::Ref<engine::Text> info_txt, coolTime_txt;

    void Awake() override;
    void Update() override;
    void Refresh(int curIndex, int curTransIndex);
    void OnHarvestButtonDown();
    void ADFinish(bool couldReward);
    void OnCloseButtonDown();

    ENGINE_COMPONENT_FIELDS(Popups_DiamondCarrot, UI_Popups, harvest_btn, close_btn, info_txt, coolTime_txt)

private:
    // A harvest of this slot is open: the pop-up closes and the press pays nothing.
    bool ClaimOpen();
    void Harvested(engine::Vector3 from);
    void SetButtonsUsable(bool usable);
    bool pending = false;  ///< a video or the grant is out; the frame's refresh leaves the buttons
};
