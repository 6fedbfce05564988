/*
 * Speeds up an unripe coin carrot for diamonds or a bucket of water. Each pour is first written
 * down by PourOf as a small JSON object; ApplyPour changes the record from that object alone, and
 * Poured then brings the screen up to date. A paid pour goes through Pour and the claim registered
 * here, while a free one calls ApplyPour directly. Diamonds and the super bucket ripen the carrot
 * at once; a common bucket shortens the growth and ripens it only when no time is left.
 */
#include "warmap/UI_FoodPourPopups.h"

#include <cmath>

#include "cards/CardEffectHelper.h"
#include "cards/CardManager.h"
#include "cards/CardUtils.h"
#include "core/EffectExtension.h"
#include "core/TimeUtils.h"
#include "core/Utils.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "economy/RewardH.h"
#include "engine/base/NetFormat.h"
#include "engine/core/Resources.h"
#include "engine/ui/Sprite.h"
#include "net/ModifyUserInfoBody.h"
#include "platform/Counter.h"
#include "platform/DirectConditionChecker.h"
#include "platform/DirectOutcomeManager.h"
#include "shop/Purchaser.h"
#include "social/TFConfig.h"
#include "ui/TipsMgr.h"
#include "ui/UIMgr.h"
#include "warmap/UI_Farm.h"
#include "warmap/UI_FoodPopups.h"
#include "warmap/WarData.h"
#include "warmap/WarHelper.h"
#include "warmap/WarManager.h"
#include "warmap/WarPopupSteps.h"
#include "warmap/WarUtils.h"

namespace {

std::shared_ptr<WarData> PourRecord() {
    GameManager* root = GameManager::Instance();
    return root ? root->getWarData() : nullptr;
}

void ButtonLabel(engine::Button* button, const std::string& text) {
    if (engine::Transform* t = button ? button->transform()->Find("Text") : nullptr)
        if (auto* label = t->GetComponent<engine::Text>()) label->text(text);
}

// These strings are written into the pour's JSON and compared again when it is applied, so both
// sides must use the same ones. An empty bucket name means the pour is paid with diamonds.
constexpr const char* kPourClaim = "carrotPour";
constexpr const char* kSuperBucket = "super";
constexpr const char* kCommonBucket = "common";

bool CarrotRipe(const std::string& trans) {
    std::shared_ptr<WarData> record = PourRecord();
    if (!record) return false;
    // Looked up with find, so asking about an unknown tile adds no entry and counts as unripe.
    auto it = record->foodStateDict.find(trans);
    return it != record->foodStateDict.end() && it->second;
}

// The seconds a common bucket takes off the growth.
int ReduceSeconds() {
    // The cards' seconds and the configured ones add up; without a configuration the cards' part
    // stands alone.
    int seconds = CardEffectHelper::GetExCommonBucketReduceSec();
    if (ConfigManager* configs = ConfigManager::Instance(); configs && configs->tfConfig)
        seconds += configs->tfConfig->reduceGrowupTime_CoinCarrot;
    return seconds;
}

// The pour paid: its bucket off the mirror and the carrot grown, in the commit that spends it,
// whether or not the pop-up is still there.
[[maybe_unused]] const bool kPourRegistered = RewardH::RegisterClaim(
    kPourClaim,
    [](const nlohmann::ordered_json& of, bool paid) { return !paid || UI_FoodPourPopups::ApplyPour(of); });

}  // namespace

void UI_FoodPourPopups::Awake() {
    engine::Ref<UI_FoodPourPopups> self(this);
    // Ties a button to a member function, skips a button that is not set, and checks at the click
    // that the pop-up still exists.
    auto bind = [self](engine::Button* b, void (UI_FoodPourPopups::*action)()) {
        if (b)
            b->onClick().AddListener([self, action] {
                if (self) (self.get()->*action)();
            });
    };
    bind(useDiamond_btn.get(), &UI_FoodPourPopups::OnUseDiamondButton);
    bind(useBucket_btn.get(), &UI_FoodPourPopups::OnUseBucketButton);
    bind(close_btn.get(), &UI_FoodPourPopups::OnCloseButtonDown);
    bind(switch_btn.get(), &UI_FoodPourPopups::OnSwitchBucketBtn);
}

void UI_FoodPourPopups::OnEnable() {
    transform()->SetAsLastSibling();
    // It zooms in without dimming the main screen: its close leaves no dimming to undo.
    if (transform()->childCount() > 0) EffectExtension::ZoomEffect_Bounce(transform()->GetChild(0), 0.1f);
}

// Zero when there is no record, which the price and the sign then treat as no time left.
double UI_FoodPourPopups::RestTime() {
    std::shared_ptr<WarData> record = PourRecord();
    return record ? WarManager::GetFoodGrowupRestTime(static_cast<float>(WarManager::GetTotalGrowupTime()),
                                                      record->foodGrowupBeginTime)
                  : 0;
}

