/*
 * Steps through a plot as a loop: SetWord types a paragraph, then a timer or a press calls
 * NextParagraph, which types the next one or reports the end to PlotManager. canSkip is true just
 * between the end of typing and the next step.
 */
#include "economy/UI_Plot.h"

#include "core/TimerManager_New.h"
#include "engine/core/Input.h"
#include "engine/tween/Ease.h"
#include "engine/ui/TweenUi.h"

void UI_Plot::SetPlot(const std::string& miracleId, bool review) {
    isReview = review;
    const PlotConfig* plot = PlotManager::Instance()->GetPlot(miracleId);
    CurConfig = plot ? *plot : PlotConfig{miracleId, {}};
    paragraphIndex = 0;
    SetWord();
}

void UI_Plot::SetWord() {
    canSkip = false;
    if (!word_txt) return;
    word_txt->text("");
    engine::Ref<UI_Plot> self(this);
    engine::DOText(word_txt.get(), PlotHelper::GetWord(CurConfig.miracleId, paragraphIndex), kTypingSeconds,
                   true)
        ->SetEase(engine::Ease::Linear)
        ->OnComplete([self] {
            if (!self) return;
            self->canSkip = true;
            TimerManager_New::Instance()->BeginTimer(
                kWaitSeconds,
                [self] {
                    if (self) self->NextParagraph();
                },
                kTimerName);
        });
}

void UI_Plot::NextParagraph() {
    // A press can come before the timer fires; left running, it would cut the next paragraph
    // short.
    TimerManager_New::Instance()->ClearTimer(kTimerName);
    // With three paragraphs, indexes 0 and 1 go on and 2 finishes. Adding 1 on the left also lets
    // an empty plot finish at once.
    if (static_cast<size_t>(paragraphIndex) + 1 < CurConfig.plotWord.size()) {
        ++paragraphIndex;
        SetWord();
        return;
    }
    canSkip = false;
    PlotManager::Instance()->FinishPlot(CurConfig.miracleId, isReview);
}

void UI_Plot::Update() {
    if (canSkip && engine::Input::GetMouseButtonDown(0)) NextParagraph();
}

void UI_Plot::OnDestroy() {
    if (TimerManager_New* timers = TimerManager_New::HeldInstance()) timers->ClearTimer(kTimerName);
}
