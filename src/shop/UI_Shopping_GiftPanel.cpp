/*
 * Fills the gift page's sub-tabs by matching config rows, which give order and place, with the
 * packs from getGiftBag; a row without a pack of the same id is not shown. Each tab handler sets
 * pageIndex, clears its list and starts an asynchronous fetch, whose reply is dropped if pageIndex
 * has changed by then. The tabs share refreshTime, which Tick counts down about once a second.
 * When the chain tab runs out of time or its gifts end, Tick moves the page to the gift tab.
 */
#include "shop/UI_Shopping_GiftPanel.h"

#include <cstdlib>
#include <optional>
#include <set>

#include "cards/CardData.h"
#include "core/CustomExtension.h"
#include "core/LogMgr.h"
#include "core/TimeUtils.h"
#include "data/Config.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "economy/MissionData.h"
#include "engine/core/Math.h"
#include "engine/ui/PrefabLoader.h"
#include "engine/ui/RectTransform.h"
#include "events/passes/ActivityManager.h"
#include "net/NetTime.h"
#include "platform/TTImpl.h"
#include "shop/Item_ShopGift.h"
#include "shop/Item_ShopGift_Link.h"
#include "shop/LinkGiftManager.h"
#include "shop/PurchaseData.h"
#include "shop/Purchaser.h"
#include "shop/ShopProduct.h"
#include "ui/UI_RewardTips.h"
#include "warmap/WarData.h"

