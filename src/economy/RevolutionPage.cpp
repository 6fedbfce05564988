/*
 * Runs the revolution tab, from the claim of a revolution to its show. Revolve files the claim
 * with RewardH, where ApplyRevolution is registered as the static handler that changes the
 * player's records, so no page is needed for that part. GoRevolution starts the visual part: it
 * prepares the strip and spins it in a coroutine, and both the natural end and a skipping press
 * arrive at FinishShow. InitView draws the threshold and cooldown state and is held back while
 * `inAnim` is set, until the result dialog's callback clears it.
 */
#include "economy/RevolutionPage.h"

#include <algorithm>

#include "cards/CardEffectHelper.h"
#include "cards/CardEffectManager.h"
#include "cards/CardUtils.h"
#include "core/TimeUtils.h"
#include "core/Utils.h"
#include "data/Config.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "economy/GameManager.h"
#include "economy/MainMissionData.h"
#include "economy/MissionData.h"
#include "economy/MissionMgr.h"
#include "economy/RewardH.h"
#include "economy/UI_Intensify.h"
#include "economy/UI_RevolutionChoosePanel.h"
#include "economy/UI_RevolutionSuccess.h"
#include "engine/base/Random.h"
#include "engine/core/Input.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/ui/Sprite.h"
#include "hub/DailyMissionManager.h"
#include "hub/UI_Main.h"
#include "net/AccountManager.h"
#include "platform/ADHelper.h"
#include "platform/Counter.h"
#include "shop/Item_MicroPayment.h"
#include "shop/Purchaser.h"
#include "social/EpochComManager.h"
#include "tutorial/GuideManager.h"
#include "ui/SoundMgr.h"
#include "ui/UIMgr.h"
#include "ui/UI_2DEffect.h"
#include "warmap/WarData.h"

namespace {

constexpr const char* kRevolutionBottom = "Sprites/Intensify/UI_revolution";
constexpr const char* kGiantPointTemplate = "Prefabs/UI/UI_GiantPoint";
constexpr int kGiftPackLevel = 9;  ///< campaign level past which the research pack is offered

std::shared_ptr<Config> RevolutionSettings() {
    return ConfigManager::GetConfig();
}

constexpr const char* kRevolutionClaim = "revolution";
constexpr const char* kRevolutionLabel = "普通变革";
constexpr const char* kSuperRevolutionLabel = "超级变革";

// One revolution per technology count: the count it is made at names it.
nlohmann::ordered_json RevolutionOf(int tech, bool super, int giantPoint) {
    // Claims are both looked up and filed with this record, so building it in one place keeps
    // their keys and values equal. ApplyRevolution reads the same three names back.
    return {{"tech", tech}, {"super", super}, {"giantPoint", giantPoint}};
}

// The initializer exists for its side effect: it registers the handler during static
// initialization, before any page is created. The flag itself is not read.
[[maybe_unused]] const bool kRevolutionClaimRegistered =
    RewardH::RegisterClaim(kRevolutionClaim, &RevolutionPage::ApplyRevolution);

}  // namespace

// The claim is tied to the current technology count. Without player data nothing is filed and
// `done` hears false at once; otherwise `done` is handed on to RewardH.
void RevolutionPage::Revolve(bool super, int extraGiantPoint, std::function<void(bool)> done) {
    GameManager* root = GameManager::Instance();
    if (!root || !root->PlayerData) {
        if (done) done(false);
        return;
    }
    const int tech = root->PlayerData->unlockTechnology;
    // A normal revolution drops whatever extra points were passed in, so its record carries 0.
    const int giantPoint = super ? extraGiantPoint : 0;
    // Open already (its answer was lost): sent again under its id, never counted twice.
    for (const nlohmann::ordered_json& of :
         {RevolutionOf(tech, false, 0), RevolutionOf(tech, true, giantPoint)})
        if (RewardH::RetryClaim(kRevolutionClaim, of, done)) return;
    // A super revolution puts both gains, one revolution and its giant points, into a single
    // claim, so they are requested together.
    std::vector<ModifyUserInfoBody> change{{UserInfoType::RevolutionCount, 1, UpdateMode::Gain}};
    if (super) change.push_back({UserInfoType::GiantPoint, giantPoint, UpdateMode::Gain});
    if (super)
        RewardH::ChangeClaim(change, kSuperRevolutionLabel, kRevolutionClaim,
                             RevolutionOf(tech, true, giantPoint), std::move(done));
    else
        RewardH::ChangeClaim(change, kRevolutionLabel, kRevolutionClaim, RevolutionOf(tech, false, 0),
                             std::move(done));
}

