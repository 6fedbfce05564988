// The giant hub's draw page. Its least form: the hub shows it on its draw tab and refreshes its
// prop-choice button; the draw itself comes with the draw page work.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

class UI_Card : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "UI_Card";

    engine::Ref<engine::GameObject> limitPropRoot;  ///< the limited-prop panel

    void RefreshPropChoiceBtn() {}

    ENGINE_COMPONENT_FIELDS(UI_Card, engine::MonoBehaviour, limitPropRoot)
};
