// The chain-pack and diamond-pack rows, the tab button, the giant reward cell and the shop's
// sprite and description lookups.
#include <gtest/gtest.h>

#include "cards/CardUtils.h"
#include "data/LocalizationHelper.h"
#include "data/LocalizationtText.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PrefabLoader.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiRoot.h"
#include "shop/Item_Reward_Giant.h"
#include "shop/Item_ShopDiamond.h"
#include "shop/Item_ShopGift_Link.h"
#include "shop/KeepHeightWithWidth.h"
#include "shop/ShopFixture.h"
#include "shop/ShopTab.h"
#include "shop/ShopUtils.h"
#include "ui/UIMgr.h"

namespace shoptest {
namespace {

// Puts a single shop widget at a time on the test canvas or on hand-made objects, feeds it a pack,
// reward or flag, and reads the result back from its public parts. Widgets from prefabs come
// through Make, and chain packs through Chain, which borrows the real catalogue id so that
// purchase records match it. The game root, catalogue and canvas come from the base fixtures and
// are set up again for each test. Most expectations follow directly on the call; a test pumps
// frames where the widget does its work in a later step.
class ShopWidgets : public ShopUiTest {
protected:
    void SetUp() override { ShopUiTest::SetUp(); }
    // Null stands both for a prefab that gave no object and for a root object without a T, so one
    // assertion on the result covers both.
    template <class T>
    T* Make(const char* path) {
        engine::GameObject* go = engine::PrefabLoader::Instantiate(path, ui.canvas->transform());
        return go ? go->GetComponent<T>() : nullptr;
    }
    // The name has to be a row of the catalogue: the lookup's result is used straight away to get
    // the id.
    GiftBag Chain(const char* name, std::vector<BagInfo> rows) {
        GiftBag bag;
        bag.bagId = catalogue().getConfigByName(name)->getId();
        bag.bagName = name;
        bag.bagInfo = std::move(rows);
        return bag;
    }
};

// Inside this namespace a suite hides the production class of the same name, so the tests name the
// real one with a leading ::. Without it, Make<Item_ShopGift_Link> would ask for the fixture.
class Item_ShopGift_Link : public ShopWidgets {};
class Item_ShopDiamond : public ShopWidgets {};
class ShopTab : public ShopWidgets {};
class Item_Reward_Giant : public ShopWidgets {};
class ShopUtils : public ShopWidgets {};
class KeepHeightWithWidth : public ShopWidgets {};

TEST_F(Item_ShopGift_Link, States) {
    auto* row = Make<::Item_ShopGift_Link>(::Item_ShopGift_Link::kTemplatePath);
    ASSERT_NE(row, nullptr);
    const GiftBag free = Chain("链式礼包Ⅰ", {{"", "diamonds", 20}});
    // The state decides the label as well as the flags: the same free pack reads as bought once
    // taken, while a locked one still shows that it is free.
    const struct {
        int state;
        bool interactable;
        bool locked;
        bool dot;
        std::string price;
    } cases[] = {
        {::Item_ShopGift_Link::Taken, false, false, false, "已购买"},
        {::Item_ShopGift_Link::Current, true, false, true, "免费"},
        {::Item_ShopGift_Link::Locked, false, true, false, "免费"},
    };
    // One row goes through the three states in turn, so SetUpGift also has to undo the state
    // before: going from Current to Locked must switch the dot off and the lock on.
    for (const auto& c : cases) {
        row->SetUpGift(free, c.state);
        EXPECT_EQ(row->btnBuy->interactable(), c.interactable) << c.state;
        EXPECT_EQ(row->lockIcon->activeSelf(), c.locked) << c.state;
        EXPECT_EQ(row->imgRedPoint->activeSelf(), c.dot) << c.state;
        EXPECT_EQ(row->tvPrice->text(), LocalizationHelper::GetWord(c.price)) << c.state;
    }
    EXPECT_EQ(row->rewardCount->text(), "20");
}

TEST_F(Item_ShopGift_Link, AFreePackGrantsThroughTheRewardTableAndCounts) {
    // Takes whichever giant comes first in the table, so the test is not tied to one card id.
    const std::string id = CardUtils::Instance()->GetGiantCards().begin()->first;
    auto* row = Make<::Item_ShopGift_Link>(::Item_ShopGift_Link::kTemplatePath);
    const GiftBag free = Chain("链式礼包Ⅰ", {{"", "giant_" + id, 1}});
    row->SetUpGift(free, ::Item_ShopGift_Link::Current);
    // A free pack needs no store order: the grant, the chain count and the bought mark are all
    // there when the click returns.
    row->btnBuy->onClick().Invoke();
    EXPECT_TRUE(CardUtils::Instance()->OwnGiant(id));
    EXPECT_EQ(purchases().buyChainGiftCount, 1);
    EXPECT_EQ(std::count(purchases().playOnlyOnce.begin(), purchases().playOnlyOnce.end(), free.bagId), 1);
}

TEST_F(Item_ShopDiamond, ShowsTheDoubleFirstBadgeBeforeTheFirstBuy) {
    // The price expected below is the store text set here, not the price column of the catalogue
    // row.
    const ProductConfig& p = product(ShopProduct::少量钻石);
    ::Purchaser::SetProductMetaForTests(p.getId(), {"¥6.00", 6});
    auto* row = Make<::Item_ShopDiamond>(::Item_ShopDiamond::kTemplatePath);
    GiftBag bag;
    bag.bagId = p.getId();
    bag.bagName = p.name;
    bag.bagInfo = {{"", "diamonds", 60}};
    bag.doubleFirst = true;
    row->SetUpDiamond(bag);
    EXPECT_TRUE(row->DoubleFirst->activeSelf());
    EXPECT_EQ(row->tvPrice->text(), "¥6.00");
    EXPECT_EQ(row->tvCount->text(), "60");
    // The bonus tag follows the catalogue row and not the pack, so the expected value is worked
    // out from the row.
    EXPECT_EQ(row->Addition->gameObject()->activeSelf(), !p.addition.empty());
    EXPECT_FALSE(row->imgIcon->enabled()) << "the built-in catalogue loads no picture to show";
    // doubleFirst stays true here; one earlier buy is enough to hide the badge.
    bag.buyCount = 1;
    row->SetUpDiamond(bag);
    EXPECT_FALSE(row->DoubleFirst->activeSelf());
}

TEST_F(ShopTab, SelectedAndUnselectedLooks) {
    engine::GameObject* go = engine::GameObject::Create("Tab");
    auto* enable = engine::GameObject::Create("Enable");
    auto* disable = engine::GameObject::Create("Disable");
    auto* label = engine::GameObject::Create("Label");
    auto* dot = engine::GameObject::Create("RDS_img");
    // The tab is handed Enable and Disable but neither the label nor the dot. It has to find those
    // two itself, so the children are attached before the component is added.
    for (auto* child : {enable, disable, label, dot}) child->transform()->SetParent(go->transform(), false);
    label->AddComponent<engine::Text>();
    auto* outline = label->AddComponent<engine::Outline>();
    auto* tab = go->AddComponent<::ShopTab>();
    tab->Enable = enable;
    tab->Disable = disable;
    Frames(1);
    EXPECT_FALSE(dot->activeSelf()) << "the red dot hides at start";
    tab->setSelect(true);
    EXPECT_TRUE(enable->activeSelf());
    EXPECT_FALSE(disable->activeSelf());
    EXPECT_EQ(label->GetComponent<engine::Text>()->color(), engine::Color(0, 0, 0, 1));
    EXPECT_FALSE(outline->enabled());
    tab->setSelect(false);
    EXPECT_FALSE(enable->activeSelf());
    EXPECT_EQ(label->GetComponent<engine::Text>()->color(), engine::Color::FromHex("F6EECE").value());
    EXPECT_TRUE(outline->enabled());
}

TEST_F(Item_Reward_Giant, ShowsTheCardsFrame) {
    const std::string id = CardUtils::Instance()->GetGiantCards().begin()->first;
    auto* cell = Make<::Item_Reward_Giant>("Prefabs/UI/Item_Reward_Giant");
    ASSERT_NE(cell, nullptr);
    cell->Set(RewardConfig(GameRewardType::Giant, 1, id));
    EXPECT_NE(cell->frame_img->sprite(), nullptr);
    EXPECT_EQ(cell->CurRewardConfig.param, id);
}

TEST_F(ShopUtils, SpritesAndDescriptionsByKey) {
    EXPECT_EQ(::ShopUtils::getSpriteName("diamonds"), "Sprites/Main/UI_Wallet_Icon");
    EXPECT_EQ(::ShopUtils::getSpriteName("noAD"), "Sprites/Shopping/UI_Shopping_noAd");
    EXPECT_EQ(::ShopUtils::getSpriteName("AvatarFrame", {"frame_01"}), "Sprites/AvatarFrame/frame_01");
    // A giant has no picture under its bare key: the path is empty and the sprite lookup answers
    // null.
    EXPECT_EQ(::ShopUtils::getSpriteName("giant"), "");
    EXPECT_EQ(::ShopUtils::getSpriteByName("giant"), nullptr);
    EXPECT_EQ(::ShopUtils::getDescByName("coins"), LocalizationHelper::GetWord("coins_des"));
}

}  // namespace
}  // namespace shoptest

