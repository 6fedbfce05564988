// The catalogue: the built-in list and the downloaded text, the lookups by id, name and
// ShopProduct, the position index, the names of ShopProduct, pack names and row keys.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "BuildPaths.h"
#include "ShopFixture.h"
#include "core/GameUtils.h"
#include "data/LocalizationHelper.h"
#include "economy/RewardConfig.h"
#include "engine/base/JsonReflect.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

namespace shoptest {
namespace {

// Checks the catalogue in two forms: small lists filled by hand with Product, where duplicates and
// gaps can be arranged, and the real list the fixture loads through ConfigManager. A text goes
// through Init into ProductConfigs, and the lookups by id, name and position answer from there.
// Name lookups return pointers into that vector and follow its changes, while the position index
// is a snapshot taken at the first position lookup. So the list has to be complete before a
// position is asked for, and a pointer should be fetched again after the list changes. The last
// tests turn pack rows into rewards and pack names into display names.
ProductConfig Product(std::string name, ShopPosition position, std::string id) {
    ProductConfig p;
    p.name = std::move(name);
    p.Position = position;
    p.iOSId = std::move(id);
    return p;
}

// The suite hides the production class of the same name, hence ::ShoppingConfig in the test
// bodies.
class ShoppingConfig : public ShopTest {};

TEST_F(ShoppingConfig, AnEmptyTextKeepsTheBuiltInListAndANonEmptyOneReplacesItWhole) {
    ::ShoppingConfig c;
    c.ProductConfigs = {Product("小月卡", ShopPosition::Card, "a"),
                        Product("免广告", ShopPosition::Card, "b")};
    c.Init("");
    EXPECT_EQ(c.ProductConfigs.size(), 2u);
    // The text breaks off inside the first row. The old rows survive, so the list may be replaced
    // only after the whole text has been read.
    c.Init("[{\"name\": ");
    EXPECT_EQ(c.ProductConfigs.size(), 2u) << "an unreadable text changes nothing";
    c.Init(R"([{"name": "超值新手礼包", "Position": 2, "price": 6.5, "iOSId": "x", "UnlockType": 8,
               "unlockParam": "3", "addition": "5", "displayTime": 600, "getWay": 1}])");
    // Both earlier rows are gone: a readable text replaces the list and does not merge with it.
    ASSERT_EQ(c.ProductConfigs.size(), 1u);
    const ProductConfig& p = c.ProductConfigs[0];
    // The text carries enums as numbers: 2 reads as Gift, 8 as the unlock type below and 1 as Ad.
    // Renumbering one of these enums would change the meaning of catalogues already written.
    EXPECT_EQ(p.Position, ShopPosition::Gift);
    EXPECT_EQ(p.price, 6.5);
    EXPECT_EQ(p.UnlockType, ShopUnlockType::指定时代开启);
    EXPECT_EQ(p.unlockParam, "3");
    EXPECT_EQ(p.displayTime, 600);
    EXPECT_EQ(p.attachPTime, -1) << "a missing key keeps its default";
    EXPECT_EQ(p.getWay, GetWay::Ad);
    EXPECT_EQ(p.getId(), "x");
}

// The products whose screens always show the bonus label ("超值{0}倍") carry its number, both in
// the built-in list and in the catalogue the CDN serves.
TEST_F(ShoppingConfig, EveryAlwaysLabelledProductHasItsBonusNumber) {
    // The label is the ShopAddition wording with the row's addition put in, so an addition of 8
    // gives 超值8倍. A row that loses its number fails here on the text.
    const struct {
        const char* name;
        const char* label;
    } cases[] = {{"黄金征战令", "超值8倍"},   {"新黄金征战令", "超值8倍"}, {"活动发展基金", "超值6倍"},
                 {"帝国军事援助", "超值6倍"}, {"储钱罐", "超值3倍"},       {"大储钱罐", "超值5倍"},
                 {"存钱罐1", "超值3倍"},      {"存钱罐2", "超值5倍"},      {"growth_fund", "超值20倍"},
                 {"神之祝福", "超值10倍"}};
    std::ifstream served(std::string(TINDELS_SOURCE_ASSETS) +
                         "/cdn/tolvex/onlinetindel/taptap/v1_0_11/Configs/ProductConfig.json");
    std::stringstream text;
    text << served.rdbuf();
    ::ShoppingConfig cdn;
    cdn.Init(text.str());
    for (const auto& c : cases) {
        // Both lists are checked because a served text replaces the built-in rows whole, so either
        // one can be what the screens read.
        const ::ShoppingConfig* const lists[] = {&catalogue(), &cdn};
        for (const ::ShoppingConfig* list : lists) {
            const ProductConfig* row = list->getConfigByName(c.name);
            ASSERT_NE(row, nullptr) << c.name;
            EXPECT_EQ(LocalizationHelper::GetWord("ShopAddition", row->addition), c.label) << c.name;
        }
    }
}

