/*
 * Fills the face of a drawn card and fades its cover. Refresh looks up the config row, takes a
 * god-card or a giant branch, then sets the parts both share: copy labels, badge and click.
 * LateUpdate works apart from it, alternating the cover and the copy label while openFade is set,
 * with waitTimer and sign holding its place between frames.
 */
#include "cards/UI_CardFront.h"

#include "cards/CardUtils.h"
#include "cards/GodCard.h"
#include "cards/UI_CardPreview.h"
#include "engine/base/NetFormat.h"
#include "engine/core/Time.h"

namespace {

void CardFrontShow(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

}  // namespace

void UI_CardFront::Refresh(const std::string& giantId, bool isNewCard, int repeatCardCount) {
    CardUtils* cards = CardUtils::Instance();
    const GodCard* row = cards->GetCardByID(giantId, isSuperCard);
    if (!row) return;
    const bool counts = repeatCardCount >= 1;
    // The label has two values only: a count of 3 still reads x10, while the points text of a
    // giant uses the real count.
    const int labelValue = counts ? 10 : 1;
    if (isSuperCard) {
        if (objImpact) objImpact->SetActive(false);
        if (cardFrame_img) {
            cardFrame_img->sprite(CardUtils::getSuperCardFrame());
            cardFrame_img->material(SuperCardMaterial);
        }
        if (headicon_img) headicon_img->texture(row->GetAvatar());
        if (name_txt) name_txt->text(row->GetCardName());
        if (mask_go) mask_go->SetActive(false);
        if (card_btn) card_btn->enabled(true);
        if (supcardCountText) supcardCountText->text(engine::NetFormat::Format("x{0}", labelValue));
    } else {
        if (cardFrame_img) {
            cardFrame_img->sprite(cards->GetCardFrame(row->maxLevel));
            cardFrame_img->material(nullptr);
        }
        if (headicon_img) headicon_img->texture(cards->GetSprite(giantId));
        if (name_txt) name_txt->text(row->GetCardName());
        if (transPoint_txt)
            transPoint_txt->text(engine::NetFormat::Format(
                "{0}", cards->GetTransGiantPointByCount(giantId, counts ? repeatCardCount : 1)));
        if (card_btn) card_btn->enabled(isNewCard);
        if (mask_go) mask_go->SetActive(counts || !isNewCard);
        if (objImpact) objImpact->SetActive(row->impactType != 0);
        if (row->impactType != 0 && imgImpact) imgImpact->sprite(CardUtils::GetImpactIcon(row->impactType));
        if (cardCountText) cardCountText->text(engine::NetFormat::Format("x{0}", labelValue));
    }
    CardFrontShow(supcardCountText.get(), counts && isSuperCard);
    CardFrontShow(cardCountText.get(), counts);
    if (newGiantSign_go) newGiantSign_go->SetActive(isNewCard);
    if (card_btn) {
        engine::Ref<UI_CardFront> self(this);
        // Refresh can run again on the same card, and a listener left over would open a second
        // pop-up.
        card_btn->onClick().RemoveAllListeners();
        card_btn->onClick().AddListener([self, giantId] {
            if (self) self->OnDrawCardButtonDown(giantId);
        });
    }
}

void UI_CardFront::OnDrawCardButtonDown(const std::string& giantId) {
    UI_CardPreview::Open(giantId, isSuperCard);
}

void UI_CardFront::LateUpdate() {
    if (!openFade || !mask_cg) return;
    const float step = engine::Time::fixedDeltaTime();
    waitTimer += step;
    // waitTimer is reset only when a fade ends, so once past waitTime it lets each frame through
    // until then. With a step of 0.02 the pause and the fade take about 50 frames each.
    if (waitTimer < waitTime) return;
    float alpha = mask_cg->alpha();
    if (sign == 1) {
        alpha -= step / fadeTime;
        if (alpha <= 0) {
            alpha = 0;
            waitTimer = 0;
            sign = -1;
        }
    } else {
        alpha += step / fadeTime;
        if (alpha >= 1) {
            alpha = 1;
            waitTimer = 0;
            sign = 1;
        }
    }
    mask_cg->alpha(alpha);
    if (cardCountText) {
        engine::Color c = cardCountText->color();
        // The label is the cover's opposite: cover at 0.3, label at 0.7.
        c.a = 1 - alpha;
        cardCountText->color(c);
    }
}
