/*
 * Opens a modal tip through the UI manager, closes it from either of its two buttons, and grows
 * its dialog in whenever the view is shown.
 */
#include "warmap/UI_ArriveLimitTip.h"

#include "engine/tween/ShortcutExtensions.h"
#include "ui/UIMgr.h"

void UI_ArriveLimitTip::Show() {
    UIMgr::Instance()->TryAsyncOpenUI<UI_ArriveLimitTip>("", true);
}

void UI_ArriveLimitTip::Awake() {
    engine::Ref<UI_ArriveLimitTip> self(this);
    for (engine::Button* b : {closeBg.get(), okBtn.get()})
        if (b)
            b->onClick().AddListener([self] {
                if (self) self->CloseSelf(true);
            });
}

void UI_ArriveLimitTip::OnView() {
    UIBase::OnView();
    if (!dialogRoot) return;
    // Zero first, so the tween has something to grow from.
    dialogRoot->localScale({0, 0, 0});
    engine::DOScale(dialogRoot.get(), 1.0f, 0.3f)->SetEase(engine::Ease::OutBack);
}
