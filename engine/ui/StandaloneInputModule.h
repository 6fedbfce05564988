// The input module of an event system: turns the polled mouse buttons, wheel and touches into
// pointer events, one pointer per mouse button (the three share the mouse position) and per finger.
#pragma once

#include <map>
#include <memory>

#include "engine/ui/EventData.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class EventSystem;

class StandaloneInputModule : public UIBehaviour {
public:
    static constexpr const char* kTypeName = "engine.EventSystems.StandaloneInputModule";
    static constexpr int kMouseLeftId = -1;
    static constexpr int kMouseRightId = -2;
    static constexpr int kMouseMiddleId = -3;

    // One frame of input (run by the event system's Update).
    void Process();
    // The pointer's data; null when the pointer isn't known.
    PointerEventData* GetPointerData(int pointerId) const;
    bool IsPointerOverGameObject(int pointerId) const;

    ENGINE_UI_FIELDS(StandaloneInputModule, UIBehaviour)

private:
    EventSystem* eventSystem() const;
    PointerEventData& Pointer(int id, bool& created);
    void Raycast(PointerEventData& data);
    bool SendUpdateEventToSelectedObject();
    bool SendSubmitEventToSelectedObject();
    bool ProcessTouchEvents();
    void ProcessMouseEvent();
    void Press(PointerEventData& p, GameObject* currentOverGo);
    void Release(PointerEventData& p, GameObject* currentOverGo);
    void ProcessMove(PointerEventData& p);
    void ProcessDrag(PointerEventData& p);
    void HandlePointerExitAndEnter(PointerEventData& p, GameObject* newEnterTarget);
    void DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& data);

    std::map<int, std::unique_ptr<PointerEventData>> pointers_;
};

}  // namespace engine
