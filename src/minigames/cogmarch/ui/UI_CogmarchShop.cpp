/*
 * Runs the gear shop: it turns a list of gear ids into priced offers, fills the slots with them
 * and charges meat for refreshes, age upgrades and bought gears. RandomGears is the centre of it,
 * reached from ShowShop, the refresh button and the upgrade button, and it rebuilds both showList
 * and the visible rows. Slots are numbered from 1 while showList is indexed from 0, so code that
 * crosses between them shifts by one. The meat balance lives in the level data manager, and its
 * change event leads to UpdateMuzleBuys, which recolours the prices.
 */
#include "minigames/cogmarch/ui/UI_CogmarchShop.h"

#include <string>

#include "core/EventManager.h"
#include "core/LogMgr.h"
#include "data/LocalizationHelper.h"
#include "engine/tween/ShortcutExtensions.h"
#include "engine/ui/RectTransform.h"
#include "minigames/cogmarch/AudioMgr.h"
#include "minigames/cogmarch/CogmarchDataManager.h"
#include "minigames/cogmarch/CogmarchEvents.h"
#include "minigames/cogmarch/battle/CogmarchSoldierManager.h"
#include "minigames/cogmarch/board/CogmarchGrid.h"
#include "minigames/cogmarch/board/CogmarchGridMgr.h"
#include "minigames/cogmarch/board/CogmarchLevelDataManager.h"
#include "minigames/cogmarch/gears/CogmarchGearCtrl.h"
#include "minigames/cogmarch/player/PlayerMgr.h"

