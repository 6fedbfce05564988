// Relays the event system's pointer, drag and selection events to delegates set by code. Drags
// and scrolls are also passed on to a scroll view above, so a draggable element inside one
// still scrolls it. Clicks count only with the primary button and when no drag is running.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/ScrollRect.h"

namespace engine {
class GameObject;
}

class UIEventListener : public engine::MonoBehaviour,
                        public engine::IBeginDragHandler,
                        public engine::ICancelHandler,
                        public engine::IDeselectHandler,
                        public engine::IDragHandler,
                        public engine::IDropHandler,
                        public engine::IEndDragHandler,
                        public engine::IInitializePotentialDragHandler,
                        public engine::IMoveHandler,
                        public engine::IPointerClickHandler,
                        public engine::IPointerDownHandler,
                        public engine::IPointerEnterHandler,
                        public engine::IPointerExitHandler,
                        public engine::IPointerUpHandler,
                        public engine::IScrollHandler,
                        public engine::ISelectHandler,
                        public engine::ISubmitHandler,
                        public engine::IUpdateSelectedHandler {
public:
    using PointerDelegate = std::function<void(engine::PointerEventData&)>;
    using BaseDelegate = std::function<void(engine::BaseEventData&)>;
    using AxisDelegate = std::function<void(engine::AxisEventData&)>;

    PointerDelegate onBeginDrag;
    BaseDelegate onCancel;
    BaseDelegate onDeselect;
    PointerDelegate onDrag;
    PointerDelegate onDrop;
    PointerDelegate onEndDrag;
    PointerDelegate onInitializePotentialDrag;
    AxisDelegate onMove;
    PointerDelegate onPointerClick;
    PointerDelegate onPointerDown;
    PointerDelegate onPointerEnter;
    PointerDelegate onPointerExit;
    PointerDelegate onPointerUp;
    PointerDelegate onScroll;
    BaseDelegate onSelect;
    BaseDelegate onSubmit;
    BaseDelegate onUpdateSelected;
    engine::Ref<engine::ScrollRect> mScrollRect;  ///< drags and scrolls go here too
    bool CanScrollRect = false;                   ///< find mScrollRect above at creation
    std::vector<engine::RaycastResult> mCastResults;

    // The object's listener, added when missing; null for no object.
    static UIEventListener* Get(engine::GameObject* go);
    // As Get, and forwards to the nearest scroll view above the object.
    static UIEventListener* ScrollGet(engine::GameObject* go);
    static UIEventListener* AddClick(engine::GameObject* go) { return Get(go); }
    static UIEventListener* AddDrag(engine::GameObject* go) { return Get(go); }
    static UIEventListener* AddScrollClick(engine::GameObject* go) { return ScrollGet(go); }

    // Every UI element under the pointer, in the event system's order (the list is re-used).
    const std::vector<engine::RaycastResult>& GetRaycastResults(const engine::PointerEventData& eventData);
    void RemoveScrollRect() { mScrollRect = nullptr; }

    void Awake() override;
    void OnDestroy() override;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnCancel(engine::BaseEventData& eventData) override;
    void OnDeselect(engine::BaseEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnDrop(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnInitializePotentialDrag(engine::PointerEventData& eventData) override;
    void OnMove(engine::AxisEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnScroll(engine::PointerEventData& eventData) override;
    void OnSelect(engine::BaseEventData& eventData) override;
    void OnSubmit(engine::BaseEventData& eventData) override;
    void OnUpdateSelected(engine::BaseEventData& eventData) override;

    ENGINE_COMPONENT_FIELDS(UIEventListener, engine::MonoBehaviour, mScrollRect, CanScrollRect)

private:
    engine::ScrollRect* ScrollRectAbove() const;
};
