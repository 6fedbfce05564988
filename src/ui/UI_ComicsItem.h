// One picture of a comic storyboard: hidden until its storyboard fires it, then shown at once,
// faded in, or shown and turned for as long as it is on screen.
#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

class UI_ComicsItem : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "UI_ComicsItem";

    enum class PlayType {
        Active = 0,       ///< shown at once
        FadeOut = 1,      ///< shown and faded in from alpha 0 (despite the name)
        TweenRotate = 2,  ///< shown, then turned about z every frame
    };

    PlayType playType = PlayType::Active;
    float fadeOutTime = 0;       ///< seconds, FadeOut only
    float tweenRotateSpeed = 0;  ///< degrees per second of scaled time, TweenRotate only
    engine::Ref<engine::RectTransform> rectTransform;  ///< its own rectangle, taken by Play

    void Awake() override;
    void Update() override;
    void Play();

    ENGINE_COMPONENT_FIELDS(UI_ComicsItem, engine::MonoBehaviour, playType, fadeOutTime, tweenRotateSpeed)
};
