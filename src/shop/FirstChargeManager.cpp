/*
 * Keeps the first-charge offer's state as the server reports it and drives its screen, red dots
 * and daily claims. GetFirstChargeInfo fetches the state, and OnDataChange then announces it,
 * opens the screen if a request is waiting and sets the dots. A claim goes through the change
 * journal, whose registered action pays the rewards, while the submit callback only shows them and
 * fetches the state again. FirstPayInfo is replaced only by a successful fetch, so purchases and
 * claims are judged by the last good answer.
 */
#include "shop/FirstChargeManager.h"

#include <algorithm>
#include <vector>

#include "core/EventManager.h"
#include "core/GameUtils.h"
#include "core/LogMgr.h"
#include "data/ConfigManager.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "economy/RewardH.h"
#include "engine/base/JsonReflect.h"
#include "engine/base/NetFormat.h"
#include "net/ApiService.h"
#include "net/ChangeJournal.h"
#include "net/HttpUtils.h"
#include "net/MonoExtension.h"
#include "platform/SdkMgr.h"
#include "shop/Purchaser.h"
#include "shop/UI_FirstCharge.h"
#include "ui/RedDot/GameModel.h"
#include "ui/UIMgr.h"
#include "ui/UI_GlobalMask.h"
#include "ui/UI_RewardShow.h"

std::span<const EnumMember<FirstChargeDayRewardState>> EnumMembers(FirstChargeDayRewardState) {
    using Text = Fennick::CustomDescriptionAttribute;
    // Static because the returned span only points at the rows, which must outlive the call.
    static const std::vector<EnumMember<FirstChargeDayRewardState>> table = {
        {FirstChargeDayRewardState::LOCK, "LOCK", {EnumMarker<Text>("不可领取")}},
        {FirstChargeDayRewardState::UNLOCK, "UNLOCK", {EnumMarker<Text>("领取")}},
        {FirstChargeDayRewardState::RECEIVED, "RECEIVED", {EnumMarker<Text>("已领取")}},
    };
    return table;
}

namespace {

PlayerData* FirstChargePlayer() {
    GameManager* root = GameManager::Instance();
    return root && root->PlayerData ? root->PlayerData.get() : nullptr;
}

bool FirstChargeShopOpen() {
    return Fennick::GameUtils::Instance()->CheckOpenShopping(false);
}

constexpr const char* kClaimAction = "firstChargeDay";

// The rows a day's claim paid, as the server's reply names them; none for a reply without them.
std::vector<RewardConfig> FirstChargeRewardsOf(const HttpEnvelope& e) {
    // Checked before reading, so a reply with no data, or with data that is not an object, gives
    // an empty list.
    if (!e.data || !e.data->is_object() || !e.data->contains("rewards")) return {};
    std::vector<BagInfo> rows;
    if (!engine::json::Read((*e.data)["rewards"], rows, "first charge rewards")) return {};
    return BagInfoEx::ToRewardConfigList(rows);
}

// Registered during static initialisation and tied to no manager or screen, so the payout needs
// only the server's reply.
[[maybe_unused]] const bool kClaimRegistered =
    ChangeJournal::RegisterAction(kClaimAction, [](const PendingChange&, const HttpEnvelope& e, bool paid) {
        if (!paid) return true;
        // The server-kept kinds came with the claim: only the kinds the device keeps are paid.
        const std::vector<RewardConfig> rewards = FirstChargeRewardsOf(e);
        if (!rewards.empty()) RewardH::GainMulti(rewards, FirstChargeManager::kGetType, true);
        return true;
    });

}  // namespace

void FirstChargeManager::OnGetNewInstance() {
    const auto& game = Fennick::SdkMgr::Instance()->RemoteCfg().gameCfg;
    // All three are needed: a remote game config, the feature's code in it and an open shop. This
    // is decided when the instance is created and holds until enabled is called again.
    enabled(game && game->HasDevCode(kFeatureDevCode) && FirstChargeShopOpen());
}

