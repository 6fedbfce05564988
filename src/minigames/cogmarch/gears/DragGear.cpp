/*
 * Runs one drag at a time through a shared instance. SetMoveObjectActive copies the offer's config
 * and price and starts the drag, Update moves the object and watches for the release, and
 * OnDragEnd lets CheckIfOverTarget try the purchase. Awake has to come first, since it registers
 * the instance, finds or adds the controller and parks the object hidden.
 */
#include "minigames/cogmarch/gears/DragGear.h"

#include <string>

#include "core/LogMgr.h"
#include "engine/core/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RectTransform.h"
#include "minigames/cogmarch/board/CogmarchGrid.h"
#include "minigames/cogmarch/board/GridNodeHolder.h"
#include "minigames/cogmarch/gears/CogmarchGearCtrl.h"

namespace MiniGame::Cogmarch {

void DragGear::Awake() {
    instance_.reset(this);
    if (!ctrl) {
        ctrl.reset(GetComponent<CogmarchGearCtrl>());
        if (!ctrl) ctrl.reset(gameObject()->AddComponent<CogmarchGearCtrl>());
    }
    if (engine::Transform* t = transform()->Find("ImgGear"))
        ImgGear.reset(t->GetComponent<engine::SpriteRenderer>());
    ImgIcon.reset(transform()->Find("ImgIcon"));
    ImgNdAngle.reset(transform()->Find("ImgNdAngle"));
    if (engine::Transform* t = transform()->Find("TeNum")) TeNum.reset(t->GetComponent<engine::TextMesh>());
    SetDragGearActive(false);
}

void DragGear::OnDestroy() {
    // An older object destroyed after a newer one woke must not clear the newer one's
    // registration.
    if (instance_.get() == this) instance_.reset();
}

void DragGear::SetDragGearActive(bool isActive) {
    // Parks on showing as well as on hiding, so the object does not reappear at its last drop
    // point before Update moves it to the pointer.
    transform()->position(kParked);
    gameObject()->SetActive(isActive);
}

void DragGear::SetMoveObjectActive(engine::GameObject* shopObject, const GearConfig& cfg, int offerPrice) {
    config = cfg;
    shopObj.reset(shopObject);
    price = offerPrice;
    isDragging = true;
    SetDragGearActive(true);
    if (ctrl) ctrl->Init(cfg.ID, 0, GearSkewState::None);
}

void DragGear::Update() {
    if (!isDragging) return;
    if (engine::Camera* camera = engine::Camera::main()) {
        const engine::Vector3 mouse = engine::Input::mousePosition();
        engine::Vector3 p = camera->ScreenToWorldPoint({mouse.x, mouse.y, 0});
        // The conversion also yields a z, so the depth is set after it.
        p.z = kDepth;
        transform()->position(p);
    }
    if (engine::Input::GetMouseButtonUp(0)) {
        isDragging = false;
        OnDragEnd();
    }
}

void DragGear::OnDragEnd() {
    Fennick::LogMgr::LogNormal("拖动结束！");
    CheckIfOverTarget();
    if (shopObj) {
        const engine::Vector3 p = shopObj->transform()->position();
        Fennick::LogMgr::LogNormal("shopObj position ", p.x, ",", p.y, ",", p.z);
    }
}

engine::GameObject* DragGear::ShopOther() const {
    if (!shopObj) return nullptr;
    engine::Transform* parent = shopObj->transform()->parent();
    engine::Transform* slot = parent ? parent->parent() : nullptr;
    engine::Transform* other = slot ? slot->Find("Other") : nullptr;
    return other ? other->gameObject() : nullptr;
}

void DragGear::ShowShopObj(bool show) {
    if (shopObj) shopObj->SetActive(show);
    if (engine::GameObject* other = ShopOther()) other->SetActive(show);
}

void DragGear::CheckIfOverTarget() {
    const engine::Vector3 p = transform()->position();
    for (engine::Collider2D* hit : engine::Physics2D::OverlapCircleAll({p.x, p.y}, kDropRadius)) {
        auto* node = hit->GetComponent<GridNodeHolder>();
        // Colliders without a cell are skipped, and the first cell found decides: after a refusal
        // there, no other overlapping cell is tried.
        if (!node) continue;
        Fennick::LogMgr::LogNormal("拖动到目标物体！GridNodeHolder Index" + std::to_string(node->Index));
        CogmarchGrid* grid = CogmarchGrid::Instance();
        // The grid is given a number one above Index, so Index 4 is passed as 5. Having no grid
        // counts as a refusal.
        const bool bought = grid && grid->TouchUpBuyGear(node->Index + 1, config, price);
        ShowShopObj(false);
        if (bought) {
            SetDragGearActive(false);
            return;
        }
        break;
    }
    // Reached when no cell was hit or the purchase was refused. The offer goes back to its
    // parent's origin and is shown again with its name and price; after a purchase both stay
    // hidden.
    if (shopObj) {
        if (auto* rect = dynamic_cast<engine::RectTransform*>(shopObj->transform()))
            rect->anchoredPosition({0, 0});
        else
            shopObj->transform()->localPosition({0, 0, 0});
    }
    ShowShopObj(true);
    SetDragGearActive(false);
}

}  // namespace MiniGame::Cogmarch
