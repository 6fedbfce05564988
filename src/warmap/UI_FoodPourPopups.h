// The watering pop-up of an unripe coin carrot: diamonds or a golden bucket ripen the growing
// carrot at once, a common bucket shortens its growth; card effects may make it free. A paid pour
// is applied in the commit that spends it; the pop-up only redraws.
#pragma once

#include <nlohmann/json.hpp>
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
    // A pour with diamonds or a bucket spends through the change journal; a free one (a card
    // effect) is applied here at once.
    void OnUseDiamondButton();
    void OnUseDiamondButtonAction(bool isFreePour);
    void OnUseBucketButton();
    void OnUseBucketButtonAction(bool isFreePour, bool isSuper);
    // The pour's part on the records, from its description alone (the carrot's tile, whether it is
    // the growing one and its number, the bucket, free or not, the price): the bucket off the
    // mirror, the growth shortened by a common bucket, the carrot ripened and counted. False
    // without a record.
    static bool ApplyPour(const nlohmann::ordered_json& of);

    ENGINE_COMPONENT_FIELDS(UI_FoodPourPopups, UIBase, InFarm, mapType, icon_img, useDiamond_btn,
                            useBucket_btn, close_btn, switch_btn, title_txt, sign_txt, needDiamond_txt,
                            needBucket_txt, bucket_img, foodTrans, inCutdown, needDimaond,
                            selectedSuperBucket)

private:
    nlohmann::ordered_json PourOf(const char* bucket, bool isFreePour) const;
    // A pour of this carrot is open: the pop-up closes and the press spends nothing.
    bool ClaimOpen();
    // "": diamonds; else the bucket's kind.
    void Pour(const char* bucket);
    // The pour applied: the screen's part (tips, the shortened growth's toast, the harvest pop-up).
    void Poured(const nlohmann::ordered_json& of);
    void Matured();
    void SetButtonsUsable(bool usable);
    void RefreshPrice();
    static double RestTime();
};
