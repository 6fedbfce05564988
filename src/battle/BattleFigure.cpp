/*
 * Puts a portrait on a soldier's model and sets it to the soldier's camp. Dress loads a sprite
 * only when the model's own renderer has none, disables the renderers below it and ends in Face,
 * which sets the mirroring and the base colour outright and so can be called again alone after a
 * camp change. Both change nothing when the model or its renderer is absent.
 */
#include "battle/BattleFigure.h"

#include "battle/BaseSoldier.h"
#include "boot/AssetsLoaderMgr.h"
#include "core/EnumExtension.h"
#include "data/ConfigManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/MeshRenderer.h"
#include "military/SoldierConfig_AssetItem.h"

namespace {

engine::MeshRenderer* FigureOf(BaseSoldier& soldier) {
    engine::GameObject* model = soldier.soliderModel.get();
    return model ? model->GetComponent<engine::MeshRenderer>() : nullptr;
}

}  // namespace

std::string BattleFigure::PortraitPath(SoldierType type) {
    const std::string id = EnumExtension::GetName(type);
    std::shared_ptr<SoldierConfig_AssetItem> table;
    // The manager's table is preferred; the asset is loaded only while the manager or its table is
    // absent.
    if (ConfigManager* configs = ConfigManager::Instance()) table = configs->soldierConfig;
    if (!table)
        if (AssetsLoaderMgr* loader = AssetsLoaderMgr::Instance())
            table =
                loader->LoadAssetFromResources<SoldierConfig_AssetItem>(SoldierConfig_AssetItem::AssetPath);
    // A matching row with an empty icon does not end the search, so a later row of the same id can
    // still supply one.
    if (table)
        for (const EachSoldierConfig_AssetItem& row : table->soldierConfig_AssetItem)
            if (row.id == id && !row.icon.empty()) return row.icon;
    return "Sprites/Soldier/" + id;
}

void BattleFigure::Dress(BaseSoldier& soldier) {
    engine::MeshRenderer* figure = FigureOf(soldier);
    if (!figure) return;
    if (!figure->figure())
        if (AssetsLoaderMgr* loader = AssetsLoaderMgr::Instance())
            figure->figure(loader->LoadSpriteOrPlaceholder(PortraitPath(soldier.soldierType)));
    // The search can return the model's own renderer too; without the comparison below the figure
    // would be disabled with the boxes.
    for (engine::MeshRenderer* part :
         soldier.soliderModel->GetComponentsInChildren<engine::MeshRenderer>(true))
        if (part != figure) part->enabled(false);
    Face(soldier);
}

void BattleFigure::Face(BaseSoldier& soldier) {
    engine::MeshRenderer* figure = FigureOf(soldier);
    if (!figure || !figure->figure()) return;
    const bool enemy = soldier.soldierCamp == BattleCamp::AI;
    figure->figureFlipX(enemy);
    figure->figureBase(enemy ? kAIBase : kPCBase);
}
