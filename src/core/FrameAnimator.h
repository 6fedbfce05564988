// Flips the sprite of the SpriteRenderer on its object through a FrameAnimation at a fixed
// frame rate, on the fixed step, repeating for ever. Starts by itself when created playing.
#pragma once

#include <memory>

#include "core/FrameAnimation.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/SpriteRenderer.h"

class FrameAnimator : public engine::MonoBehaviour {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;  ///< found on this object at creation
    std::shared_ptr<FrameAnimation> curframeAnimation;
    bool Loop = false;       ///< not read: playback always repeats
    float AnimaRate = 30;    ///< frames per second
    float AnimaSpeed = 1;    ///< multiplier of the rate
    bool isPlaying = false;  ///< frames advance only while set
    int curSpriteIndex = 0;  ///< the frame shown
    float animaTimer = 0;    ///< seconds of fixed-step time since Play
    int AnimaLength = 0;     ///< frames of the animation, taken at Play
    int curAnimaLength = 0;  ///< frames elapsed since Play, not wrapped

    // Restarts from the first frame; the picture changes at the next fixed step.
    void Play(std::shared_ptr<FrameAnimation> animation);

    void Awake() override;
    void FixedUpdate() override;

    ENGINE_COMPONENT_FIELDS(FrameAnimator, engine::MonoBehaviour, spriteRenderer, curframeAnimation, Loop,
                            AnimaRate, AnimaSpeed, isPlaying, curSpriteIndex, animaTimer, AnimaLength,
                            curAnimaLength)
};
