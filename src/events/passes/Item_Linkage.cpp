#include "events/passes/Item_Linkage.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/UIMgr.h"

void Item_Linkage::Init(const LinkageOpenState& openState) {
    state = openState;
    auto* button = gameObject()->GetComponent<engine::Button>();
    if (!button) return;
    button->onClick().RemoveAllListeners();
    button->onClick().AddListener([] { UIMgr::TryAsyncOpen<UIBase>("UI_Linkage"); });
}
