/*
 * Keeps the growth fund's last server answer in info and derives from it the pop-up, the shop
 * tab's entrance, the red dot and the claims. Until the first successful answer info is empty; the
 * checks then answer no and raise _needQueryGrowthFundInfo, which the next Update with player data
 * turns into one request. A successful claim raises the same flag, so the claimed rows come from
 * the server and are not edited locally.
 */
#include "shop/GrowthFundHelper.h"

#include <algorithm>
#include <charconv>

#include "core/LogMgr.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "economy/GameManager.h"
#include "engine/base/NetFormat.h"
#include "engine/ui/Text.h"
#include "net/ApiService.h"
#include "net/GlobalMgr.h"
#include "net/MonoExtension.h"
#include "net/NetTime.h"
#include "platform/TTImpl.h"
#include "shop/PurchaseData.h"
#include "shop/Purchaser.h"
#include "shop/ShoppingConfig.h"
#include "shop/SubsidyItem.h"
#include "shop/UI_GrowthFund.h"
#include "shop/UI_GrowthFund_Item.h"
#include "shop/UI_GrowthFund_Pop.h"
#include "shop/UI_Shopping.h"
#include "ui/TipManager.h"
#include "ui/UIMgr.h"
#include "ui/UI_RewardPanel.h"
#include "warmap/WarData.h"

namespace {

// The whole text must be a number that fits an int: "12" gives 12, while "", "12a", " 12" and an
// overflowing value give 0.
int FundWholeNumber(const std::string& text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}

int FundWarLevel() {
    GameManager* root = GameManager::Instance();
    return root && root->WarData ? root->WarData->curWarLevel : 0;
}

UI_Shopping* OpenShop() {
    UI_Shopping* shop = UIMgr::Instance()->FindUI<UI_Shopping>();
    return shop && shop->gameObject()->activeInHierarchy() ? shop : nullptr;
}

}  // namespace

// Rows that RewardConfig::FromName cannot convert are left out.
std::vector<RewardConfig> GrowthFundConfigBody::getRewardList() const {
    std::vector<RewardConfig> list;
    for (const GrowthFundRewardBody& r : rewards)
        if (std::optional<RewardConfig> c = RewardConfig::FromName(r.rewardType, r.amount, r.param))
            list.push_back(std::move(*c));
    return list;
}

int GrowthFundConfigBody::Condition() const {
    return FundWholeNumber(gainCondition);
}

const ProductConfig* GrowthFundHelper::config() {
    ConfigManager* configs = ConfigManager::Instance();
    return configs && configs->ShoppingConfig ? configs->ShoppingConfig->getConfigById(kProductId) : nullptr;
}

void GrowthFundHelper::Update() {
    GameManager* root = GameManager::Instance();
    if (!root || !root->isPlayerData()) return;
    if (_needQueryGrowthFundInfo) {
        _needQueryGrowthFundInfo = false;
        QueryGrowthFundInfo();
    }
    RunPopCheck(false);
}

// The comparison is strict: an unlockParam of "10" opens the fund at level 11. A missing product
// row or unreadable parameter gives threshold 0, so level 1 is enough.
bool GrowthFundHelper::getFitUnlock() {
    int threshold = kNewerUnlockLevel;
    if (!(TTImpl::Instance && TTImpl::Instance->Use1411BConfig())) {
        const ProductConfig* cfg = config();
        threshold = cfg ? FundWholeNumber(cfg->unlockParam) : 0;
    }
    return FundWarLevel() > threshold;
}

void GrowthFundHelper::QueryGrowthFundInfo() {
    engine::Ref<GrowthFundHelper> self(this);
    MonoExtension::Get<GrowthFundInfoBody>(
        this, ApiService::GrowthFundRewardConfig, nlohmann::ordered_json::object(),
        [self](const ResponseBody<GrowthFundInfoBody>& r) {
            if (!self) return;
            if (!r.IsSuccess()) {
                Fennick::LogMgr::LogError(engine::NetFormat::Format("获取成长基金配置失败: {0}", r.code));
                return;
            }
            self->info = r.data;
            if (UI_Shopping* shop = OpenShop()) {
                if (UI_GrowthFund* page = UI_GrowthFund::Live()) page->UpdateUI(*self->info);
                // The entrance is refreshed only by the first successful answer, so the flag must
                // be set after this test.
                if (!self->querriedInfo_) shop->RefreshGrowthFundEntrance();
            }
            self->querriedInfo_ = true;
        },
        true, true, false);
}

// Only explicit calls are counted; the checks made by Update go to RunPopCheck directly.
void GrowthFundHelper::CheckPopGrowthFund(bool force) {
    ++popChecks;
    lastForce = force;
    RunPopCheck(force);
}