void FirstChargeManager::enabled(bool on) {
    enabled_ = on;
    if (onEnabledChangeEvent) onEnabledChangeEvent(on);
}

std::string FirstChargeManager::ProductId() {
    ConfigManager* configs = ConfigManager::Instance();
    const ProductConfig* product = configs && configs->ShoppingConfig
                                       ? configs->ShoppingConfig->getConfigByName(FirstChargeProductId)
                                       : nullptr;
    // Falls back to the config name itself when the shop config or the product is not there.
    return product ? product->getId() : FirstChargeProductId;
}

void FirstChargeManager::OnEnterMain() {
    Fennick::LogMgr::LogNormal("FirstChargeManager OnEnterMain");
    if (enabled_) GetFirstChargeInfo();
}

bool FirstChargeManager::CheckOpenFirstChargeUI(const std::string& from) {
    _checkOpenFirstChargeUIFrom = from;
    if (enabled_) {
        PlayerData* player = FirstChargePlayer();
        // After a battle the screen is offered only while its counter is 0; OnDataChange raises
        // the counter when it asks for the screen. Other sources are not held to this.
        if (from == kFromExitBattle && player && player->getCommonCount(kExitBattleCount) > 0) return false;
        GetFirstChargeInfo();
        // The screen is not opened here: the flag waits for the next OnDataChange, so the screen
        // comes up once the fetch has been answered.
        _isNeedOpenUI = true;
        return true;
    }
    // With the feature off, the gift pop-up takes its place if the shop is open. The result is
    // true either way; only the repeat after a battle gives false.
    if (FirstChargeShopOpen()) Purchaser::ShowGiftPop(ShopProduct::新超值新手礼包);
    return true;
}

void FirstChargeManager::GetFirstChargeInfo() {
    MonoExtension::Get<FirstPayInfoDTO>(
        HttpUtils::RunnerOf(nullptr), ApiService::FirstPayGetInfo, nlohmann::ordered_json::object(),
        [](const ResponseBody<FirstPayInfoDTO>& r) {
            FirstChargeManager* self = FirstChargeManager::Instance();
            if (r.IsSuccess()) {
                // Worked on as a copy and moved into FirstPayInfo once both dictionaries are
                // filled, so readers do not meet a half-built state.
                FirstPayInfoDTO info = r.data;
                // recordMap is JSON inside a string. Parsing runs without exceptions, so malformed
                // text gives a discarded value that fails the object test and adds no day states.
                nlohmann::ordered_json record = nlohmann::ordered_json::parse(info.recordMap, nullptr, false);
                if (record.is_object())
                    for (const auto& [day, state] : record.items())
                        if (state.is_number_integer()) info.recordDict[day] = state.get<int>();
                for (const auto& [day, rows] : info.fistPayConfigMap)
                    info.rewardConfigsDict[day] = BagInfoEx::ToRewardConfigList(rows);
                self->FirstPayInfo = std::move(info);
            } else {
                UI_GlobalMask::CloseMask();
            }
            // Runs after a failure too: the earlier state is kept and a waiting request to open
            // the screen is still served.
            self->OnDataChange();
        },
        true, true, false);
}

void FirstChargeManager::OnDataChange() {
    Fennick::EventManager::Instance()->DispatchEvent(kDataChangeEvent);
    if (_isNeedOpenUI) {
        // Cleared before opening, so one request opens the screen once and later refreshes only
        // update it.
        _isNeedOpenUI = false;
        UIMgr::TryAsyncOpen<UI_FirstCharge>();
        if (_checkOpenFirstChargeUIFrom == kFromExitBattle)
            if (PlayerData* player = FirstChargePlayer()) player->changeCommonCount(kExitBattleCount, 1);
    }
    RedDotSystem::GameModel& model = RedDotSystem::GameModel::Singleton();
    for (const auto& [day, state] : FirstPayInfo.recordDict) {
        // Only a day that can be claimed now lights its dot; locked and received days turn it off.
        // A day missing from the record leaves its dot as it was.
        const bool claimable = state == static_cast<int>(FirstChargeDayRewardState::UNLOCK);
        if (day == "1") model.SetFirstchargeDay1RewardFunc(claimable);
        if (day == "2") model.SetFirstchargeDay2RewardFunc(claimable);
        if (day == "3") model.SetFirstchargeDay3RewardFunc(claimable);
    }
}

