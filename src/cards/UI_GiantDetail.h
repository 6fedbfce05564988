// The screen of one owned giant: its card and stars, its effect at a browsed star beside the
// effect one star higher, and the cost of the current star's step: giant points for a star-up
// up to maxLevel, giant points and props for an awakening beyond it. A step is paid through the
// server first and applied only when the server took the points.
#pragma once

#include <string>

#include "cards/CardStar.h"
#include "cards/GodCard.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"
#include "ui/UI_2DEffect.h"

class UI_GiantDetail : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_GiantDetail";

    std::string curGiantId;
    GodCard curCard;
    int curStar = 0;
    int curShowStar = 0;  ///< the star whose step is shown, curStar to maxAwakeLevel

    engine::Ref<engine::Button> close_btn;
    engine::Ref<engine::Button> leftBtn;
    engine::Ref<engine::Button> rightBtn;
    engine::Ref<engine::Button> upgrade_btn;  ///< with the child "RedPoint_img"
    engine::Ref<engine::Text> upgrade_btnTex;
    engine::Ref<engine::RawImage> cardFrame_img;
    engine::Ref<engine::RawImage> headicon_img;
    engine::Ref<engine::Image> rarity_img;
    engine::Ref<engine::Text> name_txt;
    engine::Ref<engine::Text> des_txt;
    engine::Ref<CardStar> currentStar;
    engine::Ref<engine::GameObject> leftEffectInfoFrame;
    engine::Ref<engine::Text> leftGiantEffectName_txt;
    engine::Ref<engine::Text> leftDes_txt;
    engine::Ref<CardStar> leftInfoStar;
    engine::Ref<engine::GameObject> rightEffectInfoFrame;
    engine::Ref<engine::Text> rightGiantEffectName_txt;
    engine::Ref<engine::Text> rightDes_txt;
    engine::Ref<CardStar> rightInfoStar;
    engine::Ref<engine::GameObject> arrow;
    engine::Ref<UI_2DEffect> effect_sr;
    engine::Ref<UI_2DEffect> effect_ssr;
    engine::Ref<UI_2DEffect> effect_sssr;
    engine::Ref<engine::GameObject> objImpact;
    engine::Ref<engine::Image> imgImpact;
    // Its first child is the cost row template: a text-with-icon widget and a button.
    engine::Ref<engine::Transform> conditionRoot;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDisView() override;

    void Refresh(const std::string& giantId);
    void RefreshNeedPoint();
    void RefreshInfoFrame();
    void RefreshRedPoint();
    void ShowUpgradeCondition();
    static std::string GetNeedStr(int curNum, int totalNeed);
    void ShowPropDialog(const std::string& propId);
    void OnUpgradeButtonDown();
    void Upgrade();
    void OnCloseButtonDown();
    void OnLeftBtnDown();
    void OnRightBtnDown();

    ENGINE_COMPONENT_FIELDS(UI_GiantDetail, UIBase, close_btn, leftBtn, rightBtn, upgrade_btn, upgrade_btnTex,
                            cardFrame_img, headicon_img, rarity_img, name_txt, des_txt, currentStar,
                            leftEffectInfoFrame, leftGiantEffectName_txt, leftDes_txt, leftInfoStar,
                            rightEffectInfoFrame, rightGiantEffectName_txt, rightDes_txt, rightInfoStar,
                            arrow, effect_sr, effect_ssr, effect_sssr, objImpact, imgImpact, conditionRoot)

private:
    void WireUpgradeButton();
    // The row of conditionRoot at that index, made from the template when missing.
    engine::GameObject* ConditionRow(int index);
    void ReportPress(const std::string& btnName) const;
    UI_2DEffect* RarityEffect() const;
};