// Returns false only when a paid claim finds the game state or the config absent, and that is
// tested before anything is changed. An unpaid claim and one whose count no longer matches both
// return true.
bool RevolutionPage::ApplyRevolution(const nlohmann::ordered_json& of, bool paid) {
    GameManager* root = GameManager::Instance();
    const bool super = of.value("super", false);
    if (!paid) {
        // A normal revolution reports the counter whatever its outcome.
        if (!super && root && root->MainMissionData)
            root->MainMissionData->sendCounter(MainMissionType::RevolutionCount);
        return true;
    }
    if (!root || !root->PlayerData || !root->MissionData || !RevolutionSettings()) return false;
    PlayerData& player = *root->PlayerData;
    // Guards against applying a claim twice. One made at count 7 takes effect only while the
    // player's count is still 7; at 8, or when the record holds no integer count, the records stay
    // untouched.
    if (!of.contains("tech") || !of["tech"].is_number_integer() ||
        player.unlockTechnology != of["tech"].get<int>())
        return true;
    if (root->MainMissionData) root->MainMissionData->sendCounter(MainMissionType::RevolutionCount);
    const int giantPoint = of.value("giantPoint", 0);
    // This only reports the points to the counter; the gain itself was part of the change list
    // Revolve sent.
    if (super && giantPoint != 0) Counter::OnHeroPointChange(giantPoint, true, "获取伟人点_超级变革");
    if (super) player.dailySuperRevCounter += 1;
    player.inForcingRevolution = false;
    player.SetDirty();
    MissionMgr::Instance()->UpdateProgress(MissionType::今日变革x次, 1);
    MissionMgr::Instance()->UpdateProgress(MissionType::累计变革x次, 1);
    DailyMissionManager::Instance()->SaveDailyMissionData(DailyMissonType::完成n次闭关, 1);
    root->AddRevolutionBonus(RevolutionBase() * IndustryContributions());
    root->SyncTechnologyTime();
    EpochComManager::Instance()->ReportScore(ECType::Rev, 1);
    // The save is pushed after the bonus, the cooldown and the mission progress have been updated,
    // so those changes come before the push.
    if (AccountManager* account = AccountManager::Instance()) account->PushSaveData(true, nullptr, "变革");
    return true;
}

// Reads the config without a null test, so a caller must have made sure it is loaded, as
// ApplyRevolution does.
BigNumber RevolutionPage::RevolutionBase() {
    return BigNumber(static_cast<double>(RevolutionSettings()->RevolutionConstant_f)) +
           BigNumber(CardEffectHelper::getRevolutionBaseAddition());
}

// Multiplies the contributions of industries 1 to 10, leaving out those of 1 or less, so a weak
// industry cannot lower the bonus. Contributions of 2, 0.5 and 3 with the rest at 1 give 2 × 3 =
// 6; none above 1 gives 1.
BigNumber RevolutionPage::IndustryContributions() {
    BigNumber product = BigNumber::One();
    for (int id = 1; id <= 10; ++id) {
        const BigNumber c = CardEffectManager::Instance()->GetRevIndustryAddition(id);
        if (c > BigNumber::One()) product *= c;
    }
    return product;
}

