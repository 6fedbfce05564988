/*
 * Fills one card tile for a giant or a god card, held or locked, and wires its click to the
 * matching popup. The four Set methods share the small helpers for face, stars, name, red dot and
 * click, and each sets these parts again, so a tile can be reused for another card. Giants and god
 * cards remember their id in separate fields. Widgets may be absent, so they are checked before
 * use. Awake finds the dot and canvas group and prepares the material that ShowGodFace applies.
 */
#include "cards/ItemCard.h"

#include "cards/AwakeGiantManager.h"
#include "cards/CardData.h"
#include "cards/CardUtils.h"
#include "cards/SuperCardUpgrade.h"
#include "cards/UI_CardPreview.h"
#include "cards/UI_GiantDetail.h"
#include "cards/UI_LockCardPreview.h"
#include "cards/UI_SuperCardDetail.h"
#include "platform/CounterHelper.h"
#include "ui/UIMgr.h"

void ItemCard::Awake() {
    // A dot directly under the tile wins over one inside the button; with neither, ShowRedPoint
    // does nothing unless redPoint was already set.
    if (engine::Transform* dot = transform()->Find("RedPoint_img"))
        redPoint.reset(dot->gameObject());
    else if (giant_btn)
        if (engine::Transform* inButton = giant_btn->transform()->Find("RedPoint_img"))
            redPoint.reset(inButton->gameObject());
    if (!canvasGroup) canvasGroup.reset(gameObject()->GetComponent<engine::CanvasGroup>());
    if (!SuperCardMaterial) {
        SuperCardMaterial = std::make_shared<engine::Material>(nullptr);
        SuperCardMaterial->name = "Mat_Card_cardframe_sssr";
    }
}

void ItemCard::Fade(float alpha) {
    if (canvasGroup) canvasGroup->alpha(alpha);
}

void ItemCard::ShowStars(bool show) {
    if (cardStar) cardStar->gameObject()->SetActive(show);
}

// Copies the position of one of two markers; if that marker is absent, the name stays where it
// was.
void ItemCard::MoveName(bool haveStar) {
    engine::Transform* at = haveStar ? namePosition_HaveStar.get() : namePosition_NoStar.get();
    if (name_txt && at) name_txt->transform()->position(at->position());
}

void ItemCard::ShowImpact(int impactType) {
    // Type 0 only hides the icon object; the old sprite stays until a later nonzero type replaces
    // it.
    if (objImpact) objImpact->SetActive(impactType != 0);
    if (impactType != 0 && imgImpact) imgImpact->sprite(CardUtils::GetImpactIcon(impactType));
}

void ItemCard::ShowGodFace(const GodCard& row) {
    if (cardFrame_img) {
        cardFrame_img->sprite(CardUtils::GetGodFrame());
        cardFrame_img->material(SuperCardMaterial);
    }
    if (headIcon_img) headIcon_img->texture(row.GetAvatar());
    if (name_txt) name_txt->text(row.GetCardName());
    if (cardlock_img) cardlock_img->SetActive(false);
}

void ItemCard::ShowGiantFace(const GodCard& row) {
    if (cardFrame_img) {
        // Clears the god frame's material, which a reused tile would otherwise keep on a giant's
        // frame.
        cardFrame_img->material(nullptr);
        cardFrame_img->sprite(CardUtils::Instance()->GetCardFrame(row.maxLevel));
    }
    if (headIcon_img) headIcon_img->texture(CardUtils::Instance()->GetSprite(row.id));
    if (name_txt) name_txt->text(row.GetCardName());
    if (cardlock_img) cardlock_img->SetActive(false);
}

void ItemCard::ShowRedPoint(bool show) {
    if (redPoint) redPoint->SetActive(show);
}

void ItemCard::Click(std::function<void()> onClick) {
    if (!giant_btn) return;
    // Earlier listeners go first, or a reused tile would also open the card it showed before. An
    // empty function leaves the button visible but not interactable.
    giant_btn->onClick().RemoveAllListeners();
    giant_btn->interactable(onClick != nullptr);
    if (onClick) giant_btn->onClick().AddListener(std::move(onClick));
}

bool ItemCard::UpgradeRedPoint(const std::string& giantId, int star) {
    CardUtils* cards = CardUtils::Instance();
    const GodCard* row = cards->GetCardByID(giantId, false);
    if (!row) return false;
    const int m = row->maxLevel;
    const int a = row->maxAwakeLevel;
    // With maxLevel 5 and maxAwakeLevel 7, star 4 is judged by giant points, stars 5 and 6 by
    // whether the awakening step is payable, and 7 shows no dot. With maxAwakeLevel 0 every star
    // takes the giant point branch, where ReachMaxStar ends it.
    if (star < m || m >= a) return !cards->ReachMaxStar(giantId) && cards->GiantPointEnough(giantId);
    if (star < a) return AwakeGiantManager::Instance()->StepPayable(*row, star);
    return false;
}

