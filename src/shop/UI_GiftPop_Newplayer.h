// The new-player pack's pop-up: the single-pack pop-up with the bonus line, the struck full price
// and the portrait of one of the player's giant cards.
#pragma once

#include "engine/ui/RawImage.h"
#include "shop/UI_GiftPop.h"

class UI_GiftPop_Newplayer : public UI_GiftPop {
public:
    static constexpr const char* kTypeName = "UI_GiftPop_Newplayer";
    static constexpr const char* kDefaultGiant = "5";

    engine::Ref<engine::Text> txtAddition;
    engine::Ref<engine::Text> txtOriginalPrice;
    engine::Ref<engine::RawImage> imgGiantAvatar;

    void SetUpGift(const GiftBag& bag) override;

    ENGINE_COMPONENT_FIELDS(UI_GiftPop_Newplayer, UI_GiftPop, txtAddition, txtOriginalPrice, imgGiantAvatar)
};
