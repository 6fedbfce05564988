// The plot screen: types a miracle's paragraphs one after another, each over 1 s; a paragraph
// stays 5 s after its typing, or until the first press once it is typed.
#pragma once

#include <string>

#include "economy/PlotManager.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

class UI_Plot : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_Plot";
    static constexpr const char* kTimerName = "plot";
    static constexpr float kTypingSeconds = 1;
    static constexpr float kWaitSeconds = 5;

    PlotConfig CurConfig;
    bool isReview = false;
    engine::Ref<engine::Text> word_txt;
    int paragraphIndex = 0;
    bool canSkip = false;  ///< the paragraph is typed; a press goes on

    void SetPlot(const std::string& miracleId, bool review);
    void SetWord();
    void NextParagraph();
    void Update() override;
    void OnDestroy() override;

    ENGINE_COMPONENT_FIELDS(UI_Plot, UIBase, word_txt)
};
