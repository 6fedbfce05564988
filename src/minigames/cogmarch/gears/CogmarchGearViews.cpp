#include "minigames/cogmarch/gears/CogmarchGearViews.h"

#include "engine/core/SpriteRenderer.h"
#include "engine/ui/TextMesh.h"
#include "minigames/cogmarch/gears/CogmarchGearRole.h"
#include "ui/SpriteFilledController.h"

namespace MiniGame::Cogmarch::CogmarchGearViews {

namespace {

engine::GameObject* Child(const char* name, engine::Transform* parent, engine::Vector3 pos = {}) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->localPosition(pos);
    return go;
}

}  // namespace

engine::GameObject* BuildGearTemplate(engine::Transform* parent) {
    engine::GameObject* gear = Child("Gear", parent);
    gear->SetActive(false);
    Child("ImgGear", gear->transform())->AddComponent<engine::SpriteRenderer>();
    engine::GameObject* angle = Child("ImgNdAngle", gear->transform());
    Child("Finger", angle->transform(), {0.4f, 0, 0})
        ->AddComponent<engine::SpriteRenderer>()
        ->sortingOrder(5);
    engine::GameObject* icon = Child("ImgIcon", gear->transform());
    icon->AddComponent<engine::SpriteRenderer>()->sortingOrder(4);
    engine::GameObject* flag = Child("flag", icon->transform(), {0.35f, 0.35f, 0});
    flag->AddComponent<engine::SpriteRenderer>()->sortingOrder(10);
    flag->SetActive(false);
    engine::GameObject* full = Child("full_tag", icon->transform(), {0, 0.3f, 0});
    full->AddComponent<engine::SpriteRenderer>()->sortingOrder(11);
    full->SetActive(false);
    auto* num = Child("TeNum", gear->transform())->AddComponent<engine::TextMesh>();
    num->fontSize(40);
    return gear;
}

engine::GameObject* BuildRoleWidget(engine::Transform* parent) {
    engine::GameObject* root = Child("gearRole", parent);
    Child("RoleSprite", root->transform())->AddComponent<engine::SpriteRenderer>()->sortingOrder(6);
    engine::GameObject* bar = Child("Bar", root->transform(), {0, -0.45f, 0});
    bar->AddComponent<engine::SpriteRenderer>()->sortingOrder(7);
    engine::GameObject* mask = Child("Mask", bar->transform());
    mask->AddComponent<engine::SpriteRenderer>()->sortingOrder(8);
    mask->AddComponent<SpriteFilledController>();
    engine::GameObject* labelRoot = Child("Speed", root->transform(), {0, 0.5f, 0});
    auto* label = Child("Label", labelRoot->transform())->AddComponent<engine::TextMesh>();
    label->fontSize(32);
    auto* role = root->AddComponent<CogmarchGearRole>();
    role->spRoleIcon.reset(root->transform()->Find("RoleSprite")->GetComponent<engine::SpriteRenderer>());
    role->mask.reset(mask->GetComponent<SpriteFilledController>());
    role->spRoleMask.reset(bar);
    role->lblSpeed.reset(label);
    return root;
}

}  // namespace MiniGame::Cogmarch::CogmarchGearViews
