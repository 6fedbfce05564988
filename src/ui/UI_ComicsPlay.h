// The comic player screen: plays a cached comic storyboard by storyboard beneath a full-screen
// click mask (a tap skips ahead once the current storyboard has run canSkipTime), then fades to
// black, closes, and hands over to the economy. A comic that isn't cached ends at once.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "ui/UIBase.h"
#include "ui/UI_Comics.h"

class UI_ComicsPlay : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_ComicsPlay";

    engine::Ref<UI_Comics> comicData;       ///< the copy that plays
    engine::Ref<engine::Button> clickMask;  ///< covers the screen; its image fades to black at the end
    float bgmVolume = 0.5f;
    float endFadeTime = 1;  ///< seconds of scaled time
    bool ClickSkip = false;
    float canSkipTime = 1;  ///< seconds of the current storyboard before a tap skips it
    bool fadeEnd = false;
    float skip_timer = 0;  ///< scaled seconds since the last storyboard start, counted with ClickSkip

    // Makes the player and the comic classes known to templates.
    static void RegisterComponents();

    void Awake() override;
    void Update() override;

    void SetComic(const std::string& comicName);
    void PlayNext(bool force);
    void FadeEnd();
    void onEnd();

    ENGINE_COMPONENT_FIELDS(UI_ComicsPlay, UIBase, comicData, clickMask, bgmVolume, endFadeTime, ClickSkip,
                            canSkipTime, fadeEnd, skip_timer)
};
