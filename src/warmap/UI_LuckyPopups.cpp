/*
 * Names the card that helped with a harvest and shows the minutes it added. Refresh fills the
 * widgets, and closing does more than hide them: it goes on to occupy the player's current area,
 * so the map's next step waits for this button.
 */
#include "warmap/UI_LuckyPopups.h"

#include "cards/CardUtils.h"
#include "cards/GodCard.h"
#include "data/LocalizationHelper.h"
#include "ui/UIMgr.h"
#include "warmap/WarManager.h"
#include "warmap/WarPopupSteps.h"

void UI_LuckyPopups::Awake() {
    engine::Ref<UI_LuckyPopups> self(this);
    if (close_btn)
        close_btn->onClick().AddListener([self] {
            if (self) self->OnCloseButtonDown();
        });
}

void UI_LuckyPopups::OnEnable() {
    WarPopupSteps::OnShown(this);
}

void UI_LuckyPopups::OnDisView() {
    UIBase::OnDisView();
    WarPopupSteps::ShowMainMask(false);
}

void UI_LuckyPopups::Refresh(int additionAwardTime, int totalAwardTime,
                             const std::optional<CardCache>& cache) {
    // Without a card there is nothing to credit, so the widgets keep what they had.
    if (!cache || cache->id.empty()) return;
    // The text names the card whose portrait it shows.
    const GodCard* card = CardUtils::Instance()->GetCardByID(cache->id, cache->isSuper);
    if (headicon_img && card) headicon_img->texture(card->GetAvatar());
    // An id that finds no card is printed in place of the name. The times come in seconds: 600 and
    // 1800 read as 10 and 30 minutes.
    if (sign_txt)
        sign_txt->text(
            LocalizationHelper::GetWord("在x的协助下", "#CE4204", card ? card->GetCardName() : cache->id) +
            "," +
            LocalizationHelper::GetWord("胡萝卜收获额外获得x分钟收益一共获得y分钟收益",
                                        additionAwardTime / 60, totalAwardTime / 60));
}

void UI_LuckyPopups::OnCloseButtonDown() {
    WarPopupSteps::ShowMainMask(false);
    UIMgr::Instance()->DisposeUI("UI_LuckyPopups");
    WarManager* map = WarManager::Instance();
    // The pop-up is already disposed, so no member is used from here on. An area that gives no row
    // and column occupies nothing.
    if (auto rc = WarManager::GetFoodTransPos(map->GetPlayerCurArea()))
        map->OccupyArea(rc->first, rc->second);
}
