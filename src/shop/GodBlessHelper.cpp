/*
 * Runs the blessing pack from two sources: a show state saved in the player record, which times
 * the offer, and a state read from the server, which decides what can be claimed. Update drives it
 * all: it releases the waiting open callback, turns a raised flag into a state read, and once per
 * tick checks the trigger and then the window. The reward table is filled by two independent
 * requests and counts as loaded once both have delivered. Claims go through the change journal,
 * whose registered handler pays the rows and raises the flag for a fresh state read. That answer
 * redraws the main screen's buttons and the pack's screen.
 */
#include "shop/GodBlessHelper.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "core/GameUtils.h"
#include "core/LogMgr.h"
#include "data/Config.h"
#include "data/ConfigManager.h"
#include "data/PlayerData.h"
#include "data/PlayerDataEx.h"
#include "economy/GameManager.h"
#include "economy/RewardH.h"
#include "engine/base/NetFormat.h"
#include "hub/UI_Main.h"
#include "net/ApiService.h"
#include "net/ChangeJournal.h"
#include "net/MonoExtension.h"
#include "net/NetTime.h"
#include "platform/SdkMgr.h"
#include "platform/TTImpl.h"
#include "shop/PurchaseData.h"
#include "shop/Purchaser.h"
#include "shop/ShoppingConfig.h"
#include "shop/UI_GodBless.h"
#include "ui/UIMgr.h"
#include "warmap/WarData.h"

namespace {

PlayerData* BlessRecord() {
    GameManager* root = GameManager::Instance();
    return root ? root->PlayerData.get() : nullptr;
}

// A screen that exists but is inactive in the hierarchy counts as closed, so callers get null and
// skip their drawing.
UI_GodBless* OpenBlessScreen() {
    UI_GodBless* ui = UIMgr::Instance()->FindUI<UI_GodBless>();
    return ui && ui->gameObject()->activeInHierarchy() ? ui : nullptr;
}

// A row that RewardConfig::FromName cannot turn into a reward is dropped, so the list may be
// shorter than the rows. It serves both the payment and the reward panel, which keeps what is
// shown equal to what is granted.
template <class Body>
std::vector<RewardConfig> BlessRewardsOf(const std::vector<Body>& rows) {
    std::vector<RewardConfig> list;
    for (const Body& row : rows)
        if (std::optional<RewardConfig> r = RewardConfig::FromName(row.rewardType, row.amount, row.param))
            list.push_back(std::move(*r));
    return list;
}

// The rows a claim's reply paid; none for an empty or unreadable reply.
std::vector<RewardConfig> BlessRewardsOf(const HttpEnvelope& e) {
    if (!e.data || e.data->is_null()) return {};
    return BlessRewardsOf(MonoExtension::ToResponseBody<GodBlessGainReward>(e).data.rewards);
}

constexpr const char* kBlessAction = "godBless";

// Registered during static initialisation, before any claim can be submitted, and it captures
// nothing, so paying does not depend on a live helper. An unpaid reply grants nothing. After a
// paid one the state is reread through the flag, in the helper's next Update, and only if a helper
// is held.
[[maybe_unused]] const bool kBlessRegistered =
    ChangeJournal::RegisterAction(kBlessAction, [](const PendingChange&, const HttpEnvelope& e, bool paid) {
        if (!paid) return true;
        const std::vector<RewardConfig> list = BlessRewardsOf(e);
        if (!list.empty()) RewardH::GainMulti(list, GodBlessHelper::kGrantLabel, true);
        if (GodBlessHelper* helper = GodBlessHelper::HeldInstance()) helper->needQueryBlessState = true;
        return true;
    });

}  // namespace

const ProductConfig* GodBlessHelper::p_cfg() {
    ConfigManager* configs = ConfigManager::Instance();
    return configs && configs->ShoppingConfig ? configs->ShoppingConfig->getConfigByName(kProductName)
                                              : nullptr;
}

// The null callback loads the table without opening the screen. A later OpenGodBless can then open
// at once if both answers have arrived.
void GodBlessHelper::Awake() {
    MonoSingleton::Awake();
    QueryBlessRweards(nullptr);
    QueryBlessState();
}

