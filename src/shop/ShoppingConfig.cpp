/*
 * Keeps the product list, answers lookups by id, name and position, and turns pack rows into
 * rewards. Init swaps the list and drops the position index, which the next lookup by position
 * rebuilds. Lookups by id and name point into the list and the diamond lookup into the position
 * index, so a pointer must not be held across Init. The pack side is separate: SplitKey cuts a
 * row's key and RewardH fills the reward list from the parts.
 */
#include "shop/ShoppingConfig.h"

#include <vector>

#include "boot/AssetsLoaderMgr.h"
#include "data/LocalizationHelper.h"
#include "economy/RewardH.h"
#include "engine/base/Debug.h"
#include "engine/base/JsonReflect.h"
#include "engine/core/Resources.h"

ENGINE_REGISTER_ASSET(ShoppingConfig);

std::span<const EnumMember<ShopUnlockType>> EnumMembers(ShopUnlockType) {
    // Static, because the returned span only refers to the vector's memory and a plain local would
    // be gone by the time the caller reads it.
    static const std::vector<EnumMember<ShopUnlockType>> table = {
        {ShopUnlockType::Normal, "Normal", {}},
        {ShopUnlockType::进化时代开启, "进化时代开启", {}},
        {ShopUnlockType::购买权益月卡并且解锁远征, "购买权益月卡并且解锁远征", {}},
        {ShopUnlockType::倒计时期间开放, "倒计时期间开放", {}},
        {ShopUnlockType::升级征战令并且上一期未购买黄金征战令, "升级征战令并且上一期未购买黄金征战令", {}},
        {ShopUnlockType::始终显示, "始终显示", {}},
        {ShopUnlockType::付费一次, "付费一次", {}},
        {ShopUnlockType::IM每日一次, "IM每日一次", {}},
        {ShopUnlockType::指定时代开启, "指定时代开启", {}},
        {ShopUnlockType::变革一次开启, "变革一次开启", {}},
        {ShopUnlockType::通关战争章节, "通关战争章节", {}},
        {ShopUnlockType::万圣节捣蛋鬼礼包, "万圣节捣蛋鬼礼包", {}},
        {ShopUnlockType::变革引导结束后开启, "变革引导结束后开启", {}},
    };
    return table;
}

void ShoppingConfig::Init(std::string_view strProductConfig) {
    if (strProductConfig.empty()) return;
    std::vector<ProductConfig> products;
    // Parsed into a local list first, so a text that fails halfway leaves the current products
    // untouched.
    if (engine::JsonResult r = engine::FromJson(strProductConfig, products, "product config"); !r) {
        engine::Debug::LogError("product config: " + r.error);
        return;
    }
    ProductConfigs = std::move(products);
    configWithPosition.clear();
    AssetsLoaderMgr* loader = AssetsLoaderMgr::Instance();
    for (ProductConfig& p : ProductConfigs) {
        if (!p.IconPath.empty()) {
            p.Icon = loader->LoadAssetFromResources<engine::Sprite>(p.IconPath, true);
            if (!p.Icon) engine::Debug::LogWarning("product config: no icon " + p.IconPath);
        }
        if (!p.ShowSpritePath.empty())
            p.ShowSprite = loader->LoadAssetFromResources<engine::Sprite>(p.ShowSpritePath);
        if (!p.customBackgroundPath.empty())
            p.customBackground = loader->LoadAssetFromResources<engine::Sprite>(p.customBackgroundPath);
    }
}

const ProductConfig* ShoppingConfig::getConfigById(std::string_view id) const {
    for (const ProductConfig& p : ProductConfigs)
        if (p.iOSId == id) return &p;
    return nullptr;
}

