// The floating copy of a shop offer that follows the pointer until the primary button goes up,
// then buys onto the cell under it or sends the offer back to its slot.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/ui/TextMesh.h"
#include "minigames/cogmarch/CogmarchTables.h"

namespace MiniGame::Cogmarch {

class CogmarchGearCtrl;

class DragGear : public engine::MonoBehaviour {
public:
    static constexpr engine::Vector3 kParked{-100, 0, 0};
    static constexpr float kDepth = -2;
    static constexpr float kDropRadius = 0.3f;

    static DragGear* Instance() { return instance_.get(); }

    bool isDragging = false;
    GearConfig config;
    engine::Ref<CogmarchGearCtrl> ctrl;
    engine::Ref<engine::GameObject> shopObj;
    int price = 0;
    engine::Ref<engine::SpriteRenderer> ImgGear;
    engine::Ref<engine::Transform> ImgIcon;
    engine::Ref<engine::Transform> ImgNdAngle;
    engine::Ref<engine::TextMesh> TeNum;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void SetMoveObjectActive(engine::GameObject* shopObject, const GearConfig& cfg, int offerPrice);
    void SetDragGearActive(bool isActive);
    void OnDragEnd();
    void CheckIfOverTarget();

    ENGINE_COMPONENT(DragGear, engine::MonoBehaviour)

private:
    // The slot's name and price; a child of the row object's grandparent.
    engine::GameObject* ShopOther() const;
    void ShowShopObj(bool show);

    static inline engine::Ref<DragGear> instance_;
};

}  // namespace MiniGame::Cogmarch
