// The base of every screen: shown and hidden through the screen manager, which caches it under
// its Identity. Screens override RefreshUI to re-read their data and texts; the language switch
// calls it on every screen the manager holds.
#pragma once

#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
}

class UIBase : public engine::MonoBehaviour {
public:
    std::string Identity;      ///< the screen's key in the manager's cache
    std::string uiParentName;  ///< a child screen's parent key; empty at the top level
    std::vector<engine::Ref<engine::Button>> btnEffects;  ///< buttons that got the click effect

    virtual void RefreshUI() {}
    // Activates the screen; 1 s of real time later its tagged buttons get the click effect.
    virtual void OnView();
    virtual void OnDisView();
    virtual void CloseSelf(bool destroy = false) { Close(destroy); }

    void Close(bool destroy = false);
    void Dispose();
    void ButtonClickEffect();
    void SwitchFont();

    ENGINE_COMPONENT_FIELDS(UIBase, engine::MonoBehaviour, Identity, uiParentName)
};
