// Whether the next chain pack is on offer (the shipped catalogue: two chain packs, unlock
// parameter 5, a 72 h window): the newer rule's fixed level 12, the older rule's parameter, the
// window started once, and every pack bought.
#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "data/ConfigManager.h"
#include "data/PlayerData.h"
#include "engine/core/GameObject.h"
#include "platform/TTImpl.h"
#include "shop/LinkGiftManager.h"
#include "shop/PurchaseData.h"
#include "shop/ShoppingConfig.h"
#include "warmap/WarData.h"

namespace shoptest {
namespace {

constexpr const char* kFirstChainPack = "链式礼包Ⅰ";

class LinkGiftManager : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        ::LinkGiftManager::ResetForTests();
        engine::GameObject::Create("TTImpl")->AddComponent<::TTImpl>();
    }
    void TearDown() override {
        ::LinkGiftManager::ResetForTests();
        ShopTest::TearDown();
    }
    bool Check() { return ::LinkGiftManager::Instance()->CheckGiftState(); }
    float Window() { return purchases().getGiftResetDisplayTime(kFirstChainPack); }
};

TEST_F(LinkGiftManager, TheUnlockLevelFollowsTheRuleAndStartsTheWindowOnce) {
    struct Case {
        bool older;
        int level;
        bool onOffer;
    } cases[] = {{false, 11, false}, {false, 12, true}, {true, 4, false}, {true, 5, true}};
    for (const Case& c : cases) {
        root->PurchaseData = std::make_shared<::PurchaseData>();
        root->PlayerData->isLower1410 = c.older;
        root->WarData->curWarLevel = c.level;
        EXPECT_EQ(Check(), c.onOffer) << c.older << " " << c.level;
        EXPECT_EQ(Window() > 0, c.onOffer) << "started only at the level";
        if (!c.onOffer) {
            EXPECT_FLOAT_EQ(Window(), -1);
        }
    }
    // Started once: it runs out and is not started again.
    At(3600);
    EXPECT_TRUE(Check());
    EXPECT_NEAR(Window(), 259200 - 3600, 1);
    At(259200 + 1);
    EXPECT_FALSE(Check());
    EXPECT_FLOAT_EQ(Window(), 0) << "ran out, never restarted";
}

TEST_F(LinkGiftManager, WithEveryChainPackBoughtNothingIsOnOfferEvenWhileTheWindowRuns) {
    root->WarData->curWarLevel = 12;
    ASSERT_TRUE(Check());
    int packs = 0;
    for (const ProductConfig& row : ConfigManager::Instance()->ShoppingConfig->ProductConfigs)
        packs += row.Position == ShopPosition::LinkGift ? 1 : 0;
    ASSERT_GT(packs, 1);
    purchases().buyChainGiftCount = packs - 1;
    EXPECT_TRUE(Check()) << "all but one bought";
    purchases().buyChainGiftCount = packs;
    EXPECT_FALSE(Check());
    EXPECT_GT(Window(), 0) << "the window itself still runs";
}

}  // namespace
}  // namespace shoptest
