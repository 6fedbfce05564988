#include "cards/ItemCard.h"

#include "cards/CardUtils.h"
#include "cards/GodCard.h"

void ItemCard::SetCard(const std::string& id, bool own, bool last, bool star, bool click) {
    giantId = id;
    isOwn = own;
    isLast = last;
    showStar = star;
    enableClick = click;
    if (!name_txt) return;
    const GodCard* card = CardUtils::Instance()->GetCardByID(id, false);
    name_txt->text(card ? card->GetCardName() : id);
}