void GodBlessHelper::Update() {
    GameManager* root = GameManager::Instance();
    if (!root || !root->isPlayerData()) return;
    // The callback waits here because the two answers can arrive in either order. Flag and
    // function are cleared before the call, so a callback that starts another load can register a
    // new one without it being wiped afterwards.
    if (queriedRewards() && hasPendingCallback_) {
        hasPendingCallback_ = false;
        auto cb = std::move(pendingCallback_);
        pendingCallback_ = nullptr;
        if (cb) cb();
    }
    // Lowered before the query, so a request raised while it runs is kept for the next frame.
    if (needQueryBlessState) {
        needQueryBlessState = false;
        QueryBlessState();
    }
    const double now = NetTime::realtimeSinceStartup();
    // The initial -1 lets the first tick through at once. After a tick at 10.0 a frame at 10.9
    // stops here and one at 11.0 goes on.
    if (lastTickTime_ >= 0 && now - lastTickTime_ < kTickSeconds) return;
    lastTickTime_ = now;
    CheckTrigger();
    UpdateWindow();
}

// The usual threshold is inclusive and falls back to 0 without a config, while the Use1411BConfig
// branch is strict: level 5 fails and level 6 passes. The unlockAll switch overrides both.
bool GodBlessHelper::FarEnough() {
    ConfigManager* configs = ConfigManager::Instance();
    const Config* config = configs ? configs->Config.get() : nullptr;
    if (config && config->unlockAll) return true;
    GameManager* root = GameManager::Instance();
    const int warLevel = root && root->WarData ? root->WarData->curWarLevel : 0;
    if (TTImpl::Instance && TTImpl::Instance->Use1411BConfig()) return warLevel > 5;
    return warLevel >= (config ? config->unlockSigninCondition : 0);
}

// A record still at Unshow goes straight to the level check. One under cooldown must first wait
// attachPTime seconds from godBlessCDTime: with 3600, a window that closed 3599 seconds ago stays
// closed. A negative attachPTime means the offer does not come back after its first window.
void GodBlessHelper::CheckTrigger() {
    PlayerData* record = BlessRecord();
    const ProductConfig* cfg = p_cfg();
    if (!record || !cfg || GetGodBlessState() != E_GodBlessState::Unbought) return;
    const auto show = static_cast<ShowState>(record->godBlessShowState);
    if (show == ShowState::Showing) return;
    if (show == ShowState::UnderCD) {
        if (cfg->attachPTime < 0) return;
        const double since =
            (NetTime::Now() - engine::DateTime::FromBinary(record->godBlessCDTime)).TotalSeconds();
        if (since < cfg->attachPTime) return;
    }
    if (!FarEnough()) return;
    TriggerGodBless();
}

void GodBlessHelper::TriggerGodBless() {
    Fennick::LogMgr::LogNormal("触发祝福礼包");
    PlayerData* record = BlessRecord();
    GameManager* root = GameManager::Instance();
    const ProductConfig* cfg = p_cfg();
    if (!record || !cfg || GetGodBlessState() != E_GodBlessState::Unbought) return;
    // BlessRecord returned a record, so root cannot be null here. The display time is synced
    // before the record turns to Showing, because UpdateWindow reads the remaining time later in
    // the same tick and ends the window if it is not above 0.
    if (root->PurchaseData) root->PurchaseData->SyncGiftDisplayTime(cfg->name);
    record->godBlessShowState = static_cast<int>(ShowState::Showing);
    record->SetDirty();
}

// Acts only while the record says Showing, so restShowTime_ keeps its last value during the
// cooldown. Without PurchaseData the time left is taken as -1 and the window closes. The closing
// time is saved in the record, as CheckTrigger measures the cooldown from it.
void GodBlessHelper::UpdateWindow() {
    PlayerData* record = BlessRecord();
    GameManager* root = GameManager::Instance();
    const ProductConfig* cfg = p_cfg();
    if (!record || !cfg || static_cast<ShowState>(record->godBlessShowState) != ShowState::Showing) return;
    restShowTime_ = root->PurchaseData ? root->PurchaseData->getGiftResetDisplayTime(cfg->name) : -1;
    if (restShowTime_ > 0) return;
    record->godBlessShowState = static_cast<int>(ShowState::UnderCD);
    record->godBlessCDTime = NetTime::Now().ToBinary();
    record->SetDirty();
}

