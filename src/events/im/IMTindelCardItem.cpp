/*
 * Shows event cards in three forms: a drawn card that turns over, a row for an owned card, and the
 * face used by the detail screens. The first two share FillCard, which joins the event's config
 * row with the portrait and name from CardUtils. The owned row takes its level and copies from the
 * activity record and redraws after a level-up made in the detail panel. The drawn card keeps its
 * own face and click state and reports the end of a turn through AfterClickAct.
 */
#include "events/im/IMTindelCardItem.h"

#include <algorithm>

#include "boot/AssetsLoaderMgr.h"
#include "cards/CardUtils.h"
#include "cards/GodCard.h"
#include "data/LocalizationHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/ParticleSystem.h"
#include "engine/tween/ShortcutExtensions.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Texture2D.h"
#include "events/im/IMActivityManager.h"
#include "events/im/IMTindelConfig.h"
#include "events/im/UI_IMCardDetail.h"
#include "events/im/UI_IMMainPanel.h"
#include "events/im/UI_IMTindelPanel.h"
#include "ui/SoundMgr.h"
#include "ui/UIMgr.h"

namespace {

// Returns a pointer into the config's list, or null when the config or the id is missing. It must
// not be kept beyond a change of that list.
const IMTindelItem* FirstRow(const std::string& id) {
    IMActivityManager* im = IMActivityManager::Instance();
    if (!im->TindelConfig) return nullptr;
    for (const IMTindelItem& row : im->TindelConfig->itemList)
        if (row.tindelId == id) return &row;
    return nullptr;
}

// Frame by rare, item icon, portrait and name: what both card widgets show.
void FillCard(const IMTindelItem* row, const std::string& id, engine::Image* bgImg, engine::Image* objIcon,
              engine::RawImage* tindelImg, engine::Text* tindelName) {
    CardUtils* cards = CardUtils::Instance();
    // Without a config row the frame and item icon keep their old sprites, while portrait and name
    // are still filled from the id.
    if (row && bgImg) bgImg->sprite(cards->GetCardFrame(row->rare + 3));
    if (row && objIcon) objIcon->sprite(IMActivityManager::GetItemIcon(row->addObj));
    if (tindelImg) tindelImg->texture(cards->GetSprite(id));
    if (tindelName)
        if (const GodCard* card = cards->GetCardByID(id, false)) tindelName->text(card->GetCardName());
}

}  // namespace

// ---- drawn card

void IMTindelCardItem::Awake() {
    if (!clickArea) return;
    engine::Ref<IMTindelCardItem> self(this);
    clickArea->onClick().RemoveAllListeners();
    clickArea->onClick().AddListener([self] {
        if (self) self->ClickCard();
    });
}

// Sets the face at once, without a turn. The back's particles are stopped only when the front is
// shown.
void IMTindelCardItem::Init(const std::string& tindelId, bool showFront) {
    TindelId = tindelId;
    FillCard(FirstRow(tindelId), tindelId, bgImg.get(), objIcon.get(), tindelImg.get(), tindelName.get());
    if (showFront) StopBackEffect();
    if (front) front->SetActive(showFront);
    if (back) back->SetActive(!showFront);
    IsFront = showFront;
}

void IMTindelCardItem::ChangeIsNew(bool on) {
    if (isNew) isNew->SetActive(on);
}

void IMTindelCardItem::StopBackEffect() {
    if (!backPsEffect) return;
    // The true argument includes inactive children, so hidden particle systems are stopped as
    // well.
    for (engine::ParticleSystem* ps : backPsEffect->GetComponentsInChildren<engine::ParticleSystem>(true))
        ps->Stop();
    backPsEffect->SetActive(false);
}

// A card already showing its front opens the preview; otherwise it turns over. CanClick stays
// false until the turn has finished.
void IMTindelCardItem::ClickCard() {
    CanClick = false;
    if (IsFront) {
        // Copied because the panel opens asynchronously and this card may show another id, or be
        // gone, by then.
        const std::string id = TindelId;
        UIMgr::TryAsyncOpen<UI_IMCardDetail_CardPanel>("", [id](UI_IMCardDetail_CardPanel* preview) {
            if (preview) preview->ShowCard(id);
        });
        CanClick = true;
        return;
    }
    StopBackEffect();
    const IMTindelItem* row = FirstRow(TindelId);
    if (row && row->rare == kSSRRare) SoundMgr::PlaySound("card_SSR_open");
    if (front) {
        // The front starts edge-on at 90 degrees, so it is not seen until the back has turned to
        // 90 and been hidden. Each half takes kTurnSeconds.
        front->transform()->localEulerAngles({0, 90, 0});
        front->SetActive(true);
    }
    engine::Ref<IMTindelCardItem> self(this);
    auto turnFront = [self] {
        if (!self) return;
        // Also called directly when the front is missing, so the state changes and AfterClickAct
        // still runs.
        auto finished = [self] {
            if (!self) return;
            self->IsFront = true;
            self->CanClick = true;
            if (self->AfterClickAct) self->AfterClickAct();
        };
        if (self->front)
            engine::DOLocalRotate(self->front->transform(), {0, 0, 0}, kTurnSeconds)->OnComplete(finished);
        else
            finished();
    };
    if (back)
        engine::DOLocalRotate(back->transform(), {0, 90, 0}, kTurnSeconds)->OnComplete([self, turnFront] {
            if (self && self->back) self->back->SetActive(false);
            turnFront();
        });
    else
        turnFront();
}

