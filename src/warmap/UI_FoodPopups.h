// The harvest pop-up of a ripe coin carrot, from its map tile or the farm: after a rewarded
// video (or a micro-payment in its place) it pays minutes of income and the carrot grows again.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

class Item_MicroPayment;

class UI_FoodPopups : public UIBase {
public:
    static constexpr int kIcons = 10;

    bool InFarm = false;
    std::string FoodTransStr;  ///< the carrot's map tile "row-column"
    int curIndex_Farm = -1;    ///< a field position handed back to the farm after the harvest
    int foodIndex = 0;
    int mapType = 0;
    engine::Ref<engine::Image> icon_img;
    engine::Ref<engine::Button> confirm_btn, close_btn;
    engine::Ref<engine::Text> sign_txt, gainCoin_txt, coolTime_txt;
    engine::Ref<Item_MicroPayment> _itemMicroPayment;

    void Awake() override;
    void OnEnable() override;
    void OnView() override;
    void Update() override;

    void Refresh(int index, int type, const std::string& transStr, bool inFarm, int curIndex);
    void OnConfirmButtonDown();
    void ADFinish(bool couldReward);
    void OnCloseButtonDown();
    // The chance of the lucky pop-up: effect 17's first coefficients and the chance bonus once.
    static double GetProb();

    ENGINE_COMPONENT_FIELDS(UI_FoodPopups, UIBase, InFarm, FoodTransStr, curIndex_Farm, foodIndex, mapType,
                            icon_img, confirm_btn, close_btn, sign_txt, gainCoin_txt, coolTime_txt)

private:
    bool waiting = false;   ///< the video is out: the frame's refresh leaves the button unusable
    std::string shownIcon;  ///< the icon path on icon_img, loaded only when it changes
};
