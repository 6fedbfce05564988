// The revolution tab of the research screen: the threshold and the cooldown, the skip of the
// cooldown by video, the choice of a normal or a super revolution, the slot-machine show that
// follows one (a press skips it once the player has seen a few) and the result dialog.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "core/BigNumber.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class Item_MicroPayment;
class UI_Intensify;

class RevolutionPage : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "RevolutionPage";
    static constexpr float thinkItemHeight = 218;
    static constexpr const char* thingPath = "Sprites/Revolution/";
    static constexpr int kStripLength = 20;     ///< the idle picture and 19 slot pictures
    static constexpr float kScrollSeconds = 5;  ///< the slot's spin
    static constexpr float kSettleSeconds = 2;  ///< its last part, easing onto the last picture
    static constexpr float kRevealWait = 1.2777777f;
    static constexpr float kLightWait = 1;
    static constexpr const char* kSkipAdPosition = "跳过_变革跳过冷却";
    static constexpr int kSkipAdPositionType = 9;
    static constexpr int kBenefitCardSkips = 3;         ///< extra cooldown skips a day with the benefit card
    static constexpr double kReadySeconds = 0.5;        ///< cooldown left below which a revolution is ready
    static constexpr double kNeedSpeedSeconds = 43200;  ///< beyond this wait the speed shows, not the time

    engine::Ref<engine::Button> BtnPractice;  ///< the revolution button
    engine::Ref<engine::Text> BtnPracticeText;
    engine::Ref<engine::Text> PowerNeedDesc;
    engine::Ref<engine::Text> PowerNeed;
    engine::Ref<engine::Text> PowerTimeNeedDesc;
    engine::Ref<engine::Text> PowerTimeNeed;
    engine::Ref<engine::Text> RevolutionTime;  ///< the cooldown
    engine::Ref<engine::Button> BtnJumpOver;   ///< skips the cooldown
    engine::Ref<engine::Text> tvJumpCount;
    engine::Ref<engine::Button> btnRevInfo;  ///< shows the result dialog
    engine::Ref<engine::GameObject> MoneyIcon;
    engine::Ref<engine::GameObject> TindelIcon;
    engine::Ref<engine::GameObject> MoneyTipsIcon;
    engine::Ref<engine::GameObject> LightEffect;
    engine::Ref<engine::GameObject> mask_img;
    engine::Ref<engine::Image> imgRevolutionBottom;
    engine::Ref<engine::RectTransform> thinkContent;  ///< the slot strip
    engine::Ref<engine::Image> imgThink;              ///< its first picture, the idle one

    engine::Ref<UI_Intensify> owner;  ///< the screen whose red points follow a revolution
    int lastThink = -1;
    bool inAnim = false;
    bool canSkip = false;
    bool isSuper = false;

    // F = (the constant + the cards' base) × every industry contribution above 1.
    static BigNumber RevolutionBase();
    static BigNumber IndustryContributions();

    // A revolution, normal or super (with its giant points): the server counts it as one claim
    // of the journal, and its device part is applied in the commit that settles it, whether or
    // not a screen is still there, once even across a lost reply or a kill. done hears whether it
    // was made in this run; a press while one is open sends that one again.
    static void Revolve(bool super, int extraGiantPoint, std::function<void(bool)> done);
    // The device part of a counted revolution (`of`: the technology count it was made at, its
    // kind and giant points): today's super count, the bonus, the cooldown, the missions and the
    // reports. A count already past the one it was made at was applied: nothing changes.
    static bool ApplyRevolution(const nlohmann::ordered_json& of, bool paid);

    void Awake() override;
    void Update() override;

    // The tab became visible: the idle picture, the bottom texture, the skip's pay row, the
    // research gift pack on the first showing past campaign level 9, the state.
    void OnShow();
    void InitView();
    // The skip button once the shop said whether the benefit card is held.
    void RefreshJumpOver(bool haveCard);
    void OnRevolutionButtonDown();
    // The show of a revolution the server counted (its records were applied with the count).
    void GoRevolution(bool super);
    void OnRevolutionFinish(bool super);
    // Plays the slot.
    engine::Routine DoScroll(bool super);
    void StopScrollAnimImmediately(bool super);
    void JumpOver();
    void ADFinish(bool rewarded);
    void ShowRandomThink();
    void OnPowerChange(const std::string& power);

    ENGINE_COMPONENT_FIELDS(RevolutionPage, engine::MonoBehaviour, BtnPractice, BtnPracticeText,
                            PowerNeedDesc, PowerNeed, PowerTimeNeedDesc, PowerTimeNeed, RevolutionTime,
                            BtnJumpOver, tvJumpCount, btnRevInfo, MoneyIcon, TindelIcon, MoneyTipsIcon,
                            LightEffect, mask_img, imgRevolutionBottom, thinkContent, imgThink)

private:
    // The show's end: red points, the result dialog, the giant points of a super revolution.
    void FinishShow(bool super);
    void SetThink(int child, const std::string& picture);
    engine::Image* StripImage(int child);
    void StopEffect();

    engine::Ref<engine::GameObject> practiceRedPoint_;
    engine::Ref<Item_MicroPayment> jumpMicroPayment_;
    engine::Coroutine scroll_;
    bool shownOnce_ = false;
    unsigned viewRun_ = 0;  ///< a shop answer for an earlier drawing is dropped
};
