/*
 * Moves one drawn card through its flight, its turn and the steps that follow the turn. canClick,
 * isTurnover and isTurnovering hold its progress, and the owning screen's curShowCardCache lets a
 * card ask about the whole set. SetCardGiantId has to run before the turn, since it sets the
 * front's starting angle. Tween callbacks hold a Ref and test it, because the screen may destroy
 * the card while it is still moving.
 */
#include "cards/UI_DrawCard.h"

#include <algorithm>

#include "cards/CardUtils.h"
#include "cards/GodCard.h"
#include "cards/UI_Card.h"
#include "cards/UI_Giant.h"
#include "cards/UI_HalloweenDrawCard.h"
#include "cards/UI_LinkSuperCard.h"
#include "engine/tween/ShortcutExtensions.h"
#include "engine/tween/Tweener.h"
#include "tutorial/GuideManager.h"
#include "tutorial/UI_Guide8_1.h"
#include "ui/SoundMgr.h"

namespace {

bool DrawCardInGuide8_1() {
    return GuideManager::IsInGuide() && GuideManager::CurrentGuide() == GuideType::Guide8_1;
}

}  // namespace

// Looked up through the hub on each call instead of being stored. Null when the hub, its page or
// the chosen root is absent; callers then judge by this card alone.
DrawCardOwner* UI_DrawCard::Owner() const {
    UI_Giant* hub = UI_Giant::Find();
    UI_Card* page = hub ? hub->card.get() : nullptr;
    if (!page) return nullptr;
    switch (drawCardType) {
        case DrawCardType::Normal:
            return page;
        case DrawCardType::VedOzIdor:
            return page->vedOzIdorRoot ? page->vedOzIdorRoot->GetComponent<UI_LinkSuperCard>() : nullptr;
        case DrawCardType::Halloween:
            return page->halloweenRoot ? page->halloweenRoot->GetComponent<UI_HalloweenDrawCard>() : nullptr;
    }
    return nullptr;
}

void UI_DrawCard::SetCardGiantId(const std::string& id) {
    CurGiantId = id;
    // At -90 degrees the front stands edge-on and cannot be seen. Rotate brings it to 0 after the
    // back has gone to 90.
    if (cardFront) cardFront->transform()->localEulerAngles({0, -90, 0});
}

void UI_DrawCard::SetIsSuperCard(bool b) {
    isSuperCard = b;
    if (front) front->isSuperCard = b;
}

void UI_DrawCard::PlayDrawCardAni(int index) {
    if (!startPos) return;
    engine::Ref<UI_DrawCard> self(this);
    engine::DOMove(transform(), startPos->position(), kGatherSeconds)->OnComplete([self, index] {
        UI_DrawCard* card = self.get();
        if (!card) return;
        if (card->front) card->front->openFade = true;
        // An index with no end position, such as -1 for a single draw, leaves the card at the
        // gathering point and lets it take taps there.
        if (index < 0 || index >= static_cast<int>(card->endPos.size()) || !card->endPos[index]) {
            card->canClick = true;
            return;
        }
        engine::DOMove(card->transform(), card->endPos[index]->position(), kLandSeconds)->OnComplete([self] {
            if (self) self->canClick = true;
        });
    });
}

bool UI_DrawCard::IsInTurnover() const {
    DrawCardOwner* owner = Owner();
    if (!owner) return !canClick;
    return std::any_of(owner->curShowCardCache.begin(), owner->curShowCardCache.end(),
                       [](const engine::Ref<UI_DrawCard>& c) { return c && !c->canClick; });
}

bool UI_DrawCard::IsAllTurnover() const {
    DrawCardOwner* owner = Owner();
    if (!owner) return isTurnover;
    // Empty entries count as turned, so a destroyed card cannot hold up the result layout.
    return std::all_of(owner->curShowCardCache.begin(), owner->curShowCardCache.end(),
                       [](const engine::Ref<UI_DrawCard>& c) { return !c || c->isTurnover; });
}

// The test also writes to the owner's list, so run it once per reveal: a second call would meet
// the id left by the first and report a repeat. Without an owner a throwaway list is used.
bool UI_DrawCard::CheckNew() {
    DrawCardOwner* owner = Owner();
    std::vector<std::string> none;
    return UI_Card::IsNewAmong(
        CurGiantId, isSuperCard,
        owner ? (isSuperCard ? owner->tempSuperCardCache : owner->tempGiantCache) : none);
}

