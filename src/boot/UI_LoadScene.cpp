/*
 * Resets the loading screen when it is shown and then draws the progress its callers pass in. Each
 * widget is skipped while its reference is unset.
 */
#include "boot/UI_LoadScene.h"

#include <algorithm>

#include "data/LocalizationHelper.h"
#include "engine/base/Random.h"
#include "engine/core/Transform.h"
#include "ui/UIMgr.h"

void UI_LoadScene::OnView() {
    UIBase::OnView();
    transform()->SetAsLastSibling();
    if (loadProgressFill) loadProgressFill->fillAmount(0);
    if (gif) {
        gif->GIFPath(kGifPath);
        gif->Play(true);
    }
    if (tips_txt)
        tips_txt->text(
            LocalizationHelper::GetWord("Tips" + std::to_string(engine::Random::Range(1, kTipCount + 1))));
}

void UI_LoadScene::SetProgress(float progress) {
    progress = std::clamp(progress, 0.0f, 0.99f);
    // The cast drops the fraction: 0.426 shows 42, and a progress of 1 was cut to 0.99 above and
    // shows 99.
    int percent = static_cast<int>(progress * 100);
    if (loadDesText)
        loadDesText->text(LocalizationHelper::GetWord("加载中") + std::to_string(percent) + " % ");
    if (loadProgressFill) loadProgressFill->fillAmount(progress);
}

void UI_LoadScene::Update() {
    UIMgr* mgr = UIMgr::HeldInstance();
    if (!mgr || !mgr->ContainUI("UI_LoadScene") || !mgr->ContainUI("UI_ExpeditionWin")) return;
    mgr->DisposeUI("UI_ExpeditionWin");
}
