/*
 * Opens a dialog for one prop id and fills it from GiantPropManager once the screen exists.
 * Enabling starts the scale-in and Close plays the scale-out, with isTweening shared between them
 * so that the two never overlap. The screen is removed only when the closing tween has completed.
 */
#include "cards/UI_PropDetail.h"

#include <vector>

#include "cards/GiantPropManager.h"
#include "core/CustomExtension.h"
#include "core/EffectExtension.h"
#include "data/LocalizationHelper.h"
#include "engine/base/NetFormat.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ShortcutExtensions.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Sprite.h"
#include "ui/UIMgr.h"

void UI_PropDetail::ShowPropDialog(const std::string& id) {
    UIMgr::TryAsyncOpen<UI_PropDetail>("", [id](UI_PropDetail* screen) {
        if (screen) screen->ShowProp(id);
    });
}

void UI_PropDetail::Awake() {
    engine::Ref<UI_PropDetail> self(this);
    auto close = [self] {
        if (self) self->Close();
    };
    if (Bg) Bg->onClick().AddListener(close);
    if (okBtn) okBtn->onClick().AddListener(close);
}

// The parts present are scaled in one after another in list order, the dialog first. Close is
// ignored until the callback clears isTweening.
void UI_PropDetail::OnEnable() {
    isTweening = true;
    std::vector<engine::Transform*> parts;
    if (dialogRoot) parts.push_back(dialogRoot.get());
    if (propName) parts.push_back(propName->transform());
    if (propIcon) parts.push_back(propIcon->transform());
    if (propDesc) parts.push_back(propDesc->transform());
    if (okBtn) parts.push_back(okBtn->transform());
    engine::Ref<UI_PropDetail> self(this);
    EffectExtension::ScaleListEffect_Show(parts, kScaleInSeconds, kScaleInInterval, [self] {
        if (self) self->isTweening = false;
    });
}

// The id is recorded even when the manager doesn't know it; in that case the widgets keep what
// they had. The description ends with a line giving the held count in red, so three held adds a
// red 3 after the word.
void UI_PropDetail::ShowProp(const std::string& id) {
    shownPropId = id;
    GiantPropManager* props = GiantPropManager::Instance();
    const GiantPropItem* prop = props->GetPropInfo(id);
    if (!prop) return;
    if (propIcon) propIcon->sprite(prop->GetIconSprite());
    if (propName) propName->text(prop->LocalizationName());
    if (propDesc)
        propDesc->text(prop->LocalizationDesc() + "\n" +
                       engine::NetFormat::Format("{0} <color=red>{1}</color>",
                                                 LocalizationHelper::GetWord("现有"), props->GetPropNum(id)));
    if (getWay) getWay->text(prop->LoaclizationGetWay());
}

void UI_PropDetail::Close() {
    if (isTweening) return;
    // Never cleared on this path, so a second click during the scale-out can't start another
    // close.
    isTweening = true;
    if (okBtn) CustomExtension::ShowScaleEffect(okBtn.get());
    engine::Ref<UI_PropDetail> self(this);
    auto done = [self] {
        if (self) self->CloseSelf(true);
    };
    // With no dialog to shrink, the screen closes at once.
    if (!dialogRoot) return done();
    engine::DOScale(dialogRoot.get(), 0.f, kCloseSeconds)->SetEase(engine::Ease::InBack)->OnComplete(done);
}