// Force skips the waiting time but none of the conditions below, and it restarts the timer too.
// The timer also restarts when info is missing, so an unforced check comes back to the offer only
// after kPopCheckSeconds.
void GrowthFundHelper::RunPopCheck(bool force) {
    const double now = NetTime::realtimeSinceStartup();
    if (!force && _CheckPopGrowthFundTimer >= 0 && now - _CheckPopGrowthFundTimer < kPopCheckSeconds) return;
    _CheckPopGrowthFundTimer = now;
    if (!info) {
        _needQueryGrowthFundInfo = true;
        return;
    }
    GameManager* root = GameManager::Instance();
    const ProductConfig* cfg = config();
    if (!root || !root->PurchaseData || !cfg) return;
    restShowTime = root->PurchaseData->getGiftResetDisplayTime(cfg->name);
    // Pops only for an unbought, unlocked fund whose display time reads -1 or less; 0 or 30 does
    // not pop. The display time is synced before the pop-up opens.
    if (info->buyState <= 0 && getFitUnlock() && restShowTime <= -1) {
        root->PurchaseData->SyncGiftDisplayTime(cfg->name);
        UIMgr::Instance()->OpenUI<UI_GrowthFund_Pop>();
    }
}

bool GrowthFundHelper::getEnteranceOpen() {
    if (!info) {
        _needQueryGrowthFundInfo = true;
        return false;
    }
    // A bought fund keeps its tab regardless of level and display time; an unbought one needs the
    // unlock and a window still running.
    if (info->buyState > 0) return true;
    GameManager* root = GameManager::Instance();
    const ProductConfig* cfg = config();
    if (!root || !root->PurchaseData || !cfg) return false;
    return getFitUnlock() && root->PurchaseData->getGiftResetDisplayTime(cfg->name) > 0;
}

bool GrowthFundHelper::ShowRedPoint() {
    if (!getEnteranceOpen()) return false;
    if (!info) {
        _needQueryGrowthFundInfo = true;
        return false;
    }
    GameManager* root = GameManager::Instance();
    // With buyState 1 the dot means a reward waits: a row with condition 10 lights it from level
    // 11 on, unless its gainIdx is already in gainState. Any other buyState follows showGrowRed.
    if (info->buyState != 1) return root && root->WarData && root->WarData->showGrowRed;
    const int level = FundWarLevel();
    return std::any_of(info->configs.begin(), info->configs.end(), [&](const GrowthFundConfigBody& c) {
        return c.Condition() < level &&
               std::find(info->gainState.begin(), info->gainState.end(), c.gainIdx) == info->gainState.end();
    });
}

void GrowthFundHelper::GainReward(int gainIdx) {
    Fennick::LogMgr::LogNormal(engine::NetFormat::Format("Gain Growth Fund Reward => {0}", gainIdx));
    cache_gainIdx = gainIdx;
    engine::Ref<GrowthFundHelper> self(this);
    MonoExtension::Post<GrowthFundGetRewardBody>(
        this, ApiService::GrowthFundGetReward, {{"gainIdx", gainIdx}},
        [self](const ResponseBody<GrowthFundGetRewardBody>& r) {
            if (!self) return;
            if (!r.IsSuccess()) {
                Fennick::LogMgr::LogError(engine::NetFormat::Format("成长基金奖励领取失败,code={0}", r.code));
                return;
            }
            // Results 1 and 2 are refusals inside a successful reply. Each shows its own notice
            // and skips the effect and the refresh.
            if (r.data.result == 1 || r.data.result == 2) {
                TipManager::ShowNotification(LocalizationHelper::GetWord(
                    r.data.result == 1 ? "成长基金领取失败1" : "成长基金领取失败2"));
                return;
            }
            UI_Shopping* shop = OpenShop();
            UI_GrowthFund* page = shop ? UI_GrowthFund::Live() : nullptr;
            // The effect needs the open shop, its live page and the claimed row. Without them it
            // is skipped, but the refresh and the user sync below still run. A non-null row
            // implies a non-null shop.
            if (UI_GrowthFund_Item* row = page ? page->GetItem(self->cache_gainIdx) : nullptr) {
                engine::Transform* start = row->count_text ? row->count_text->transform() : row->transform();
                if (shop->tvDiamond)
                    UI_RewardPanel::ShowRewardEffects(RewardObject::Diamond, start,
                                                      shop->tvDiamond->transform(), kDiamondFlightIcons,
                                                      nullptr, 1.0f, false);
            }
            self->_needQueryGrowthFundInfo = true;
            // The server added the diamonds already; nothing is granted here.
            GlobalMgr::Instance()->SyncUserInfo();
        },
        true, false, false);
}

void GrowthFundHelper::BuyFund() {
    if (const ProductConfig* cfg = config()) Purchaser::OnPurchaseClick(cfg->iOSId);
}

// Returns the text it was given, untouched when the product row is missing, so null comes back as
// null.
engine::Text* GrowthFundHelper::getPrice(engine::Text* text) const {
    const ProductConfig* cfg = config();
    if (!text || !cfg) return text;
    text->text(Purchaser::getProductPrice(cfg->iOSId));
    SubsidyItem::AddOrRefreshComp(text, cfg->iOSId);
    return text;
}

std::string GrowthFundHelper::GetAddition() const {
    const ProductConfig* cfg = config();
    return LocalizationHelper::GetWord("ShopAddition", cfg ? cfg->addition : std::string());
}

// Adds only the first reward of each row: rows of 100 plus 50 and of 200 give 300. It is 0 until
// info has arrived.
float GrowthFundHelper::GetAllFund() const {
    if (!info) return 0;
    float sum = 0;
    for (const GrowthFundConfigBody& c : info->configs)
        if (!c.rewards.empty()) sum += static_cast<float>(c.rewards.front().amount);
    return sum;
}