void ItemCard::SetCard(const std::string& giantId, bool isOwn, bool isLast, bool showStar, bool enableClick) {
    (void)isOwn;
    (void)enableClick;
    curGiantId_ = giantId;
    const GodCard* row = CardUtils::Instance()->GetCardByID(giantId, false);
    // The id is already stored here, so an unknown giant changes curGiantId_ while the tile keeps
    // its earlier look.
    if (!row) return;
    Fade(1);
    ShowGiantFace(*row);
    if (showStar) {
        // A giant without an entry in giantStar is shown and judged as star 0.
        int star = 0;
        if (std::shared_ptr<CardData> data = CardData::Current())
            if (auto it = data->giantStar.find(giantId); it != data->giantStar.end()) star = it->second;
        ShowRedPoint(UpgradeRedPoint(giantId, star));
        ShowStars(true);
        if (cardStar) cardStar->ShowStar(star, row->maxLevel, 20, 0);
        MoveName(true);
        if (add_img) add_img->SetActive(false);
        // The listener tests this reference before calling back, rather than holding a bare
        // pointer to the tile.
        engine::Ref<ItemCard> self(this);
        Click([self, giantId] {
            if (self) self->OnGiantButtonDown(giantId, true, 0);
        });
    } else {
        // Without stars the tile is a plain picture: no dot, no click, and add_img on all but the
        // last tile.
        ShowStars(false);
        ShowRedPoint(false);
        MoveName(false);
        if (add_img) add_img->SetActive(!isLast);
        Click(nullptr);
    }
    ShowImpact(row->impactType);
}

void ItemCard::SetCardAsLock(const std::string& giantId, float fade, bool isLast) {
    curGiantId_ = giantId;
    const GodCard* row = CardUtils::Instance()->GetCardByID(giantId, false);
    if (!row) return;
    ShowGiantFace(*row);
    Fade(fade);
    ShowRedPoint(false);
    ShowStars(false);
    MoveName(false);
    if (add_img) add_img->SetActive(!isLast);
    // Captures the id by value, so the listener does not depend on the tile or on the caller's
    // string.
    Click([giantId] {
        UIMgr::TryAsyncOpen<UI_LockCardPreview>("", [giantId](UI_LockCardPreview* preview) {
            if (preview) preview->Refresh(giantId, false);
        });
    });
    ShowImpact(row->impactType);
}

void ItemCard::SetGodCard(const std::string& cardId) {
    Fade(1);
    if (objImpact) objImpact->SetActive(false);
    curGodGiantId_ = cardId;
    CardUtils* cards = CardUtils::Instance();
    const GodCard* row = cards->GetCardByID(cardId, true);
    if (!row) return;
    ShowGodFace(*row);
    // Starts from a fresh card of that id, so one missing from the record still fills the tile
    // with default values.
    SCard_New held(cardId);
    if (std::shared_ptr<CardData> data = CardData::Current())
        if (auto it = data->SuperCardDict.find(cardId); it != data->SuperCardDict.end()) held = it->second;
    bool dot = false;
    if (!held.ReachMaxLevel()) {
        const SuperCardUpgradeItem* step = cards->GETSuperCardUpgrade(cardId, held.level);
        std::shared_ptr<CardData> data = CardData::Current();
        const int points = data ? data->giantPoint : 0;
        // A new card below its top level gets the dot whatever it costs. Otherwise chips and
        // points must both suffice: for a step of 10 chips and 100 points, 12 chips with 80 points
        // show none. No step row means no dot for a card that is not new.
        dot = held.isNew || (step && held.chipCount >= step->cardNum && points >= step->pointNum);
    }
    ShowRedPoint(dot);
    if (cardStar) cardStar->ShowGodStar(held.level, row->maxLevel, 20, 0);
    ShowStars(true);
    MoveName(true);
    if (add_img) add_img->SetActive(false);
    // The popup receives the card as it was when the tile was filled, so refill the tile after the
    // card changes.
    Click([held] {
        UIMgr::TryAsyncOpen<UI_SuperCardDetail>("", [held](UI_SuperCardDetail* detail) {
            if (detail) detail->Refresh(held);
        });
    });
}

void ItemCard::SetGodCardAsLock(const std::string& cardId, float fade) {
    Fade(fade);
    if (objImpact) objImpact->SetActive(false);
    curGodGiantId_ = cardId;
    const GodCard* row = CardUtils::Instance()->GetCardByID(cardId, true);
    if (!row) return;
    ShowGodFace(*row);
    ShowRedPoint(false);
    ShowStars(false);
    MoveName(false);
    if (add_img) add_img->SetActive(false);
    // Opens the same preview as a locked giant; the true flag marks the id as a god card's, since
    // the two kinds have separate key spaces.
    Click([cardId] {
        UIMgr::TryAsyncOpen<UI_LockCardPreview>("", [cardId](UI_LockCardPreview* preview) {
            if (preview) preview->Refresh(cardId, true);
        });
    });
}

void ItemCard::SetCheckMark(bool set) {
    if (checkMark) checkMark->SetActive(set);
}

void ItemCard::OnGiantButtonDown(const std::string& giantId, bool isOwn, int level) {
    (void)isOwn;
    (void)level;
    UIMgr::TryAsyncOpen<UI_GiantDetail>("", [giantId](UI_GiantDetail* detail) {
        if (detail) detail->Refresh(giantId);
    });
    // Reported whether or not the popup opens; an unknown id is sent with an empty name.
    const GodCard* row = CardUtils::Instance()->GetCardByID(giantId, false);
    CounterHelper::PlayerDet(row ? row->name : "", "伟Tindel", "伟Tindel", "", "", "");
}
