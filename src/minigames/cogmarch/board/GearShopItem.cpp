/*
 * Draws one shop offer and turns a press on it into the shop drag. SetData only stores the offer
 * and Refresh draws what is stored, so SetData has to come first and a new offer shows only after
 * another Refresh. The press hands the stored row and price on to DragGear.
 */
#include "minigames/cogmarch/board/GearShopItem.h"

#include <string>

#include "boot/AssetsLoaderMgr.h"
#include "core/LogMgr.h"
#include "engine/core/GameObject.h"
#include "minigames/cogmarch/DataMgr.h"
#include "minigames/cogmarch/gears/CogmarchGearCtrl.h"
#include "minigames/cogmarch/gears/DragGear.h"
#include "minigames/cogmarch/player/PlayerMgr.h"

namespace MiniGame::Cogmarch {

void GearShopItem::Awake() {
    if (!ImgGear)
        if (engine::Transform* t = transform()->Find("ImgGear"))
            ImgGear.reset(t->GetComponent<engine::Image>());
    if (!ImgIcon)
        if (engine::Transform* t = transform()->Find("ImgIcon"))
            ImgIcon.reset(t->GetComponent<engine::Image>());
    if (!TeNum)
        if (engine::Transform* t = transform()->Find("TeNum")) TeNum.reset(t->GetComponent<engine::Text>());
}

void GearShopItem::SetData(const ShopGearItem& itemCfg) {
    currConfig = itemCfg.cfg;
    price = itemCfg.price;
    Fennick::LogMgr::LogNormal("商品价格是: " + std::to_string(price));
}

// The age shifts the row by three per step: ID 10 at ageNum 2 gives 10 + 6 − 8 = 8, and at ageNum
// 3 it gives 11.
int GearShopItem::SoldierRowOf(const GearConfig& cfg) {
    return cfg.ID + 3 * PlayerMgr::Instance()->UserData().ageNum - 8;
}

void GearShopItem::Refresh() {
    Fennick::LogMgr::LogNormal("加载齿轮图片");
    const bool booster = currConfig.Type == 1;
    if (TeNum) {
        TeNum->gameObject()->SetActive(booster);
        if (booster) TeNum->text(std::to_string(currConfig.GearLevel));
    }
    if (ImgIcon) ImgIcon->gameObject()->SetActive(!booster);
    auto* loader = AssetsLoaderMgr::Instance();
    if (ImgGear)
        ImgGear->sprite(loader->LoadSpriteOrPlaceholder(std::string(CogmarchGearCtrl::kSkinFolder) +
                                                        currConfig.GearImg + ".png"));
    // From here on only soldier and skill gears are left; a booster shows its level number instead
    // of an icon.
    if (currConfig.Type <= 1 || !ImgIcon) return;
    auto row = DataMgr::Instance()->GetSoldierCfgById(SoldierRowOf(currConfig));
    // Switched off before the row is checked, so that an offer without a soldier row doesn't keep
    // the icon of the offer drawn before it.
    ImgIcon->enabled(false);
    if (!row) return;
    ImgIcon->sprite(loader->LoadSpriteOrPlaceholder(kSoldierIconFolder + row->icon + ".png"));
    ImgIcon->enabled(true);
    ImgIcon->SetNativeSize();
}

void GearShopItem::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    gameObject()->SetActive(false);
    if (DragGear* drag = DragGear::Instance()) drag->SetMoveObjectActive(gameObject(), currConfig, price);
}

}  // namespace MiniGame::Cogmarch