void UI_FoodPourPopups::Update() {
    if (!sign_txt) return;
    // A carrot that is not the growing one has no countdown, so it gets a fixed sentence.
    if (!inCutdown) {
        sign_txt->text(LocalizationHelper::GetWord("胡萝卜还不能收获"));
        return;
    }
    sign_txt->text(LocalizationHelper::GetWord("x后可收获", TimeUtils::GetTimeStr(RestTime())));
}

void UI_FoodPourPopups::Refresh(bool cutdown, UI_Food* carrot, int type, const std::string& trans,
                                bool inFarm) {
    // A pour that ripened its carrot closes the pop-up with the buttons still disabled, so they
    // are enabled here. This comes before RefreshPrice, which disables again whatever the player
    // cannot afford.
    SetButtonsUsable(true);
    // Each opening starts on the super bucket, whatever was selected before.
    selectedSuperBucket = true;
    inCutdown = cutdown, food = carrot, mapType = type, foodTrans = trans, InFarm = inFarm;
    RefreshPrice();
    if (title_txt) title_txt->text(LocalizationHelper::GetWord("成长中"));
    if (close_btn) close_btn->interactable(true);
    if (icon_img)
        icon_img->sprite(
            engine::Resources::Load<engine::Sprite>(WarUtils::GetFoodIcon(mapType, InFarm, true)));
}

// Steps 2 to 6 of the contents: the buttons' visibility, the price and the bucket row.
void UI_FoodPourPopups::RefreshPrice() {
    if (useBucket_btn) useBucket_btn->gameObject()->SetActive(inCutdown);
    // The price is kept until the next refresh, so the amount spent is the one on display even
    // though the countdown runs on.
    needDimaond = GetNeedDiamond();
    GameManager* root = GameManager::Instance();
    const int diamonds = root && root->PlayerData ? root->PlayerData->diamond : 0;
    const bool enough = diamonds >= needDimaond;
    if (useDiamond_btn) {
        useDiamond_btn->gameObject()->SetActive(inCutdown);
        useDiamond_btn->interactable(enough);
        ButtonLabel(useDiamond_btn.get(), LocalizationHelper::GetWord(enough ? "立即成熟" : "钻石不足"));
    }
    if (needDiamond_txt)
        needDiamond_txt->text(engine::NetFormat::Format(
            "<color={0}>{1}</color>/{2}", enough ? "#000000" : "#FF0000", diamonds, needDimaond));
    RefreshUseBucketBtn();
}

// The day's pour count picks the base price, and counts past the list keep its last entry. For the
// growing carrot the base is scaled by the share of time left and rounded up. With prices 10, 20,
// 30 and a count of 1 the base is 20; with 1000 of 3600 seconds left, 5.56 becomes 6.
int UI_FoodPourPopups::GetNeedDiamond() const {
    const std::vector<int>& prices = WarManager::Instance()->warConfig().pourNeedDiamond_CoinCarrot;
    if (prices.empty()) return 0;
    std::shared_ptr<WarData> record = PourRecord();
    const int count = record ? record->dailyPourCounter_CoinCarrot : 0;
    const int base = prices[std::clamp(count, 0, static_cast<int>(prices.size()) - 1)];
    if (!inCutdown) return base;
    const double total = WarManager::GetTotalGrowupTime();
    // Guards the division below against a growth time of zero.
    if (total <= 0) return base;
    return static_cast<int>(std::ceil(static_cast<float>(base * RestTime() / total)));
}

// Redraws the bucket row for the selected kind. A pour takes one bucket, so a single one in stock
// is enough to enable the button.
void UI_FoodPourPopups::RefreshUseBucketBtn() {
    if (useBucket_btn) useBucket_btn->gameObject()->SetActive(inCutdown);
    std::shared_ptr<WarData> record = PourRecord();
    const int count =
        record ? (selectedSuperBucket ? record->superBucketAmount : record->commonBucketAmount) : 0;
    const char* image =
        selectedSuperBucket ? "Sprites/War/war_goldBucket_img" : "Sprites/War/war_commonBucket_img";
    if (useBucket_btn) {
        useBucket_btn->interactable(count > 0);
        ButtonLabel(useBucket_btn.get(), LocalizationHelper::GetWord(count > 0 ? "使用水桶" : "水桶不足"));
    }
    if (needBucket_txt)
        needBucket_txt->text(engine::NetFormat::Format("<color={0}>{1}</color>/{2}",
                                                       count > 0 ? "#000000" : "#FF0000", count, 1));
    if (bucket_img) bucket_img->sprite(engine::Resources::Load<engine::Sprite>(image));
}

