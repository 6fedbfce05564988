/*
 * Wires the button to Close, fills the box from the data given to Show, and on Close hides it
 * before running that data's callback.
 */
#include "boot/BoxPanel.h"

#include "engine/ui/VertexHelper.h"

void BoxPanel::Awake() {
    if (!btn) return;
    engine::Ref<BoxPanel> self(this);
    btn->onClick().AddListener([self] {
        if (self) self->OnBtnClick();
    });
}

void BoxPanel::Show(BoxPanelData data) {
    boxPanelData = std::move(data);
    if (gobjBox) gobjBox->SetActive(true);
    if (teTitle) teTitle->text(boxPanelData->title);
    if (teContent) teContent->text(boxPanelData->content);
    if (teBtn) teBtn->text(boxPanelData->btnDesc);
}

void BoxPanel::Close() {
    if (gobjBox) gobjBox->SetActive(false);
    if (boxPanelData && boxPanelData->cb) {
        // A copy is run because the callback may call Show, which would replace the stored
        // function while it executes.
        auto cb = boxPanelData->cb;
        cb(1);
    }
}

void ImageBoxCustom::OnPopulateMesh(engine::VertexHelper& vh) {
    vh.Clear();
}
