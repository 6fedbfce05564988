/*
 * Shows or hides the sidebar button as SidebarCtrl's state changes and opens the guide screen on a
 * click.
 */
#include "platform/SidebarBtn.h"

#include "engine/core/GameObject.h"
#include "platform/SidebarCtrl.h"
#include "platform/UI_SidebarGuide.h"
#include "ui/UIMgr.h"

void SidebarBtn::Start() {
    engine::Ref<SidebarBtn> self(this);
    stateListener_ =
        Fennick::SidebarCtrl::Instance()->onStateChangeEvent.AddListener([self](Fennick::SidebarStatus) {
            // The controller can outlive the button, so the callback tests its Ref before
            // redrawing.
            if (self) self->Refresh();
        });
    Refresh();
    if (btnSidebar) btnSidebar->onClick().AddListener([] { UIMgr::TryAsyncOpen<UI_SidebarGuide>(); });
}

void SidebarBtn::OnDestroy() {
    Fennick::SidebarCtrl::Instance()->onStateChangeEvent.RemoveListener(stateListener_);
}

void SidebarBtn::Refresh() {
    if (btnSidebar) btnSidebar->gameObject()->SetActive(Fennick::SidebarCtrl::Instance()->getIsShowEnter());
}
