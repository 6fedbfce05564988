#include "minigames/cogmarch/CogmarchScene.h"

#include <string>

#include "boot/AssetsLoaderMgr.h"
#include "core/LogMgr.h"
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
#include "minigames/cogmarch/ui/CogmarchShopView.h"
#include "ui/UIMgr.h"

namespace MiniGame::Cogmarch {

namespace {

constexpr float kLaneY = -2.0f;  // between the board's last row and the shop
constexpr float kBaseX = 3.2f;
constexpr engine::Vector3 kBeltPos{0, -0.3f, 0};
constexpr int kBuyFood[] = {0, 25, 50};

engine::SpriteRenderer* Picture(engine::GameObject* go, const std::string& file) {
    auto* sprite = go->AddComponent<engine::SpriteRenderer>();
    sprite->sprite(AssetsLoaderMgr::Instance()->LoadSpriteOrPlaceholder(
        std::string(CogmarchGearCtrl::kSkinFolder) + file));
    return sprite;
}

ItemBase* MakeBase(engine::Transform* parent, const std::string& name, float x, CogmarchCampType camp) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->localPosition({x, kLaneY, 0});
    Picture(go, "cogmarchbaseskin1.png");
    auto* base = go->AddComponent<ItemBase>();
    base->campType = camp;
    // Enemies appear at the sum of the base's and its exit point's world positions, so the exit
    // point sits on the field at its offset from the base: in front of the door.
    engine::GameObject* out =
        engine::GameObject::Create(camp == CogmarchCampType::Enemy ? "ndOutEnemy" : "ndOutOurSide", parent);
    out->transform()->localPosition({camp == CogmarchCampType::Enemy ? -0.8f : 0.8f, 0, 0});
    base->ndOut.reset(out->transform());
    engine::GameObject* bar = engine::GameObject::Create("hpHolder", go->transform());
    bar->transform()->localPosition({0, 1.0f, 0});
    base->hpHolder.reset(bar);
    // The hit area and the bullets' aim point of the building.
    auto* area =
        engine::GameObject::Create("ndAtted", go->transform())->AddComponent<engine::PolygonCollider2D>();
    area->isTrigger(true);
    area->points({{-2, -1.5f}, {2, -1.5f}, {2, 1.5f}, {-2, 1.5f}});
    base->ndAtted.reset(area);
    engine::GameObject* aim = engine::GameObject::Create("ndBullutAtted", go->transform());
    aim->transform()->localPosition({0, 0.2f, 0});
    base->ndBullutAtted.reset(aim->transform());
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
    belt->transform()->localScale({7.0f, 0.3f, 1});
    Picture(belt, "conveyorBelt.png");
    ItemBase* ours = MakeBase(field->transform(), "ndOurSideBase", -kBaseX, CogmarchCampType::OurSide);
    ItemBase* enemy = MakeBase(field->transform(), "ndEnemyBase", kBaseX, CogmarchCampType::Enemy);
    engine::GameObject* troops = engine::GameObject::Create("ndTroop", field->transform());
    engine::GameObject* bullets = engine::GameObject::Create("ndBullet", field->transform());

    // Inactive while its references are set, so that it wakes up with all of them.
    engine::GameObject* ctrlObject = engine::GameObject::Create("CogmarchGameCtrl", r);
    ctrlObject->SetActive(false);
    auto* effects = engine::GameObject::Create(CogmarchGameCtrl::kEffectChild, ctrlObject->transform())
                        ->AddComponent<CogmarchGameEffectCtrl>();
    auto* ctrl = ctrlObject->AddComponent<CogmarchGameCtrl>();
    ctrl->ndOurSideBase.reset(ours);
    ctrl->ndEnemyBase.reset(enemy);
    ctrl->ndTroop.reset(troops->transform());
    ctrl->ndBullet.reset(bullets->transform());
    ctrl->ndEffectCtrl.reset(effects);
    ctrl->ndConveyorBelt.reset(belt);
    ctrl->cogmarchGrid.reset(grid);
    ctrl->gearShop.reset(shop);
    ctrl->UIMain.reset(Part<engine::GameObject>(r, "Canvas/UIMain"));
    ctrl->UITop.reset(Part<engine::GameObject>(r, "Canvas/UITop"));
    ctrl->btnStart.reset(Part<engine::Button>(r, "Canvas/UIMain/btnStart"));
    ctrl->btnLeft.reset(Part<engine::Button>(r, "Canvas/UIMain/btnLeft"));
    ctrl->btnRight.reset(Part<engine::Button>(r, "Canvas/UIMain/btnRight"));
    ctrl->btnBack.reset(Part<engine::Button>(r, "Canvas/UIMain/btnBack"));
    ctrl->btnPased.reset(Part<engine::Button>(r, "Canvas/UITop/btnPased"));
    ctrl->labName.reset(Part<engine::Text>(r, "Canvas/UITop/labName"));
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
