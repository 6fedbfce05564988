/*
 * Plays the lines of talkList as a chain of callbacks: ShowTalk types one line, its completion
 * advances talkIndex and starts a pause, and the pause calls ShowTalk again. With three lines, the
 * index reaching 3 closes the screen after the last pause.
 */
#include "tutorial/UI_Guide_IM.h"

#include "core/TimerManager.h"
#include "data/LocalizationHelper.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "engine/ui/TweenUi.h"
#include "ui/UIMgr.h"

void UI_Guide_IM::Start() {
    UIBase::Start();
    talkIndex = 0;
    ShowTalk();
}

void UI_Guide_IM::ShowTalk() {
    if (talkIndex >= static_cast<int>(talkList.size())) {
        UIMgr::Instance()->CloseUI(kPrefabKey, true);
        return;
    }
    if (!tindelTalk) return;
    tindelTalk->text("");
    // Both callbacks can fire after the screen is gone, so they hold a Ref and test it.
    engine::Ref<UI_Guide_IM> self(this);
    engine::DOText(tindelTalk.get(), LocalizationHelper::GetWord(talkList[static_cast<size_t>(talkIndex)]),
                   kTypeSeconds, true)
        ->SetEase(engine::Ease::Linear)
        ->SetUpdate(true)
        ->OnComplete([self] {
            if (!self) return;
            ++self->talkIndex;
            TimerManager::Instance()->ApplyTimer(
                kPauseSeconds,
                [self] {
                    if (self) self->ShowTalk();
                },
                true);
        });
}