void RevolutionPage::Awake() {
    if (BtnPractice)
        if (engine::Transform* red = BtnPractice->transform()->Find("RedPoint"))
            practiceRedPoint_.reset(red->gameObject());
    if (BtnJumpOver)
        if (engine::Transform* pay = BtnJumpOver->transform()->Find("MicroPayment")) {
            Item_MicroPayment* item = pay->gameObject()->GetComponent<Item_MicroPayment>();
            // The pay component is added when the child does not carry one. A finished payment
            // ends in ADFinish, the same place as a watched video, so both grant the skip alike.
            if (!item) item = pay->gameObject()->AddComponent<Item_MicroPayment>();
            jumpMicroPayment_.reset(item);
            engine::Ref<RevolutionPage> self(this);
            item->InitData(MicroPaymentId::ResetRevolution, [self](bool ok) {
                if (self) self->ADFinish(ok);
            });
        }
    engine::Ref<RevolutionPage> self(this);
    auto bind = [self](engine::Button* button, auto handler) {
        if (!button) return;
        // Earlier listeners are removed first, so one press runs one handler. The handler gets the
        // page through a Ref that is tested at the press.
        button->onClick().RemoveAllListeners();
        button->onClick().AddListener([self, handler] {
            if (self) handler(*self);
        });
    };
    bind(BtnPractice.get(), [](RevolutionPage& p) { p.OnRevolutionButtonDown(); });
    bind(BtnJumpOver.get(), [](RevolutionPage& p) { p.JumpOver(); });
    bind(btnRevInfo.get(), [](RevolutionPage&) {
        UIMgr::TryAsyncOpen<UI_RevolutionSuccess>("", [](UI_RevolutionSuccess* dialog) {
            if (dialog) dialog->ShowInfo(nullptr, true);
        });
    });
    InitView();
}

void RevolutionPage::OnShow() {
    ShowRandomThink();
    if (imgRevolutionBottom)
        imgRevolutionBottom->sprite(
            engine::Resources::Load<engine::Sprite>(LocalizationHelper::GetWord(kRevolutionBottom)));
    if (jumpMicroPayment_) jumpMicroPayment_->TryShow();
    if (!shownOnce_) {
        shownOnce_ = true;
        GameManager* root = GameManager::Instance();
        if (root && root->WarData && root->WarData->curWarLevel > kGiftPackLevel)
            Purchaser::ShowGiftPop(ShopProduct::科研礼包);
    }
    // During the slot show the redraw is left to the result dialog's callback, which would
    // otherwise find the button already enabled again.
    if (!inAnim) InitView();
}

