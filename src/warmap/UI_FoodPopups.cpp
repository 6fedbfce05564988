/*
 * Pays out a ripe coin carrot and puts it back among the unripe ones. Refresh fills in which
 * carrot is shown, and Update repeats it every frame once the shared cool-down is over. A confirm
 * goes either to the micro-payment or to the rewarded video, and both end in ADFinish, which
 * stamps the record, pays, unripens the carrot and starts the icon flight. The same pop-up serves
 * the map and the farm, and InFarm decides which of them is updated.
 */
#include "warmap/UI_FoodPopups.h"

#include "cards/CardManager.h"
#include "cards/CardUtils.h"
#include "core/TimeUtils.h"
#include "core/TweenMgr.h"
#include "core/Utils.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "economy/MissionMgr.h"
#include "engine/base/NetFormat.h"
#include "engine/core/Resources.h"
#include "engine/ui/Sprite.h"
#include "hub/DailyMissionManager.h"
#include "net/UnbiasedTime.h"
#include "platform/ADHelper.h"
#include "platform/Counter.h"
#include "platform/DirectConditionChecker.h"
#include "platform/DirectOutcomeManager.h"
#include "shop/Item_MicroPayment.h"
#include "shop/Purchaser.h"
#include "tutorial/GuideManager.h"
#include "ui/SoundMgr.h"
#include "ui/UIMgr.h"
#include "warmap/UI_Farm.h"
#include "warmap/UI_LuckyPopups.h"
#include "warmap/UI_War.h"
#include "warmap/WarData.h"
#include "warmap/WarManager.h"
#include "warmap/WarPopupSteps.h"
#include "warmap/WarUtils.h"

namespace {

std::shared_ptr<WarData> HarvestRecord() {
    GameManager* root = GameManager::Instance();
    return root ? root->getWarData() : nullptr;
}

}  // namespace

void UI_FoodPopups::Awake() {
    engine::Ref<UI_FoodPopups> self(this);
    if (confirm_btn) {
        confirm_btn->onClick().AddListener([self] {
            if (self) self->OnConfirmButtonDown();
        });
        if (engine::Transform* t = confirm_btn->transform()->Find("MicroPayment"))
            _itemMicroPayment = t->GetComponent<Item_MicroPayment>();
        Fennick::TweenMgr::Instance()->playAdBtnAni(confirm_btn->transform(), true);
    }
    if (close_btn)
        close_btn->onClick().AddListener([self] {
            if (self) self->OnCloseButtonDown();
        });
    // The micro-payment reports to the same ADFinish as the video, so the reward has a single
    // path.
    if (_itemMicroPayment)
        _itemMicroPayment->InitData(MicroPaymentId::WarFoodPopups, [self](bool paid) {
            if (self) self->ADFinish(paid);
        });
}

void UI_FoodPopups::OnEnable() {
    transform()->SetAsLastSibling();
    WarPopupSteps::OnShown(this);
    // The confirm button is hidden for as long as the guide runs; this is decided each time the
    // pop-up is enabled.
    if (confirm_btn) confirm_btn->gameObject()->SetActive(!GuideManager::IsInGuide());
}

void UI_FoodPopups::OnView() {
    UIBase::OnView();
    if (_itemMicroPayment) _itemMicroPayment->TryShow();
}

void UI_FoodPopups::Update() {
    std::shared_ptr<WarData> record = HarvestRecord();
    const double cool = record ? record->GetHavestCarrotCoolTime(0) : 0;
    if (cool <= 0) {
        if (coolTime_txt) coolTime_txt->text("");
        // Refreshing with the pop-up's own values keeps the coin amount in step with the current
        // income and frees the button when the cool-down ends.
        if (!waiting) Refresh(foodIndex, mapType, FoodTransStr, InFarm, curIndex_Farm);
        return;
    }
    if (coolTime_txt)
        coolTime_txt->text(LocalizationHelper::GetWord("冷却中") + ":" + TimeUtils::GetTimeStr(cool));
}

