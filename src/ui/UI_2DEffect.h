// A one-shot effect played as numbered sprites on one image, on the fixed step, with callbacks
// at chosen frames. With the remote frame-animation switch off nothing shows, but every event
// still fires inside Play.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

class UI_2DEffect : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "UI_2DEffect";
    using FrameEvent = std::function<void(int)>;

    // The remote publish switch "isEnableFrameAni".
    static bool IsEnableFrameAni();

    bool continuePlayBGM = false;
    engine::Ref<engine::Image> image;
    std::string resourcePath;  ///< one "{0}" for the formatted frame number
    std::string numFormation = "000";
    int TotalFrameCount = 0;
    int FrameRate = 24;
    int UnloadAssetEveryFrame = 6;
    bool revert = false;
    float timer = 0;
    std::shared_ptr<engine::Sprite> curSprite;
    int curFrameIndex = 0;
    bool isPlaying = false;
    std::map<int, std::vector<FrameEvent>> frameEvents;
    std::vector<int> triggeredFrame;

    void Play();
    void Stop();
    void Pause() { isPlaying = false; }
    void Continue() { isPlaying = true; }
    void RegisterFrameEvent(int triggerFrame, FrameEvent callback);
    void UnregisterFrameEvent(int triggerFrame) { frameEvents.erase(triggerFrame); }
    void ClearFrameEvents() { frameEvents.clear(); }

    // The frame's number as numFormation writes it ("000" pads with zeros to three digits).
    std::string FormatNumber(int number) const;

    void Awake() override;
    void FixedUpdate() override;

    ENGINE_COMPONENT_FIELDS(UI_2DEffect, engine::MonoBehaviour, continuePlayBGM, image, resourcePath,
                            numFormation, TotalFrameCount, FrameRate, UnloadAssetEveryFrame, revert)

private:
    void CheckPlay();
    void NextFrame();
    void CheckEventTrigger();
};
