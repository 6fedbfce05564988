/*
 * Carries out the two halves of a feed outcome: asking for a reminder card, and bringing a player
 * who launched from one to the right place. Requests pass through CommonRequestSubscribe to the
 * manager, which builds the card and later hands the answer to OnRequestSubscribe. On launch the
 * manager asks CanTrigger first, then calls Trigger on the outcomes listed in the matching entry.
 * A false from Trigger makes the manager move on to the next listed entry.
 */
#include "platform/DirectOutcomeBase.h"

#include <algorithm>
#include <vector>

#include "core/LogMgr.h"
#include "core/SaveDataMgr.h"
#include "economy/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "hub/UI_Main.h"
#include "net/NetTime.h"
#include "platform/DirectOutcomeManager.h"
#include "platform/FeedSubscribeCtrl.h"
#include "ui/UIMgr.h"
#include "warmap/MainFoodItem.h"
#include "warmap/UI_War.h"
#include "warmap/WarData.h"
#include "warmap/WarManager.h"
#include "warmap/WarUtils.h"

// The argument's value is not used; its type selects the overload. The table is static because the
// returned span only points into it.
std::span<const EnumMember<DirectOutcomeType>> EnumMembers(DirectOutcomeType) {
    static const std::vector<EnumMember<DirectOutcomeType>> table = {
        {DirectOutcomeType::OfflineReward, "OfflineReward", {EnumMarker<DescriptionAttribute>("1")}},
        {DirectOutcomeType::MainFood, "MainFood", {EnumMarker<DescriptionAttribute>("2")}},
        {DirectOutcomeType::WarFood, "WarFood", {EnumMarker<DescriptionAttribute>("3")}},
        {DirectOutcomeType::CardDraw, "CardDraw", {EnumMarker<DescriptionAttribute>("4")}},
    };
    return table;
}

namespace {

DirectOutcomeManager* DirectOutcomes() {
    return DirectOutcomeManager::Instance();
}

UI_Main* DirectMainScreen() {
    return UIMgr::Find<UI_Main>();
}

// War food and card draw: "0" says there is nothing to remind of.
bool DirectNothingToRemind(DirectOutcomeType type, const std::string& data) {
    // "0" would parse as a due time like any other number, so it has to be caught before the
    // manager sees it.
    if (data != "0") return false;
    Fennick::LogMgr::LogWaring(EnumExtension::GetName(type) + " RequestSubscribe: nothing to remind of");
    return true;
}

}  // namespace

bool DirectOutcomeBase::CanRequestSubscribe(DirectFromType fromType) {
    return CommonCanRequestSubscribe(fromType) == 0;
}

// The launch must match on both scene and entry id before the rules are evaluated. Both are
// compared as text, and the id has the same form CommonRequestSubscribe writes into a card's
// Extra, "2" for entry 2.
bool DirectOutcomeBase::CanTrigger() {
    const DirectOutcomeConfig& cfg = Cfg();
    Fennick::LogMgr::LogNormal("CommonCanTrigger cfg:" + std::to_string(cfg.Id) + " scene: " + cfg.Scene);
    const FeedSubscribeLaunchData& launch = FeedSubscribeCtrl::Instance()->LaunchData;
    if (launch.FeedGameScene != cfg.Scene) return false;
    const std::string id = std::to_string(cfg.Id);
    if (std::find(launch.CfgIdList.begin(), launch.CfgIdList.end(), id) == launch.CfgIdList.end())
        return false;
    return CommonCanTrigger() == 0;
}

int DirectOutcomeBase::CommonCanRequestSubscribe(DirectFromType fromType) {
    return DirectOutcomes()->CommonCanRequestSubscribe(fromType, Cfg().RequestSub2List);
}

int DirectOutcomeBase::CommonCanTrigger() {
    return DirectOutcomes()->CommonCanTrigger(Cfg().Id, Cfg().CheckTrigger2List);
}

