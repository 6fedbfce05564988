/*
 * Answers the tap on a face-down card. OnCardDown asks the owning card whether it takes taps,
 * removes the glow, fills the front face and starts the turn last, so the face is ready before it
 * comes into view.
 */
#include "cards/UI_CardBack.h"

#include "cards/UI_DrawCard.h"
#include "engine/core/ParticleSystem.h"
#include "tutorial/GuideManager.h"
#include "tutorial/UI_Guide8_1.h"

void UI_CardBack::Awake() {
    if (!card_btn) return;
    engine::Ref<UI_CardBack> self(this);
    card_btn->onClick().RemoveAllListeners();
    card_btn->onClick().AddListener([self] {
        if (self) self->OnCardDown();
    });
}

void UI_CardBack::OnCardDown() {
    UI_DrawCard* card = drawCard;
    if (!card || !card->canClick || card->IsInTurnover()) return;
    if (GuideManager::IsInGuide() && GuideManager::CurrentGuide() == GuideType::Guide8_1)
        if (UI_Guide8_1* guide = UI_Guide8_1::Find()) guide->ClearHollowTarget();
    StopEffect();
    card->isNewCard = card->CheckNew();
    if (card->front) card->front->Refresh(card->CurGiantId, card->isNewCard, card->repeatCardCount);
    card->Turnover();
}

void UI_CardBack::StopEffect() {
    if (!unTurnover_ps) return;
    // Whole objects are destroyed, not just stopped, and inactive ones are included, so a later
    // PlayEffect has none of these systems to play.
    for (engine::ParticleSystem* ps : unTurnover_ps->GetComponentsInChildren<engine::ParticleSystem>(true))
        engine::Object::Destroy(ps->gameObject());
}

void UI_CardBack::PlayEffect() {
    if (!unTurnover_ps) return;
    for (engine::ParticleSystem* ps : unTurnover_ps->GetComponentsInChildren<engine::ParticleSystem>(true))
        ps->Play();
}
