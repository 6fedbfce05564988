// A popup's background: a click on it (not on the popup's body, its first child) destroys or
// hides the screen it belongs to, or, outside any screen, its own object.
#pragma once

#include "engine/core/MonoBehaviour.h"

class PopupsClose : public engine::MonoBehaviour {
public:
    bool autoDispose = true;  ///< destroy rather than hide

    void Awake() override;
    void OnClick();

    ENGINE_COMPONENT_FIELDS(PopupsClose, engine::MonoBehaviour, autoDispose)
};
