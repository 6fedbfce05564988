/*
 * Paints one deposit from the amount passed in and the bank PiggyManager holds; without a bank the
 * panel still appears with the new amount, and its picture and fill stay as they were.
 */
#include "shop/PiggyAddPanel.h"

#include "boot/AssetsLoaderMgr.h"
#include "engine/base/NetFormat.h"
#include "engine/core/GameObject.h"
#include "shop/PiggyManager.h"
#include "ui/ButtonShakeEx.h"

void PiggyAddPanel::Refresh(int diamond) {
    gameObject()->SetActive(true);
    if (add_txt) add_txt->text(engine::NetFormat::Format("+{0}", diamond));
    const std::shared_ptr<PiggyInfo>& piggy = PiggyManager::Instance()->CurPiggy;
    if (!piggy) return;
    if (icon_img)
        icon_img->sprite(AssetsLoaderMgr::Instance()->LoadSpriteOrPlaceholder(
            engine::NetFormat::Format("Sprites/Piggy/piggy_add_l{0}", piggy->level)));
    if (fill_img) fill_img->fillAmount(piggy->Fill());
    ButtonShakeEx::DoShake(gameObject(), piggy->buyState);
}
