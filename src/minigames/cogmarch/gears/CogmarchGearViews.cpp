/*
 * Assembles two object trees, placing each child in its parent's local space. The names and
 * nesting are a contract: DragGear and CogmarchGearRole find children by path, so renaming or
 * moving one leaves their references empty. The sorting orders given here run from 4 for the icon
 * to 11 for the full tag, which puts the role picture and bar over the icon and finger, and the
 * two tags over those.
 */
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

constexpr float kTextSize = 0.07f;  ///< about a third of a cell high

void Paint(engine::GameObject* go, int order, engine::Color color) {
    auto* sprite = go->AddComponent<engine::SpriteRenderer>();
    sprite->sortingOrder(order);
    sprite->color(color);
}

}  // namespace

engine::GameObject* BuildGearTemplate(engine::Transform* parent) {
    engine::GameObject* gear = Child("Gear", parent);
    gear->SetActive(false);
    Child("ImgGear", gear->transform())->AddComponent<engine::SpriteRenderer>();
    // Turning this pivot swings the finger round the gear's centre: its offset (0.4, 0) becomes
    // (0, 0.4) after a quarter turn.
    engine::GameObject* angle = Child("ImgNdAngle", gear->transform());
    // Until the art comes, the plain parts stay small marks rather than unit squares.
    engine::GameObject* finger = Child("Finger", angle->transform(), {0.4f, 0, 0});
    finger->transform()->localScale({0.35f, 0.12f, 1});
    Paint(finger, 5, {0.95f, 0.77f, 0.06f, 1});
    engine::GameObject* icon = Child("ImgIcon", gear->transform());
    Paint(icon, 4, {1, 1, 1, 0});  // no icon picture yet: the role widget above it shows the kind
    // The flag and the full tag have renderers of their own, so the icon's zero alpha does not
    // hide them; they start switched off instead.
    engine::GameObject* flag = Child("flag", icon->transform(), {0.35f, 0.35f, 0});
    flag->transform()->localScale({0.25f, 0.25f, 1});
    Paint(flag, 10, {0.9f, 0.3f, 0.24f, 1});
    flag->SetActive(false);
    engine::GameObject* full = Child("full_tag", icon->transform(), {0, 0.3f, 0});
    full->transform()->localScale({0.3f, 0.15f, 1});
    Paint(full, 11, {0.9f, 0.3f, 0.24f, 1});
    full->SetActive(false);
    auto* num = Child("TeNum", gear->transform())->AddComponent<engine::TextMesh>();
    num->fontSize(40);
    num->characterSize(kTextSize);
    return gear;
}

engine::GameObject* BuildRoleWidget(engine::Transform* parent) {
    engine::GameObject* root = Child("gearRole", parent);
    Child("RoleSprite", root->transform())->AddComponent<engine::SpriteRenderer>()->sortingOrder(6);
    engine::GameObject* bar = Child("Bar", root->transform(), {0, -0.45f, 0});
    bar->transform()->localScale({0.8f, 0.1f, 1});
    Paint(bar, 7, {0.2f, 0.2f, 0.2f, 1});
    // Inherits the bar's 0.8 by 0.1 scale, so it needs no size of its own.
    engine::GameObject* mask = Child("Mask", bar->transform());
    Paint(mask, 8, {0.18f, 0.8f, 0.44f, 1});
    mask->AddComponent<SpriteFilledController>();
    // ShowInfo switches the label's parent. Without this extra level that parent would be the
    // widget's root, and hiding the label would hide everything.
    engine::GameObject* labelRoot = Child("Speed", root->transform(), {0, 0.5f, 0});
    auto* label = Child("Label", labelRoot->transform())->AddComponent<engine::TextMesh>();
    label->fontSize(32);
    label->characterSize(kTextSize);
    auto* role = root->AddComponent<CogmarchGearRole>();
    role->spRoleIcon.reset(root->transform()->Find("RoleSprite")->GetComponent<engine::SpriteRenderer>());
    role->mask.reset(mask->GetComponent<SpriteFilledController>());
    // CogmarchGearRole::Awake looks up only the picture and the mask, so the bar and the label
    // have to be set here.
    role->spRoleMask.reset(bar);
    role->lblSpeed.reset(label);
    return root;
}

}  // namespace MiniGame::Cogmarch::CogmarchGearViews