void UI_FoodPopups::Refresh(int index, int type, const std::string& transStr, bool inFarm, int curIndex) {
    foodIndex = index, mapType = type, InFarm = inFarm, curIndex_Farm = curIndex;
    // An empty tile string stands for the area the player is on; from here on FoodTransStr holds
    // the real key.
    FoodTransStr = transStr.empty() ? WarManager::Instance()->GetPlayerCurArea() : transStr;
    const int award = WarManager::GetFoodAwardTime();
    // The base is 3600 seconds, shown as 60 minutes, and any surplus is added in red. An award of
    // 4200 seconds gives 60 and (+10); the integer division drops leftover seconds.
    const std::string minutes = award == 3600 ? std::string("60")
                                              : engine::NetFormat::Format("{0}<color={1}>(+{2})</color>", 60,
                                                                          "#FF0000", (award - 3600) / 60);
    if (sign_txt) sign_txt->text(LocalizationHelper::GetWord("可获得x分钟收益", minutes));
    std::shared_ptr<WarData> record = HarvestRecord();
    if (confirm_btn) confirm_btn->interactable(!record || record->GetHavestCarrotCoolTime(0) <= 0);
    if (gainCoin_txt) {
        GameManager* root = GameManager::Instance();
        // Income per second times the award time: 5 a second over 3600 seconds shows 18000. The
        // extra time that ADFinish may add is not part of this figure.
        const BigNumber coins = root ? root->powerPerSec * BigNumber(award) : BigNumber::Zero();
        gainCoin_txt->text(LocalizationHelper::GetWord("一共可获得x金币", Utils::GetNumberString(coins, 1)));
    }
    if (icon_img) {
        const std::string path = WarUtils::GetFoodIcon(mapType, InFarm, true);
        if (path != shownIcon) {
            shownIcon = path;
            icon_img->sprite(engine::Resources::Load<engine::Sprite>(path));
        }
    }
}

void UI_FoodPopups::OnConfirmButtonDown() {
    // When the micro-payment takes the click, no video is requested and waiting stays false.
    if (_itemMicroPayment && _itemMicroPayment->CheckRun()) return;
    Counter::AdButtonClick("抽奖_胡萝卜确认按钮", 1);
    waiting = true;
    if (confirm_btn) confirm_btn->interactable(false);
    engine::Ref<UI_FoodPopups> self(this);
    ADHelper::showReward("food", ADHelper::AdFinish([self](bool rewarded) {
                             if (self) self->ADFinish(rewarded);
                         }),
                         "抽奖_胡萝卜奖励", 1);
}