void UI_FoodPourPopups::OnSwitchBucketBtn() {
    selectedSuperBucket = !selectedSuperBucket;
    RefreshUseBucketBtn();
}

void UI_FoodPourPopups::OnCloseButtonDown() {
    UIMgr::Instance()->CloseUI("UI_FoodPourPopups", false);
}

void UI_FoodPourPopups::SetButtonsUsable(bool usable) {
    for (engine::Button* b : {useDiamond_btn.get(), useBucket_btn.get(), close_btn.get()})
        if (b) b->interactable(usable);
}

// The same sum as the harvest pop-up's chance, but over effect 18: without any such effect no pour
// is free, whatever the bonus.
double UI_FoodPourPopups::GetFreeProb() {
    std::vector<AdditionData> effects = CardManager::Instance()->GetAdditionList(18);
    if (effects.empty()) return 0;
    double sum = 0;
    for (const AdditionData& effect : effects)
        if (!effect.coe.empty()) sum += effect.coe[0];
    return sum + CardUtils::Instance()->GetAdditionProbCoe();
}

// A snapshot of everything needed to apply the pour later, when the pop-up may show another
// carrot. A missing widget is written as carrot 0.
nlohmann::ordered_json UI_FoodPourPopups::PourOf(const char* bucket, bool isFreePour) const {
    engine::Ref<UI_Food> carrot = food;
    return {{"trans", foodTrans}, {"cutdown", inCutdown}, {"carrot", carrot ? carrot->CurIndex : 0},
            {"bucket", bucket},   {"free", isFreePour},   {"price", needDimaond}};
}

// Static and fed by the JSON only, so it works without the pop-up. False means that nothing was
// changed.
bool UI_FoodPourPopups::ApplyPour(const nlohmann::ordered_json& of) {
    std::shared_ptr<WarData> record = PourRecord();
    if (!record || !of.is_object()) return false;
    const std::string bucket = of.value("bucket", "");
    const bool isSuper = bucket == kSuperBucket;
    // A free pour keeps its bucket, and a diamond pour has none to take; diamonds are not deducted
    // here.
    if (!bucket.empty() && !of.value("free", false)) {
        Counter::OnBucketChange(1, false, of.value("price", 0), "浇灌", isSuper);
        (isSuper ? record->superBucketAmount : record->commonBucketAmount) -= 1;
    }
    record->SetDirty();
    if (bucket == kCommonBucket) {
        // Moving the begin time back shortens the rest by the same amount: with 2600 seconds left
        // and a reduction of 600, 2000 remain.
        record->foodGrowupBeginTime = PlayerData::Stamp(
            WarHelper::DecodeStamp(record->foodGrowupBeginTime).AddSeconds(-ReduceSeconds()));
        DirectOutcomeManager::Instance()->RequestByType(DirectOutcomeType::WarFood,
                                                        DirectFromType::FoodReduceGroupTime,
                                                        std::to_string(WarManager::GetNextGrowupTimeS()));
        // The pour counts as applied although the carrot is still growing. It leaves before the
        // daily counter, so only pours that ripen a carrot move the diamond price along its list.
        if (RestTime() > 0) return true;
    }
    const std::string trans = of.value("trans", "");
    // The growing carrot goes through GrowRecord, which also restarts the clock and picks the next
    // one. Any other carrot just turns ripe, and the running growth is left alone.
    if (of.value("cutdown", false)) {
        UI_Food::GrowRecord(of.value("carrot", 0));
    } else {
        record->changeFoodState(trans, true, "UI_FoodPourPopups|Mature");
        if (WarManager* map = WarManager::HeldInstance()) map->SetFoodShow();
    }
    record->dailyPourCounter_CoinCarrot += 1;
    return true;
}

// Stops a second pour on a tile whose first one is still pending; claims for other tiles do not
// count. True tells the caller to stop, with the pop-up already closed.
bool UI_FoodPourPopups::ClaimOpen() {
    const std::string trans = foodTrans;
    if (!RewardH::ClaimOpenWhere(kPourClaim, [&trans](const nlohmann::ordered_json& of) {
            return of.is_object() && of.value("trans", "") == trans;
        }))
        return false;
    // Its first pour is applied when the server answers; this one spends nothing.
    OnCloseButtonDown();
    return true;
}

