// The IM event's card screens: an owned card's detail with its bonus now and next, the cost and
// the level-up; a drawn card's preview at level 1; and the summary of every owned card's bonus.
#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

class UI_2DEffect;

// Detail screen of an owned card. The opener calls ShowCard with the card's id and a callback;
// from then on the screen refreshes itself after each level-up and tells the opener through that
// callback.
class UI_IMCardDetail : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_IMCardDetail";
    // Also used by the drawn card's preview, so changing it alters both animations.
    static constexpr float kGrowSeconds = 0.3f;

    engine::Ref<engine::Button> bgBtn;
    engine::Ref<engine::Transform> cardRoot;
    engine::Ref<engine::Image> frameImg;
    engine::Ref<engine::RawImage> tindelImg;
    engine::Ref<engine::Text> tindelName, tindelTalk, effectName;
    engine::Ref<engine::Image> objIcon;
    // Holds the current and next bonus; shown below the level cap and swapped for maxAddition once
    // the cap is reached.
    engine::Ref<engine::GameObject> additionRoot;
    engine::Ref<engine::Text> curAddition, nextAddition, maxAddition;
    engine::Ref<engine::Text> expPointTex, cardLevelTex;
    engine::Ref<engine::Button> levelUpBtn;
    engine::Ref<engine::Text> levelUpTex;
    engine::Ref<engine::GameObject> redPoint;
    engine::Ref<UI_2DEffect> upgradeEffect;
    // Key for every lookup; the card and its row are fetched again at each refresh, so no pointer
    // into the record is kept.
    std::string curCardId;
    // May be empty, in which case a level-up only refreshes this screen.
    std::function<void()> levelUpAction;
    // Both flags are results of RefreshOnLevelUp and are not reflected fields. Either one turns a
    // click into a shortage message.
    bool cardNotEnough = false;
    bool expNotEnought = false;

    void ShowCard(const std::string& cardId, std::function<void()> levelUpAct);
    void RefreshOnLevelUp();
    void OnLevelUpBtnClick();

    void Awake() override;
    void OnView() override;

    ENGINE_COMPONENT_FIELDS(UI_IMCardDetail, UIBase, bgBtn, cardRoot, frameImg, tindelImg, tindelName,
                            tindelTalk, effectName, objIcon, additionRoot, curAddition, nextAddition,
                            maxAddition, expPointTex, cardLevelTex, levelUpBtn, levelUpTex, redPoint,
                            upgradeEffect)
};

// Preview of a card just drawn, with no level-up. ShowCard and the background button form a pair
// that shows and hides the draw screen's PsMask, so closing it another way would skip the hiding.
class UI_IMCardDetail_CardPanel : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_IMCardDetail_CardPanel";

    engine::Ref<engine::Transform> cardRoot;
    engine::Ref<engine::Image> frameImg;
    engine::Ref<engine::RawImage> tindelImg;
    engine::Ref<engine::Text> tindelLevel, tindelName, tindelTalk, effectName, addNum;
    engine::Ref<engine::Button> bgBtn;
    engine::Ref<engine::Image> objIcon;
    std::string curCardId;

    void ShowCard(const std::string& cardId);

    void Awake() override;
    void OnView() override;

    ENGINE_COMPONENT_FIELDS(UI_IMCardDetail_CardPanel, UIBase, cardRoot, frameImg, tindelImg, tindelLevel,
                            tindelName, tindelTalk, effectName, addNum, bgBtn, objIcon)
};

// Read-only summary that needs no setup call: OnView reads the record itself, and either button
// closes it.
class UI_IMCardAddition : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_IMCardAddition";

    engine::Ref<engine::Button> closeBtn, bgBtn;
    engine::Ref<engine::Text> additionTex;

    // One "x收益提高y倍" line per owned card, in the record's order.
    static std::string AdditionText();

    void Awake() override;
    void OnView() override;

    ENGINE_COMPONENT_FIELDS(UI_IMCardAddition, UIBase, closeBtn, bgBtn, additionTex)
};