// Two conditions are drawn here: the cooldown must be over, and the power must reach the threshold
// or be excused from it. The button is enabled when both hold, or by the config's cheat switch.
void RevolutionPage::InitView() {
    GameManager* root = GameManager::Instance();
    if (!root || !root->PlayerData) return;
    PlayerData& player = *root->PlayerData;
    if (jumpMicroPayment_) jumpMicroPayment_->TryShow();
    const double left = player.getTechnologyResetTime();
    player.CheckTechCardEffect();
    const bool ready = left < kReadySeconds;
    // Each drawing takes a new number, even when the cooldown is over. An answer asked for by
    // drawing 4 that arrives during drawing 5 is dropped, so it cannot bring back a skip button
    // that drawing 5 has hidden.
    const unsigned run = ++viewRun_;
    if (ready) {
        if (RevolutionTime) RevolutionTime->gameObject()->SetActive(false);
        if (BtnPracticeText) BtnPracticeText->text(LocalizationHelper::GetWord("变革"));
        if (BtnJumpOver) BtnJumpOver->gameObject()->SetActive(false);
        if (tvJumpCount) tvJumpCount->gameObject()->SetActive(false);
    } else {
        if (RevolutionTime) {
            RevolutionTime->gameObject()->SetActive(true);
            RevolutionTime->text(LocalizationHelper::GetWord("冷却中") + "\n" + TimeUtils::GetTimeStr(left));
        }
        if (BtnPracticeText) BtnPracticeText->text(LocalizationHelper::GetWord("冷却中"));
        engine::Ref<RevolutionPage> self(this);
        // The skip allowance depends on the benefit card, so the skip button and its count are
        // left as they are until the shop answers.
        Purchaser::QueryCardState(ShopCard::权益卡, [self, run](bool held) {
            if (self && self->viewRun_ == run) self->RefreshJumpOver(held);
        });
    }
    const BigNumber threshold = player.getNextRevolutionPower();
    const BigNumber& total = root->totalPower;
    bool enabled = false;
    auto showNeeds = [this](bool on) {
        for (engine::Text* t :
             {PowerNeedDesc.get(), PowerNeed.get(), PowerTimeNeedDesc.get(), PowerTimeNeed.get()})
            if (t) t->gameObject()->SetActive(on);
    };
    // Any one of the three is enough: the power itself, a threshold skip or a forced revolution.
    // The cooldown still counts, since `enabled` takes the value of `ready`.
    if (total >= threshold || player.hasSkipTheThreshold || player.inForcingRevolution) {
        if (MoneyIcon) MoneyIcon->SetActive(false);
        if (TindelIcon) TindelIcon->SetActive(true);
        enabled = ready;
        showNeeds(false);
    } else {
        // Replaces the label set by the cooldown part above, so when both conditions fail the
        // button names the lack of coins.
        if (BtnPracticeText) BtnPracticeText->text(LocalizationHelper::GetWord("变革金币不足"));
        if (MoneyIcon) MoneyIcon->SetActive(true);
        if (TindelIcon) TindelIcon->SetActive(false);
        if (MoneyTipsIcon) MoneyTipsIcon->SetActive(false);
        const BigNumber missing = threshold - total;
        if (PowerNeedDesc) PowerNeedDesc->text(LocalizationHelper::GetWord("还需积攒"));
        if (PowerNeed) PowerNeed->text(Utils::GetNumberString(missing, 2));
        // With no income the division is avoided and a wait just over the limit is used, which
        // leads to the speed display. At 1 per second, a lack of 3600 shows the remaining time,
        // while a lack of 86400 exceeds 43200 and shows the speed.
        const double seconds = root->powerPerSec > BigNumber::Zero()
                                   ? (missing / root->powerPerSec).ToDouble()
                                   : kNeedSpeedSeconds + 1;
        if (seconds > kNeedSpeedSeconds) {
            if (PowerTimeNeedDesc) PowerTimeNeedDesc->text(LocalizationHelper::GetWord("当前速度") + ":");
            if (PowerTimeNeed)
                PowerTimeNeed->text(Utils::GetNumberString(root->powerPerSec, 2) + "/" +
                                    LocalizationHelper::GetWord("秒"));
        } else {
            if (PowerTimeNeedDesc) PowerTimeNeedDesc->text(LocalizationHelper::GetWord("剩余时间") + ":");
            if (PowerTimeNeed)
                PowerTimeNeed->text(LocalizationHelper::GetWord("约") + TimeUtils::GetTimeStr(seconds));
        }
        showNeeds(true);
    }
    // The switch affects only the button and its red point; the texts and icons still show the
    // real state.
    if (RevolutionSettings()->openCheatButton) enabled = true;
    if (BtnPractice) BtnPractice->interactable(enabled);
    if (practiceRedPoint_) practiceRedPoint_->SetActive(enabled);
}

// Decides whether cooldown skips are left and writes their number. Skips granted by technology
// cards are counted apart from the ordinary allowance, so the label can show them in brackets.
void RevolutionPage::RefreshJumpOver(bool haveCard) {
    GameManager* root = GameManager::Instance();
    if (!root || !root->PlayerData || !BtnJumpOver) return;
    const PlayerData& player = *root->PlayerData;
    // With a configured limit of 2, the benefit card's 3 and nothing from card effects, the limit
    // is 5. One technology card skip raises the total to 6; after 2 ordinary skips the button
    // stays and the number reads "3(+1)".
    const int limit = RevolutionSettings()->TechnologyCDLimit + (haveCard ? kBenefitCardSkips : 0) +
                      CardEffectManager::Instance()->getRevolutionCDTime();
    const int extra = player.techCardEffectCount;
    const int used = player.revolutionCDCount + player.techCardEffectUsedCount;
    const bool shown = used < limit + extra;
    BtnJumpOver->gameObject()->SetActive(shown);
    if (!tvJumpCount) return;
    // Once the skips are used up the button goes but the label stays, reading for example "0/6".
    if (!shown) {
        tvJumpCount->gameObject()->SetActive(true);
        tvJumpCount->text(LocalizationHelper::GetWord("变革次数提醒", "0/" + std::to_string(limit + extra)));
        return;
    }
    const int rest = limit - player.revolutionCDCount;
    const int cardRest = player.techCardEffectCount - player.techCardEffectUsedCount;
    std::string text = std::to_string(rest);
    if (cardRest > 0) text += CardUtils::GetRedFontStr("(+" + std::to_string(cardRest) + ")");
    tvJumpCount->gameObject()->SetActive(rest + std::max(cardRest, 0) > 0);
    if (rest + std::max(cardRest, 0) > 0) tvJumpCount->text(LocalizationHelper::GetWord("剩余x次", text));
    Counter::AdButtonShow(kSkipAdPosition, kSkipAdPositionType);
}

