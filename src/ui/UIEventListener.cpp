/*
 * Keeps one listener per object, made on demand by Get, and passes engine events to the delegate
 * of the same name. The five drag and scroll handlers call mScrollRect first when it is set; the
 * other handlers leave it out. Setting a delegate again replaces the earlier one, as callers of
 * Get on one object share the listener.
 */
#include "ui/UIEventListener.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"

namespace {
// An empty std::function throws std::bad_function_call when called, so unset delegates are skipped
// here, once for all event types.
template <class F, class D>
void Call(const F& f, D& data) {
    if (f) f(data);
}
}  // namespace

UIEventListener* UIEventListener::Get(engine::GameObject* go) {
    if (!go) return nullptr;
    if (auto* listener = go->GetComponent<UIEventListener>()) return listener;
    return go->AddComponent<UIEventListener>();
}

UIEventListener* UIEventListener::ScrollGet(engine::GameObject* go) {
    UIEventListener* listener = Get(go);
    // Searched anew on each call, so the result replaces an mScrollRect set earlier, even with
    // null.
    if (listener) listener->mScrollRect = listener->ScrollRectAbove();
    return listener;
}

engine::ScrollRect* UIEventListener::ScrollRectAbove() const {
    // Starts at the parent, so a ScrollRect on the listener's own object is not picked.
    engine::Transform* parent = transform()->parent();
    return parent ? parent->gameObject()->GetComponentInParent<engine::ScrollRect>() : nullptr;
}

const std::vector<engine::RaycastResult>& UIEventListener::GetRaycastResults(
    const engine::PointerEventData& eventData) {
    // The returned reference is to this member, which the next call empties; copy it to keep it.
    // Without a current event system it stays empty.
    mCastResults.clear();
    if (auto* system = engine::EventSystem::current()) system->RaycastAll(eventData, mCastResults);
    return mCastResults;
}

void UIEventListener::Awake() {
    // A scroll view already set in the fields wins over the search.
    if (CanScrollRect && !mScrollRect) mScrollRect = ScrollRectAbove();
}

// Each std::function owns what it captured, so emptying them releases those captures with the
// component.
void UIEventListener::OnDestroy() {
    onBeginDrag = nullptr;
    onCancel = nullptr;
    onDeselect = nullptr;
    onDrag = nullptr;
    onDrop = nullptr;
    onEndDrag = nullptr;
    onInitializePotentialDrag = nullptr;
    onMove = nullptr;
    onPointerClick = nullptr;
    onPointerDown = nullptr;
    onPointerEnter = nullptr;
    onPointerExit = nullptr;
    onPointerUp = nullptr;
    onScroll = nullptr;
    onSelect = nullptr;
    onSubmit = nullptr;
    onUpdateSelected = nullptr;
}

void UIEventListener::OnBeginDrag(engine::PointerEventData& eventData) {
    // Forwarded before the delegate runs, so a delegate that calls RemoveScrollRect cuts off the
    // scroll view from the next event on.
    if (mScrollRect) mScrollRect->OnBeginDrag(eventData);
    Call(onBeginDrag, eventData);
}
void UIEventListener::OnDrag(engine::PointerEventData& eventData) {
    if (mScrollRect) mScrollRect->OnDrag(eventData);
    Call(onDrag, eventData);
}
void UIEventListener::OnEndDrag(engine::PointerEventData& eventData) {
    if (mScrollRect) mScrollRect->OnEndDrag(eventData);
    Call(onEndDrag, eventData);
}
void UIEventListener::OnInitializePotentialDrag(engine::PointerEventData& eventData) {
    if (mScrollRect) mScrollRect->OnInitializePotentialDrag(eventData);
    Call(onInitializePotentialDrag, eventData);
}
void UIEventListener::OnScroll(engine::PointerEventData& eventData) {
    if (mScrollRect) mScrollRect->OnScroll(eventData);
    Call(onScroll, eventData);
}

void UIEventListener::OnPointerClick(engine::PointerEventData& eventData) {
    if (eventData.dragging || eventData.button != engine::PointerEventData::InputButton::Left) return;
    Call(onPointerClick, eventData);
}

void UIEventListener::OnCancel(engine::BaseEventData& eventData) {
    Call(onCancel, eventData);
}
void UIEventListener::OnDeselect(engine::BaseEventData& eventData) {
    Call(onDeselect, eventData);
}
void UIEventListener::OnDrop(engine::PointerEventData& eventData) {
    Call(onDrop, eventData);
}
void UIEventListener::OnMove(engine::AxisEventData& eventData) {
    Call(onMove, eventData);
}
void UIEventListener::OnPointerDown(engine::PointerEventData& eventData) {
    Call(onPointerDown, eventData);
}
void UIEventListener::OnPointerEnter(engine::PointerEventData& eventData) {
    Call(onPointerEnter, eventData);
}
void UIEventListener::OnPointerExit(engine::PointerEventData& eventData) {
    Call(onPointerExit, eventData);
}
void UIEventListener::OnPointerUp(engine::PointerEventData& eventData) {
    Call(onPointerUp, eventData);
}
void UIEventListener::OnSelect(engine::BaseEventData& eventData) {
    Call(onSelect, eventData);
}
void UIEventListener::OnSubmit(engine::BaseEventData& eventData) {
    Call(onSubmit, eventData);
}
void UIEventListener::OnUpdateSelected(engine::BaseEventData& eventData) {
    Call(onUpdateSelected, eventData);
}
