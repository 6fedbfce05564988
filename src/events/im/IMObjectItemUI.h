// One of the IM event's item rows on its main screen: the locked layout with the unlock price,
// the unlocked one with level, output, progress and the next purchase, the tap that unlocks,
// takes a stage or buys levels, and the item's looping animation with its rare special pass.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/NewGIFPlay.h"
#include "ui/UI_2DEffect.h"

class UI_IMMainPanel;

class IMObjectItemUI : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "IMObjectItemUI";
    static constexpr const char* kTemplatePath = "Prefabs/IMItem/IMObjectItem";
    // The stage effect unlocks at this frame, so a shorter one could never unlock.
    static constexpr int kUnlockFrame = 33;
    static constexpr int kMinEvolutionFrames = kUnlockFrame + 1;
    // The level before a purchase above which the score goes to the event server.
    static constexpr int kSubmitAboveLevel = 200;

    engine::Ref<engine::Text> itemName, itemName_Lock;
    engine::Ref<engine::Text> powerPer;
    engine::Ref<engine::Text> level;
    engine::Ref<engine::Slider> progress;
    engine::Ref<engine::Text> additionTex;
    engine::Ref<engine::GameObject> lockCover;
    engine::Ref<NewGIFPlay> gifPlayer;
    engine::Ref<engine::RawImage> staticImg;
    engine::Ref<UI_2DEffect> evoEffect, upgradeEffect;
    engine::Ref<engine::Button> upgradeBtn;
    engine::Ref<engine::Text> upgradeTex, upgradeCostTex, revolutionTex;
    engine::Color lockTextColor{0.55f, 0.55f, 0.55f, 1};
    engine::Color unlockTextColor{1, 1, 1, 1};
    engine::Color maxColor{1, 0.55f, 0.1f, 1};
    engine::Color defaultColor{0.23f, 0.16f, 0.11f, 1};

    std::vector<std::string> sounds{"bunny", "cat", "cow", "frog", "hen", "pig"};
    int curItemIndex = 0;
    bool canRevolution = false;

    // Animation cycle.
    int change2s = 1;
    int gifPlayCount = 0;
    std::string lastGif;
    bool hasCallPlayGif = false;
    std::string GifFileName;

    void Init(int itemIndex);
    void Refresh();
    void OnUpgradeBtnClick();
    // Buys the next purchase: the threshold effect, the level pop, the output and the score.
    void LevelUpStep();
    void StartGif();
    void PlayGif(const std::string& file, bool unloadLast);
    // One completed pass of the animation.
    void OnGifPass();
    // The special variant never plays with the Japanese resources.
    static bool JapaneseResources();

    void Awake() override;

    ENGINE_COMPONENT_FIELDS(IMObjectItemUI, engine::MonoBehaviour, itemName, itemName_Lock, powerPer, level,
                            progress, additionTex, lockCover, gifPlayer, staticImg, evoEffect, upgradeEffect,
                            upgradeBtn, upgradeTex, upgradeCostTex, revolutionTex)

private:
    // An index without a cap row (a template with more rows than items) never reaches the economy.
    bool HasItem() const;
    void DrawLocked();
    void DrawUnlocked();
    void DrawCost(bool affordable, const std::string& label);
    void RunStageEffect();
    void PopLevel();
    UI_IMMainPanel* Main() const;

    bool gifHooked_ = false;
};
