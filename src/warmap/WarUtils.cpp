/*
 * Answers three kinds of question for the campaign map: whether a harvest is waiting, how a tile
 * picture is placed and sized, and which icon path fits a map type. The icon getters share one
 * mapping from map type to picture set, and differ in what they make of its 0. No state is kept
 * here between calls.
 */
#include "warmap/WarUtils.h"

#include "core/LogMgr.h"
#include "core/SaveDataMgr.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "warmap/WarConfig.h"
#include "warmap/WarData.h"
#include "warmap/WarManager.h"

namespace {

// 1 to 4 are land maps, 5 the sea; anything else is logged and answers none.
int WarIconSet(int mapType) {
    if (mapType >= 1 && mapType <= 4) return 1;
    if (mapType == 5) return 2;
    Fennick::LogMgr::LogError("找不到此地图类型：" + std::to_string(mapType));
    return 0;
}

}  // namespace

bool WarUtils::CanHarvest() {
    if (!WarManager::getUnlockFoodFarm()) return false;
    for (const auto& [key, ripe] : SaveDataMgr::Instance()->LoadPlayerData<WarData>()->foodStateDict)
        if (ripe) return true;
    return false;
}

void WarUtils::SetWarImage(engine::Image* image) {
    if (!image || !image->sprite()) return;
    auto* rt = image->gameObject()->transformAs<engine::RectTransform>();
    if (!rt) return;
    const float w = image->sprite()->rect().width;
    const float h = image->sprite()->rect().height;
    if (h / 169.0f == 1.0f) {
        rt->pivot({0.5f, 0.5f});
    } else if (h == 290) {
        auto config = engine::Resources::Load<WarConfig>(WarConfig::AssetPath);
        // A missing config counts as 0, a pivot on the bottom edge; a centerPixel of 145 gives 145
        // / 290 = 0.5, the middle.
        rt->pivot({0.5f, (config ? config->centerPixel : 0) / 290.0f});
    }
    image->SetNativeSize();
    rt->sizeDelta({w * kTileScale, h * kTileScale});
}

std::string WarUtils::GetVallageIcon(int mapType) {
    // A set of 0 takes the first picture too, so type 7 is logged yet still gets a path.
    return WarIconSet(mapType) == 2 ? "Sprites/War/war_vallage2" : "Sprites/War/war_vallage1";
}

std::string WarUtils::GetIronMineTimeIcon(int mapType) {
    return WarIconSet(mapType) == 2 ? "Sprites/War/war_ironMine2" : "Sprites/War/war_ironMine1";
}

std::string WarUtils::GetFoodIcon(int mapType, bool inFarm, bool isRipe) {
    // In the farm mapType is not looked at, so nothing is logged; outside it, type 5 and ripe
    // gives war_food2_2.
    const int set = inFarm ? 1 : WarIconSet(mapType);
    if (set == 0) return {};
    return "Sprites/War/war_food" + std::to_string(set) + (isRipe ? "_2" : "_1");
}