namespace shoptest {
namespace {

TEST_F(ShopUtils, TheYearlyCardReadsPermanent) {
    engine::GameObject* button = engine::GameObject::Create("Btn");
    auto* btn = button->AddComponent<engine::Button>();
    engine::GameObject* label = engine::GameObject::Create("Text_2");
    // ChangeBtnYearDesc receives just the button, so the label must hang below it to be found.
    label->transform()->SetParent(button->transform(), false);
    auto* text = label->AddComponent<engine::Text>();
    auto* follow = label->AddComponent<LocalizationtText>();
    ::ShopUtils::ChangeBtnYearDesc(btn);
    EXPECT_EQ(text->text(), "永久");
    EXPECT_FALSE(follow->enabled()) << "the label stops following the language";
}

TEST_F(KeepHeightWithWidth, TheHeightFollowsTheWidthOnceThereIsOne) {
    engine::GameObject* go =
        engine::GameObject::CreateWith<engine::RectTransform>("Square", ui.canvas->transform());
    auto* rect = go->transformAs<engine::RectTransform>();
    rect->sizeDelta({0, 40});
    auto* keeper = go->AddComponent<::KeepHeightWithWidth>();
    // ReBuild is asked for once, while the width is still 0. The height must then stay at 40, and
    // the later change to 120 is picked up from the frames alone, without a second call.
    keeper->ReBuild();
    Frames(2);
    EXPECT_EQ(rect->rect().height, 40.0f) << "no width yet";
    rect->sizeDelta({120, 40});
    Frames(2);
    EXPECT_EQ(rect->rect().height, 120.0f);
}

}  // namespace
}  // namespace shoptest