const ProductConfig* ShoppingConfig::getConfigByName(std::string_view name) const {
    if (nameIndex_.data != ProductConfigs.data() || nameIndex_.size != ProductConfigs.size()) {
        nameIndex_.data = ProductConfigs.data();
        nameIndex_.size = ProductConfigs.size();
        nameIndex_.positions.clear();
        // try_emplace keeps the first row of a repeated name, the same one the plain scan below
        // would find.
        for (size_t i = 0; i < ProductConfigs.size(); ++i)
            nameIndex_.positions.try_emplace(ProductConfigs[i].name, i);
    }
    if (auto it = nameIndex_.positions.find(name); it != nameIndex_.positions.end()) {
        const ProductConfig& hit = ProductConfigs[it->second];
        // An equal address and size do not prove equal contents, so the row's name is compared
        // again. A mismatch or a miss falls through to the scan, which makes an unknown name cost
        // a full pass over the list.
        if (hit.name == name) return &hit;
    }
    for (const ProductConfig& p : ProductConfigs)
        if (p.name == name) return &p;
    return nullptr;
}

const ProductConfig* ShoppingConfig::getConfigByName(ShopProduct product) const {
    // The table lists the values 0 to 65 in order.
    auto members = EnumMembers(product);
    const auto index = static_cast<size_t>(product);
    // A value past the table gives null instead of an out-of-range read, and so does a negative
    // one, as the cast turns it into a huge index.
    return index < members.size() ? getConfigByName(members[index].name) : nullptr;
}

std::vector<std::string> ShoppingConfig::getAllProductID() const {
    std::vector<std::string> ids;
    ids.reserve(ProductConfigs.size());
    for (const ProductConfig& p : ProductConfigs) ids.push_back(p.iOSId);
    return ids;
}

void ShoppingConfig::CleanProductConfig() {
    configWithPosition.clear();
    for (const ProductConfig& p : ProductConfigs) configWithPosition[p.Position].emplace(p.iOSId, p);
}

ShoppingConfig::PositionMap ShoppingConfig::getConfigsByPosition(ShopPosition position) {
    if (configWithPosition.empty()) CleanProductConfig();
    auto it = configWithPosition.find(position);
    return it == configWithPosition.end() ? PositionMap{} : it->second;
}

const ProductConfig* ShoppingConfig::getDiamondConfigById(std::string_view id) {
    if (configWithPosition.empty()) CleanProductConfig();
    auto it = configWithPosition.find(ShopPosition::Diamond);
    if (it == configWithPosition.end()) return nullptr;
    // The map's default comparison takes std::string keys, hence the copy of the id; an id listed
    // only under another position is not found here.
    auto p = it->second.find(std::string(id));
    return p == it->second.end() ? nullptr : &p->second;
}

std::string GiftBag::getBagName() const {
    if (bagName.find("超值新手礼包") != std::string::npos) return LocalizationHelper::GetWord("超值新手礼包");
    return LocalizationHelper::GetWord(bagName);
}

std::pair<std::string, std::string> BagInfoEx::SplitKey(std::string_view rowKey) {
    size_t first = rowKey.find('_');
    if (first == std::string_view::npos) return {std::string(rowKey), "0"};
    std::string_view rest = rowKey.substr(first + 1);
    // "giant_A_2" leaves "A_2" after the first cut and "A" after the second, while "giant_" gives
    // an empty parameter, not "0". Without a second "_" find returns npos and substr takes the
    // whole rest.
    return {std::string(rowKey.substr(0, first)), std::string(rest.substr(0, rest.find('_')))};
}

std::vector<RewardConfig> BagInfoEx::ToRewardConfigList(const GiftBag& bag) {
    return ToRewardConfigListByBagInfoList(bag.bagInfo);
}

std::vector<RewardConfig> BagInfoEx::ToRewardConfigList(const std::vector<BagInfo>& rows) {
    return ToRewardConfigListByBagInfoList(rows);
}

std::vector<RewardConfig> BagInfoEx::ToRewardConfigListByBagInfoList(const std::vector<BagInfo>& rows) {
    std::vector<RewardConfig> result;
    for (const BagInfo& row : rows) {
        auto [key, param] = SplitKey(row.key);
        // The rows share one result list; the count passed on is for one pack, with the order's
        // quantity not applied.
        RewardH::GetRewardConfigByParams(key, row.count, param, result);
    }
    return result;
}
