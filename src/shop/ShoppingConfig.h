// The shop catalogue: one ProductConfig per product (the built-in list, replaced by the product
// text that start-up downloads), the lookups over it, and the server's pack rows (GiftBag) with
// the conversion of their contents into rewards.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "economy/RewardConfig.h"
#include "engine/base/Reflect.h"
#include "shop/ShopProduct.h"

namespace engine {
class Sprite;
}

enum class ShopPosition {
    None = 0,
    Card = 1,
    Gift = 2,
    BattlePass = 3,
    Diamond = 4,
    IMActivity = 5,
    DailyGift = 6,
    WeeklyGift = 7,
    GodBless = 8,
    GrowthFund = 9,
    LinkGift = 10,
    Goblin = 11,
};

enum class ShopUnlockType {
    Normal = 0,
    进化时代开启 = 1,
    购买权益月卡并且解锁远征 = 2,
    倒计时期间开放 = 3,
    升级征战令并且上一期未购买黄金征战令 = 4,
    始终显示 = 5,
    付费一次 = 6,
    IM每日一次 = 7,
    指定时代开启 = 8,
    变革一次开启 = 9,
    通关战争章节 = 10,
    万圣节捣蛋鬼礼包 = 11,
    变革引导结束后开启 = 12,
};

enum class GetWay { Purchaser = 0, Ad = 1, Free = 2 };

// The basic reward keys of a pack row.
enum class BagType {
    coins = 0,
    diamonds = 1,
    giant = 2,
    giantPoints = 3,
    adTicket = 4,
    frozen = 5,
    goldBucket = 6
};

std::span<const EnumMember<ShopUnlockType>> EnumMembers(ShopUnlockType);

struct ProductConfig {
    std::string name;  ///< a ShopProduct value's name, or a free name; keys the pack record's timers
    ShopPosition Position = ShopPosition::None;
    double price = 0;   ///< list price in yuan
    std::string iOSId;  ///< the product id on every platform: store, server pack and record lists
    std::string androidId;
    ShopUnlockType UnlockType = ShopUnlockType::Normal;
    std::string unlockParam;  ///< read as a whole number where a rule uses it
    std::string IconPath;
    std::shared_ptr<engine::Sprite> Icon;  ///< loaded by Init, never written
    std::string ShowSpritePath;
    std::shared_ptr<engine::Sprite> ShowSprite;
    std::string addition;  ///< bonus label; also the new-player pop-up's price multiple (empty = 1)
    std::string customBackgroundPath;
    std::shared_ptr<engine::Sprite> customBackground;
    int displayTime = -1;  ///< seconds on offer once the display timer starts; -1 = no countdown
    int attachPTime = -1;  ///< seconds, read by the blessing pack
    GetWay getWay = GetWay::Purchaser;

    const std::string& getId() const { return iOSId; }

    ENGINE_FIELDS(name, Position, price, iOSId, androidId, UnlockType, unlockParam, IconPath, ShowSpritePath,
                  addition, customBackgroundPath, displayTime, attachPTime, getWay)
};

class ShoppingConfig {
public:
    static constexpr const char* AssetPath = "Config/Shop/ShoppingConfig";

    // id → product, the first of an id winning; copies, so a later change of the list leaves the
    // index as it was built.
    using PositionMap = std::map<std::string, ProductConfig>;

    std::vector<ProductConfig> ProductConfigs;  ///< in file order

    // With a downloaded product text (a JSON array of products) the list is replaced by it and
    // its pictures are loaded; an empty or unreadable text keeps the list and loads nothing.
    void Init(std::string_view strProductConfig = {});

    const ProductConfig* getConfigById(std::string_view id) const;
    const ProductConfig* getConfigByName(std::string_view name) const;
    const ProductConfig* getConfigByName(ShopProduct product) const;
    std::vector<std::string> getAllProductID() const;
    // The position's products, indexed from the list on the first lookup by position and kept;
    // a position without products answers a fresh empty map.
    PositionMap getConfigsByPosition(ShopPosition position);
    const ProductConfig* getDiamondConfigById(std::string_view id);

    bool PositionIndexBuilt() const { return !configWithPosition.empty(); }

    ENGINE_FIELDS(ProductConfigs)

private:
    void CleanProductConfig();

    // name → position of its first row, for the rows' per-frame lookups; rebuilt when the list
    // moved or changed size, and every hit checked against the row, so a stale entry is never
    // answered (a name it misses is looked for in the list).
    struct NameIndex {
        const ProductConfig* data = nullptr;
        size_t size = 0;
        struct Hash {
            using is_transparent = void;
            size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
        };
        std::unordered_map<std::string, size_t, Hash, std::equal_to<>> positions;
    };
    mutable NameIndex nameIndex_;

    std::map<ShopPosition, PositionMap> configWithPosition;
};

// One content row of a server pack.
struct BagInfo {
    std::string name;  ///< as the server sends it; not read
    std::string key;   ///< "key" or "key_param"
    int count = 0;     ///< per pack
    ENGINE_FIELDS(name, key, count)
};

// One pack as the game server reports it; `bagId` is the product id.
struct GiftBag {
    std::string bagName;
    std::string bagId;
    std::vector<BagInfo> bagInfo;
    bool doubleFirst = false;
    int buyCount = 0;
    float expireTime = 0;   ///< seconds left of a countdown pack's offer
    int exp = 0;            ///< top-up experience a purchase adds
    bool buyState = false;  ///< bought in the current period
    float refreshTime = 0;  ///< seconds until the pack's period renews
    int buyLimit = 0;

    // The localized name; every starter-pack variant shows the starter pack's name.
    std::string getBagName() const;

    ENGINE_FIELDS(bagName, bagId, bagInfo, doubleFirst, buyCount, expireTime, exp, buyState, refreshTime,
                  buyLimit)
};

struct BagInfoEx {
    // A row key split at "_": the key and its parameter ("0" without "_"; a third part is dropped).
    static std::pair<std::string, std::string> SplitKey(std::string_view rowKey);
    static std::vector<RewardConfig> ToRewardConfigList(const GiftBag& bag);
    static std::vector<RewardConfig> ToRewardConfigList(const std::vector<BagInfo>& rows);
    static std::vector<RewardConfig> ToRewardConfigListByBagInfoList(const std::vector<BagInfo>& rows);
};