// Once bought, the entrance stays until the state reaches AllRecieving, whatever the window does.
// While unbought it is hidden during the cooldown, but shown for a record still at Unshow.
bool GodBlessHelper::needShowEntrance() const {
    if (!FarEnough() || GetGodBlessState() == E_GodBlessState::AllRecieving) return false;
    const PlayerData* record = BlessRecord();
    const bool underCD = record && static_cast<ShowState>(record->godBlessShowState) == ShowState::UnderCD;
    return GetGodBlessState() != E_GodBlessState::Unbought || !underCD || restShowTime_ > 0;
}

// Lit by a claimable day reward or by a full day count, for example continueIdx 7 with lastIdx 7.
bool GodBlessHelper::GetGainRedPointState() const {
    return GetGodBlessState() == E_GodBlessState::Activiting &&
           (blessState.canGainSignIn != 0 || blessState.continueIdx >= blessState.lastIdx);
}

// The mask bit is set when the screen is opened, so an unbought pack shows the dot until the first
// opening. After that only a claimable reward lights it.
bool GodBlessHelper::GetEntranceRedPointState() const {
    PlayerData* record = BlessRecord();
    const bool opened = record && PlayerDataEx::GetRedPointMaskValue(*record, RP_MASK::GOD_BLESS);
    if (!opened && GetGodBlessState() == E_GodBlessState::Unbought) return true;
    return GetGainRedPointState();
}

// With the table incomplete this starts a new load, and the screen opens from a later Update once
// both parts are in. If the day rewards fail to load, the callback stays pending until a later
// load succeeds.
void GodBlessHelper::OpenGodBless() {
    engine::Ref<GodBlessHelper> self(this);
    if (queriedRewards()) {
        RealOpenGodBless();
        return;
    }
    QueryBlessRweards([self] {
        if (self) self->RealOpenGodBless();
    });
}

void GodBlessHelper::RealOpenGodBless() {
    UIMgr::Instance()->OpenUI<UI_GodBless>();
    if (PlayerData* record = BlessRecord())
        PlayerDataEx::SetRedPointMaskValue(*record, RP_MASK::GOD_BLESS, true);
    // Read after the screen is opened, because UpdateUI fills only a screen it finds active.
    QueryBlessState();
}

// A null callback leaves an earlier pending one in place; a non-null one replaces it. The table
// and both loaded flags are reset together, so queriedRewards() stays false until this load has
// delivered both parts.
void GodBlessHelper::QueryBlessRweards(std::function<void()> cb) {
    if (cb) {
        pendingCallback_ = std::move(cb);
        hasPendingCallback_ = true;
    }
    rewards_map.clear();
    max_reward_idx = -1;
    queridBuyReward = false;
    queriedDayRewards = false;
    // Answers of an earlier load would fill the table twice.
    const int generation = ++tableGeneration_;
    engine::Ref<GodBlessHelper> self(this);
    Purchaser::getGiftBag([self, generation](std::optional<std::vector<GiftBag>> bags) {
        // If Awake's load is number 1 and opening the screen starts number 2, an answer carrying 1
        // is dropped here.
        if (!self || generation != self->tableGeneration_) return;
        const ProductConfig* cfg = p_cfg();
        std::vector<RewardConfig> own;
        if (bags && cfg)
            for (const GiftBag& bag : *bags)
                if (bag.bagId == cfg->iOSId) {
                    own = BagInfoEx::ToRewardConfigListByBagInfoList(bag.bagInfo);
                    break;
                }
        // Stored and marked as loaded even when the pack list or the product is missing. The
        // screen can then still open, with an empty purchase reward, and the entry that
        // GetDayRewardsCount subtracts exists.
        self->rewards_map[kBuyRewardIdx] = std::move(own);
        self->queridBuyReward = true;
    });
    MonoExtension::Get<GodBlessRewardConfig>(
        this, ApiService::GodBlessGetRewardConfig, nlohmann::ordered_json::object(),
        [self, generation](const ResponseBody<GodBlessRewardConfig>& r) {
            if (!self || generation != self->tableGeneration_) return;
            if (!r.IsSuccess()) {
                const std::string text =
                    engine::NetFormat::Format("神的祝福:拉取奖励数据失败,code = {0}", r.code);
                Fennick::LogMgr::LogError(text);
                Fennick::SdkMgr::Instance()->showGameTips(
                    engine::NetFormat::Format("神的祝福:拉取奖励数据失败,code = {0}) ", r.code));
                return;
            }
            for (const GodBlessRewardBody& row : r.data.rewards) {
                // Rows sharing an idx collect in one list. The entry is created even if its reward
                // cannot be converted, so the day still counts.
                std::vector<RewardConfig>& list = self->rewards_map[row.idx];
                if (std::optional<RewardConfig> reward =
                        RewardConfig::FromName(row.rewardType, row.amount, row.param))
                    list.push_back(std::move(*reward));
                self->max_reward_idx = std::max(self->max_reward_idx, row.idx);
            }
            self->queriedDayRewards = true;
        },
        false, true, false);
}

