/*
 * Derives the frame to show from the fixed-step time summed since Play instead of stepping an
 * index. Awake looks up the renderer and restarts playback if the fields already ask for it.
 */
#include "core/FrameAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void FrameAnimator::Awake() {
    spriteRenderer.reset(GetComponent<engine::SpriteRenderer>());
    if (isPlaying && curframeAnimation) Play(curframeAnimation);
}

void FrameAnimator::Play(std::shared_ptr<FrameAnimation> animation) {
    curframeAnimation = std::move(animation);
    AnimaLength = curframeAnimation ? static_cast<int>(curframeAnimation->FrameSequence.size()) : 0;
    curSpriteIndex = 0;
    animaTimer = 0;
    curAnimaLength = 0;
    isPlaying = true;
}

void FrameAnimator::FixedUpdate() {
    if (!isPlaying) return;
    animaTimer += engine::Time::deltaTime();  // the fixed step inside FixedUpdate
    // At rate 30 and speed 1, 0.51 s gives frame 15, shown as index 3 of 4.
    int frames = static_cast<int>(animaTimer / (1.0f / (AnimaRate * AnimaSpeed)));
    curAnimaLength = frames;
    // An animation without frames has nothing to show.
    if (AnimaLength <= 0 || !curframeAnimation) return;
    curSpriteIndex = frames % AnimaLength;
    const auto& frameSequence = curframeAnimation->FrameSequence;
    engine::SpriteRenderer* renderer = spriteRenderer.get();
    // AnimaLength dates from Play, so a sequence shortened since then needs this bounds check.
    if (renderer && static_cast<size_t>(curSpriteIndex) < frameSequence.size())
        renderer->sprite(frameSequence[static_cast<size_t>(curSpriteIndex)]);
}