// Ends both ways of paying. A refusal only gives the button back: the record is untouched and the
// pop-up stays open for another try.
void UI_FoodPopups::ADFinish(bool couldReward) {
    waiting = false;
    if (confirm_btn) confirm_btn->interactable(true);
    if (!couldReward) return;
    GameManager* root = GameManager::Instance();
    std::shared_ptr<WarData> record = HarvestRecord();
    if (!root || !record) return;
    const std::string number = std::to_string(foodIndex);
    // The key is tested with contains first, because the index operator would add a number the
    // level does not track.
    if (root->PlayerData && root->PlayerData->epoch > 1 && record->havestStateInEpoch2.contains(number)) {
        record->havestStateInEpoch2[number] = true;
        GameManager::Save(true);
    }
    // The shared cool-down starts when the answer comes, unless the ad-free card holds.
    Purchaser::QueryCardState(ShopCard::免广告卡, [](bool active) {
        // The record is fetched again rather than captured, since the answer may come after this
        // method has returned.
        std::shared_ptr<WarData> r = HarvestRecord();
        if (!active && r) r->SyncLastHavestCarrotTime();
    });
    record->lastHavestTime = PlayerData::Stamp(UnbiasedTime::Now());
    GameManager::Save(true);
    const int award = WarManager::GetFoodAwardTime();
    const int extra = WarManager::GetFoodAwardTime_Prob();
    root->AddSecondPower(award + extra, "Normal");

    // Only hidden, not disposed of: the fields and the button's position are still read below. The
    // map stays locked until the icons land.
    gameObject()->SetActive(false);
    WarPopupSteps::LockMap(true);
    SoundMgr::PlaySound("Coin", 1, false);
    WarManager* map = WarManager::Instance();
    const std::string key = FoodTransStr;
    auto rc = WarManager::GetFoodTransPos(key);
    // A harvest on the map also occupies the carrot's tile; one from the farm leaves the map's
    // areas alone.
    if (!InFarm && rc) map->OccupyArea(rc->first, rc->second);
    // Must be asked before changeFoodState marks this carrot unripe, after which the answer could
    // no longer be true. If all were ripe, nothing was growing, so the clock starts now and a next
    // carrot is chosen. Otherwise another carrot is already growing and its begin time must stay.
    const bool allRipe = WarManager::FoodAllGrowup();
    if (allRipe) {
        record->foodGrowupBeginTime = PlayerData::Stamp(UnbiasedTime::Now());
        WarManager::GetNextFoodIndex(key);
    }
    record->changeFoodState(key, false, "UI_FoodPopups|ADFinish");
    map->SetFoodShow();
    if (allRipe)
        DirectOutcomeManager::Instance()->RequestByType(DirectOutcomeType::WarFood,
                                                        DirectFromType::AdFinishFromAllGrowup,
                                                        std::to_string(WarManager::GetNextGrowupTimeS()));
    if (MissionMgr* missions = MissionMgr::Instance()) {
        missions->UpdateProgress(MissionType::今日收获x次胡萝卜, 1);
        missions->UpdateProgress(MissionType::累计收获x次胡萝卜, 1);
    }
    DailyMissionManager::Instance()->SaveDailyMissionData(DailyMissonType::收获n次胡萝卜, 1);
    UI_Farm* farm = UIMgr::Instance()->FindUI<UI_Farm>();
    if (InFarm) {
        engine::GameObject* food = rc ? map->GetCurAreaFood(rc->first, rc->second) : nullptr;
        // The farm's entry is keyed by the tag of the map's carrot object, so that object is
        // looked up through the tile first.
        if (food) record->farmData.erase(food->tag());
        if (farm) farm->RefreshCarrot(curIndex_Farm);
    }
    GameManager::Save(true);

    UI_War* war = UIMgr::Instance()->FindUI<UI_War>();
    // The icons fly under the screen the harvest came from; the parent is null when that screen is
    // not open.
    engine::Transform* parent =
        InFarm ? (farm ? farm->transform() : nullptr) : (war ? war->transform() : nullptr);
    const engine::Vector3 from = confirm_btn ? confirm_btn->transform()->position() : engine::Vector3{};
    // The landing undoes the map lock and the main mask, and it captures nothing, so it does not
    // depend on the pop-up.
    WarPopupSteps::FlyCarrotIcons(from, parent, "Prefabs/UI/UI_Coin", kIcons, [] {
        WarPopupSteps::LockMap(false);
        WarPopupSteps::ShowMainMask(false);
        Purchaser::ShowNewPlayerGiftPop();
    });
    if (CardUtils::ProbEvent(GetProb())) {
        std::optional<CardCache> card = CardUtils::Instance()->GetEffectGiantId(17);
        // The lucky pop-up gets the extra seconds and the total already paid; it is told of them
        // by value because it opens later.
        UIMgr::Instance()->TryAsyncOpenUI<UI_LuckyPopups>("", true,
                                                          [extra, award, card](UI_LuckyPopups* lucky) {
                                                              if (lucky)
                                                                  lucky->Refresh(extra, award + extra, card);
                                                          });
    }
}

void UI_FoodPopups::OnCloseButtonDown() {
    // Read before the disposal, after which the members should not be touched.
    const bool inFarm = InFarm;
    UIMgr::Instance()->DisposeUI("UI_FoodPopups");
    WarPopupSteps::ShowMainMask(false);
    if (inFarm) return;
    WarManager* map = WarManager::Instance();
    // Closing without a harvest still occupies the tile the player is on.
    if (auto rc = WarManager::GetFoodTransPos(map->GetPlayerCurArea()))
        map->OccupyArea(rc->first, rc->second);
}

// With effects of 0.1 and 0.05 and a bonus of 0.02 the chance is 0.17. Without any effect it is 0,
// and the bonus is not applied on its own.
double UI_FoodPopups::GetProb() {
    std::vector<AdditionData> effects = CardManager::Instance()->GetAdditionList(17);
    if (effects.empty()) return 0;
    double sum = 0;
    for (const AdditionData& effect : effects)
        if (!effect.coe.empty()) sum += effect.coe[0];
    return sum + CardUtils::Instance()->GetAdditionProbCoe();
}