void GodBlessHelper::QueryBlessState() {
    engine::Ref<GodBlessHelper> self(this);
    MonoExtension::Get<GoldBlessStateBody>(
        this, ApiService::GodBlessGetState, nlohmann::ordered_json::object(),
        [self](const ResponseBody<GoldBlessStateBody>& r) {
            if (!self) return;
            if (!r.IsSuccess()) {
                Fennick::LogMgr::LogError(
                    engine::NetFormat::Format("神的祝福：查询状态失败,code = {0}", r.code));
                return;
            }
            // Reached only on success; a failed read keeps the previous state.
            self->blessState = r.data.state;
            if (UI_Main* main = UI_Main::Find()) main->RefreshButtonState();
            self->UpdateUI();
        },
        false, true, false);
}

void GodBlessHelper::GainGodBlessReward(bool isFinal) {
    Fennick::LogMgr::LogNormal(
        engine::NetFormat::Format("神的祝福领取奖励, isFinal = {0}", isFinal ? "True" : "False"));
    // The claim's local half is paid in the reply by the journal; the screen only shows it.
    ChangeJournal::Instance()->Submit(ApiService::GodBlessGetReward, nlohmann::ordered_json::object(),
                                      kBlessAction, nullptr, [](bool made, const HttpEnvelope& e) {
                                          if (!made) {
                                              Fennick::LogMgr::LogError(engine::NetFormat::Format(
                                                  "神的祝福领取奖励失败 code = {0}", e.code));
                                              return;
                                          }
                                          const std::vector<RewardConfig> list = BlessRewardsOf(e);
                                          if (list.empty()) return;
                                          if (UI_GodBless* screen = OpenBlessScreen())
                                              screen->ShowRewardPanel(list, nullptr);
                                      });
}

std::vector<RewardConfig> GodBlessHelper::GetRewards(int idx) const {
    auto it = rewards_map.find(idx);
    return it == rewards_map.end() ? std::vector<RewardConfig>{} : it->second;
}

// Leaves out the purchase entry at -1 and the final reward at the highest index: keys -1, 1, 2, 3
// and 4 give 3 days. An empty table gives 0 instead of -2.
int GodBlessHelper::GetDayRewardsCount() const {
    return std::max(0, static_cast<int>(rewards_map.size()) - 2);
}

void GodBlessHelper::BuyGoldBless() {
    const ProductConfig* cfg = p_cfg();
    if (!cfg || !Fennick::GameUtils::Instance()->CheckOpenShopping(false)) return;
    Purchaser::OnPurchaseClick(cfg->iOSId);
}

// The day on show is the next one to claim: with signInIdx 2 it is table entry 3. The buy button
// needs both an open shop and an unbought pack.
void GodBlessHelper::UpdateUI() {
    UI_GodBless* screen = OpenBlessScreen();
    if (!screen) return;
    const E_GodBlessState state = GetGodBlessState();
    screen->SetBuyReward(GetBuyRewards(), state != E_GodBlessState::Unbought);
    screen->SetDayReward(GetDayRewards(blessState.signInIdx + 1), blessState.canGainSignIn != 0,
                         blessState.signInIdx);
    screen->SetLastReward(GetLastRewards(), blessState.continueIdx, blessState.lastIdx);
    const ProductConfig* cfg = p_cfg();
    screen->SetBuy(
        Fennick::GameUtils::Instance()->CheckOpenShopping(false) && state == E_GodBlessState::Unbought,
        cfg ? cfg->iOSId : std::string(), cfg ? cfg->addition : std::string());
    screen->UpdateFrame();
}