void FirstChargeManager::PurchaseFirstCharge() {
    if (!FirstPayInfo.haveBuy) Purchaser::OnPurchaseClick(ProductId());
}

std::vector<RewardConfig> FirstChargeManager::GetDayRewardList(int day) const {
    // Days are keyed by their decimal text, so day 2 is looked up as "2". An unknown day gives an
    // empty list.
    auto it = FirstPayInfo.rewardConfigsDict.find(std::to_string(day));
    return it == FirstPayInfo.rewardConfigsDict.end() ? std::vector<RewardConfig>{} : it->second;
}

FirstChargeDayRewardState FirstChargeManager::GetDayRewardState(int day) const {
    auto it = FirstPayInfo.recordDict.find(std::to_string(day));
    if (it == FirstPayInfo.recordDict.end()) return FirstChargeDayRewardState::LOCK;
    // Values out of range are pulled to the nearest state before the cast: 5 becomes 2 and -1
    // becomes 0.
    return static_cast<FirstChargeDayRewardState>(std::clamp(it->second, 0, 2));
}

int FirstChargeManager::GetMaxUnlockDay() const {
    int best = 0;
    for (const auto& [day, state] : FirstPayInfo.recordDict) {
        // Received days count as unlocked as well. With "1" received, "2" claimable and "3" locked
        // the result is 2; with no unlocked day it is 0.
        if (state == static_cast<int>(FirstChargeDayRewardState::LOCK)) continue;
        int64_t value = 0;
        // Keys that are not numbers or exceed 1000 are skipped, which also keeps the narrowing to
        // int within range.
        if (engine::NetFormat::TryParseInt(day, value) && value > best && value <= 1000)
            best = static_cast<int>(value);
    }
    return best;
}

void FirstChargeManager::ClaimCurrentDayReward(int day) {
    if (!FirstPayInfo.haveBuy) return;
    // A day whose claim waits for the server's answer is not claimed again.
    const std::vector<PendingChange> open = ChangeJournal::Instance()->Open();
    // Compares with the part that Submit stores below, where the day is a number; the request
    // itself carries it as text. Another day's open claim does not block this one.
    if (std::any_of(open.begin(), open.end(), [day](const PendingChange& c) {
            return c.action == kClaimAction && c.part.is_object() && c.part.value("day", 0) == day;
        }))
        return;
    // The server credits its kinds with the claim; the journal pays the rest from the reply,
    // whether or not the screen is still open. The screen only shows what was paid.
    ChangeJournal::Instance()->Submit(ApiService::FirstPayGetReward, {{"day", std::to_string(day)}},
                                      kClaimAction, {{"day", day}}, [](bool made, const HttpEnvelope& e) {
                                          // A claim that did not go through only lifts the mask;
                                          // no rewards are shown and the state is not fetched
                                          // again.
                                          if (!made) {
                                              UI_GlobalMask::CloseMask();
                                              return;
                                          }
                                          // Read from the same reply the journal action pays from,
                                          // so the pop-up lists what the server named.
                                          std::vector<RewardConfig> rewards = FirstChargeRewardsOf(e);
                                          UIMgr::TryAsyncOpen<UI_RewardShow>(
                                              "", [rewards](UI_RewardShow* show) {
                                                  if (show) show->Set(rewards, UISystemType::Common, nullptr);
                                              });
                                          // The claim does not touch the local day state; this
                                          // fetch brings in the new one and, through OnDataChange,
                                          // updates the dots.
                                          FirstChargeManager::Instance()->GetFirstChargeInfo();
                                      });
}
