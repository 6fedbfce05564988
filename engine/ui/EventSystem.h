// Routes input to the UI: each frame its input module hit-tests the pointers against the
// canvases (topmost target first) and sends enter, exit, down, up, click, drag, drop and scroll
// events; it keeps the selected object and sends it keyboard updates, submit and cancel.
#pragma once

#include <vector>

#include "engine/ui/EventData.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class StandaloneInputModule;

class EventSystem : public UIBehaviour {
public:
    static constexpr const char* kTypeName = "engine.EventSystems.EventSystem";

    // The enabled event system that runs the input; null when none.
    static EventSystem* current();

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    GameObject* firstSelectedGameObject() const { return firstSelected_.get(); }
    void firstSelectedGameObject(GameObject* go) { firstSelected_ = go; }
    bool sendNavigationEvents() const { return sendNavigationEvents_; }
    void sendNavigationEvents(bool v) { sendNavigationEvents_ = v; }
    int pixelDragThreshold() const { return pixelDragThreshold_; }
    void pixelDragThreshold(int px) { pixelDragThreshold_ = px; }
    bool alreadySelecting() const { return selecting_; }

    // Deselects the old object (OnDeselect) and selects the new one (OnSelect).
    void SetSelectedGameObject(GameObject* selected, BaseEventData* eventData = nullptr);
    // Every hit-test target under the pointer, topmost first.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results);
    // Whether the pointer (-1 the mouse, else a finger id) is over a UI object.
    bool IsPointerOverGameObject(int pointerId = -1) const;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    ENGINE_UI_FIELDS(EventSystem, UIBehaviour, firstSelected, sendNavigationEvents, pixelDragThreshold)

private:
    Ref<GameObject> selected_;
    Ref<GameObject> firstSelected_;
    bool sendNavigationEvents_ = true;
    int pixelDragThreshold_ = 10;
    bool selecting_ = false;
};

}  // namespace engine
