/*
 * Runs the double-income screen and applies its uses. Awake binds the buttons, OnView draws the
 * whole screen, and Update redraws the countdown and the paid button about once a second. The free
 * button goes through FreeBenefit; the video and the micro-payment both end in OnPaidAnswer, and
 * all three apply the use through ApplyBenefitUse. The run's time is kept by GameManager, while
 * the free-use flag and the wait between uses sit in PlayerData, so the screen itself holds only
 * display state.
 */
#include "shop/UI_DoubleBenefit.h"

#include <memory>
#include <string>

#include "cards/CardEffectManager.h"
#include "cards/CardUtils.h"
#include "cards/GodCard.h"
#include "core/TimeUtils.h"
#include "data/Config.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/base/NetFormat.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture2D.h"
#include "hub/UI_Main.h"
#include "platform/ADHelper.h"
#include "platform/Counter.h"
#include "platform/CounterHelper.h"
#include "shop/MicroPaymentId.h"
#include "shop/Purchaser.h"
#include "shop/ShopCard.h"
#include "ui/AlignCenterTextImage.h"
#include "ui/ButtonClick.h"
#include "ui/UIMgr.h"

namespace {

constexpr const char* kDoubleAdReason = "多倍奖励_双倍收益";
constexpr const char* kDoubleAdPlacement = "doublereward";
constexpr const char* kLeaderFallbackPicture = "StaticFrame/Comic/c2";
constexpr const char* kBonusRed = "#FF0000";

// Null while there is no GameManager or no player data yet; callers test for it.
PlayerData* BenefitRecord() {
    GameManager* root = GameManager::Instance();
    return root && root->PlayerData ? root->PlayerData.get() : nullptr;
}

int BenefitLimitSeconds() {
    // Without a loaded config, the default value of a fresh Config stands in, so callers always
    // get a number.
    auto config = ConfigManager::GetConfig();
    return config ? config->DoubleBenefitLimitTime : Config().DoubleBenefitLimitTime;
}

int BenefitUseSeconds() {
    auto config = ConfigManager::GetConfig();
    return config ? config->DoubleBenefitTime : Config().DoubleBenefitTime;
}

// One use: the run extended (or restarted), the income recomputed, the main screen's hint stopped.
void ApplyBenefitUse() {
    GameManager* root = GameManager::Instance();
    if (!root) return;
    // The time is extended before the income is recomputed, so that the new figure can take the
    // running benefit into account.
    root->SyncDoubleBenefitTime();
    root->ReCalculatePower();
    if (UI_Main* main = UI_Main::Find()) main->StopDoubleBenefitEffect();
}

// A bonus of 0 or less leaves the text alone. "2" with a bonus of 0.5 becomes "2" followed by a
// red "(+0.5)".
std::string WithRedBonus(const std::string& text, double bonus) {
    if (bonus <= 0) return text;
    return text + engine::NetFormat::Format("<color={0}>(+{1})</color>", kBonusRed, bonus);
}

// Tries the card's avatar, then the localized fallback picture, then the plain sprite at the same
// path. A null card is allowed and goes straight to the fallback.
std::shared_ptr<engine::Sprite> LeaderPicture(const GodCard* card) {
    if (card) return CardUtils::WholeSprite(card->GetAvatar());
    if (auto texture = LocalizationHelper::GetLocalizeRes<engine::Texture2D>(kLeaderFallbackPicture))
        return CardUtils::WholeSprite(texture);
    return engine::Sprite::LoadOrPlaceholder(kLeaderFallbackPicture);
}

}  // namespace

bool UI_DoubleBenefit::CheckTimeLimit() {
    GameManager* root = GameManager::Instance();
    // Reaching the limit exactly already counts: with a limit of 3600 seconds, 3600 left refuses a
    // use and 3599 still allows one. Without a GameManager the limit is not reached.
    return root && root->GetDoubleBenefitRestTime() >= BenefitLimitSeconds();
}