namespace {

constexpr const char* kHalloweenActivityId = "5";
constexpr const char* kHalloweenGodCard = "8";
constexpr int kHalloweenGodLevel = 3;
constexpr int kHalloweenJackLimit = 6;
constexpr int kPirateEpoch = 6;

GameManager* GiftPageRoot() {
    return GameManager::Instance();
}

PurchaseData* GiftPageRecord() {
    GameManager* root = GiftPageRoot();
    return root ? root->PurchaseData.get() : nullptr;
}

// A missing TTImpl counts as the older config, under which the daily and weekly buttons stay
// shown.
bool NewerConfig() {
    return TTImpl::Instance && TTImpl::Instance->Use1411BConfig();
}

void ShowGiftPageObject(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

void ShowGiftPageButton(engine::Button* button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

// Switches the list's grandparent, not the list, so that whatever surrounds the list goes with it.
// Without two ancestors nothing happens.
void ShowListContainer(engine::Transform* list, bool shown) {
    engine::Transform* parent = list ? list->parent() : nullptr;
    engine::Transform* container = parent ? parent->parent() : nullptr;
    if (container) container->gameObject()->SetActive(shown);
}

// The gift, daily and weekly tabs share one list, so without this a tab would open at the scroll
// offset left by another.
void ResetListPosition(engine::Transform* list) {
    if (auto* rect = list ? dynamic_cast<engine::RectTransform*>(list) : nullptr)
        rect->anchoredPosition({0, 0});
}

void SetSubTabDot(engine::Button* button, bool shown) {
    engine::Transform* dot = button ? button->transform()->Find("RedPoint") : nullptr;
    if (dot) dot->gameObject()->SetActive(shown);
}

void SetSubTabTextColor(engine::Button* button, const char* hex) {
    engine::Transform* t = button ? button->transform()->Find("Text") : nullptr;
    engine::Text* text = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
    if (text) text->color(engine::Color::FromHex(hex).value_or(engine::Color(1, 1, 1, 1)));
}

// The result points into bags, so it is valid only while that vector lives unchanged.
const GiftBag* BagOf(const std::vector<GiftBag>& bags, const std::string& id) {
    for (const GiftBag& bag : bags)
        if (bag.bagId == id) return &bag;
    return nullptr;
}

engine::GameObject* NewGiftRow(engine::Transform* parent, const GiftBag& bag) {
    engine::GameObject* go = engine::PrefabLoader::Instantiate(Item_ShopGift::kTemplatePath, parent);
    if (Item_ShopGift* row = go ? go->GetComponent<Item_ShopGift>() : nullptr) row->SetUpGift(bag);
    return go;
}

}  // namespace

// Keeps the config's order and only the first row of each iOSId. The id is recorded before the
// position is tested, so an id first seen under DailyGift is also left out of a later Gift row.
std::vector<ProductConfig> UI_Shopping_GiftPanel::ProductsInOrder(ShopPosition position) {
    std::vector<ProductConfig> rows;
    ConfigManager* configs = ConfigManager::Instance();
    if (!configs || !configs->ShoppingConfig) return rows;
    std::set<std::string> seen;
    for (const ProductConfig& row : configs->ShoppingConfig->ProductConfigs)
        if (seen.insert(row.iOSId).second && row.Position == position) rows.push_back(row);
    return rows;
}

// Decides by unlock type whether a gift row is shown. stop is set only by a countdown pack whose
// time is up, and tells the caller to end the whole listing rather than skip one row. Without a
// GameManager or purchase record nothing is listed.
bool UI_Shopping_GiftPanel::IsListed(const ProductConfig& row, const GiftBag& bag, bool cardActive,
                                     bool& stop) {
    stop = false;
    GameManager* root = GiftPageRoot();
    PurchaseData* record = GiftPageRecord();
    if (!root || !record) return false;
    const int epoch = root->PlayerData ? root->PlayerData->epoch : 0;
    // A reset display time of 0 is read as expired.
    const bool notExpired = record->getGiftResetDisplayTime(row.name) != 0;
    const bool unlocked = std::find(record->playOnlyOnce.begin(), record->playOnlyOnce.end(), row.iOSId) !=
                          record->playOnlyOnce.end();
    switch (row.UnlockType) {
        case ShopUnlockType::Normal:
            return notExpired && unlocked;
        case ShopUnlockType::进化时代开启:
            // The purchase allowance grows with the epoch: at epoch 2 only a buyCount of 0 passes,
            // at epoch 4 counts 0 to 2 do.
            return notExpired && epoch >= 2 && bag.buyCount <= epoch - 2;
        case ShopUnlockType::购买权益月卡并且解锁远征: {
            ConfigManager* configs = ConfigManager::Instance();
            const int unlock = configs && configs->Config ? configs->Config->unlockExpeditionCondition : 0;
            const int warLevel = root->WarData ? root->WarData->curWarLevel : 0;
            // Needs the active card as well as the war level; with no config the required level is
            // 0.
            if (!notExpired || !cardActive || warLevel < unlock) return false;
            // This one pack also waits for epoch 7, as the comparison is strict.
            if (row.name == EnumExtension::GetName(ShopProduct::海盗王的宝藏)) return epoch > kPirateEpoch;
            return true;
        }
        case ShopUnlockType::倒计时期间开放:
            if (bag.expireTime > 0) return true;
            stop = true;
            return false;
        case ShopUnlockType::升级征战令并且上一期未购买黄金征战令:
            return unlocked;
        case ShopUnlockType::付费一次:
            return notExpired && root->PlayerData && root->PlayerData->purchaseCumulative > 0 && unlocked;
        case ShopUnlockType::指定时代开启:
            // Text that is not a number reads as 0, which any epoch from 0 up satisfies.
            return epoch >= std::atoi(row.unlockParam.c_str());
        case ShopUnlockType::变革一次开启:
            return root->MissionData && root->MissionData->revolutionCounter > 0;
        case ShopUnlockType::万圣节捣蛋鬼礼包: {
            // The limit itself still passes: a count of 6 is listed, 7 is not.
            if (record->buyJackCount > kHalloweenJackLimit) return false;
            auto activity = ActivityManager::Instance()->GetActivityByID(kHalloweenActivityId);
            if (!activity || !root->CardData) return false;
            auto card = root->CardData->SuperCardDict.find(kHalloweenGodCard);
            // A card the player does not own is missing from the dictionary and hides the pack
            // just like one below level 3.
            if (card == root->CardData->SuperCardDict.end() || card->second.level < kHalloweenGodLevel)
                return false;
            return activity->expireTime > 0;
        }
        default:  // always shown, once-a-day IM, war chapter, after the revolution guide
            return true;
    }
}

void UI_Shopping_GiftPanel::Awake() {
    if (!scrollView) return;
    scrollView->onValueChanged().AddListener([](engine::Vector2) { UI_RewardTips::Close(); });
}

void UI_Shopping_GiftPanel::Refresh() {
    switch (pageIndex) {
        case 1:
            OnDailyGiftClick();
            break;
        case 2:
            OnWeeklyGiftClick();
            break;
        case 3:
            OnLinkGiftClick();
            break;
        default:
            OnGiftClick();
            break;
    }
    // Runs after the tab handlers, which leave this button's visibility alone.
    ShowGiftPageButton(btnLinkGift.get(), LinkGiftManager::Instance()->CheckGiftState());
}

// Moves the selected look from lastBtn to the given button. The selected button is not
// interactable, so tapping the open tab does not fetch again. A null button still releases the
// previous one.
void UI_Shopping_GiftPanel::ResetButton(engine::Button* button) {
    if (lastBtn && lastBtn.get() != button) {
        lastBtn->interactable(true);
        SetSubTabTextColor(lastBtn.get(), kIdleColor);
    }
    if (button) {
        button->interactable(false);
        SetSubTabTextColor(button, kSelectedColor);
    }
    lastBtn = engine::Ref<engine::Button>(button);
}

void UI_Shopping_GiftPanel::OnGiftClick() {
    refreshTime = 0;
    // Zero makes the next Update tick without waiting out the second, so the old countdown label
    // disappears promptly.
    lastUpdateTime = 0;
    ResetButton(btnGift.get());
    pageIndex = 0;
    ShowListContainer(LinkGiftPanel.get(), false);
    ShowListContainer(GiftPanel.get(), true);
    ResetListPosition(GiftPanel.get());
    ShowGiftPageButton(btnWeeklyGift.get(), true);
    ShowGiftPageButton(btnDailyGift.get(), true);
    CustomExtension::DestroyAllChildren(GiftPanel.get());
    if (NewerConfig()) {
        const bool daily = Purchaser::ShouldShowDailyGift();
        ShowGiftPageButton(btnWeeklyGift.get(), daily);
        ShowGiftPageButton(btnDailyGift.get(), daily);
    }
    // The panel may be gone when a reply arrives, so each callback tests self again.
    engine::Ref<UI_Shopping_GiftPanel> self(this);
    // The three requests run in sequence because IsListed needs their results together: the
    // activities for the Halloween pack, the pack list, and the card state.
    ActivityManager::Instance()->LoadAllActivity([self](const auto&) {
        if (!self) return;
        Purchaser::getGiftBag([self](std::optional<std::vector<GiftBag>> bags) {
            if (!self || !bags) return;
            std::vector<GiftBag> list = std::move(*bags);
            Purchaser::QueryCardState(ShopCard::权益卡, [self, list](bool active) {
                if (!self || self->pageIndex != 0) return;
                // Cleared a second time because two fetches for this tab can overlap; both pass
                // the pageIndex test, and the rows would otherwise appear twice.
                CustomExtension::DestroyAllChildren(self->GiftPanel.get());
                int count = 0;
                for (const ProductConfig& row : ProductsInOrder(ShopPosition::Gift)) {
                    const GiftBag* bag = BagOf(list, row.iOSId);
                    if (!bag) {
                        Fennick::LogMgr::LogNormal("礼包已购买过/已过期 :" + row.iOSId);
                        continue;
                    }
                    bool stop = false;
                    const bool listed = IsListed(row, *bag, active, stop);
                    // A countdown pack whose time is up ends the listing, tip and tab as they were.
                    if (stop) return;
                    if (!listed) continue;
                    ++count;
                    NewGiftRow(self->GiftPanel.get(), *bag);
                }
                ShowGiftPageObject(self->NoGiftTips.get(), count == 0);
                // With no gifts to list, the gift button is hidden and the page moves on to the
                // daily tab. When the newer config shows no daily tab there is nowhere to move to,
                // so the button stays and the tip explains the empty list.
                if (!NewerConfig() || Purchaser::ShouldShowDailyGift()) {
                    ShowGiftPageButton(self->btnGift.get(), count > 0);
                    if (count == 0) self->OnDailyGiftClick();
                } else {
                    ShowGiftPageButton(self->btnGift.get(), true);
                }
            });
        });
    });
}

void UI_Shopping_GiftPanel::OnDailyGiftClick() {
    ShowPeriodic(1, ShopPosition::DailyGift, btnDailyGift.get());
}

void UI_Shopping_GiftPanel::OnWeeklyGiftClick() {
    ShowPeriodic(2, ShopPosition::WeeklyGift, btnWeeklyGift.get());
}

// Common path of the daily and weekly tabs. index becomes pageIndex and is also what the reply is
// checked against, so a late weekly reply cannot fill the daily list.
void UI_Shopping_GiftPanel::ShowPeriodic(int index, ShopPosition position, engine::Button* button) {
    refreshTime = 0;
    ResetButton(button);
    pageIndex = index;
    ShowListContainer(LinkGiftPanel.get(), false);
    ShowListContainer(GiftPanel.get(), true);
    ResetListPosition(GiftPanel.get());
    CustomExtension::DestroyAllChildren(GiftPanel.get());
    // Opening the tab counts as having seen it, so its red flag is cleared before the fetch and
    // stays cleared even if no packs come back.
    if (PurchaseData* record = GiftPageRecord()) {
        (index == 1 ? record->showDailyRed : record->showWeeklyRed) = false;
        record->SetDirty();
    }
    engine::Ref<UI_Shopping_GiftPanel> self(this);
    Purchaser::getGiftBag([self, index, position](std::optional<std::vector<GiftBag>> bags) {
        if (!self || !bags || self->pageIndex != index) return;
        CustomExtension::DestroyAllChildren(self->GiftPanel.get());
        int rows = 0;
        for (const ProductConfig& row : ProductsInOrder(position)) {
            const GiftBag* bag = BagOf(*bags, row.iOSId);
            if (!bag) continue;
            // Each matching row overwrites the time, so the last one sets the countdown for the
            // tab.
            self->refreshTime = bag->refreshTime;
            self->lastUpdateTime = 0;
            if (NewGiftRow(self->GiftPanel.get(), *bag)) ++rows;
        }
        ShowGiftPageObject(self->NoGiftTips.get(), rows == 0);
        if (index == 1)
            if (PurchaseData* record = GiftPageRecord()) {
                // Tick lights the gift tab's dot from this list, so emptying it puts that dot out.
                record->unlockNewGift.clear();
                record->SetDirty();
            }
    });
}

void UI_Shopping_GiftPanel::OnLinkGiftClick() {
    ResetButton(btnLinkGift.get());
    pageIndex = 3;
    ShowListContainer(LinkGiftPanel.get(), true);
    ShowListContainer(GiftPanel.get(), false);
    CustomExtension::DestroyAllChildren(LinkGiftPanel.get());
    engine::Ref<UI_Shopping_GiftPanel> self(this);
    Purchaser::getGiftBag([self](std::optional<std::vector<GiftBag>> bags) {
        if (!self || !bags || self->pageIndex != 3) return;
        PurchaseData* record = GiftPageRecord();
        if (!record) return;
        CustomExtension::DestroyAllChildren(self->LinkGiftPanel.get());
        // Cleared first, then set again below only if the pack now due is free.
        record->showChainRed = false;
        const std::vector<ProductConfig> chain = ProductsInOrder(ShopPosition::LinkGift);
        const int max = static_cast<int>(chain.size());
        int n = 0;
        for (const ProductConfig& row : chain) {
            const GiftBag* bag = BagOf(*bags, row.iOSId);
            if (!bag) continue;
            if (n == 0) {
                // The first pack's reset time serves as the countdown for the whole chain.
                self->refreshTime = record->getGiftResetDisplayTime(row.name);
                self->lastUpdateTime = 0;
            }
            // n counts the packs listed so far and buyChainGiftCount those already bought. With 2
            // bought, packs 0 and 1 are Taken, pack 2 is Current and the rest stay Locked.
            int state = Item_ShopGift_Link::Locked;
            if (n == record->buyChainGiftCount) {
                state = Item_ShopGift_Link::Current;
                if (row.getWay == GetWay::Free) record->showChainRed = true;
            } else if (n < record->buyChainGiftCount) {
                state = Item_ShopGift_Link::Taken;
            }
            engine::GameObject* go = engine::PrefabLoader::Instantiate(Item_ShopGift_Link::kTemplatePath,
                                                                       self->LinkGiftPanel.get());
            if (Item_ShopGift_Link* item = go ? go->GetComponent<Item_ShopGift_Link>() : nullptr) {
                self->GetGiftItemPosition(n, max, item);
                item->SetUpGift(*bag, state);
            }
            ++n;
        }
        record->SetDirty();
        // Two packs share a row and an odd one takes a row of its own, so 5 packs give (5 + 1) / 2
        // = 3 rows of height.
        if (auto* rect = dynamic_cast<engine::RectTransform*>(self->LinkGiftPanel.get()))
            rect->sizeDelta({kChainWidth, kChainRowHeight * static_cast<float>((n + 1) / 2)});
        ShowGiftPageObject(self->NoGiftTips.get(), !self->GiftPanel || self->GiftPanel->childCount() == 0);
        record->unlockNewGift.clear();
    });
}

// Lays the chain out two to a row: n / 2 is the row and pos[n % 4] picks the side, so the pattern
// repeats every two rows. Pack 5, for example, sits in row 2 on the side given by pos[1].
void UI_Shopping_GiftPanel::GetGiftItemPosition(int n, int max, Item_ShopGift_Link* item) {
    if (!item) return;
    const int k = n % 4;
    if (auto* rect = dynamic_cast<engine::RectTransform*>(item->transform()))
        rect->anchoredPosition({pos[static_cast<size_t>(k)] ? kChainLeftX : kChainRightX,
                                -kChainRowHeight * static_cast<float>(n / 2) - kChainFirstY});
    auto show = [](const engine::Ref<engine::GameObject>& go, bool shown) {
        if (go) go->SetActive(shown);
    };
    // The last pack of the chain shows only the up arrow, whatever its place in the pattern.
    if (n + 1 == max) {
        show(item->rightArrow, false);
        show(item->downArrow, false);
        show(item->leftArrow, false);
        show(item->upArrow, true);
        return;
    }
    // For packs 0 to 4 this gives no arrow, left, up, right, up; pack 0 has none because nothing
    // comes before it.
    show(item->leftArrow, k == 1);
    show(item->upArrow, k == 2 || (k == 0 && n > 0));
    show(item->rightArrow, k == 3);
    show(item->downArrow, false);
}

// Lets Tick run at most once a second. Handlers that set lastUpdateTime to 0 get a tick on the
// next frame instead.
void UI_Shopping_GiftPanel::Update() {
    const double now = NetTime::realtimeSinceStartup();
    if (now - lastUpdateTime < 1) return;
    lastUpdateTime = now;
    Tick();
}

void UI_Shopping_GiftPanel::Tick() {
    PurchaseData* record = GiftPageRecord();
    if (!record) return;
    SetSubTabDot(btnGift.get(), !record->unlockNewGift.empty());
    // Under the older config, or with no daily gifts, these three dots are left as they are.
    if (NewerConfig() && Purchaser::ShouldShowDailyGift()) {
        SetSubTabDot(btnDailyGift.get(), record->showDailyRed || record->DailyFreeGiftState());
        SetSubTabDot(btnWeeklyGift.get(), record->showWeeklyRed);
        SetSubTabDot(btnLinkGift.get(), record->showChainRed);
    }
    // The last second is not counted out: from 3, two ticks show 2 and 1, and the third hides the
    // label.
    if (refreshTime > 1) {
        refreshTime -= 1;
        if (tvRefreshTime) {
            const std::string left = TimeUtils::GetTimeStr(refreshTime);
            tvRefreshTime->gameObject()->SetActive(pageIndex != 0);
            if (pageIndex == 3)
                tvRefreshTime->text(LocalizationHelper::GetWord("锁链礼包倒计时:") + left);
            else if (pageIndex == 1)
                tvRefreshTime->text(LocalizationHelper::GetWord("每日礼包购买恢复说明", left));
            else if (pageIndex == 2)
                tvRefreshTime->text(LocalizationHelper::GetWord("每周礼包购买恢复说明", left));
        }
    } else {
        if (tvRefreshTime) tvRefreshTime->gameObject()->SetActive(false);
        if (pageIndex == 3) {
            ShowGiftPageButton(btnLinkGift.get(), LinkGiftManager::Instance()->CheckGiftState());
            // This sets pageIndex to 0, which also keeps the check below from switching tabs a
            // second time.
            OnGiftClick();
        }
    }
    // The chain can end while its countdown still runs, so its state is asked for on each tick
    // too.
    if (pageIndex == 3 && !LinkGiftManager::Instance()->CheckGiftState()) {
        ShowGiftPageButton(btnLinkGift.get(), false);
        OnGiftClick();
    }
}