// ---- owned card row

void IMTindelItemUI::Awake() {
    if (!clickArea) return;
    engine::Ref<IMTindelItemUI> self(this);
    clickArea->onClick().RemoveAllListeners();
    clickArea->onClick().AddListener([self] {
        if (!self) return;
        // The row can vanish while the panel opens or stays open, so both callbacks test it. The
        // second one redraws the row after a level-up.
        UIMgr::TryAsyncOpen<UI_IMCardDetail>("", [self](UI_IMCardDetail* detail) {
            if (!self || !detail) return;
            detail->ShowCard(self->tindelInfo.tindelId, [self] {
                if (self) self->RefreshOnLevelUp();
            });
        });
    });
}

void IMTindelItemUI::Init(const IMTindelCardInfo& cardInfo) {
    // Must be set first, since RefreshOnLevelUp finds the live record by this id.
    tindelInfo = cardInfo;
    RefreshOnLevelUp();
    FillCard(FirstRow(cardInfo.tindelId), cardInfo.tindelId, bgImg.get(), objIcon.get(), tindelImg.get(),
             tindelName.get());
}

// Init uses this too, so filling a row also refreshes the main panel and the card list if they are
// open. A card missing from the record keeps the values it was given.
void IMTindelItemUI::RefreshOnLevelUp() {
    IMActivityManager* im = IMActivityManager::Instance();
    // The record holds the live level and copies; the row keeps only which card it shows.
    if (auto record = im->ActivityData())
        for (const IMTindelCardInfo& card : record->tindelCardList)
            if (card.tindelId == tindelInfo.tindelId) {
                tindelInfo = card;
                break;
            }
    if (tindelLevel) tindelLevel->text("Lv." + std::to_string(tindelInfo.level));
    const IMTindelItem* row = FirstRow(tindelInfo.tindelId);
    // The number of levelAdd entries is the top level: with five entries, level 4 shows a cost and
    // level 5 shows "Max". A missing config row gives 0, which shows "Max" as well.
    const int top = row ? static_cast<int>(row->levelAdd.size()) : 0;
    if (tindelInfo.level < top) {
        const IMCardLevelUpCondition cost = im->GetLevelUpCondition(tindelInfo.level);
        if (levelUpProgress) {
            // Owning 3 of 4 copies fills 0.75; a cost of zero counts as full and avoids a division
            // by zero.
            levelUpProgress->fillAmount(cost.cardCount > 0 ? static_cast<float>(tindelInfo.cardCount) /
                                                                 static_cast<float>(cost.cardCount)
                                                           : 1.0f);
            levelUpProgress->color(tindelInfo.cardCount < cost.cardCount ? disableColor : enableColor);
        }
        if (tindelCount)
            tindelCount->text(std::to_string(tindelInfo.cardCount) + "/" + std::to_string(cost.cardCount));
    } else {
        if (levelUpProgress) levelUpProgress->fillAmount(1);
        if (tindelCount) tindelCount->text("Max");
    }
    UIMgr* mgr = UIMgr::HeldInstance();
    if (!mgr) return;
    if (UI_IMMainPanel* main = mgr->FindUI<UI_IMMainPanel>()) main->RefreshAll();
    if (UI_IMTindelPanel* list = mgr->FindUI<UI_IMTindelPanel>(); list) list->RefreshAll();
}

// RefreshOnLevelUp does not call this, so the mark has to be updated separately.
void IMTindelItemUI::CheckRedPoint() {
    if (redPoint)
        redPoint->SetActive(IMActivityManager::Instance()->CheckTindelCanLevelup(tindelInfo.tindelId));
}

// ---- card detail screens

std::string IMCardDetailFace::FramePath(int rare) {
    // The rarity is spelled by repeating the letter: 2 gives "ssr", and 0 or less gives "r".
    return "Sprites/Card/GiantList_Detail/giantdetail_frame_" +
           std::string(static_cast<size_t>(std::max(rare, 0)), 's') + "r";
}

// An unknown id returns null before any widget is touched, so the previous card stays visible;
// otherwise the caller gets the config row for its own use.
const IMTindelItem* IMCardDetailFace::Fill(const std::string& cardId) const {
    const IMTindelItem* row = IMActivityManager::Instance()->GetTindelItemById(cardId);
    if (!row) return nullptr;
    CardUtils* cards = CardUtils::Instance();
    if (frameImg)
        frameImg->sprite(CardUtils::WholeSprite(
            AssetsLoaderMgr::Instance()->LoadAssetFromResources<engine::Texture2D>(FramePath(row->rare))));
    if (objIcon) objIcon->sprite(IMActivityManager::GetItemIcon(row->addObj));
    if (tindelImg) tindelImg->texture(cards->GetSprite(cardId));
    if (const GodCard* card = cards->GetCardByID(cardId, false)) {
        if (tindelName) tindelName->text(card->GetCardName());
        if (tindelTalk) tindelTalk->text(card->GetCardDes());
    }
    if (effectName) effectName->text(LocalizationHelper::GetWord(row->skillName));
    return row;
}
