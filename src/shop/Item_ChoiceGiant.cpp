/*
 * Fills one card cell from a GodCard in a single pass and keeps the card id for CardId(); each
 * widget is tested before use, so a cell with some left unset still shows the rest.
 */
#include "shop/Item_ChoiceGiant.h"

#include "cards/CardUtils.h"
#include "cards/GodCard.h"
#include "engine/base/NetFormat.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void Item_ChoiceGiant::Set(const GodCard& card) {
    cardId_ = card.id;
    CardUtils* cards = CardUtils::Instance();
    if (frame_Img) {
        frame_Img->sprite(card.isGod ? CardUtils::GetGodFrame() : cards->GetCardFrame(card.maxLevel));
        frame_Img->material(card.isGod ? SuperCardMaterial : nullptr);
    }
    if (icon_Img) icon_Img->texture(card.GetAvatar());
    if (_name) _name->text(card.GetCardName());
    if (startRoot) {
        engine::Transform* root = startRoot.get();
        // Stars from an earlier Set are hidden first, so they do not add to the new card's count.
        for (int i = 0; i < root->childCount(); ++i) root->GetChild(i)->gameObject()->SetActive(false);
        if (star_go)
            for (int i = 0; i < card.maxLevel; ++i) {
                engine::GameObject* star = engine::Instantiate(star_go.get(), root);
                star->SetActive(true);
                // With initLevel 3 and maxLevel 5, stars 0 to 2 get UnlockStar and stars 3 and 4
                // get NormalStar.
                if (auto* image = star->GetComponent<engine::Image>())
                    image->sprite(i < card.initLevel ? UnlockStar : NormalStar);
            }
    }
    if (isOwn) {
        // For a god card the test stops before OwnGiant, so the mark stays hidden.
        const bool owned = !card.isGod && cards->OwnGiant(card.id);
        isOwn->SetActive(owned);
        if (engine::Transform* count = owned ? isOwn->transform()->Find("Count") : nullptr)
            if (auto* text = count->gameObject()->GetComponent<engine::Text>())
                text->text(engine::NetFormat::Format("+{0}", cards->GetTransGiantPoint(card.id)));
    }
}