void RevolutionPage::OnRevolutionButtonDown() {
    engine::Ref<RevolutionPage> self(this);
    UIMgr::TryAsyncOpen<UI_RevolutionChoosePanel>("", [self](UI_RevolutionChoosePanel* panel) {
        if (panel) panel->page = self;
    });
}

// Starts the visual part only; the player's records are not changed here. The mask put up here is
// taken down by DoScroll or by StopScrollAnimImmediately.
void RevolutionPage::GoRevolution(bool super) {
    GameManager* root = GameManager::Instance();
    if (!root || !root->PlayerData) return;
    if (mask_img) mask_img->SetActive(true);
    UI_Main* main = UI_Main::Find();
    if (main && main->revolutionEffect) {
        // The effect moves under the UI root first and becomes the last sibling after that,
        // because sibling order is counted within the new parent. Being last draws it over its
        // siblings.
        if (UIMgr* mgr = UIMgr::HeldInstance(); mgr && mgr->UIRoot)
            main->revolutionEffect->transform()->SetParent(mgr->UIRoot->transform(), false);
        main->revolutionEffect->transform()->SetAsLastSibling();
        main->revolutionEffect->gameObject()->SetActive(true);
        main->revolutionEffect->Play();
    }
    if (main) main->RefreshTotalProgress();
    // The button stays off during the show; InitView decides its state again when the result
    // dialog's callback runs.
    if (BtnPractice) BtnPractice->interactable(false);
    if (practiceRedPoint_) practiceRedPoint_->SetActive(false);
    OnRevolutionFinish(super);
}

// Grows the strip on demand and returns the picture at index `child`, or null without a strip or a
// template. Copies stay in the strip, so later shows reuse them and only change their sprites.
engine::Image* RevolutionPage::StripImage(int child) {
    if (!thinkContent || !imgThink) return nullptr;
    while (thinkContent->childCount() <= child) {
        engine::Image* copy = engine::Instantiate(imgThink.get(), thinkContent.get());
        auto* rect = copy->rectTransform();
        // Read after the copy has joined the strip, so it is the copy's own index. The copy at
        // index 3 is placed 3 × 218 = 654 below the first picture.
        const int at = thinkContent->childCount() - 1;
        rect->anchoredPosition(
            {imgThink->rectTransform()->anchoredPosition().x,
             imgThink->rectTransform()->anchoredPosition().y - thinkItemHeight * static_cast<float>(at)});
    }
    return thinkContent->GetChild(child)->gameObject()->GetComponent<engine::Image>();
}

void RevolutionPage::SetThink(int child, const std::string& picture) {
    if (engine::Image* image = StripImage(child))
        image->sprite(engine::Resources::Load<engine::Sprite>(std::string(thingPath) + picture));
}

// Opens the result dialog before the spin, so that FinishShow can find it and fill it in. Filling
// the strip comes before the coroutine starts, because DoScroll derives its travel from the number
// of children.
void RevolutionPage::OnRevolutionFinish(bool super) {
    isSuper = super;
    UIMgr::Instance()->OpenUI<UI_RevolutionSuccess>();
    inAnim = true;
    if (thinkContent) thinkContent->anchoredPosition({0, 0});
    // Index 0 keeps the idle picture, 1 to 18 get random ones, and 19 gets the dark picture that
    // is swapped for the lit one when the spin ends.
    for (int i = 1; i < kStripLength - 1; ++i) SetThink(i, std::to_string(engine::Random::Range(0, 10)));
    SetThink(kStripLength - 1, "Light_Dark");
    // An earlier show still running is stopped, or two coroutines would move the same strip.
    if (scroll_) StopCoroutine(scroll_);
    scroll_ = StartCoroutine(DoScroll(super));
}

