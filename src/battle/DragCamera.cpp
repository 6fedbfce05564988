/*
 * Turns drag movement into a pan of the battle camera, screen x to world x and screen y to world
 * z.
 */
#include "battle/DragCamera.h"

#include "battle/BattleGameScene.h"
#include "battle/BattleManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Screen.h"

void DragCamera::OnDrag(engine::PointerEventData& eventData) {
    BattleManager* mgr = BattleManager::Instance();
    BattleGameScene* scene = mgr->GameSceneRoot();
    engine::Camera* camera = mgr->BattleMainCamera();
    const int width = engine::Screen::width();
    if (!scene || !camera || width <= 0) return;
    // Scales by screen width: at 750 pixels and DragScale 5, 100 pixels move the camera 0.5 units;
    // at 1500 it takes 200.
    const float factor = -0.001f * DragScale * (ScreenW_Refrence / static_cast<float>(width));
    const engine::Vector3 at = camera->transform()->position();
    scene->SetCameraPanelPos({at.x + eventData.delta.x * factor, at.z + eventData.delta.y * factor});
    scene->cameraMove = false;
}
