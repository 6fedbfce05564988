#include "minigames/cogmarch/CogmarchScene.h"

#include <string>

#include "boot/AssetsLoaderMgr.h"
#include "core/LogMgr.h"
#include "data/DataCheck.h"
#include "engine/core/GameObject.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/ui/PrefabLoader.h"
#include "engine/ui/TemplateFields.h"
#include "minigames/cogmarch/AudioMgr.h"
#include "minigames/cogmarch/CogmarchGameCtrl.h"
#include "minigames/cogmarch/CogmarchGameEffectCtrl.h"
#include "minigames/cogmarch/battle/BulletData.h"
#include "minigames/cogmarch/battle/ItemBase.h"
#include "minigames/cogmarch/battle/ItemHp.h"
#include "minigames/cogmarch/battle/ItemTroop.h"
#include "minigames/cogmarch/board/CogmarchBoardScene.h"
#include "minigames/cogmarch/gears/CogmarchGearCtrl.h"
#include "minigames/cogmarch/ui/CogmarchGameTopInfoCtrl.h"
#include "minigames/cogmarch/ui/CogmarchShopView.h"
#include "ui/UIMgr.h"

namespace MiniGame::Cogmarch {

namespace {

// The field's geometry follows the troops' own numbers: they land between y -5.5 and -7.5 and
// drift up to 1 lower, so the lane and the bases sit there. The belt runs just above the lane and
// under the board's right part: a troop flying off its left end lands by our base.
constexpr float kBoardY = -2.2f;
constexpr float kBaseX = 3.5f;
constexpr float kBaseY = -8.6f;  // the buildings' feet, under the lowest lane
constexpr engine::Vector3 kBeltPos{1.575f, -5.3f, 0};
constexpr engine::Vector3 kBeltScale{4.65f, 0.3f, 1};
constexpr engine::Vector3 kBossHpPos{0, -4.4f, 0};
constexpr int kBuyFood[] = {0, 25, 50};
constexpr const char* kBaseTemplate = "newPrefabs/cogmarch/cogmarchBase";
constexpr const char* kBossHpTemplate = "newPrefabs/cogmarch/itemHpBoss";
constexpr const char* kLabEffect = "newPrefabs/cogmarch/effect/labEffect";
constexpr const char* kGoldEffect = "newPrefabs/cogmarch/effect/goldEffect";
constexpr float kLabelLayerScale = 0.01f;

// A hidden copy of a template that copies are made from.
engine::GameObject* Template(const char* path, engine::Transform* parent) {
    engine::GameObject* go = engine::PrefabLoader::Instantiate(path, parent);
    if (go) go->SetActive(false);
    return go;
}

engine::SpriteRenderer* Picture(engine::GameObject* go, const std::string& file) {
    auto* sprite = go->AddComponent<engine::SpriteRenderer>();
    sprite->sprite(AssetsLoaderMgr::Instance()->LoadSpriteOrPlaceholder(
        std::string(CogmarchGearCtrl::kSkinFolder) + file));
    return sprite;
}

ItemBase* MakeBase(engine::Transform* field, bool enemy) {
    const std::string path = std::string(kBaseTemplate) + (enemy ? "_Enemy" : "");
    engine::GameObject* go = engine::PrefabLoader::Instantiate(path, field);
    ItemBase* base = go ? go->GetComponent<ItemBase>() : nullptr;
    if (!base) {
        Fennick::LogMgr::LogError("Cogmarch scene: no base template ", path);
        return nullptr;
    }
    go->name(enemy ? "ndEnemyBase" : "ndOurSideBase");
    go->transform()->localPosition({enemy ? kBaseX : -kBaseX, kBaseY, 0});
    // Enemies appear at the sum of the base's and its exit point's world positions, so the exit
    // point moves onto the field, keeping its offset from the base: in front of the door.
    if (base->ndOut) {
        engine::Transform* out = base->ndOut.get();
        const engine::Vector3 offset = out->localPosition();
        out->gameObject()->name(enemy ? "ndOutEnemy" : "ndOutOurSide");
        out->SetParent(field, false);
        out->localPosition(offset);
    }
    return base;
}

template <class T>
T* Part(engine::Transform* root, const std::string& path) {
    engine::Transform* t = root->Find(path);
    if (!t) {
        Fennick::LogMgr::LogError("Cogmarch scene: no ", path);
        return nullptr;
    }
    if constexpr (std::is_same_v<T, engine::GameObject>)
        return t->gameObject();
    else
        return t->gameObject()->GetComponent<T>();
}

}  // namespace

void CogmarchScene::RegisterComponents() {
    engine::PrefabLoader::RegisterComponent<ItemTroop>();
    engine::PrefabLoader::RegisterComponent<ItemTroopLong>();
    engine::PrefabLoader::RegisterComponent<ItemBase>();
    engine::PrefabLoader::RegisterComponent<ItemHp>();
    engine::PrefabLoader::RegisterComponent<ItemHpBoss>();
    engine::PrefabLoader::RegisterComponent<BulletData>();
    engine::PrefabLoader::RegisterComponent<BtnInfo>();
    engine::PrefabLoader::RegisterComponent<CogmarchGameTopInfoCtrl>();
    engine::PrefabLoader::RegisterComponent<GoldEffectController>();
}

void CogmarchScene::Build() {
    UIMgr::Instance();
    RegisterComponents();
    engine::GameObject* root = engine::PrefabLoader::Instantiate(kSceneTemplate);
    if (!root) {
        Fennick::LogMgr::LogError(std::string("Cogmarch scene: no template ") + kSceneTemplate);
        return;
    }
    root->name(kRootName);
    engine::Transform* r = root->transform();
    root->AddComponent<AudioMgr>();

    CogmarchGrid* grid = CogmarchBoardScene::Build(r);
    grid->transform()->localPosition({0, kBoardY, 0});
    grid->gameObject()->SetActive(false);
    // The shop wakes at its first showing, once the tables it reads its prices from are in.
    engine::GameObject* canvas = r->Find("Canvas")->gameObject();
    canvas->SetActive(false);
    UI_CogmarchShop* shop = CogmarchShopView::Build(canvas->transform());
    shop->gameObject()->SetActive(false);
    canvas->SetActive(true);

    engine::GameObject* field = engine::GameObject::Create("Battle", r);
    engine::GameObject* belt = engine::GameObject::Create("ndConveyorBelt", field->transform());
    belt->transform()->localPosition(kBeltPos);
    belt->transform()->localScale(kBeltScale);
    Picture(belt, "conveyorBelt.png");
    ItemBase* ours = MakeBase(field->transform(), false);
    ItemBase* enemy = MakeBase(field->transform(), true);
    // The boss's bar; only a boss run would show it.
    engine::GameObject* bossHp = engine::PrefabLoader::Instantiate(kBossHpTemplate, field->transform());
    if (bossHp) {
        bossHp->name("ndBossHp");
        bossHp->transform()->localPosition(kBossHpPos);
        bossHp->SetActive(false);
    }
    engine::GameObject* troops = engine::GameObject::Create("ndTroop", field->transform());
    engine::GameObject* bullets = engine::GameObject::Create("ndBullet", field->transform());

    // Inactive while its references are set, so that it wakes up with all of them.
    engine::GameObject* ctrlObject = engine::GameObject::Create("CogmarchGameCtrl", r);
    ctrlObject->SetActive(false);
    auto* effects = engine::GameObject::Create(CogmarchGameCtrl::kEffectChild, ctrlObject->transform())
                        ->AddComponent<CogmarchGameEffectCtrl>();
    // The labels' layer counts in hundredths of a field unit; drops fly in the field's own units.
    effects->transform()->localScale({kLabelLayerScale, kLabelLayerScale, 1});
    effects->labEffectPrefab.reset(Template(kLabEffect, effects->transform()));
    effects->muscleParent.reset(engine::GameObject::Create("muscleParent", field->transform())->transform());
    effects->goldParent.reset(engine::GameObject::Create("goldParent", field->transform())->transform());
    effects->goldEffectPrefab.reset(Template(kGoldEffect, effects->goldParent.get()));
    auto* ctrl = ctrlObject->AddComponent<CogmarchGameCtrl>();
    ctrl->ndOurSideBase.reset(ours);
    ctrl->ndEnemyBase.reset(enemy);
    ctrl->ndTroop.reset(troops->transform());
    ctrl->ndBullet.reset(bullets->transform());
    ctrl->ndEffectCtrl.reset(effects);
    ctrl->ndBossHp.reset(bossHp ? bossHp->GetComponent<ItemHpBoss>() : nullptr);
    ctrl->ndConveyorBelt.reset(belt);
    ctrl->cogmarchGrid.reset(grid);
    ctrl->gearShop.reset(shop);
    ctrl->UIMain.reset(Part<engine::GameObject>(r, "Canvas/UIMain"));
    ctrl->UITop.reset(Part<engine::GameObject>(r, "Canvas/UITop"));
    ctrl->btnStart.reset(Part<engine::Button>(r, "Canvas/UIMain/btnStart"));
    ctrl->btnLeft.reset(Part<engine::Button>(r, "Canvas/UIMain/btnLeft"));
    ctrl->btnRight.reset(Part<engine::Button>(r, "Canvas/UIMain/btnRight"));
    ctrl->btnBack.reset(Part<engine::Button>(r, "Canvas/UIMain/btnBack"));
    ctrl->btnPased.reset(Part<engine::Button>(r, "Canvas/UITop/BtnPause"));
    ctrl->labName.reset(Part<engine::Text>(r, "Canvas/UITop/WaveNum/TeWaveNum"));
    ctrl->labFood.reset(Part<engine::Text>(r, "Canvas/UITop/labFood"));
    for (int i = 0; i < static_cast<int>(std::size(kBuyFood)); ++i) {
        auto* button = Part<engine::Button>(r, "Canvas/UITop/BuyButtons/btnBuy" + std::to_string(i + 1));
        if (!button) continue;
        button->gameObject()->AddComponent<BtnInfo>()->requiredFood = kBuyFood[i];
        ctrl->btnBuy.emplace_back(button);
    }
    ctrlObject->SetActive(true);
}

}  // namespace MiniGame::Cogmarch

namespace {

// The check of the templates knows this scene's components too.
const bool kCogmarchComponentsChecked =
    (DataCheck::AddComponents(&MiniGame::Cogmarch::CogmarchScene::RegisterComponents), true);

}  // namespace
