// The IM event's card widgets: a drawn card on the draw screen, face down until it is turned
// over, and an owned card row on the Tindel screen with its level progress and red dot; and the
// filling both card detail screens share.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "events/im/IMActivityData.h"

struct IMTindelItem;

class IMTindelCardItem : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "IMTindelCardItem";
    static constexpr float kTurnSeconds = 0.3f;
    static constexpr int kSSRRare = 2;

    engine::Ref<engine::GameObject> front, back;
    engine::Ref<engine::Image> bgImg;
    engine::Ref<engine::RawImage> tindelImg;
    engine::Ref<engine::Text> tindelName;
    engine::Ref<engine::Image> objIcon;
    engine::Ref<engine::Button> clickArea;
    engine::Ref<engine::GameObject> backPsEffect;
    engine::Ref<engine::GameObject> isNew;
    bool IsFront = false;
    std::string TindelId;
    bool CanClick = true;
    std::function<void()> AfterClickAct;

    void Init(const std::string& tindelId, bool showFront);
    void ClickCard();
    void ChangeIsNew(bool on);
    void StopBackEffect();

    void Awake() override;

    ENGINE_COMPONENT_FIELDS(IMTindelCardItem, engine::MonoBehaviour, front, back, bgImg, tindelImg,
                            tindelName, objIcon, clickArea, backPsEffect, isNew)
};

class IMTindelItemUI : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "IMTindelItemUI";

    engine::Ref<engine::Button> clickArea;
    engine::Ref<engine::Text> tindelName;
    engine::Ref<engine::Image> bgImg;
    engine::Ref<engine::RawImage> tindelImg;
    engine::Ref<engine::Image> objIcon;
    engine::Ref<engine::Text> tindelLevel;
    engine::Ref<engine::Image> levelUpProgress;
    engine::Ref<engine::Text> tindelCount;
    engine::Color disableColor{0.6f, 0.6f, 0.6f, 1};
    engine::Color enableColor{0.2f, 0.75f, 0.3f, 1};
    engine::Ref<engine::GameObject> redPoint;
    IMTindelCardInfo tindelInfo;

    void Init(const IMTindelCardInfo& cardInfo);
    void RefreshOnLevelUp();
    void CheckRedPoint();

    void Awake() override;

    ENGINE_COMPONENT_FIELDS(IMTindelItemUI, engine::MonoBehaviour, clickArea, tindelName, bgImg, tindelImg,
                            objIcon, tindelLevel, levelUpProgress, tindelCount, redPoint)
};

// The filling both card detail screens share.
struct IMCardDetailFace {
    engine::Image* frameImg = nullptr;  ///< takes the frame texture as a whole sprite
    engine::RawImage* tindelImg = nullptr;
    engine::Text* tindelName = nullptr;
    engine::Text* tindelTalk = nullptr;
    engine::Text* effectName = nullptr;
    engine::Image* objIcon = nullptr;

    // "…giantdetail_frame_" + one "s" per step of rare + "r".
    static std::string FramePath(int rare);
    // The card's row; null (nothing filled) for an id the table lacks.
    const IMTindelItem* Fill(const std::string& cardId) const;
};
