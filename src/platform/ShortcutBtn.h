// The shortcut button of the main screen's row: shown on the shortcut hosts, it creates the
// desktop shortcut while there is none, then takes its reward once.
#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class ShortcutBtn : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Button> btnShortcut;
    engine::Ref<engine::Text> textAwardState;  ///< the button's label, taken before the first frame

    void Start() override;
    void OnDestroy() override;
    void Refresh();

    ENGINE_COMPONENT_FIELDS(ShortcutBtn, engine::MonoBehaviour, btnShortcut)

private:
    int enabledListener_ = 0;
    int existListener_ = 0;
};