// Spins for five seconds, pauses, lights the last picture, pauses again and hands over to
// FinishShow. `revolutionEnable` is off from here until FinishShow turns it on again.
engine::Routine RevolutionPage::DoScroll(bool super) {
    if (GameManager* root = GameManager::Instance()) root->revolutionEnable = false;
    if (LightEffect) LightEffect->SetActive(false);
    float remaining = kScrollSeconds;
    SoundMgr::PlaySound("slot_loop", 1, true);
    // With 20 children of height 218 the last picture is reached at 19 × 218 = 4142.
    const float targetY =
        static_cast<float>((thinkContent ? thinkContent->childCount() : 1) - 1) * thinkItemHeight;
    const engine::Vector2 start = thinkContent ? thinkContent->anchoredPosition() : engine::Vector2{};
    // From here a press may cut the show short; this lasts through both waits, until FinishShow
    // clears the flag.
    canSkip = true;
    bool endPlayed = false;
    while (remaining > 0) {
        co_yield nullptr;
        const float dt = engine::Time::deltaTime();
        remaining -= dt;
        // Without a strip the time still runs down, so the show reaches its end and the mask is
        // removed.
        if (!thinkContent) continue;
        if (remaining <= kSettleSeconds) {
            if (!endPlayed) {
                endPlayed = true;
                SoundMgr::PlaySound("slot_end");
            }
            const engine::Vector2 at = thinkContent->anchoredPosition();
            // Each frame closes a share of the remaining gap, 4% for a frame of 0.02 seconds. The
            // cap at 1 keeps a frame longer than half a second from overshooting the target.
            const float k = std::min(1.0f, 2 * dt);
            thinkContent->anchoredPosition({at.x + (0 - at.x) * k, at.y + (targetY - at.y) * k});
        } else {
            // The steady part aims at 1.5 times the target but ends after three of the five
            // seconds. By then the strip has covered about 0.6 × 1.5 = 0.9 of the way, or about
            // 3728 of 4142, and the easing does the rest.
            const float t = std::clamp((kScrollSeconds - remaining) / kScrollSeconds, 0.0f, 1.0f);
            thinkContent->anchoredPosition(
                {start.x + t * (0 - start.x), start.y + t * (1.5f * targetY - start.y)});
        }
    }
    co_yield engine::WaitForSeconds(kRevealWait);
    if (mask_img) mask_img->SetActive(false);
    StopEffect();
    SoundMgr::PlaySound("LevelUp");
    if (LightEffect) LightEffect->SetActive(true);
    SetThink(kStripLength - 1, "Light");
    co_yield engine::WaitForSeconds(kLightWait);
    FinishShow(super);
}

void RevolutionPage::StopEffect() {
    UI_Main* main = UI_Main::Find();
    if (main && main->revolutionEffect) main->revolutionEffect->Stop();
}

void RevolutionPage::Update() {
    if (!canSkip || !engine::Input::GetMouseButtonDown(0)) return;
    GameManager* root = GameManager::Instance();
    // A press is ignored while the revolution counter is 1 or less, so the first show plays in
    // full; from 2 on it can be skipped. A running guide also blocks the skip.
    if (!root || !root->MissionData || root->MissionData->revolutionCounter <= 1) return;
    if (GuideManager::IsInGuide()) return;
    StopScrollAnimImmediately(isSuper);
}

// Does at once what the rest of DoScroll would have done: removes the mask, stops the effect,
// lights the last picture and finishes. The coroutine has to be stopped first, or it would go on
// moving the strip and call FinishShow a second time.
void RevolutionPage::StopScrollAnimImmediately(bool super) {
    canSkip = false;
    if (scroll_) StopCoroutine(scroll_);
    scroll_ = {};
    SoundMgr::PlaySound("slot_cheer");
    if (mask_img) mask_img->SetActive(false);
    StopEffect();
    // The strip returns to its top, so the idle picture shows instead of a half-scrolled one.
    if (thinkContent) thinkContent->anchoredPosition({0, 0});
    SetThink(kStripLength - 1, "Light");
    FinishShow(super);
}