TEST_F(ShoppingConfig, FreeNamesAreFoundByIdAndTextButNoShopProductNamesThem) {
    ::ShoppingConfig c;
    // Two rows share a name under different ids, which shows that a name lookup stops at the first
    // while the id list keeps both.
    c.ProductConfigs = {Product("帝国军事援助", ShopPosition::Gift, "aid"),
                        Product("超值新手礼包", ShopPosition::Gift, "starter"),
                        Product("超值新手礼包", ShopPosition::Gift, "second")};
    ASSERT_NE(c.getConfigById("aid"), nullptr);
    EXPECT_EQ(c.getConfigById("aid")->name, "帝国军事援助");
    EXPECT_EQ(c.getConfigById("AID"), nullptr) << "ids are case-sensitive";
    EXPECT_EQ(c.getConfigByName("帝国军事援助"), c.getConfigById("aid"));
    // Goes through the whole enum to show that no member leads to this row; code that wants it has
    // to look it up by text or id.
    for (const auto& m : EnumMembers(ShopProduct{}))
        EXPECT_NE(c.getConfigByName(m.value), c.getConfigById("aid"));
    ASSERT_NE(c.getConfigByName(ShopProduct::超值新手礼包), nullptr);
    EXPECT_EQ(c.getConfigByName(ShopProduct::超值新手礼包)->iOSId, "starter") << "the first of a name";
    EXPECT_EQ(c.getConfigByName(ShopProduct::小月卡), nullptr);
    EXPECT_EQ(c.getAllProductID(), (std::vector<std::string>{"aid", "starter", "second"}));
}

TEST_F(ShoppingConfig, ThePositionIndexIsBuiltOnTheFirstLookupAndKept) {
    ::ShoppingConfig c;
    c.ProductConfigs = {Product("a", ShopPosition::Diamond, "d1"), Product("b", ShopPosition::Diamond, "d1"),
                        Product("c", ShopPosition::Diamond, "d2"), Product("d", ShopPosition::Card, "c1")};
    // Even a lookup that finds nothing builds the index, and that fixes what later position
    // lookups can see.
    EXPECT_TRUE(c.getConfigsByPosition(ShopPosition::Goblin).empty());
    EXPECT_TRUE(c.PositionIndexBuilt());
    // Added after the index was built, so d3 stays out of it. The four diamond rows now in the
    // list give two entries, d1 and d2, because the repeated d1 also counts once.
    c.ProductConfigs.push_back(Product("e", ShopPosition::Diamond, "d3"));
    const auto diamonds = c.getConfigsByPosition(ShopPosition::Diamond);
    ASSERT_EQ(diamonds.size(), 2u) << "the index of the first lookup";
    EXPECT_EQ(diamonds.at("d1").name, "a") << "the first of an id wins";
    EXPECT_EQ(c.getDiamondConfigById("d2")->name, "c");
    // The id c1 is in the list but under Card, so the diamond lookup does not return it.
    EXPECT_EQ(c.getDiamondConfigById("c1"), nullptr) << "not a diamond pack";
    EXPECT_TRUE(c.getConfigsByPosition(ShopPosition::Goblin).empty());
}

