// What an event handler is told: the pointer's state for pointer events (position, button,
// what it pressed, what it drags, the hit under it), the direction of a move, the selection.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Camera;
class GraphicRaycaster;
class EventSystem;

struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<GraphicRaycaster> module;
    float distance = 0;
    int index = 0;  ///< position in the sorted list of hits
    int depth = 0;  ///< drawing index on its canvas
    int sortingOrder = 0;
    Vector3 worldPosition;
    Vector2 screenPosition;
    bool isValid() const { return static_cast<bool>(gameObject); }
    void Clear() { *this = RaycastResult{}; }
};

class BaseEventData {
public:
    explicit BaseEventData(EventSystem* es) : eventSystem_(es) {}
    virtual ~BaseEventData() = default;
    bool used() const { return used_; }
    void Use() { used_ = true; }
    void Reset() { used_ = false; }
    GameObject* selectedObject() const;
    void selectedObject(GameObject* go);
    EventSystem* eventSystem() const { return eventSystem_; }

private:
    EventSystem* eventSystem_;
    bool used_ = false;
};

// The state of one pointer (a mouse button or a finger). Fields as the event system keeps them.
class PointerEventData : public BaseEventData {
public:
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };
    enum class FramePressState { Pressed, Released, PressedAndReleased, NotChanged };

    using BaseEventData::BaseEventData;

    Ref<GameObject> pointerEnter;  ///< the object the pointer is over
    Ref<GameObject> lastPress;
    Ref<GameObject> rawPointerPress;  ///< what the press hit, handler or not
    Ref<GameObject> pointerDrag;      ///< the drag handler, from the press on
    Ref<GameObject> pointerClick;     ///< the click handler of the press
    Ref<GameObject> pointerPress;     ///< the press or click handler; null once a drag takes it over
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<Ref<GameObject>> hovered;
    bool eligibleForClick = false;
    int pointerId = -1;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    float clickTime = 0;  ///< unscaled time of the last press
    int clickCount = 0;
    Vector2 scrollDelta;
    bool useDragThreshold = true;
    bool dragging = false;
    InputButton button = InputButton::Left;

    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0; }
    bool IsScrolling() const { return scrollDelta.sqrMagnitude() > 0; }
    Camera* enterEventCamera() const;
    Camera* pressEventCamera() const;
};

enum class MoveDirection { Left = 0, Up = 1, Right = 2, Down = 3, None = 4 };

class AxisEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;
    Vector2 moveVector;
    MoveDirection moveDir = MoveDirection::None;
};

}  // namespace engine
