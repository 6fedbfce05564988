// One card of the prop find panel: it flies in face down (or is rebuilt face up), turns over on a
// click, and once face up opens the prop's detail. The panel hears when it starts turning.
#pragma once

#include <functional>

#include "cards/GiantPropConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class UI_PropCardItem : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "UI_PropCardItem";
    static constexpr float kTurnSeconds = 0.3f;  ///< each side's rotation

    engine::Ref<engine::GameObject> front;
    engine::Ref<engine::GameObject> back;
    engine::Ref<engine::ParticleSystem> backPs;
    engine::Ref<engine::Text> cardName;
    engine::Ref<engine::Image> cardImg;
    engine::Ref<engine::Image> cardBg;
    engine::Ref<engine::GameObject> newObj;
    engine::Ref<engine::Button> clickArea;
    std::function<void()> propClickAct;  ///< the card starts turning face up
    bool canClick = false;

    const GiantPropItem& CurProp() const { return curProp_; }
    bool IsFront() const { return isFront_; }
    bool ArriveAtPosition() const { return arriveAtPosition_; }

    void Awake() override;

    void Init(const GiantPropItem& prop, bool isFront);
    void ClickCard();
    // The card reached its slot.
    void OnMoveAtTargetPosition();
    void SetNewCardState(bool isNew);

    ENGINE_COMPONENT_FIELDS(UI_PropCardItem, engine::MonoBehaviour, front, back, backPs, cardName, cardImg,
                            cardBg, newObj, clickArea)

private:
    GiantPropItem curProp_;
    bool isFront_ = false;
    bool arriveAtPosition_ = false;
};
