/*
 * Fills the announcement text each time the screen is enabled and forces its scroll content to lay
 * out again at the end of that frame. Both buttons lead to the same disposal through the screen
 * manager, under this class's own key.
 */
#include "ui/UI_Announcement.h"

#include "core/TaskCoroutineManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "platform/SdkMgr.h"
#include "ui/UIMgr.h"

void UI_Announcement::Awake() {
    for (auto* b : {close_btn.get(), btnConfirm.get()})
        if (b)
            b->onClick().AddListener([] {
                if (auto* mgr = UIMgr::HeldInstance()) mgr->DisposeUI<UI_Announcement>();
            });
}

void UI_Announcement::OnEnable() {
    if (imageQRCode)
        if (engine::Transform* parent = imageQRCode->transform()->parent())
            parent->gameObject()->SetActive(true);
    if (teContent) teContent->text(Fennick::SdkMgr::Instance()->getAnnouncementText());
    // The text's new length shows only after the content's layout rebuilds.
    engine::Ref<UI_Announcement> self(this);
    // The screen may be gone by the frame's end, so the callback holds a Ref and checks it.
    // Switching the layout group off and on is what triggers the rebuild.
    Fennick::TaskCoroutineManager::Instance()->WaitFrameEnd([self] {
        UI_Announcement* ui = self.get();
        if (!ui || !ui->sv || !ui->sv->content()) return;
        if (auto* layout = ui->sv->content()->GetComponent<engine::VerticalLayoutGroup>()) {
            layout->enabled(false);
            layout->enabled(true);
        }
    });
}
