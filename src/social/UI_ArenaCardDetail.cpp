/*
 * Fills a popup with one card at its top level. Refresh removes the stars of the previous card,
 * sets the pictures and texts and clones one star per level. Closing only hides the object, and
 * each time it is enabled it moves back under the UI root as the last child and plays its zoom.
 */
#include "social/UI_ArenaCardDetail.h"

#include "cards/CardUtils.h"
#include "cards/GodCard.h"
#include "core/EffectExtension.h"
#include "data/LocalizationHelper.h"
#include "ui/UIMgr.h"

void UI_ArenaCardDetail::Awake() {
    engine::Ref<UI_ArenaCardDetail> self(this);
    if (close_btn)
        close_btn->onClick().AddListener([self] {
            if (self) self->OnCloseButtonDown();
        });
}

void UI_ArenaCardDetail::OnEnable() {
    UIMgr* ui = UIMgr::HeldInstance();
    if (ui && ui->UIRoot) transform()->SetParent(ui->UIRoot->transform(), false);
    transform()->SetAsLastSibling();
    if (transform()->childCount() > 0) EffectExtension::ZoomEffect_Bounce(transform()->GetChild(0), 0.1f);
}

void UI_ArenaCardDetail::OnCloseButtonDown() {
    gameObject()->SetActive(false);
}

void UI_ArenaCardDetail::DestoryTotalStar() {
    // Destroyed at once, not at the end of the frame, so old stars do not stand beside the new
    // ones Refresh adds right after.
    for (const engine::Ref<engine::GameObject>& star : stars)
        if (star) engine::Object::DestroyImmediate(star.get());
    stars.clear();
}

void UI_ArenaCardDetail::Refresh(const std::string& giantId) {
    DestoryTotalStar();
    const GodCard* card = CardUtils::Instance()->GetCardByID(giantId, false);
    // For an unknown id the old stars are already gone, while the pictures and texts keep their
    // previous content.
    if (!card) return;
    if (frame_img) frame_img->texture(CardUtils::GetCardDetailFrame(card->maxLevel));
    if (headicon_img) headicon_img->texture(card->GetAvatar());
    if (rarity_img) rarity_img->sprite(CardUtils::Instance()->GetCardRarity(card->maxLevel));
    if (name_txt) name_txt->text(LocalizationHelper::GetWord(card->name));
    if (des_txt) des_txt->text("“" + card->GetCardDes() + "”");
    if (effectName_txt) effectName_txt->text(card->GetCardEffectName());
    if (effectDes_txt)
        effectDes_txt->text(CardUtils::Instance()->GetCardEffectDes(giantId, card->maxLevel, false, false));
    if (!starFrame || !star_go) return;
    // The first child is hidden. Clones of a hidden template start hidden too, hence
    // SetActive(true) on each one below.
    if (starFrame->childCount() > 0) starFrame->GetChild(0)->gameObject()->SetActive(false);
    for (int i = 0; i < card->maxLevel; ++i) {
        engine::GameObject* star = engine::Instantiate(star_go.get(), starFrame.get(), false);
        if (auto* image = star->GetComponent<engine::Image>(); image && unlockStar) image->sprite(unlockStar);
        star->SetActive(true);
        stars.emplace_back(star);
    }
}
