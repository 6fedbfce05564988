/*
 * Builds the UI's camera, canvas and event system in code and hands their components back in one
 * struct. Component types are registered before an object is made, and the canvas has its camera,
 * scaler and raycaster before it is placed on the screen.
 */
#include "engine/ui/UiRoot.h"

#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/UiSystem.h"

namespace engine {

UiRoot UiRoot::Create() {
    RegisterUiComponents();
    UiRoot r;
    GameObject* cam = GameObject::Create("UICamera");
    cam->layer(5);
    cam->transform()->position({0, 0, -100});
    r.camera = cam->AddComponent<Camera>();
    r.camera->clearFlags(Camera::ClearFlags::Depth);
    r.camera->depth(1);
    // A mask holds one bit per layer: 1 << 5 is 32, the bit of layer 5 set on both objects here.
    r.camera->cullingMask(1 << 5);  // the UI layer only: world markers are drawn by the world's cameras

    GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
    canvas->layer(5);
    r.canvas = canvas->AddComponent<Canvas>();
    r.canvas->renderMode(RenderMode::ScreenSpaceCamera);
    r.canvas->worldCamera(r.camera);
    auto* scaler = canvas->AddComponent<CanvasScaler>();
    scaler->uiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->referenceResolution({750, 1334});
    // 0 matches the width alone: a screen 1500 pixels wide gives a scale of 1500 / 750 = 2.
    scaler->matchWidthOrHeight(0);
    canvas->AddComponent<GraphicRaycaster>();
    r.canvas->PlaceOnScreen();

    GameObject* es = GameObject::CreateWith<RectTransform>("EventSystem", canvas->transform());
    r.eventSystem = es->AddComponent<EventSystem>();
    es->AddComponent<StandaloneInputModule>();
    return r;
}

}  // namespace engine
