// The awakening screen of one owned giant: its card, the effects of its star and of the next,
// the cost rows of the next awakening step (props, then giant points) and the button that pays
// the step through the server.
#pragma once

#include <string>
#include <vector>

#include "cards/AwakeUpgradeConfig.h"
#include "cards/GodCard.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"
#include "ui/UI_2DEffect.h"

class UI_AwakeGiantDetail : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_AwakeGiantDetail";

    std::string curGiantId;
    int curStar = 0;
    GodCard curCard;
    bool canUpgrade = false;
    const AwakeUpgrade* upgradeProp = nullptr;  ///< the cost row of the current step; null for none
    std::vector<UpgradePropInfo> giantProps;
    std::vector<engine::GameObject*> tempStarList;
    std::vector<engine::GameObject*> tempStar1List;
    std::vector<engine::GameObject*> tempStar2List;

    engine::Ref<engine::GameObject> star_go;
    engine::Ref<engine::GameObject> arrow;
    engine::Ref<engine::RectTransform> starFrame;
    engine::Ref<engine::RectTransform> curStarFrame;
    engine::Ref<engine::RectTransform> nextStarFrame;
    engine::Ref<engine::Button> upgrade_btn;  ///< with the child "RedPoint_img"
    engine::Ref<engine::Text> upgrade_btnTex;
    engine::Ref<engine::RawImage> cardFrame_img;
    engine::Ref<engine::RawImage> headicon_img;
    engine::Ref<engine::Image> rarity_img;
    engine::Ref<engine::Text> name_txt;
    engine::Ref<engine::Text> des_txt;
    engine::Ref<engine::Transform> propFrame;  ///< its first child is the first cost row
    engine::Ref<engine::GameObject> needGiantProp;
    engine::Ref<engine::GameObject> curEffectInfoFrame;
    engine::Ref<engine::Text> curGiantEffectName_txt;
    engine::Ref<engine::Text> curDes_txt;
    engine::Ref<engine::GameObject> nextEffectInfoFrame;
    engine::Ref<engine::Text> nextGiantEffectName_txt;
    engine::Ref<engine::Text> nextDes_txt;
    engine::Ref<UI_2DEffect> effect_sr;
    engine::Ref<UI_2DEffect> effect_ssr;
    engine::Ref<UI_2DEffect> effect_sssr;
    engine::Ref<engine::Button> close_btn;

    void Awake() override;
    void OnView() override;
    void OnDisView() override;

    void Refresh(const std::string& giantId);
    void RefreshNeedPoint();
    void RefreshInfoFrame();
    void RefreshRedPoint();
    void RefreshStar();
    void OnUpgradeButtonDown();
    void Upgrade();
    static std::string GetNeedStr(int curNum, int totalNeed);
    /// The card block both detail screens share: frame, portrait, rarity, name and quote.
    static void ShowCardHead(const GodCard& card, const std::string& giantId, engine::RawImage* frame,
                             engine::RawImage* head, engine::Image* rarity, engine::Text* name,
                             engine::Text* des);

    ENGINE_COMPONENT_FIELDS(UI_AwakeGiantDetail, UIBase, star_go, arrow, starFrame, curStarFrame,
                            nextStarFrame, upgrade_btn, upgrade_btnTex, cardFrame_img, headicon_img,
                            rarity_img, name_txt, des_txt, propFrame, needGiantProp, curEffectInfoFrame,
                            curGiantEffectName_txt, curDes_txt, nextEffectInfoFrame, nextGiantEffectName_txt,
                            nextDes_txt, effect_sr, effect_ssr, effect_sssr, close_btn)

private:
    void WireUpgradeButton();
    void OnUpgradeAnswer(bool made);
    UI_2DEffect* SuccessEffect() const;
};