void DirectOutcomeBase::CommonRequestSubscribe(const std::string& data) {
    const DirectOutcomeType type = Type;
    // The answer may arrive after ResetConfig has destroyed and rebuilt the outcomes, so the
    // callback keeps the type and looks the object up again. If that kind no longer exists, the
    // answer is dropped here.
    DirectOutcomes()->CommonRequestSubscribe(
        Cfg(), data, [type](int code, const std::optional<std::string>& message) {
            if (DirectOutcomeBase* self = DirectOutcomes()->GetDirectOutcomeByType(type))
                self->OnRequestSubscribe(code, message);
        });
}

void DirectOutcomeBase::OnRequestSubscribe(int code, const std::optional<std::string>& message) {
    Fennick::LogMgr::LogNormal(EnumExtension::GetName(Type) + "OnRequestSubscribe:", code,
                               message.value_or(""));
}

// The passed time is ignored. With the default interval of 14400 and a now of 1000000, the card is
// due at 1014400. The formatted date serves only the log.
void OfflineRewardOutcome::RequestSubscribe(const std::string&) {
    const int64_t due = NetTime::GetNowTimeS() + Cfg().TriggerInterval;
    Fennick::LogMgr::LogNormal(
        "OfflineReward",
        " GetTimeStampS:" + NetTime::Now().AddSeconds(Cfg().TriggerInterval).ToString("yyyy-MM-dd HH:mm:ss"));
    CommonRequestSubscribe(std::to_string(due));
}

bool OfflineRewardOutcome::Trigger() {
    GameManager* root = GameManager::Instance();
    return root && root->ShowOfflinePanel("DirectOutcome");
}

void MainFoodOutcome::RequestSubscribe(const std::string& data) {
    CommonRequestSubscribe(data);
}

// Acts as if the player had tapped the gift. The tap is made during a cooldown as well, but the
// result is then false, so the manager tries the next entry.
bool MainFoodOutcome::Trigger() {
    UI_Main* main = DirectMainScreen();
    engine::Transform* food = main ? main->transform()->Find("Food") : nullptr;
    MainFoodItem* item = food ? food->gameObject()->GetComponent<MainFoodItem>() : nullptr;
    if (!item) {
        Fennick::LogMgr::LogWaring("MainFood Trigger: no carrot gift on the main screen");
        return false;
    }
    // Read before the click, so the result reflects the state the player arrived in and not what
    // the click leaves behind.
    const bool ready = !item->isCooldown;
    item->OnBtnFoodClick();
    return ready;
}

void WarFoodOutcome::RequestSubscribe(const std::string& data) {
    if (DirectNothingToRemind(Type, data)) return;
    CommonRequestSubscribe(data);
}

// Checks that a harvest is possible and that the first cooldown has run out before it opens any
// screen. True means the war screen was asked to open; what happens in the callback afterwards is
// not reported back.
bool WarFoodOutcome::Trigger() {
    if (!WarUtils::CanHarvest()) return false;
    if (SaveDataMgr::Instance()->LoadPlayerData<WarData>()->GetHavestCarrotCoolTime(0) > 0) return false;
    UI_Main* main = DirectMainScreen();
    if (!main) return false;
    main->OnWarButtonDown([](UI_War* war) {
        // The callback can be handed no screen, in which case the farm is not opened.
        if (!war) return;
        // A map still being built runs the farm once it stands.
        if (WarManager::Instance()->finishInit) {
            war->OnFarmButtonDownAutoOpenFood();
            return;
        }
        // The handler runs later, when the map finishes, so it holds a Ref it can test and not the
        // bare pointer, since the screen may be gone by then.
        engine::Ref<UI_War> held(war);
        war->onMapInitFinish = [held] {
            if (held) held->OnFarmButtonDownAutoOpenFood();
        };
    });
    return true;
}

void CardDrawOutcome::RequestSubscribe(const std::string& data) {
    if (DirectNothingToRemind(Type, data)) return;
    CommonRequestSubscribe(data);
}

// Presses the card button on the main screen; without that screen it reports false and the next
// listed entry gets its turn.
bool CardDrawOutcome::Trigger() {
    UI_Main* main = DirectMainScreen();
    if (!main) return false;
    main->OnCardButtonDown();
    return true;
}
