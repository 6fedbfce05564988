/*
 * Grants the rewards of a bag row and builds the shop widgets that show them. A row's key is split
 * into a kind and a parameter, such as a card id or a multiplier: getReward picks the manager to
 * credit by the kind, and GenerateReward picks the tile template by it. The sprite and description
 * lookups work from a key, and the last two methods adjust buttons that already exist.
 */
#include "shop/ShopUtils.h"

#include <charconv>
#include <map>

#include "boot/AssetsLoaderMgr.h"
#include "cards/CardManager.h"
#include "cards/CardUtils.h"
#include "cards/GodCardManager.h"
#include "core/LogMgr.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "data/LocalizationtText.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "hub/AvatarFrameConfig.h"
#include "shop/RechargeTip.h"
#include "shop/Shop_GiantItem.h"
#include "shop/Shop_RewardItem.h"
#include "social/ArenaData.h"

namespace {

constexpr double kSecondsPerMinute = 60;

// The multiplier of a "coins" or "frozen" row: 1 without one, and for a text that is no whole
// number (logged).
int Multiplier(const std::string& param) {
    // Without this test "0" would parse as 0 and the row would grant nothing.
    if (param.empty() || param == "0") return 1;
    int value = 0;
    // from_chars stops at the first character it cannot use, so a good text must also be consumed
    // to its end: "12" gives 12, while "12x", "+5" and a number too large for int count as 1.
    auto [end, ec] = std::from_chars(param.data(), param.data() + param.size(), value);
    if (ec != std::errc() || end != param.data() + param.size()) {
        Fennick::LogMgr::LogWaring("ShopUtils: the multiplier is no number, counted as 1: " + param);
        return 1;
    }
    return value;
}

}  // namespace

// Grants the row's count times the quantity. A kind without a branch here passes through with no
// effect and no log entry.
void ShopUtils::getReward(const BagInfo& row, int quantity, const std::string& reason) {
    GameManager* root = GameManager::Instance();
    if (!root) return;
    const auto [key, param] = BagInfoEx::SplitKey(row.key);
    const int n = quantity * row.count;
    if (key == "coins") {
        // The parameter counts minutes: count 2, quantity 1 and parameter "30" give 2 * 30 * 60 =
        // 3600 seconds. The cast comes first, so this product is computed in double.
        root->AddSecondPower(static_cast<double>(n) * Multiplier(param) * kSecondsPerMinute, reason);
    } else if (key == "frozen") {
        if (root->PlayerData) root->PlayerData->GainBudget(n * Multiplier(param), reason);
    } else if (key == "giant") {
        // One call per copy, because GainCard takes a card id and no amount.
        for (int i = 0; i < n; ++i) CardManager::Instance()->GainCard(param, reason);
    } else if (key == "superCard") {
        for (int i = 0; i < n; ++i) GodCardManager::Instance()->AddSuperCard(SCard_New(param), reason);
    } else if (key == "arenaTicket") {
        if (root->ArenaData) {
            root->ArenaData->shopArenaTicket += n;
            // The ticket count is written straight to the field, so the change has to be marked by
            // hand.
            root->ArenaData->SetDirty();
        }
    } else if (key == "AvatarFrame") {
        ConfigManager* configs = ConfigManager::Instance();
        if (!configs || !configs->AvatarFrameConfig || !root->PlayerData) return;
        for (const AvatarFrame& frame : configs->AvatarFrameConfig->AvatarFrames) {
            // The row names the frame, but the player record takes its id. The first frame of that
            // name is granted, once whatever the quantity; an unknown name grants nothing.
            if (frame.name != param) continue;
            root->PlayerData->GainAvatarFrame(frame.id);
            return;
        }
    }
}

// Returns the new tile's transform, or null when the template does not load. A tile that lacks the
// expected component is still returned, only not set up.
engine::Transform* ShopUtils::GenerateReward(engine::Transform* parent, const BagInfo& row, int quantity,
                                             bool clickable) {
    const auto [key, param] = BagInfoEx::SplitKey(row.key);
    const bool card = key == "giant" || key == "superCard";
    auto tpl = AssetsLoaderMgr::Instance()->LoadAssetFromResources<engine::GameObject>(
        card ? kGiantTilePath : kRewardTilePath);
    if (!tpl) {
        Fennick::LogMgr::LogError("ShopUtils.GenerateReward: no template for ", row.key);
        return nullptr;
    }
    engine::GameObject* tile = engine::Instantiate(tpl.get(), parent);
    tile->SetActive(true);
    if (card) {
        auto* item = tile->GetComponent<Shop_GiantItem>();
        if (item) {
            // Set before Setup, whose arguments carry the card id but not which kind of card it
            // is.
            item->isGod = key == "superCard";
            if (item->isGod) tile->transform()->Translate({0, 0, kGodTileDepth});
            item->Setup(param, quantity * row.count, clickable);
        }
    } else if (auto* item = tile->GetComponent<Shop_RewardItem>()) {
        // This tile gets the unsplit key, with count and quantity apart; the card tile above gets
        // the bare id and their product.
        item->Setup(row.key, row.count, quantity, clickable);
    }
    return tile->transform();
}

