/*
 * Keeps the enabled event systems of a runtime in a list and lets the front one run the input,
 * while the others stay idle. Each frame that one hands control to the input module on its own
 * object. Selection changes, whether made directly or through an event's data, end in
 * SetSelectedGameObject, which tells the old object first and then the new one. Hit tests bring
 * the UI up to date and then search its draw list.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/base/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

struct EventSystems {
    // Plain pointers without ownership: OnEnable adds them and OnDisable takes them out, in order
    // of enabling.
    std::vector<EventSystem*> list;
};

EventSystems& Systems() {
    return Runtime::Current().Module<EventSystems>();
}

}  // namespace

GameObject* BaseEventData::selectedObject() const {
    return eventSystem_ ? eventSystem_->currentSelectedGameObject() : nullptr;
}

void BaseEventData::selectedObject(GameObject* go) {
    // Passes this event along, so the select and deselect handlers see the same data object,
    // including its used flag.
    if (eventSystem_) eventSystem_->SetSelectedGameObject(go, this);
}

Camera* PointerEventData::enterEventCamera() const {
    return pointerCurrentRaycast.module ? pointerCurrentRaycast.module->eventCamera() : nullptr;
}

Camera* PointerEventData::pressEventCamera() const {
    // Reads the hit stored for the press, so the answer does not follow the pointer's current hit.
    return pointerPressRaycast.module ? pointerPressRaycast.module->eventCamera() : nullptr;
}

EventSystem* EventSystem::current() {
    auto& list = Systems().list;
    // The earliest enabled one wins. With A then B enabled, A is current; disabling A makes B
    // current, and enabling A again puts it behind B.
    return list.empty() ? nullptr : list.front();
}

void EventSystem::OnEnable() {
    auto& list = Systems().list;
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void EventSystem::OnDisable() {
    std::erase(Systems().list, this);
}

void EventSystem::Start() {
    if (firstSelected_) SetSelectedGameObject(firstSelected_.get());
}

void EventSystem::SetSelectedGameObject(GameObject* selected, BaseEventData* eventData) {
    // A handler that changes the selection from inside OnSelect or OnDeselect lands here; its
    // request is logged and dropped, not queued.
    if (selecting_) {
        Debug::LogError("Attempting to select " + (selected ? selected->name() : std::string("null")) +
                        " while already selecting an object.");
        return;
    }
    if (selected == selected_.get()) return;
    selecting_ = true;
    // Lives just for this call, so handlers must not keep a pointer to the event data.
    BaseEventData fallback(this);
    BaseEventData& data = eventData ? *eventData : fallback;
    // `selected_` still holds the old object during OnDeselect and already holds the new one
    // during OnSelect.
    ExecuteEvents::Execute<IDeselectHandler>(selected_.get(), data,
                                             [](IDeselectHandler* h, BaseEventData& d) { h->OnDeselect(d); });
    selected_ = selected;
    ExecuteEvents::Execute<ISelectHandler>(selected_.get(), data,
                                           [](ISelectHandler* h, BaseEventData& d) { h->OnSelect(d); });
    selecting_ = false;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    results.clear();
    UiSystem::Get().Update();
    GraphicRaycaster::RaycastAll(UiSystem::Get().DrawList(), eventData.position, results);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto* module = GetComponent<StandaloneInputModule>();
    return module && module->IsPointerOverGameObject(pointerId);
}

void EventSystem::Update() {
    if (current() != this) return;
    if (auto* module = GetComponent<StandaloneInputModule>(); module && module->enabled()) module->Process();
}

}  // namespace engine
