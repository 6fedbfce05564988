// The watering pop-up of an unripe coin carrot: diamonds or a golden bucket ripen the growing
// carrot at once, a common bucket shortens its growth; card effects may make it free.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"
#include "warmap/UI_Food.h"

class UI_FoodPourPopups : public UIBase {
public:
    bool InFarm = false;
    int mapType = 0;
    engine::Ref<engine::Image> icon_img;
    engine::Ref<engine::Button> useDiamond_btn, useBucket_btn, close_btn, switch_btn;
    engine::Ref<engine::Text> title_txt, sign_txt, needDiamond_txt, needBucket_txt;
    engine::Ref<engine::Image> bucket_img;
    engine::Ref<UI_Food> food;
    std::string foodTrans;   ///< the carrot's map tile
    bool inCutdown = false;  ///< the carrot is the growing one
    int needDimaond = 0;
    bool selectedSuperBucket = true;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void Refresh(bool cutdown, UI_Food* carrot, int type, const std::string& trans, bool inFarm);
    void OnSwitchBucketBtn();
    void OnCloseButtonDown();
    // The day's row of the price table (the last repeats), scaled by the growth left.
    int GetNeedDiamond() const;
    void RefreshUseBucketBtn();
    static double GetFreeProb();
    void OnUseDiamondButton();
    void OnUseDiamondButtonAction(bool isFreePour);
    void OnUseBucketButton();
    void OnUseBucketButtonAction(bool isFreePour, bool isSuper);
    void ReduceGroupTime();
    void Mature();

    ENGINE_COMPONENT_FIELDS(UI_FoodPourPopups, UIBase, InFarm, mapType, icon_img, useDiamond_btn,
                            useBucket_btn, close_btn, switch_btn, title_txt, sign_txt, needDiamond_txt,
                            needBucket_txt, bucket_img, foodTrans, inCutdown, needDimaond,
                            selectedSuperBucket)

private:
    void SetButtonsUsable(bool usable);
    void RefreshPrice();
    static double RestTime();
};