void UI_FoodPourPopups::Pour(const char* bucket) {
    engine::Ref<UI_FoodPourPopups> self(this);
    nlohmann::ordered_json of = PourOf(bucket, false);
    std::vector<ModifyUserInfoBody> spend;
    const char* label = "钻石消耗_浇灌";
    // Diamonds are spent at the displayed price, buckets one at a time.
    if (std::string(bucket).empty()) {
        spend.emplace_back(UserInfoType::Diamond, needDimaond, UpdateMode::Consume);
    } else {
        const bool isSuper = std::string(bucket) == kSuperBucket;
        spend.emplace_back(isSuper ? UserInfoType::SuperBucket : UserInfoType::CommonBucket, 1,
                           UpdateMode::Consume);
        label = isSuper ? "消耗金色水桶_浇灌" : "消耗普通水桶_浇灌";
    }
    // The tile and the widget are copied, because the members may belong to another carrot when
    // the answer arrives.
    const std::string trans = foodTrans;
    engine::Ref<UI_Food> carrot = food;
    RewardH::ChangeClaim(spend, label, kPourClaim, of, [self, of, trans, carrot](bool made) {
        // The pop-up may have closed, or shows another carrot by now: the carrots redraw alone.
        if (!self || self->foodTrans != trans || !self->gameObject()->activeSelf()) {
            if (!made) return;
            // The record is asked first, since a common bucket may have left the carrot growing.
            if (carrot && CarrotRipe(trans)) carrot->IsGrowup = true;
            if (UI_Farm* farm = UIMgr::Instance()->FindUI<UI_Farm>()) farm->RefreshCarrot(-1);
            return;
        }
        if (made)
            self->Poured(of);
        else
            self->SetButtonsUsable(true);
    });
}

// Changes the screen only; ApplyPour must have run before, since the ripeness test below reads its
// result.
void UI_FoodPourPopups::Poured(const nlohmann::ordered_json& of) {
    const std::string bucket = of.value("bucket", "");
    const bool isFreePour = of.value("free", false);
    if (bucket.empty()) Purchaser::ShowGiftPop(ShopProduct::后勤礼包);
    if (isFreePour)
        TipsMgr::ShowLuckyTips(LocalizationHelper::GetWord("此次浇灌免消耗"),
                               CardUtils::Instance()->GetEffectGiantId(18).value_or(CardCache{}), false);
    if (bucket == kCommonBucket) {
        // Whole minutes: 600 seconds are announced as 10, and 90 as 1.
        Utils::ShowPopups(
            LocalizationHelper::GetWord("浇水成功，胡萝卜成熟时间减少x分钟", ReduceSeconds() / 60), 2, false);
        // Still growing, so the pop-up stays open, with the price worked out anew from the shorter
        // rest.
        if (!CarrotRipe(of.value("trans", ""))) {
            SetButtonsUsable(true);
            RefreshPrice();
            return;
        }
    }
    Matured();
}

void UI_FoodPourPopups::OnUseDiamondButton() {
    if (ClaimOpen()) return;
    // Disabled before the roll, so that a second click cannot start another pour while the server
    // is asked.
    SetButtonsUsable(false);
    if (CardUtils::ProbEvent(GetFreeProb())) {
        OnUseDiamondButtonAction(true);
        return;
    }
    Pour("");
}

// A free pour spends nothing, so it skips the claim: the record changes at once and the screen
// follows.
void UI_FoodPourPopups::OnUseDiamondButtonAction(bool isFreePour) {
    const nlohmann::ordered_json of = PourOf("", isFreePour);
    if (ApplyPour(of)) Poured(of);
}

void UI_FoodPourPopups::OnUseBucketButton() {
    if (ClaimOpen()) return;
    SetButtonsUsable(false);
    const bool isSuper = selectedSuperBucket;
    if (CardUtils::ProbEvent(GetFreeProb())) {
        OnUseBucketButtonAction(true, isSuper);
        return;
    }
    Pour(isSuper ? kSuperBucket : kCommonBucket);
}

// The bucket is named even for a free pour, because its kind decides whether the carrot ripens or
// only grows faster.
void UI_FoodPourPopups::OnUseBucketButtonAction(bool isFreePour, bool isSuper) {
    const nlohmann::ordered_json of = PourOf(isSuper ? kSuperBucket : kCommonBucket, isFreePour);
    if (ApplyPour(of)) Poured(of);
}

// Hands the ripe carrot over to the harvest pop-up and closes this one. The widget is marked here
// because the record's change does not reach it.
void UI_FoodPourPopups::Matured() {
    engine::Ref<UI_Food> carrot = food;
    if (carrot) carrot->IsGrowup = true;
    // Copied into the callback, which may run after this pop-up has closed or been refilled.
    const int index = carrot ? carrot->CurIndex : 0;
    const int type = mapType;
    const std::string trans = foodTrans;
    const bool inFarm = InFarm;
    UIMgr::Instance()->TryAsyncOpenUI<UI_FoodPopups>("", true,
                                                     [index, type, trans, inFarm](UI_FoodPopups* pop) {
                                                         if (pop)
                                                             pop->Refresh(index, type, trans, inFarm, -1);
                                                     });
    if (InFarm)
        if (UI_Farm* farm = UIMgr::Instance()->FindUI<UI_Farm>()) farm->RefreshCarrot(-1);
    OnCloseButtonDown();
}