// Expects the bare kind, without a parameter. An unknown kind, or an AvatarFrame with nothing in
// extra, gives an empty string, which getSpriteByName turns into null without trying to load.
std::string ShopUtils::getSpriteName(const std::string& key, const std::vector<std::string>& extra) {
    static const std::map<std::string, std::string> kSprites = {
        {"adTicket", "Sprites/Main/UI_Main_ADTicket"},
        {"diamonds", "Sprites/Main/UI_Wallet_Icon"},
        {"frozen", "Sprites/Shopping/shop_forzen"},
        {"actDoubleliquid", "Sprites/Store/imgift_yaoshui"},
        {"goldBucket", "Sprites/Shopping/shop_goldbucket"},
        {"arenaTicket", "Sprites/Shopping/UI_Shopping_ArenaTicket"},
        {"coins", "Sprites/Shopping/UI_Shopping_gold"},
        {"HighPropChoiceTicket", "Sprites/UI_ChoiceProp/highPropChoiceTicketBg"},
        {"noAD", "Sprites/Shopping/UI_Shopping_noAd"},
        {"expeditionPoint", "Sprites/BattlePass/battlePass_expeditionPoint"},
        {"SkyDrawTicket", "Sprites/BattlePass/skyDrawIcon"},
        {"giantPoints", "Sprites/Shopping/shop_heropoint"},
        {"actDoubleturntable", "Sprites/Store/imgift_turntable"},
        {"AlogyRelic", "Sprites/Shopping/shop_alogyrelic"},
    };
    if (key == "AvatarFrame") return extra.empty() ? std::string() : AvatarFrame::kFolder + extra.front();
    auto it = kSprites.find(key);
    return it == kSprites.end() ? std::string() : it->second;
}

std::shared_ptr<engine::Sprite> ShopUtils::getSpriteByName(const std::string& key,
                                                           const std::vector<std::string>& extra) {
    const std::string path = getSpriteName(key, extra);
    return path.empty() ? nullptr : CardUtils::LoadSprite(path);
}

std::string ShopUtils::getDescByName(const std::string& key) {
    // The word's id is the key plus a suffix: "coins" looks up "coins_des".
    return LocalizationHelper::GetWord(key + "_des");
}

void ShopUtils::ChangeBtnYearDesc(engine::Button* button) {
    engine::Transform* label = button ? button->transform()->Find("Text_2") : nullptr;
    if (!label) return;
    // Switched off before the fixed text is written, so that the localized word does not replace
    // it.
    if (auto* follow = label->GetComponent<LocalizationtText>()) follow->enabled(false);
    if (auto* text = label->GetComponent<engine::Text>()) text->text("永久");
}

// Updates two independent badges, either of which the button may lack: "Addition" follows the
// product's configuration, "RechargeTip" the pack in bags.
void ShopUtils::RefreshCardAddition(engine::Button* button, const std::string& productId,
                                    const std::map<std::string, GiftBag>& bags) {
    if (!button) return;
    ConfigManager* configs = ConfigManager::Instance();
    const ProductConfig* row =
        configs && configs->ShoppingConfig ? configs->ShoppingConfig->getConfigById(productId) : nullptr;
    const bool hasAddition = row && !row->addition.empty();
    if (engine::Transform* badge = button->transform()->Find("Addition")) {
        // Set in both directions, so a badge shown by an earlier refresh disappears when the
        // product has no addition.
        badge->gameObject()->SetActive(hasAddition);
        engine::Transform* t = badge->Find("Text");
        engine::Text* text = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
        if (text && hasAddition) text->text(LocalizationHelper::GetWord("ShopAddition", row->addition));
    }
    if (engine::Transform* tip = button->transform()->Find("RechargeTip")) {
        auto it = bags.find(productId);
        // A product missing from bags hides the tip; its old text stays but is not seen.
        tip->gameObject()->SetActive(it != bags.end());
        if (RechargeTip* recharge = tip->gameObject()->GetComponent<RechargeTip>();
            recharge && it != bags.end())
            recharge->SetTip(it->second.exp);
    }
}
