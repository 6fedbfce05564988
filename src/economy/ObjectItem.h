// One industry row of the development screen: its animation, level, coins per second, progress
// to the next milestone and one button that unlocks, buys levels, takes a breakthrough or the
// epoch evolution; the seasonal decorations and the card fold-out.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/BigNumber.h"
#include "economy/ObjectItem_TindelPreview.h"
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/NewGIFPlay.h"
#include "ui/UIBase.h"

struct ObjectCap;
class UI_Object;

class ObjectItem : public engine::MonoBehaviour {
public:
    static constexpr const char* kLocked = "未解锁";
    static constexpr const char* kShort = "项目升级金币不足、研究金币不足";

    engine::Ref<engine::Text> unlockSign_txt;
    engine::Ref<engine::Text> LevelText;
    engine::Ref<engine::Text> NameUnlockText;
    engine::Ref<engine::Text> PowerPer;
    engine::Ref<engine::Slider> progress;
    engine::Ref<engine::Text> IndustryName;
    engine::Ref<engine::Text> PowerNeed;
    engine::Ref<engine::Text> UpgradeText;
    engine::Ref<engine::Text> TipText;
    engine::Ref<engine::GameObject> TipADObject;
    engine::Ref<engine::Button> btnUpgrade;
    engine::Ref<NewGIFPlay> Gif;
    engine::Ref<engine::RawImage> StaticFrame;
    engine::Ref<engine::GameObject> LockCover;
    engine::Ref<engine::GameObject> EffectPoint;
    engine::Color lockTextColor{0.5f, 0.5f, 0.5f, 1};
    engine::Color unlockTextColor{1, 1, 1, 1};
    engine::Color maxColor{1, 0.85f, 0.2f, 1};

    // Seasonal decorations.
    engine::Ref<engine::GameObject> LeftPao, RightPao, LeftHua, RightHua, RightYanzi, leftSpider, rightSpider,
        rightSpider1, leftChristmas, rightChristmas;
    std::vector<int> leftIndex{3, 7};
    std::vector<int> rightIndex{4, 8};

    // The level text's pulse.
    engine::Vector3 scaleMax{2, 2, 0};
    float maxTime = 0.1f;
    float resetTime = 0.1f;

    // One picked at random per press: the creature's own clip, then the farm animals.
    std::vector<std::string> sounds{"tindel", "cat", "cow", "frog", "hen", "pig"};

    engine::Ref<ObjectItem_TindelPreview> tindelPreview;

    // State.
    const ObjectCap* cap = nullptr;  ///< the industry's row of the table
    int levelUp = 1;                 ///< levels the button buys
    BigNumber levelUpPower;          ///< their price
    std::string GifFileName;
    std::string lastGifFile;
    int gifPlayCount = 0;
    int change2s = 1;  ///< plays until a variant
    bool inPlayVariant = false;
    bool hasCallPlayGif = false;
    bool inRevolutionAnimation = false;

    int Id() const;
    void SetupCap(int index);
    void initView();
    void Upgrade();
    void GetThrough();
    void GetRevolution();
    void RefreshActivity();
    void PlayGif(const std::string& file, bool unloadLast);
    void ForcePlayGif();
    void PlaySound();
    void RefreshByTop(bool isTop);
    void ReStore();

    // The unlock's show at frame 33 of the evolution effect (the level was taken with the
    // spend; `milestone` when it reached one), and the unblocking at its last frame.
    void UnlockAtFrame33(bool milestone);
    void UnlockAtLastFrame();

    void OnDestroy() override;

    ENGINE_COMPONENT_FIELDS(ObjectItem, engine::MonoBehaviour, unlockSign_txt, LevelText, NameUnlockText,
                            PowerPer, progress, IndustryName, PowerNeed, UpgradeText, TipText, TipADObject,
                            btnUpgrade, Gif, StaticFrame, LockCover, EffectPoint, LeftPao, RightPao, LeftHua,
                            RightHua, RightYanzi, leftSpider, rightSpider, rightSpider1, leftChristmas,
                            rightChristmas, tindelPreview)

private:
    UI_Object* Screen();
    void BindButton(void (ObjectItem::*press)());
    void PulseLevel();
    void OnGifPlayed();
    // The frame effect's steps at frame 33 and at its last frame; both at once when the effect
    // is too short to reach them or cannot play.
    void RunEvolutionEffect(std::function<void()> atFrame33, std::function<void()> atLastFrame);

    int index_ = -1;
    int powerListener_ = 0;
    bool listening_ = false;
    bool variantHooked_ = false;
    std::optional<float> spiderRestY_;
    engine::Ref<UIBase> uiRoot_;  ///< the development screen, found on first need
};