// Super cards and level 6 share the top effect, level 5 has its own effect and sound, level 4 has
// an effect without sound. Lower levels and unknown ids, which count as level 0, show nothing.
void UI_DrawCard::PlayRarityFlash() {
    const GodCard* row = CardUtils::Instance()->GetCardByID(CurGiantId, isSuperCard);
    const int maxLevel = row ? row->maxLevel : 0;
    if (isSuperCard || maxLevel == 6) {
        if (effect_sssr) effect_sssr->Play();
        SoundMgr::PlaySound("card_SSSR_open");
    } else if (maxLevel == 5) {
        if (effect_ssr) effect_ssr->Play();
        SoundMgr::PlaySound("card_SSR_open");
    } else if (maxLevel == 4) {
        if (effect_sr) effect_sr->Play();
    }
}

void UI_DrawCard::Rotate(std::function<void()> done) {
    // With a side unset there is nothing to turn, but done still runs, so the flags the caller
    // raised are settled.
    if (!cardBack || !cardFront) {
        if (done) done();
        return;
    }
    engine::Ref<UI_DrawCard> self(this);
    engine::DOLocalRotate(cardBack->transform(), {0, 90, 0}, kTurnSeconds)
        ->SetEase(engine::Ease::Linear)
        ->OnComplete([self, done = std::move(done)] {
            UI_DrawCard* card = self.get();
            if (!card || !card->cardFront) return;
            engine::DOLocalRotate(card->cardFront->transform(), {0, 0, 0}, kTurnSeconds)
                ->SetEase(engine::Ease::Linear)
                ->OnComplete(done);
        });
}

void UI_DrawCard::Turnover() {
    isTurnovering = true;
    PlayRarityFlash();
    // A new card refuses taps until it has turned, and IsInTurnover reports that; a repeat stays
    // clickable.
    canClick = !isNewCard;
    engine::Ref<UI_DrawCard> self(this);
    Rotate([self] {
        UI_DrawCard* card = self.get();
        if (!card) return;
        card->canClick = true;
        // Set before IsAllTurnover is asked, since that test includes this card; otherwise the
        // last card would never complete the set.
        card->isTurnover = true;
        card->isTurnovering = false;
        DrawCardOwner* owner = card->Owner();
        UI_Guide8_1* guide = DrawCardInGuide8_1() ? UI_Guide8_1::Find() : nullptr;
        if (card->IsAllTurnover()) {
            if (DrawCardInGuide8_1()) {
                if (owner) owner->ShowFinishDrawUI();
                if (guide) guide->ShowFinishDrawButtonGuide();
            } else if (owner) {
                owner->ShowReDrawUI();
            }
        } else if (guide) {
            // The counter moves on with each turned card: the first finds 0 and leads to
            // TurnoverCard2, the fourth finds 3 and leads to TurnoverCard5.
            switch (guide->turnoverCardIndex++) {
                case 0:
                    guide->TurnoverCard2();
                    break;
                case 1:
                    guide->TurnoverCard3();
                    break;
                case 2:
                    guide->TurnoverCard4();
                    break;
                case 3:
                    guide->TurnoverCard5();
                    break;
                default:
                    break;
            }
        }
        if (card->isNewCard && card->front) card->front->OnDrawCardButtonDown(card->CurGiantId);
    });
}

void UI_DrawCard::SimpleTurenover() {
    // Open-all calls this on cards the player may have tapped already; those keep their state and
    // their result.
    if (isTurnover || isTurnovering) return;
    if (back) back->StopEffect();
    // Newness is settled first because RefreshCard passes it on to the front.
    isNewCard = CheckNew();
    RefreshCard(CurGiantId, isNewCard);
    // RefreshCard shows the front at once; the turn itself still plays.
    isTurnovering = true;
    PlayRarityFlash();
    canClick = !isNewCard;
    engine::Ref<UI_DrawCard> self(this);
    Rotate([self] {
        if (!self) return;
        self->canClick = true;
        self->isTurnover = true;
        self->isTurnovering = false;
    });
}

void UI_DrawCard::RefreshCard(const std::string& id, bool isNew) {
    CurGiantId = id;
    if (front) {
        front->Refresh(id, isNew, repeatCardCount);
        front->openFade = true;
    }
}