TEST_F(ShoppingConfig, NameLookupsFollowChangesOfTheList) {
    ::ShoppingConfig c;
    c.ProductConfigs.resize(3);
    c.ProductConfigs[0].name = "a";
    c.ProductConfigs[1].name = "b";
    c.ProductConfigs[2].name = "b";
    EXPECT_EQ(c.getConfigByName("b"), &c.ProductConfigs[1]) << "the first of a name";
    // Neither the size nor the address of the vector changes here, so a name cache checked against
    // those alone would still answer with this row.
    c.ProductConfigs[1].name = "x";  // renamed in place, same size
    EXPECT_EQ(c.getConfigByName("b"), &c.ProductConfigs[2]);
    EXPECT_EQ(c.getConfigByName("x"), &c.ProductConfigs[1]);
    // The rows move down by one: x is now at 0 and the remaining b at 1, the slot x held before.
    c.ProductConfigs.erase(c.ProductConfigs.begin());
    EXPECT_EQ(c.getConfigByName("a"), nullptr);
    EXPECT_EQ(c.getConfigByName("b"), &c.ProductConfigs[1]);
    // The pointer has to lead into the copy's own vector. A cached pointer carried over from c
    // would still point at c's rows.
    const ::ShoppingConfig copy = c;
    EXPECT_EQ(copy.getConfigByName("b"), &copy.ProductConfigs[1]) << "a copy answers its own rows";
}

TEST_F(ShoppingConfig, ShopProductNamesAreTheCatalogueNames) {
    EXPECT_EQ(EnumMembers(ShopProduct{}).size(), 66u);
    struct Case {
        ShopProduct value;
        const char* name;
    };
    // The member names are themselves the catalogue names, in both directions, so renaming a
    // member cuts it off from its row.
    for (const Case& c :
         {Case{ShopProduct::小月卡, "小月卡"}, Case{ShopProduct::每周养成礼包, "每周养成礼包"},
          Case{ShopProduct::步兵统帅, "步兵统帅"}, Case{ShopProduct::炮兵统帅, "炮兵统帅"},
          Case{ShopProduct::瓦尔哈拉Ⅲ, "瓦尔哈拉Ⅲ"}, Case{ShopProduct::元旦征战令, "元旦征战令"}}) {
        EXPECT_EQ(EnumExtension::GetName(c.value), c.name);
        EXPECT_EQ(EnumExtension::FromName<ShopProduct>(c.name), c.value);
    }
    // The number is pinned as well, so a member inserted or removed before this one shows up here.
    EXPECT_EQ(static_cast<int>(ShopProduct::炮兵统帅), 58);
    EXPECT_EQ(EnumExtension::GetName(ShopUnlockType::倒计时期间开放), "倒计时期间开放");
}

TEST_F(ShoppingConfig, TheShippedCatalogueNamesEveryProductTheCodeNames) {
    for (ShopProduct p :
         {ShopProduct::小月卡, ShopProduct::免广告, ShopProduct::权益年卡, ShopProduct::超值新手礼包,
          ShopProduct::后勤礼包, ShopProduct::黄金征战令, ShopProduct::活动发展基金,
          ShopProduct::每日免费礼包, ShopProduct::每周养成礼包, ShopProduct::雷霆之变Ⅱ,
          ShopProduct::雷霆之变Ⅲ, ShopProduct::超值祭天礼包, ShopProduct::新超值新手礼包,
          ShopProduct::新黄金征战令, ShopProduct::神之祝福, ShopProduct::瓦尔哈拉Ⅰ, ShopProduct::瓦尔哈拉Ⅱ,
          ShopProduct::瓦尔哈拉Ⅲ, ShopProduct::步兵统帅})
        EXPECT_NE(catalogue().getConfigByName(p), nullptr) << EnumExtension::GetName(p);
    // These products are looked up by their text rather than through the enum, so a misspelt row
    // would otherwise be noticed only when its lookup answers null.
    for (const char* name :
         {"免广告周卡", "帝国军事援助", "growth_fund", "fist_pay_gift", "FreeAdGift", "troublemaker"})
        EXPECT_NE(catalogue().getConfigByName(std::string_view(name)), nullptr) << name;
    // A position without rows answers with an empty result and no error, so its loss has to be
    // checked for explicitly.
    for (ShopPosition position : {ShopPosition::LinkGift, ShopPosition::Goblin, ShopPosition::IMActivity,
                                  ShopPosition::DailyGift, ShopPosition::WeeklyGift, ShopPosition::Diamond})
        EXPECT_FALSE(catalogue().getConfigsByPosition(position).empty()) << static_cast<int>(position);
}

