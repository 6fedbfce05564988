// The carrot gift's pop-up: the offer fixed when it opens, the claim by video or ad ticket, then
// the coin flight and the grant.
#pragma once

#include "core/BigNumber.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

class UI_MainFoodPopups : public UIBase {
public:
    static constexpr const char* kNextBonus = "领取后,下一次奖励<color={0}>+{1}%</color> ";

    engine::Ref<engine::Image> icon_img;
    engine::Ref<engine::Button> confirm_btn, close_btn;
    engine::Ref<engine::Text> sign_txt, gainCoin_txt, nextAdditional_txt;
    BigNumber totalNumber;
    bool _isGetReward = false;

    void Awake() override;
    void OnView() override;
    void Refresh();
    void OnConfirmButtonDown();
    void ADFinish(bool couldReward);
    void OnCloseButtonDown();

    ENGINE_COMPONENT_FIELDS(UI_MainFoodPopups, UIBase, icon_img, confirm_btn, close_btn, sign_txt,
                            gainCoin_txt, nextAdditional_txt, _isGetReward)
};
