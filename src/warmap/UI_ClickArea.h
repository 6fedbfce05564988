// The tap target of a map tile (a child of the tile): a tap on a revealed, reachable tile other
// than the marker's starts the manager's walk there.
#pragma once

#include "engine/core/MonoBehaviour.h"

class UI_ClickArea : public engine::MonoBehaviour {
public:
    void Awake() override;
    void OnClick();

    ENGINE_COMPONENT_FIELDS(UI_ClickArea, engine::MonoBehaviour)
};
