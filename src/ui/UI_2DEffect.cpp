/*
 * Steps a numbered sprite sequence forward and fires the callbacks that have come due.
 * curFrameIndex ties the two together: it counts the frames already requested, so it is 1 once the
 * first sprite has been asked for. Play resets it, then FixedUpdate lets CheckPlay advance it by
 * at most one per step before CheckEventTrigger compares it with the registered frames. Stop drops
 * every registration, so callbacks must be registered again for each run.
 */
#include "ui/UI_2DEffect.h"

#include "boot/AssetsLoaderMgr.h"
#include "economy/GameManager.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "platform/SdkMgr.h"
#include "ui/SoundMgr.h"

bool UI_2DEffect::IsEnableFrameAni() {
    return Fennick::SdkMgr::Instance()->RemoteCfg().isEnableFrameAni;
}

void UI_2DEffect::Awake() {
    if (!image) image.reset(GetComponent<engine::Image>());
    if (image) image->enabled(false);
}

std::string UI_2DEffect::FormatNumber(int number) const {
    // A format of zeros pads to its width; anything else is taken as plain digits.
    bool zeros = !numFormation.empty() && numFormation.find_first_not_of('0') == std::string::npos;
    std::string digits = std::to_string(number);
    // With "000", 7 becomes "007" and 1234 stays "1234".
    if (zeros && digits.size() < numFormation.size())
        digits.insert(0, numFormation.size() - digits.size(), '0');
    return digits;
}

void UI_2DEffect::RegisterFrameEvent(int triggerFrame, FrameEvent callback) {
    frameEvents[triggerFrame].push_back(std::move(callback));
}

void UI_2DEffect::Play() {
    curFrameIndex = 0;
    curSprite.reset();
    isPlaying = true;
    timer = 0;
    if (image) image->sprite(nullptr);
    if (IsEnableFrameAni()) {
        NextFrame();
        return;
    }
    // NextFrame only advances the counter here. With TotalFrameCount 3 the checks run at 1, 2 and
    // 3, so an event set for 4 does not fire in this loop.
    for (int i = 0; i < TotalFrameCount; ++i) {
        NextFrame();
        CheckEventTrigger();
    }
}

void UI_2DEffect::FixedUpdate() {
    if (!IsEnableFrameAni()) return;
    CheckPlay();
    CheckEventTrigger();
}

void UI_2DEffect::CheckPlay() {
    if (!isPlaying) return;
    timer += engine::Time::deltaTime();  // the fixed step inside FixedUpdate
    // At 24 frames a second, index 6 is due at 0.25 s. The same test ends the run: 12 frames stop
    // at 0.5 s, so the last one keeps its full share of time.
    if (timer >= (1.0f / static_cast<float>(FrameRate)) * static_cast<float>(curFrameIndex)) NextFrame();
}

void UI_2DEffect::NextFrame() {
    if (curFrameIndex >= TotalFrameCount) {
        Stop();
        return;
    }
    if (IsEnableFrameAni()) {
        // Reversed, ten frames run from number 9 down to 0.
        int number = revert ? TotalFrameCount - 1 - curFrameIndex : curFrameIndex;
        std::string path = resourcePath;
        if (size_t at = path.find("{0}"); at != std::string::npos) path.replace(at, 3, FormatNumber(number));
        // Every frame loads, frame 0 included, whatever the number format.
        engine::Ref<UI_2DEffect> self(this);
        AssetsLoaderMgr::Instance()->LoadAssetAsyncFromResources<engine::Sprite>(
            path,
            [self](std::shared_ptr<engine::Sprite> sprite) {
                // The load may finish after the effect is destroyed, stopped or paused; a sprite
                // that arrives while not playing hides the image instead of showing.
                UI_2DEffect* fx = self.get();
                if (!fx || !fx->image) return;
                if (sprite && fx->isPlaying) {
                    fx->image->sprite(sprite);
                    fx->image->enabled(true);
                } else {
                    fx->image->enabled(false);
                }
            },
            true);
    }
    ++curFrameIndex;
}

void UI_2DEffect::CheckEventTrigger() {
    triggeredFrame.clear();
    for (const auto& entry : frameEvents)
        if (curFrameIndex >= entry.first) triggeredFrame.push_back(entry.first);
    // Taken out before calling, so a callback may stop the effect or register again.
    std::vector<FrameEvent> fired;
    // Due frames were collected first because erasing inside the loop over the map would
    // invalidate its iterator.
    for (int f : triggeredFrame) {
        auto it = frameEvents.find(f);
        for (auto& cb : it->second) fired.push_back(std::move(cb));
        frameEvents.erase(it);
    }
    for (auto& cb : fired)
        if (cb) cb(curFrameIndex);
}

void UI_2DEffect::Stop() {
    if (continuePlayBGM) {
        if (auto* sound = SoundMgr::HeldInstance()) {
            sound->StopSound();
            // The music comes back unless the player switched it off.
            GameManager* root = GameManager::Instance();
            if (!root || !root->PlayerData || root->PlayerData->musicSwitch != 0) sound->SetBgmMute(false);
        }
    }
    if (image) {
        image->enabled(false);
        image->sprite(nullptr);
    }
    isPlaying = false;
    curSprite.reset();
    // The image and curSprite let go of their sprites first, so these references no longer keep
    // them loaded.
    engine::Resources::UnloadUnusedAssets();
    frameEvents.clear();
}
