// The loading screen of scene loads: a percentage label that never reads 100, a tip, a fill bar
// and a walking figure. While it shows, a cached expedition result screen is disposed each frame.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/NewGIFPlay.h"
#include "ui/UIBase.h"

class UI_LoadScene : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_LoadScene";
    static constexpr const char* kGifPath = "NewGIF/War/player_walk";
    static constexpr int kTipCount = 13;  ///< tips "Tips1" to "Tips13"

    engine::Ref<engine::Text> loadDesText;
    engine::Ref<engine::Text> tips_txt;
    engine::Ref<engine::Image> loadProgressFill;
    engine::Ref<NewGIFPlay> gif;

    // In front of its siblings, the bar empty, the walk from its first frame, a random tip.
    void OnView() override;
    // Clamped to 0..0.99: "加载中" + the whole percent + " % ", and the fill.
    void SetProgress(float progress);
    void Update() override;

    ENGINE_COMPONENT_FIELDS(UI_LoadScene, UIBase, loadDesText, tips_txt, loadProgressFill, gif)
};
