/*
 * Fills a giant-card cell from a reward and wires its detail button to open the preview of the
 * same card.
 */
#include "shop/Item_Reward_Giant.h"

#include "cards/CardUtils.h"
#include "cards/GodCard.h"
#include "cards/UI_CardPreview.h"
#include "ui/ButtonClick.h"
#include "ui/UIMgr.h"

void Item_Reward_Giant::Set(const RewardConfig& reward) {
    CurRewardConfig = reward;
    const std::string id = reward.param;
    CardUtils* cards = CardUtils::Instance();
    if (const GodCard* card = cards->GetCardByID(id, false)) {
        if (frame_img) frame_img->sprite(cards->GetCardFrame(card->maxLevel));
        if (avatar_img) avatar_img->sprite(cards->GetPortrait(id, false));
    }
    // The id is captured by value, not the cell, so the preview callback does not depend on the
    // cell still being there.
    ReplaceClick(detail_btn.get(), [id] {
        UIMgr::Instance()->TryAsyncOpenUI<UI_CardPreview>("", true, [id](UI_CardPreview* preview) {
            if (preview) preview->Refresh(id, false);
        });
    });
}
