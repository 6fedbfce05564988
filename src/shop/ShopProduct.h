// The products that the game addresses by name (the product's `name` in the catalogue), as far
// as the code built so far names them; the shop work lists all 66.
#pragma once

enum class ShopProduct {
    伟Tindel养成礼包 = 6,
    科研礼包 = 26,
    石器时代限定礼包 = 46,
    青铜时代限定礼包 = 47,
    封建时代限定礼包 = 48,
    蒸汽时代限定礼包 = 49,
    工业时代限定礼包 = 50,
    海洋时代限定礼包 = 51,
    瓦尔哈拉Ⅰ = 52,  ///< the first Valhalla pack, offered after a lost campaign battle
    // The commander packs a lost battle puts on sale.
    InfantryCommander = 55,
    RangedCommander = 56,
    CavalryCommander = 57,
    ArtilleryCommander = 58,
    超值考古礼包 = 62,   ///< opened by the archaeology panel
    大冒险家礼包 = 63,   ///< offered after the day's last video addition of archaeology
    大冒险家礼包2 = 64,  ///< opened by entering archaeology
};
