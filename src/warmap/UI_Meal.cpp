/*
 * Shows one meal's rewards and pays them after a rewarded video. Refresh fills the screen and sets
 * CurMealConfig, which the claim steps depend on. A press on claim locks the buttons and starts
 * the video, ADFinish opens the claim through RewardH, and Granted plays the effects and closes
 * the screen. The meal is marked as taken by the handler registered with RewardH, which works on
 * the saved data and needs no screen.
 */
#include "warmap/UI_Meal.h"

#include "boot/AssetsLoaderMgr.h"
#include "cards/CardEffectHelper.h"
#include "core/LogMgr.h"
#include "data/LocalizationHelper.h"
#include "economy/GameManager.h"
#include "economy/RewardH.h"
#include "engine/base/NetFormat.h"
#include "engine/core/Transform.h"
#include "hub/UI_Main.h"
#include "platform/ADHelper.h"
#include "platform/Counter.h"
#include "ui/SoundMgr.h"
#include "ui/UIMgr.h"
#include "ui/UI_RewardPanel.h"
#include "warmap/MealData.h"
#include "warmap/MealHelper.h"

namespace {

// Start and end are put in front of ":00" as whole hours, so 7 and 9 read "7:00~9:00" after the
// word. A missing meal gives an empty text.
std::string MealWindowText(const std::string& word, const EachMealConfig* meal) {
    if (!meal) return "";
    return engine::NetFormat::Format("{0} {1}:00~{2}:00", LocalizationHelper::GetWord(word), meal->startTime,
                                     meal->endTime);
}

// Registration, the open check and the payment share this key, so all three refer to the same kind
// of claim. The handler is registered during static initialisation, before a screen exists.
constexpr const char* kMealClaim = "meal";

// Identifies the claim by its meal. The same object is used to open the claim and to ask whether
// it is open, and the handler reads "type" back from it, so the key must match there.
nlohmann::ordered_json MealOf(MealType type) {
    return {{"type", static_cast<int>(type)}};
}

// The meal paid: taken for today, in the commit that pays it, whether or not the screen is there.
[[maybe_unused]] const bool kMealRegistered =
    RewardH::RegisterClaim(kMealClaim, [](const nlohmann::ordered_json& of, bool paid) {
        // An unpaid claim leaves the meal untaken, and there is nothing to undo.
        if (!paid) return true;
        GameManager* root = GameManager::Instance();
        // Reports failure when there is no meal data to mark.
        if (!root || !root->MealData) return false;
        const auto type = static_cast<MealType>(of.value("type", 0));
        (type == MealType::Breakfast ? root->MealData->finishBreakfast : root->MealData->finishDinner) = true;
        root->MealData->SetDirty();
        return true;
    });

// The meal's rows as reward records: amounts, and a card id for a giant.
std::vector<RewardConfig> MealRewards(const RewardHelper::RewardMap& rows) {
    std::vector<RewardConfig> list;
    for (const auto& [kind, value] : rows) {
        // For a giant the value is a card id, not an amount, so the count is fixed at 1.
        if (kind == GameRewardType::Giant) {
            list.emplace_back(kind, 1, value);
            continue;
        }
        int64_t amount = 0;
        if (!engine::NetFormat::TryParseInt(value, amount))
            Fennick::LogMgr::LogError("UI_Meal: the amount is no number: " + value);
        list.emplace_back(kind, static_cast<int>(amount));
    }
    return list;
}

}  // namespace

void UI_Meal::Awake() {
    UIBase::Awake();
    engine::Ref<UI_Meal> self(this);
    if (claim_btn)
        claim_btn->onClick().AddListener([self] {
            if (self) self->OnClaimButtonDown();
        });
    if (close_btn)
        close_btn->onClick().AddListener([self] {
            if (self) self->OnCloseButtonDown();
        });
    // The template stays hidden; only the copies made in Refresh are shown.
    if (rewardItem) rewardItem->SetActive(false);
}