void UI_DoubleBenefit::Awake() {
    engine::Ref<UI_DoubleBenefit> self(this);
    ReplaceClick(back_btn.get(), [] {
        CounterHelper::PlayerDet("关闭", "发展", "双倍收益", "", "", "");
        UIMgr::Instance()->DisposeUI(kTypeName);
    });
    ReplaceClick(btnGetDouble.get(), [self] {
        if (self) self->GetDoubleBenefit();
    });
    ReplaceClick(btnGetDoubleNoAD.get(), [self] {
        if (self) self->FreeBenefit();
    });
    // The micro-payment item is looked up below the paid button and may be missing; each later use
    // of _itemMicroPayment tests for that.
    if (btnGetDouble)
        if (engine::Transform* pay = btnGetDouble->transform()->Find("MicroPayment"))
            _itemMicroPayment = pay->gameObject()->GetComponent<Item_MicroPayment>();
    if (_itemMicroPayment)
        _itemMicroPayment->InitData(MicroPaymentId::DoubleBenefit,
                                    [self](bool couldReward) { OnPaidAnswer(self, couldReward); });
}

void UI_DoubleBenefit::OnView() {
    UIBase::OnView();
    if (_itemMicroPayment) _itemMicroPayment->TryShow();
    Refresh();
    RefreshButton();
    RefreshADButton();
    Counter::AdButtonShow(kDoubleAdReason, 3);
}

void UI_DoubleBenefit::OnDisView() {
    UIBase::OnDisView();
}

void UI_DoubleBenefit::Update() {
    // Unscaled time keeps the countdown going when the game's time scale is slowed or stopped.
    time -= engine::Time::unscaledDeltaTime();
    if (time > 0) return;
    time = 1;
    if (GameManager* root = GameManager::Instance(); root && tvDBRestTime)
        tvDBRestTime->text(TimeUtils::GetTimeStrWithHour(root->GetDoubleBenefitRestTime()));
    RefreshADButton();
}

bool UI_DoubleBenefit::Showing() const {
    return gameObject()->activeInHierarchy();
}

void UI_DoubleBenefit::Refresh() {
    GameManager* root = GameManager::Instance();
    const std::string giantId = CardUtils::Instance()->GetRanGainGiantId();
    // With no giant to show, card stays null: the leader becomes a general word for the player and
    // the description is hidden.
    const GodCard* card = giantId.empty() ? nullptr : CardUtils::Instance()->GetCardByID(giantId, false);
    std::string leader;
    if (card) {
        leader = card->GetCardName();
        if (des_txt) {
            des_txt->gameObject()->SetActive(true);
            des_txt->text(card->GetCardDes());
        }
    } else {
        leader = LocalizationHelper::GetWord("您");
        if (des_txt) des_txt->gameObject()->SetActive(false);
    }
    if (giant_img) {
        giant_img->sprite(LeaderPicture(card));
        giant_img->preserveAspect(true);
    }
    if (tvDBRestTime && root)
        tvDBRestTime->text(TimeUtils::GetTimeStrWithHour(root->GetDoubleBenefitRestTime()));
    CardEffectManager* effects = CardEffectManager::Instance();
    const std::string multiplier = WithRedBonus("2", effects->getDoubleBenefitAddition());
    // Whole minutes by integer division: 1200 seconds give 20, and 90 seconds give 1. The card
    // bonus is shown beside the base, not added to it.
    const std::string minutes =
        WithRedBonus(std::to_string(BenefitUseSeconds() / 60), effects->getDoubleBenefitTime());
    if (sign_txt)
        sign_txt->text(LocalizationHelper::GetWord("在x的带领下，我们的文明进入了黄金时代！", leader) +
                       LocalizationHelper::GetWord("x分钟内金币产出翻y倍", minutes, multiplier));
}

void UI_DoubleBenefit::RefreshButton() {
    const PlayerData* record = BenefitRecord();
    // Without a record the free use counts as not taken, so the free button shows; FreeBenefit
    // then does nothing when pressed.
    const bool freeTaken = record && record->getFreeDoubleBenefit;
    if (btnGetDoubleNoAD) btnGetDoubleNoAD->gameObject()->SetActive(!freeTaken);
    if (btnGetDouble) btnGetDouble->gameObject()->SetActive(freeTaken);
}