namespace MiniGame::Cogmarch {

namespace {

constexpr float kBackSeconds = 0.1f;

// Null when either the object or its Button is absent; Awake then leaves that button unwired.
engine::Button* ButtonAt(engine::Transform* root, const char* name) {
    engine::Transform* t = root->Find(name);
    return t ? t->GetComponent<engine::Button>() : nullptr;
}

void Play(const char* sound) {
    if (AudioMgr* audio = AudioMgr::Instance()) audio->PlaySound(sound);
}

void Music(const char* name) {
    if (AudioMgr* audio = AudioMgr::Instance()) audio->PlayMusic(name);
}

int Meat() {
    return CogmarchLevelDataManager::Instance()->GetGearMuscle();
}

}  // namespace

// Publishes the panel as the shared instance, then collects its parts by name. Each part may be
// missing, which is why later methods test them before use.
void UI_CogmarchShop::Awake() {
    instance_.reset(this);
    engine::Transform* root = transform();
    btnRefresh.reset(ButtonAt(root, "btnRefresh"));
    btnPlay.reset(ButtonAt(root, "btnPlay"));
    btnPayVideo.reset(ButtonAt(root, "btnPayVideo"));
    btnUpgrade.reset(ButtonAt(root, "btnUpgrade"));
    gearList.reset(root->Find("gearList"));
    if (engine::Transform* t = root->Find("slotGearTemplate")) slotGearTemplate.reset(t->gameObject());
    engine::Ref<UI_CogmarchShop> self(this);
    if (btnRefresh)
        btnRefresh->onClick().AddListener([self] {
            if (self) self->OnRefreshHandler();
        });
    if (btnPlay)
        btnPlay->onClick().AddListener([self] {
            if (self) self->OnPlayClicked();
        });
    if (btnPayVideo)
        btnPayVideo->onClick().AddListener([self] {
            if (self) self->OnVideoClicked();
        });
    if (btnUpgrade)
        btnUpgrade->onClick().AddListener([self] {
            if (self) self->OnUpgradeClicked();
        });
    Fennick::EventManager::Instance()->RegisterEvent<&UI_CogmarchShop::UpdateMuzleBuys>(
        CogmarchEvent::UpdateGearMuscle, this);
    // Read before UpdateMuzleBuys below, which colours the refresh price by comparing this value
    // with the balance.
    refreshPrice = static_cast<int>(CogmarchDataManager::Instance()->GetParamConfigValue(
        static_cast<int>(GameParamType::ShopRefreshNum), 0));
    if (engine::Text* text = btnRefresh ? PriceText(btnRefresh->transform()) : nullptr)
        text->text(std::to_string(refreshPrice));
    UpdateMuzleBuys(0);
}

void UI_CogmarchShop::OnDestroy() {
    // The registration made in Awake holds a plain pointer to this object, so it has to go before
    // the object does.
    Fennick::EventManager::Instance()->RemoveEventsOf(this);
    // Cleared only if it still points here; a newer panel may have taken the place in its own
    // Awake.
    if (instance_.get() == this) instance_.reset();
}

engine::Text* UI_CogmarchShop::PriceText(engine::Transform* owner) {
    engine::Transform* t = owner ? owner->Find("TePrice") : nullptr;
    return t ? t->GetComponent<engine::Text>() : nullptr;
}

engine::Transform* UI_CogmarchShop::Slot(int number) const {
    return gearList ? gearList->Find("gear" + std::to_string(number)) : nullptr;
}

engine::Transform* UI_CogmarchShop::GetGearFromItem(int index) const {
    engine::Transform* slot = Slot(index);
    return slot ? slot->Find("gear") : nullptr;
}

// Suspends the run first, then draws a new set of offers at no charge, unlike the refresh button.
void UI_CogmarchShop::ShowShop(float /*t*/) {
    Music("BGM_Store");
    Fennick::EventManager::Instance()->DispatchEvent(CogmarchEvent::GameStateToggle,
                                                     CogmarchGameStage::Suspend);
    RandomGears(CogmarchLevelDataManager::Instance()->GetShopRandomGears());
}

void UI_CogmarchShop::RandomGears(const std::vector<int>& gearIds) {
    showList.clear();
    gearShopItemList.clear();
    // An empty list would leave offers that cannot be priced or shown: every slot hides.
    if (gearIds.empty()) showList.resize(kSlotCount);
    for (int id : gearIds) {
        auto row = CogmarchDataManager::Instance()->GetGearCfg(id);
        // An unknown id becomes an empty offer instead of being skipped, so the offers after it
        // keep their positions and still match their slot numbers.
        if (!row || row->ID <= 0) {
            showList.emplace_back();
            continue;
        }
        ShopGearItem item{*row, 0};
        CalculatePrice(item);
        showList.emplace_back(item);
    }
    for (size_t i = 0; i < showList.size() && i < static_cast<size_t>(kSlotCount); ++i)
        InitShopItem(static_cast<int>(i), showList[i]);
}

// The price rises with the copies of the same gear already on the board. With PurPrice 20, ExPrice
// 5 and two such gears placed, it is 20 + 2 * 5 = 30. An ExPrice of zero or less keeps the base
// price and skips the board scan.
void UI_CogmarchShop::CalculatePrice(ShopGearItem& item) const {
    item.price = item.cfg.PurPrice;
    if (item.cfg.ExPrice <= 0) return;
    int count = 0;
    auto* mgr = CogmarchGridMgr::Instance();
    if (mgr->gridMap)
        for (int i = 0; i < CogmarchGrid::kCellCount; ++i)
            if (CogmarchGearCtrl* gear = mgr->GearAt(i))
                if (gear->ctrlData->cfg.ID == item.cfg.ID &&
                    gear->ctrlData->bornState != GridBornState::LevelConfig)
                    ++count;
    item.price = item.cfg.PurPrice + count * item.cfg.ExPrice;
}

// Takes the index in showList; the slot shown is index + 1. The previous row goes first, then the
// slot is hidden if there is no offer, holder or template to build from.
void UI_CogmarchShop::InitShopItem(int index, const std::optional<ShopGearItem>& item) {
    engine::Transform* slot = Slot(index + 1);
    if (!slot) return;
    slot->gameObject()->SetActive(true);
    engine::Transform* node = slot->Find("gear");
    if (node)
        for (engine::Transform* child : node->children()) engine::Object::Destroy(child->gameObject());
    if (!item || !node || !slotGearTemplate) {
        slot->gameObject()->SetActive(false);
        return;
    }
    // The clone copies the template's inactive state, hence the activation that follows.
    engine::GameObject* rowObj = engine::Instantiate(slotGearTemplate.get(), node, false);
    rowObj->SetActive(true);
    if (auto* rect = dynamic_cast<engine::RectTransform*>(rowObj->transform()))
        rect->anchoredPosition({0, 0});
    else
        rowObj->transform()->localPosition({0, 0, 0});
    auto* row = rowObj->GetComponent<GearShopItem>();
    if (!row) row = rowObj->AddComponent<GearShopItem>();
    row->SetData(*item);
    row->Refresh();
    if (engine::Transform* other = slot->Find("Other")) {
        other->gameObject()->SetActive(true);
        if (engine::Transform* name = other->Find("TeName"))
            if (auto* text = name->GetComponent<engine::Text>())
                text->text(LocalizationHelper::GetWord(item->cfg.Name));  // the table names it in Chinese
        if (engine::Text* price = PriceText(other)) {
            price->text(std::to_string(item->price));
            UpdatePriceColor(item->price, price);
        }
    }
    // Holds the rows that were actually built, so with a hidden slot its positions do not line up
    // with slot numbers.
    gearShopItemList.emplace_back(row);
}

// A balance equal to the price counts as affordable: with 30 meat a price of 30 is white and 31 is
// red.
void UI_CogmarchShop::UpdatePriceColor(int price, engine::Text* text) {
    if (text) text->color(Meat() >= price ? engine::Color::white() : engine::Color::red());
}

// Finds each price text from its row by climbing from the row to "gear" and on to the slot, then
// down into "Other". Rows destroyed in the meantime are skipped through their null reference.
void UI_CogmarchShop::RefreshGearShopItemPriceText() {
    for (const engine::Ref<GearShopItem>& row : gearShopItemList) {
        if (!row) continue;
        engine::Transform* node = row->transform()->parent();
        engine::Transform* slot = node ? node->parent() : nullptr;
        engine::Transform* other = slot ? slot->Find("Other") : nullptr;
        UpdatePriceColor(row->price, PriceText(other));
    }
}

// Ignores the amount and reads the balance afresh, so it can also be called directly with 0, as
// Awake and the upgrade do.
void UI_CogmarchShop::UpdateMuzleBuys(int /*amount*/) {
    RefreshGearShopItemPriceText();
    if (btnRefresh) UpdatePriceColor(refreshPrice, PriceText(btnRefresh->transform()));
    if (engine::Text* text = btnUpgrade ? PriceText(btnUpgrade->transform()) : nullptr) {
        // Fetched on each update, because the price of the next age can differ once an upgrade is
        // done.
        const int price = CogmarchDataManager::Instance()->GetUpgradeAgePrice();
        text->text(std::to_string(price));
        UpdatePriceColor(price, text);
    }
}

void UI_CogmarchShop::OnRefreshHandler() {
    Play("UI_Refresh");
    // A result of -1 means the meat was not taken; the present offers then stay as they are.
    if (CogmarchLevelDataManager::Instance()->SubGearMuscle(refreshPrice) == -1) {
        Fennick::LogMgr::LogNormal("弹窗提示资源不够 待处理");
        return;
    }
    RandomGears(CogmarchLevelDataManager::Instance()->GetShopRandomGears());
}

void UI_CogmarchShop::OnPlay() {
    Fennick::LogMgr::LogNormal("商店开始游戏");
    Fennick::EventManager::Instance()->DispatchEvent(CogmarchEvent::GameStateToggle,
                                                     CogmarchGameStage::Start);
    ShowAnimation(false, false, "");
}

// The full button action; OnPlay alone starts the stage and hides the shop without the battle
// music and sound.
void UI_CogmarchShop::OnPlayClicked() {
    OnPlay();
    Music("BGM_Battle");
    Play("UI_Fight");
}

void UI_CogmarchShop::OnVideoClicked() {
    Play("UI_Add");
    CogmarchLevelDataManager::Instance()->AddGearMuscle(kVideoMeat, true);
    Fennick::LogMgr::LogNormal("弹窗看广告");
}

// Refuses above age number 2 or when the meat is short, before anything is changed, so the
// subtraction further down needs no check of its own.
void UI_CogmarchShop::OnUpgradeClicked() {
    auto& user = PlayerMgr::Instance()->UserData();
    const int price = CogmarchDataManager::Instance()->GetUpgradeAgePrice();
    if (user.ageNum > 2 || Meat() < price) return;
    Play("UI_TimeUP");
    CogmarchLevelDataManager::Instance()->SubGearMuscle(price);
    // The age goes up before the offers, soldiers and listeners are refreshed, so whatever they
    // read of it is the new value. The price was taken beforehand and belongs to the age being
    // left.
    user.UpAge();
    RandomGears(CogmarchLevelDataManager::Instance()->GetShopRandomGears());
    CogmarchSoldierManager::Instance()->InitSoldiers();
    Fennick::EventManager::Instance()->DispatchEvent(CogmarchEventName::UpAge);
    UpdateMuzleBuys(0);
}

// Acts only on hiding. Tweens on the panel are stopped first so none keeps moving it once it is
// inactive.
void UI_CogmarchShop::ShowAnimation(bool show, bool /*skipReward*/, const std::string& /*guideEvent*/) {
    if (show) return;
    engine::DOKill(transform());
    gameObject()->SetActive(false);
}

// During the guide the refresh and video buttons are hidden; passing false brings them back.
void UI_CogmarchShop::ShowGuideInfo(bool show) {
    if (btnRefresh) btnRefresh->gameObject()->SetActive(!show);
    if (btnPayVideo) btnPayVideo->gameObject()->SetActive(!show);
}

// Finds the slot whose gear holder contains the position, edges included, and returns its first
// child with the slot number. Empty holders are passed over, and no hit gives an empty optional.
std::optional<GearDragInfo> UI_CogmarchShop::CheckDrageInShopGear(engine::Vector2 position) const {
    for (int i = 1; i <= kSlotCount; ++i) {
        engine::Transform* node = GetGearFromItem(i);
        if (!node || node->childCount() == 0) continue;
        auto* rect = dynamic_cast<engine::RectTransform*>(node);
        if (!rect) continue;
        const engine::Vector3 c = node->position();
        const engine::Vector3 s = node->lossyScale();
        // The rect is in local units, so half its size is scaled to match the world position. A
        // width of 120 at scale 0.5 gives hw 30, covering 30 to each side of the centre.
        const float hw = rect->rect().width / 2 * s.x, hh = rect->rect().height / 2 * s.y;
        if (position.x < c.x - hw || position.x > c.x + hw || position.y < c.y - hh || position.y > c.y + hh)
            continue;
        GearDragInfo info;
        info.gear.reset(node->GetChild(0)->gameObject());
        // Counted from 1, as GetGearFromItem and MoveToGearItem expect.
        info.id = i;
        return info;
    }
    return std::nullopt;
}

void UI_CogmarchShop::MoveToGearItem(engine::GameObject* gear, int index) {
    engine::Transform* node = GetGearFromItem(index);
    if (!gear || !node) return;
    // Keeping the world position lets the gear glide back from where it was dropped instead of
    // jumping.
    gear->transform()->SetParent(node, true);
    engine::DOLocalMove(gear->transform(), {0, 0, 0}, kBackSeconds);
}

// Settles the payment for the gear's slot and reports the outcome through the callback, exactly
// once on each path. A null gear gives number 0, which names no slot, so the answer is false. The
// callback is called without a test and must not be empty.
void UI_CogmarchShop::BuyGear(CogmarchGearCtrl* gear, const std::function<void(bool)>& callback) {
    const int number = gear ? gear->ctrlData->shopItemId : 0;
    engine::Transform* slot = Slot(number);
    if (!slot) {
        callback(false);
        return;
    }
    engine::Transform* buyInfo = slot->Find("buyinfo");
    engine::Transform* video = buyInfo ? buyInfo->Find("video_icon") : nullptr;
    bool paid = true;
    // With the video icon showing, no meat is taken and the purchase counts as paid.
    if (video && video->gameObject()->activeSelf()) {
        Fennick::LogMgr::LogNormal("播放视频");
    } else if (number - 1 < static_cast<int>(showList.size()) && showList[static_cast<size_t>(number - 1)]) {
        paid = CogmarchLevelDataManager::Instance()->SubGearMuscle(
                   showList[static_cast<size_t>(number - 1)]->price) != -1;
    }
    if (paid && buyInfo) buyInfo->gameObject()->SetActive(false);
    callback(paid);
}

}  // namespace MiniGame::Cogmarch
