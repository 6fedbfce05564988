// The sidebar button of the main screen's row: shown while the sidebar reward is on offer; its
// click opens the guide screen.
#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

class SidebarBtn : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Button> btnSidebar;

    void Start() override;
    void OnDestroy() override;

    ENGINE_COMPONENT_FIELDS(SidebarBtn, engine::MonoBehaviour, btnSidebar)

private:
    void Refresh();

    int stateListener_ = 0;
};