void UI_DoubleBenefit::RefreshADButton() {
    AlignCenterTextImage* label = getObject ? getObject->GetComponent<AlignCenterTextImage>() : nullptr;
    if (CheckTimeLimit()) {
        // timeLimit remembers that the limit text is already up, so the label is rewritten only
        // when the limit is reached or left, not on each refresh.
        if (timeLimit) return;
        timeLimit = true;
        if (btnGetDouble) btnGetDouble->interactable(false);
        if (label) label->SetText(LocalizationHelper::GetWord("已达上限"), false);
        return;
    }
    if (timeLimit) {
        timeLimit = false;
        if (label) label->SetText(LocalizationHelper::GetWord("获得"), true);
    }
    const PlayerData* record = BenefitRecord();
    const float coolDown = record ? record->getDoubleBenefitClickResetTime() : 0;
    // Label and countdown trade places. A wait of 30 disables the button, hides its label and
    // shows the time; a wait of 0 does the reverse. A missing record counts as no wait.
    if (btnGetDouble) btnGetDouble->interactable(coolDown <= 0);
    if (getObject) getObject->SetActive(coolDown <= 0);
    if (tvResetTime) {
        tvResetTime->gameObject()->SetActive(coolDown > 0);
        if (coolDown > 0) tvResetTime->text(TimeUtils::GetTimeStrWithHour(coolDown));
    }
}

void UI_DoubleBenefit::FreeBenefit() {
    Counter::AdButtonClick("多倍奖励_双倍收益_免费", 3);
    PlayerData* record = BenefitRecord();
    if (!record || record->getFreeDoubleBenefit) return;
    // Set before the use is applied, so a second press stops at the test above.
    record->getFreeDoubleBenefit = true;
    ApplyBenefitUse();
    // The free use starts the wait whatever cards the player holds, unlike a paid one, which asks
    // for the ad-free card first.
    record->SyncDoubleBenefitClickTime();
    RefreshButton();
    RefreshADButton();
    CounterHelper::PlayerDet("获取", "发展", "双倍收益", "", "", "");
}

void UI_DoubleBenefit::GetDoubleBenefit() {
    // A true CheckRun ends the press here, so no video is asked for and no ad click is counted.
    if (_itemMicroPayment && _itemMicroPayment->CheckRun()) return;
    Counter::AdButtonClick(kDoubleAdReason, 3);
    if (btnGetDouble) btnGetDouble->interactable(false);
    engine::Ref<UI_DoubleBenefit> self(this);
    ADHelper::showReward(
        kDoubleAdPlacement, [self](bool couldReward) { OnPaidAnswer(self, couldReward); }, kDoubleAdReason,
        3);
}

void UI_DoubleBenefit::ADFinish(bool couldReward) {
    OnPaidAnswer(engine::Ref<UI_DoubleBenefit>(this), couldReward);
}

void UI_DoubleBenefit::OnPaidAnswer(engine::Ref<UI_DoubleBenefit> screen, bool couldReward) {
    // Comes before the test of the answer, so that a refused or broken-off video leaves a button
    // that can be pressed again.
    if (screen && screen->btnGetDouble) screen->btnGetDouble->interactable(true);
    if (!couldReward) return;
    ApplyBenefitUse();
    Purchaser::QueryCardState(ShopCard::免广告卡, [screen](bool adFree) {
        // An active ad-free card lets the next use follow at once.
        if (PlayerData* record = BenefitRecord(); record && !adFree) record->SyncDoubleBenefitClickTime();
        // The refresh waits for the card's answer because it has to see the wait that may just
        // have been started; run earlier, it would leave the button enabled.
        if (screen && screen->Showing()) screen->RefreshADButton();
        CounterHelper::PlayerDet("获取", "发展", "双倍收益", "", "", "");
    });
}
