/*
 * Adds the bonus line, the full price and the giant's portrait to the base pop-up, reading the
 * bonus from ShoppingConfig only after the base set-up has run.
 */
#include "shop/UI_GiftPop_Newplayer.h"

#include <cstdlib>
#include <string>

#include "cards/CardUtils.h"
#include "cards/GodCard.h"
#include "data/LocalizationHelper.h"
#include "shop/Purchaser.h"

void UI_GiftPop_Newplayer::SetUpGift(const GiftBag& bag) {
    UI_GiftPop::SetUpGift(bag);
    const std::string addition = ShoppingConfig ? ShoppingConfig->addition : std::string();
    if (txtAddition) txtAddition->text(LocalizationHelper::GetWord("ShopAddition", addition));
    // No bonus means a multiple of 1; otherwise atof reads the leading number, so "2.5" gives 2.5.
    const double multiple = addition.empty() ? 1.0 : std::atof(addition.c_str());
    if (txtOriginalPrice) txtOriginalPrice->text(Purchaser::GetProductAdditionPrice(bag.bagId, multiple));
    CardUtils* cards = CardUtils::Instance();
    std::string giant = cards->GetRanGainGiantId();
    if (giant.empty()) giant = kDefaultGiant;
    const GodCard* card = cards->GetCardByID(giant, false);
    if (imgGiantAvatar && card) imgGiantAvatar->texture(card->GetAvatar());
}