// Can be called again on an open screen: the old rows are destroyed and the list cleared before
// new ones are built, so rows don't pile up.
void UI_Meal::Refresh(MealType type) {
    if (type != MealType::Breakfast && type != MealType::Dinner) return;
    for (auto& row : tempList)
        if (row) engine::Object::Destroy(row->gameObject());
    tempList.clear();
    const bool breakfast = type == MealType::Breakfast;
    CurMealConfig = MealHelper::GetMealConfig(type);
    const EachMealConfig* next =
        MealHelper::GetMealConfig(breakfast ? MealType::Dinner : MealType::Breakfast);
    Counter::AdButtonClick(MealHelper::PositionText(type), 3);
    // Without a config the rows stay empty, and CurMealConfig being null makes the claim button do
    // nothing.
    if (!CurMealConfig) return;
    if (title_txt) title_txt->text(LocalizationHelper::GetWord(CurMealConfig->titleDes));
    if (meal_img)
        meal_img->sprite(AssetsLoaderMgr::Instance()->LoadSpriteOrPlaceholder(CurMealConfig->mealIcon));
    if (curMealTime_txt) curMealTime_txt->text(MealWindowText(breakfast ? "早饭" : "晚饭", CurMealConfig));
    // After breakfast comes today's dinner, after dinner tomorrow's breakfast; the two words say
    // so.
    if (nextMealTime_txt) nextMealTime_txt->text(MealWindowText(breakfast ? "今日晚饭" : "明日早饭", next));
    const double multi = CardEffectHelper::GetMealRewardMulti();
    auto addRow = [this](GameRewardType kind, const std::string& coe, bool bonus, double m) {
        if (!rewardItem || !reward_content) return;
        engine::GameObject* go = engine::Instantiate(rewardItem.get(), reward_content.get(), false);
        // A copy of the hidden template starts inactive too, so it has to be switched on.
        go->SetActive(true);
        UI_Reward* row = go->GetComponent<UI_Reward>();
        if (!row) return;
        row->Refresh(kind, coe, bonus, m);
        tempList.emplace_back(row);
    };
    for (const EachRewardConfig& row : CurMealConfig->rewardConfig)
        addRow(row.rewardType, row.coe, false, multi);
    const int mealDiamond = CardEffectHelper::GetMealDiamond();
    // The card's diamonds get a row of their own, flagged as a bonus, and only when there are
    // some.
    if (mealDiamond > 0) addRow(GameRewardType::Diamond, engine::NetFormat::Int(mealDiamond), true, multi);
    SetButtonsUsable(true);
    // Opening the meal screen clears the red dot on the main screen's meal button.
    if (UI_Main* main = UI_Main::Find(); main && main->meal_btn)
        if (engine::Transform* dot = main->meal_btn->transform()->Find("RedPoint_img"))
            dot->gameObject()->SetActive(false);
}

void UI_Meal::SetButtonsUsable(bool usable) {
    if (claim_btn) claim_btn->interactable(usable);
    if (close_btn) close_btn->interactable(usable);
}

// Needs CurMealConfig set; both callers test it first. A true result has already closed the
// screen, so the caller must simply return.
bool UI_Meal::ClaimOpen() {
    if (!RewardH::ClaimOpen(kMealClaim, MealOf(CurMealConfig->type))) return false;
    // Its first claim is paid when the server answers; this one pays nothing.
    OnCloseButtonDown();
    return true;
}

void UI_Meal::OnClaimButtonDown() {
    if (!CurMealConfig) return;
    const std::string position = MealHelper::PositionText(CurMealConfig->type);
    if (position.empty() || ClaimOpen()) return;
    Counter::AdButtonClick(position, 3);
    // Both buttons stay locked while the video runs, which keeps a second press from starting
    // another one. ADFinish unlocks them if no reward was earned.
    SetButtonsUsable(false);
    engine::Ref<UI_Meal> self(this);
    ADHelper::showReward("meal", ADHelper::AdFinish([self](bool rewarded) {
                             if (self) self->ADFinish(rewarded);
                         }),
                         position, 0);
}

void UI_Meal::ADFinish(bool couldReward) {
    if (!couldReward || !CurMealConfig) {
        SetButtonsUsable(true);
        return;
    }
    // Asked again because a claim for this meal may have opened while the video was playing.
    if (ClaimOpen()) return;
    SetButtonsUsable(false);
    // The amounts are worked out at this moment with the current card bonuses, not taken from the
    // rows on screen.
    const RewardHelper::RewardMap rewards = MealHelper::BuildRewardMap(
        *CurMealConfig, CardEffectHelper::GetMealRewardMulti(), CardEffectHelper::GetMealDiamond());
    engine::Ref<UI_Meal> self(this);
    const MealType type = CurMealConfig->type;
    // The answer can arrive after the screen is gone. Then only the main screen's buttons are
    // refreshed, and only if the claim was made. With the screen still there, a failed claim
    // unlocks the buttons for another try.
    RewardH::GainClaim(MealRewards(rewards), MealHelper::RewardReason(type), kMealClaim, MealOf(type),
                       [self](bool made) {
                           if (!self) {
                               if (UI_Main* main = UI_Main::Find(); main && made) main->RefreshButtonState();
                               return;
                           }
                           if (made)
                               self->Granted();
                           else
                               self->SetButtonsUsable(true);
                       });
}

void UI_Meal::Granted() {
    SoundMgr::PlaySound("Coin", 1, false);
    UI_Main* main = UI_Main::Find();
    if (main) main->RefreshButtonState();
    // Captures nothing, so it can run after this screen is gone. It closes the screen directly
    // when the main screen, its power number or the claim button is missing, and is otherwise
    // handed to the reward effects.
    auto dispose = [] { UIMgr::Instance()->DisposeUI("UI_Meal"); };
    if (!main || !main->powerNum || !claim_btn) return dispose();
    UI_RewardPanel::ShowRewardEffects(RewardObject::Power, claim_btn->transform(),
                                      main->powerNum->transform(), 10, dispose, 1, true);
}

void UI_Meal::OnCloseButtonDown() {
    UIMgr::Instance()->DisposeUI("UI_Meal");
}