// Both ends of the show meet here. `inAnim` is left set until the dialog runs its callback, which
// keeps OnShow and OnPowerChange from redrawing the page in the meantime.
void RevolutionPage::FinishShow(bool super) {
    canSkip = false;
    SoundMgr::PlaySound("slot_cheer");
    if (owner) owner->CheckPoint();
    engine::Ref<RevolutionPage> self(this);
    if (UI_RevolutionSuccess* dialog = UIMgr::Instance()->FindUI<UI_RevolutionSuccess>())
        dialog->ShowInfo(
            [self] {
                if (!self) return;
                self->inAnim = false;
                self->InitView();
            },
            false);
    GameManager* root = GameManager::Instance();
    if (!root) return;
    // Turned on before the return below, so normal revolutions release it too; only a super one
    // goes on to fly giant points from the revolution button to the giant button.
    root->revolutionEnable = true;
    UI_Main* main = UI_Main::Find();
    if (!super || !main || !main->giant_btn || !BtnPractice) return;
    root->ShowAwardEffect(BtnPractice->transform()->position(), main->giant_btn->transform()->position(),
                          main->transform(), kGiantPointTemplate, -1, 10, nullptr, 1.0f, true, false);
}

void RevolutionPage::JumpOver() {
    Counter::AdButtonClick(kSkipAdPosition, kSkipAdPositionType);
    // When the pay row takes the press, no video is started and the button is left enabled.
    if (jumpMicroPayment_ && jumpMicroPayment_->CheckRun()) return;
    // Off until ADFinish, so a second press cannot ask for another video while one is pending.
    if (BtnJumpOver) BtnJumpOver->interactable(false);
    engine::Ref<RevolutionPage> self(this);
    ADHelper::showReward(
        "jumpOverRevolution",
        [self](bool rewarded) {
            if (self) self->ADFinish(rewarded);
        },
        kSkipAdPosition, kSkipAdPositionType);
}

// Ends both the video and the payment path. The button is enabled again before the result is
// looked at, so a cancelled video does not leave it dead.
void RevolutionPage::ADFinish(bool rewarded) {
    if (BtnJumpOver) BtnJumpOver->interactable(true);
    GameManager* root = GameManager::Instance();
    if (!rewarded || !root || !root->PlayerData) return;
    PlayerData& player = *root->PlayerData;
    player.cacheTechnologyDuration = 0;
    player.lastTechnologyTime = "0";
    // Card skips are spent before the ordinary allowance. With 1 card skip unused, the first call
    // raises the card count to 1 and the next raises `revolutionCDCount`.
    if (player.techCardEffectUsedCount < player.techCardEffectCount)
        player.techCardEffectUsedCount += 1;
    else
        player.revolutionCDCount += 1;
    player.SetDirty();
    // Redraws after the cooldown and the counts have changed, so the page shows the new state and
    // asks for the remaining skips again.
    InitView();
    Purchaser::ShowNewPlayerGiftPop();
}

void RevolutionPage::ShowRandomThink() {
    if (LightEffect) LightEffect->SetActive(false);
    if (thinkContent) thinkContent->anchoredPosition({0, 0});
    int pick = engine::Random::Range(0, 10);
    // A repeat of the last picture is moved on by at least one place and wrapped to 0 to 9. If 7
    // comes up again and the second draw is 4, the result is (7 + 1 + 4) % 10 = 2. `lastThink`
    // starts at -1, so the first pick stands.
    if (pick == lastThink) pick = (pick + 1 + engine::Random::Range(0, 9)) % 10;
    lastThink = pick;
    if (imgThink)
        imgThink->sprite(
            engine::Resources::Load<engine::Sprite>(std::string(thingPath) + std::to_string(pick)));
}

void RevolutionPage::OnPowerChange(const std::string& /*power*/) {
    // A hidden tab is not redrawn, since OnShow does that when it appears. The argument goes
    // unused because InitView reads the current total itself.
    if (!gameObject()->activeInHierarchy() || inAnim) return;
    InitView();
}
