// The draw page's limited-prop panel, as far as the draw page uses it so far: shown and hidden
// by the page, and never unlocked. The prop draw work builds the panel.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"

class UI_PropCard : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "UI_PropCard";

    void Show() { gameObject()->SetActive(true); }
    void Hide() { gameObject()->SetActive(false); }
    bool IsPropUnlock() const { return false; }

    ENGINE_COMPONENT(UI_PropCard, engine::MonoBehaviour)
};