TEST_F(ShoppingConfig, TheServedCatalogueReplacesTheBuiltInOneAndLosesNoProduct) {
    std::ifstream in(std::string(TINDELS_SOURCE_ASSETS) +
                     "/cdn/tolvex/onlinetindel/taptap/v1_0_11/Configs/ProductConfig.json");
    ASSERT_TRUE(in) << "the served catalogue";
    // The extra parentheses around the first iterator keep this from being read as a function
    // declaration.
    std::string served((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<ProductConfig> rows;
    ASSERT_TRUE(engine::FromJson(served, rows, "served catalogue"));
    // Rows are matched by store id, not by name. The check runs one way: the served list may hold
    // more rows than the built-in one, but not miss any of its ids.
    for (const ProductConfig& builtIn : catalogue().ProductConfigs) {
        auto same = std::find_if(rows.begin(), rows.end(),
                                 [&](const ProductConfig& p) { return p.iOSId == builtIn.iOSId; });
        EXPECT_NE(same, rows.end()) << builtIn.name << " would vanish once the served text is read";
    }

    // What the loading sequence downloaded reaches the shop: a changed price is the price shown.
    nlohmann::ordered_json changed = nlohmann::ordered_json::parse(served);
    for (auto& row : changed)
        if (row.value("iOSId", "") == "tindels.card.month") row["price"] = 25;
    Fennick::GameUtils::Instance()->strProductConfig = changed.dump();
    // The tables were already loaded in SetUp, so loadFinish is cleared before LoadData runs again
    // with the downloaded text in place.
    ConfigManager* tables = ConfigManager::Instance();
    tables->loadFinish = false;
    tables->LoadData();
    // The text sits in a shared instance. It is emptied before the next assertion can leave the
    // test, or a later load would still pick it up.
    Fennick::GameUtils::Instance()->strProductConfig.clear();
    ASSERT_NE(catalogue().getConfigById("tindels.card.month"), nullptr);
    EXPECT_EQ(catalogue().getConfigById("tindels.card.month")->price, 25);
    EXPECT_EQ(catalogue().ProductConfigs.size(), rows.size());
}

TEST_F(ShoppingConfig, RowKeysSplitIntoKeyAndParameter) {
    struct Case {
        const char* key;
        const char* kind;
        const char* param;
    };
    // The key splits at the underscores and anything after a second one is dropped: coins_2_x
    // gives coins and 2. Without an underscore the parameter is 0, while a trailing underscore
    // gives an empty one.
    for (const Case& c :
         {Case{"giant_12", "giant", "12"}, Case{"coins_2_x", "coins", "2"}, Case{"coins", "coins", "0"},
          Case{"AvatarFrame_头像框1", "AvatarFrame", "头像框1"}, Case{"coins_", "coins", ""}}) {
        const auto [kind, param] = BagInfoEx::SplitKey(c.key);
        EXPECT_EQ(kind, c.kind) << c.key;
        EXPECT_EQ(param, c.param) << c.key;
    }
    GiftBag bag;
    // The count becomes the amount, and a suffix becomes the parameter: giant_7 with count 1 is
    // one giant with the id 7.
    bag.bagInfo = {{"", "coins", 30}, {"", "giant_7", 1}, {"", "no such key", 5}};
    const std::vector<RewardConfig> rewards = BagInfoEx::ToRewardConfigList(bag);
    ASSERT_EQ(rewards.size(), 2u) << "an unknown key adds nothing";
    EXPECT_EQ(rewards[0].type, GameRewardType::Coin);
    EXPECT_EQ(rewards[0].amount, 30);
    EXPECT_EQ(rewards[1].type, GameRewardType::Giant);
    EXPECT_EQ(rewards[1].param, "7");
}

TEST_F(ShoppingConfig, EveryStarterPackShowsTheStarterPacksName) {
    GiftBag bag;
    // The new starter pack is shown under the old one's wording, while the second pack below keeps
    // its own.
    bag.bagName = "新超值新手礼包";
    EXPECT_EQ(bag.getBagName(), LocalizationHelper::GetWord("超值新手礼包"));
    bag.bagName = "后勤礼包";
    EXPECT_EQ(bag.getBagName(), LocalizationHelper::GetWord("后勤礼包"));
}

}  // namespace
}  // namespace shoptest
