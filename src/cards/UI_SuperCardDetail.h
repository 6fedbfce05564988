// The screen of one held god card: its levels, its effect at a browsed level beside the next
// level's, the chips and giant points of the current step, the level-up paid through the server
// first, and the hero skills the card unlocks with their pop-up.
#pragma once

#include <memory>
#include <string>

#include "cards/CardStar.h"
#include "cards/GodCard.h"
#include "cards/SCard_New.h"
#include "cards/SuperCardUpgrade.h"
#include "engine/core/GameObject.h"
#include "engine/core/Material.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"
#include "ui/UI_2DEffect.h"

class UI_SuperCardDetail : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_SuperCardDetail";
    static constexpr float kSkillDetailSeconds = 3;  ///< the skill pop-up's life, game time

    SCard_New curCard;
    GodCard godCard;
    int showLevel = 0;              ///< the level whose step is shown, curCard.level to maxLevel
    float DetailCloseDuration = 0;  ///< seconds left before the skill pop-up hides

    engine::Ref<engine::Button> close_btn;
    engine::Ref<engine::Button> leftBtn;
    engine::Ref<engine::Button> rightBtn;
    engine::Ref<engine::Button> upgrade_btn;  ///< with the child "RedPoint_img"
    engine::Ref<engine::Text> upgrade_btnTex;
    engine::Ref<engine::RawImage> cardFrame_img;
    engine::Ref<engine::RawImage> headicon_img;
    engine::Ref<engine::Text> name_txt;
    engine::Ref<engine::Text> des_txt;
    engine::Ref<CardStar> curStar;
    std::shared_ptr<engine::Material> SuperCardMaterial;
    engine::Ref<engine::Text> needGiantPoint_txt;
    engine::Ref<engine::Text> needChipCount_txt;
    engine::Ref<engine::Image> chipProgress;  ///< filled 0 to 1
    engine::Ref<engine::Text> chipCountTex;
    engine::Ref<engine::HorizontalLayoutGroup> InfoLayout;
    engine::Ref<engine::Text> curGiantEffectName_txt;
    engine::Ref<engine::Text> curDes_txt;
    engine::Ref<engine::RectTransform> curDescLayout;
    engine::Ref<CardStar> leftStar;
    engine::Ref<engine::GameObject> nextEffectInfoFrame;
    engine::Ref<engine::Text> nextGiantEffectName_txt;
    engine::Ref<engine::Text> nextDes_txt;
    engine::Ref<engine::RectTransform> nextDescLayout;
    engine::Ref<CardStar> rightStar;
    engine::Ref<engine::GameObject> arrow;
    engine::Ref<UI_2DEffect> effect_sssr;
    engine::Ref<engine::Transform> SkillParent;
    engine::Ref<engine::GameObject> ItemHeroSKill;  ///< children "Lock" and "DetailPos"
    engine::Ref<engine::GameObject> skillDetail;    ///< texts "SkillName" and "SkillDetail"

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnView() override;
    void OnDisView() override;
    void Update() override;

    void Refresh(const SCard_New& card);
    void RefreshNeedPoint();
    void RefreshInfoFrame();
    void RefreshRedPoint();
    void RefreshChangeBtn();
    void RefreshUpgradeBtnText();
    void ShowUnlockTip(int level);
    void ShowSKillInfo(engine::Transform* pos, const std::string& skillName, const std::string& des);
    void OnUpgradeButtonDown();
    void Upgrade();
    void OnCloseButtonDown();
    void OnLeftBtnDown();
    void OnRightBtnDown();

    ENGINE_COMPONENT_FIELDS(UI_SuperCardDetail, UIBase, close_btn, leftBtn, rightBtn, upgrade_btn,
                            upgrade_btnTex, cardFrame_img, headicon_img, name_txt, des_txt, curStar,
                            SuperCardMaterial, needGiantPoint_txt, needChipCount_txt, chipProgress,
                            chipCountTex, InfoLayout, curGiantEffectName_txt, curDes_txt, curDescLayout,
                            leftStar, nextEffectInfoFrame, nextGiantEffectName_txt, nextDes_txt,
                            nextDescLayout, rightStar, arrow, effect_sssr, SkillParent, ItemHeroSKill,
                            skillDetail)

private:
    void WireUpgradeButton();
    void AddHeroSkills();
    // The step from the current level; null at the top or for a missing cost row.
    const SuperCardUpgradeItem* CurrentStep() const;
    bool AtTop() const { return curCard.level >= godCard.maxLevel; }
    void RefreshAfterBrowse();
    void OnUpgradeAnswer(bool made);
};
