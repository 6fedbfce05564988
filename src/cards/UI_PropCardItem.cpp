/*
 * Runs one card through its life: Init fills both faces and locks it, OnMoveAtTargetPosition
 * unlocks it, and ClickCard either turns it or opens the prop's detail. The canClick flag is the
 * gate for clicks, while isFront_ decides which of the two a click does. Tween callbacks test a
 * Ref to the card first, as it may be gone when they run.
 */
#include "cards/UI_PropCardItem.h"

#include "cards/GiantPropManager.h"
#include "cards/UI_PropDetail.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ShortcutExtensions.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Sprite.h"

void UI_PropCardItem::Awake() {
    if (front) front->SetActive(false);
    engine::Ref<UI_PropCardItem> self(this);
    if (clickArea) {
        clickArea->onClick().RemoveAllListeners();
        clickArea->onClick().AddListener([self] {
            if (self) self->ClickCard();
        });
    }
}

// Leaves the card locked even when it starts face up, so OnMoveAtTargetPosition must follow before
// clicks work. Both angles are reset because a finished turn leaves the back at 90 degrees.
void UI_PropCardItem::Init(const GiantPropItem& prop, bool isFront) {
    canClick = false;
    isFront_ = isFront;
    curProp_ = prop;
    if (cardName) cardName->text(prop.LocalizationName());
    if (cardImg) cardImg->sprite(prop.GetIconSprite());
    if (cardBg) cardBg->sprite(GiantPropManager::Instance()->GetPropFrame(prop.id));
    if (front) {
        front->transform()->localEulerAngles({0, 0, 0});
        front->SetActive(isFront);
    }
    if (back) {
        back->transform()->localEulerAngles({0, 0, 0});
        back->SetActive(!isFront);
    }
    arriveAtPosition_ = false;
}

void UI_PropCardItem::ClickCard() {
    if (!canClick) return;
    canClick = false;
    if (isFront_) {
        canClick = true;
        UI_PropDetail::ShowPropDialog(curProp_.id);
        return;
    }
    // Set before propClickAct runs, so the listener already sees this card as front.
    isFront_ = true;
    if (propClickAct) propClickAct();
    if (front) front->SetActive(false);
    if (backPs) backPs->gameObject()->SetActive(false);
    engine::Ref<UI_PropCardItem> self(this);
    auto showFront = [self] {
        UI_PropCardItem* card = self.get();
        if (!card) return;
        if (!card->front) {
            card->canClick = true;
            return;
        }
        card->front->transform()->localEulerAngles({0, -90, 0});
        card->front->SetActive(true);
        engine::DOLocalRotate(card->front->transform(), {0, 0, 0}, kTurnSeconds)
            ->SetEase(engine::Ease::Linear)
            ->OnComplete([self] {
                if (self) self->canClick = true;
            });
    };
    // The back turns 0 to 90 in 0.3 s, then the front -90 to 0 in 0.3 s, so clicks return after
    // about 0.6 s.
    if (!back) return showFront();
    engine::DOLocalRotate(back->transform(), {0, 90, 0}, kTurnSeconds)
        ->SetEase(engine::Ease::Linear)
        ->OnComplete(showFront);
}

void UI_PropCardItem::OnMoveAtTargetPosition() {
    canClick = true;
    arriveAtPosition_ = true;
}

void UI_PropCardItem::SetNewCardState(bool isNew) {
    if (newObj) newObj->SetActive(isNew);
}
