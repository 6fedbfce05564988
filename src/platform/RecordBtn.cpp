/*
 * Ties the record button to RecordCtrl: the controller's record and share events refresh the
 * label, and a click asks it to start, or to stop and share. Start subscribes and keeps the two
 * listener ids, which OnDestroy needs to unsubscribe.
 */
#include "platform/RecordBtn.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "platform/RecordCtrl.h"
#include "ui/TipManager.h"

void RecordBtn::Start() {
    Fennick::RecordCtrl* record = Fennick::RecordCtrl::Instance();
    if (btnRecord) btnRecord->gameObject()->SetActive(record->enabled);
    RefreshLabel();
    // The callbacks hold this reference and test it before use, because they can run after the
    // component is gone.
    engine::Ref<RecordBtn> self(this);
    recordListener_ = record->onRecordStateChangeEvent.AddListener([self](Fennick::VideoRecordState) {
        if (self) self->RefreshLabel();
    });
    shareListener_ = record->onShareStateChangeEvent.AddListener([self](Fennick::VideoShareState) {
        if (self) self->RefreshLabel();
    });
    if (!record->enabled || !btnRecord) return;
    // Handlers already on the button are dropped first, so one click leads to one OnClick.
    btnRecord->onClick().RemoveAllListeners();
    btnRecord->onClick().AddListener([self] {
        if (self) self->OnClick();
    });
}

void RecordBtn::OnDestroy() {
    Fennick::RecordCtrl* record = Fennick::RecordCtrl::Instance();
    record->onRecordStateChangeEvent.RemoveListener(recordListener_);
    record->onShareStateChangeEvent.RemoveListener(shareListener_);
}

void RecordBtn::RefreshLabel() {
    if (!btnRecord || !btnRecord->gameObject()->activeInHierarchy()) return;
    if (auto* label = btnRecord->GetComponentInChildren<engine::Text>(true))
        label->text(Fennick::RecordCtrl::Instance()->getStatusText());
}

void RecordBtn::OnClick() {
    Fennick::RecordCtrl* record = Fennick::RecordCtrl::Instance();
    if (record->getCanStartRecord()) {
        if (!record->startRecord()) TipManager::ShowNotification("当前无法开始录制!");
        return;
    }
    record->stopRecordByIsShare(true, [](int code) {
        // Code 1, like any code other than 2 and 3, reads as success.
        TipManager::ShowNotification(code == 2 ? "停止失败" : code == 3 ? "分享失败" : "分享成功");
    });
}
