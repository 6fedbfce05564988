// The price subsidy on its one platform: the record's lookup by price level, the price text with
// its strike line, the booking of a subsidised order and the one refresh at a time.
#include <gtest/gtest.h>

#include <functional>

#include "core/EventManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PrefabLoader.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRoot.h"
#include "platform/PlatformManager.h"
#include "platform/SdkMgr.h"
#include "shop/DelImageLine.h"
#include "shop/ShopFixture.h"
#include "shop/SubsidyItem.h"
#include "shop/SubsidyManager.h"
#include "ui/UIMgr.h"

namespace shoptest {
namespace {

// Drives the subsidy from a faked source to the price label. RefreshSubsidy asks sourceForTests,
// the answer becomes the manager's record, TryGetPrice finds a level in it by the product's store
// price, and the SubsidyItem on a label rewrites its text and strike line. Platform, shop switch
// and source are shared state set before the manager is first used, because the manager decides
// then whether subsidies apply. A NotifyBuy event books the order and sets the label back.
constexpr const char* kSix = "tindels.diamond.1";
constexpr const char* kSixNinetyNine = "tindels.test.699";

class SubsidyManager : public ShopUiTest {
protected:
    void SetUp() override {
        ShopUiTest::SetUp();
        Fennick::PlatformManager::currentPlatformId = "ks";
        // Emplacing starts from a fresh config, so nothing an earlier test switched on carries
        // over.
        Fennick::SdkMgr::Instance()->remotePublishCfg.emplace().isEnableShopping = true;
        ::SubsidyManager::ResetForTests();
        ::SubsidyManager::sourceForTests = nullptr;
        ::Purchaser::SetProductMetaForTests(kSix, {"¥6.00", 6});
        ::Purchaser::SetProductMetaForTests(kSixNinetyNine, {"¥6.99", 6.99});
    }
    // Some tests' sources capture their local variables by reference, so the source must not
    // outlive the test.
    void TearDown() override {
        ::SubsidyManager::sourceForTests = nullptr;
        ShopTest::TearDown();
    }
    ::SubsidyManager& manager() { return *::SubsidyManager::Instance(); }
    // The source answers with one level keyed 60: 6.00 sold at 5.00.
    void AnswerLevel60() {
        ::SubsidyManager::sourceForTests = [](::SubsidyManager::Answer answer) {
            // The amounts are in hundredths: 500 after the subsidy is shown as 5元. The level key
            // 60 belongs to a price of 6.
            answer(ParseSubidyData(R"({"hasSubsidy": true, "subsidyLevels": {"60": {"buyQuantity": 1,
                "money": 600, "subsidyAfterMoney": 500, "subsidyMoney": 100, "subsidyRatioId": 3,
                "subsidyType": "x"}}})"));
        };
    }
    engine::Text* PriceText(const std::string& productId) {
        engine::GameObject* go =
            engine::GameObject::CreateWith<engine::RectTransform>("tvPrice", ui.canvas->transform());
        auto* text = go->AddComponent<engine::Text>();
        // The strike line's height depends on this size; 25 is odd, so its half shows the
        // rounding.
        text->fontSize(25);
        text->text(::Purchaser::getProductPrice(productId));
        SubsidyItem::AddOrRefreshComp(text, productId);
        return text;
    }
    static ::DelImageLine* Line(engine::Text* text) {
        // Passing true also finds inactive children, so a line that exists but is hidden can still
        // be read.
        return text->GetComponentInChildren<::DelImageLine>(true);
    }
};

TEST_F(SubsidyManager, OnlyTheKsHostWithTheShopOpenHasSubsidies) {
    EXPECT_TRUE(manager().enabled());
    EXPECT_EQ(manager().subsidyCfgList().size(), 3u) << "the table is loaded";
    manager().DestroyInstance();  // stops listening; the next use decides anew
    // Changing the platform has an effect here because the instance was destroyed just before.
    Fennick::PlatformManager::currentPlatformId = "taptap";
    EXPECT_FALSE(manager().enabled());
    engine::Text* text = PriceText(kSix);
    EXPECT_EQ(text->gameObject()->GetComponent<SubsidyItem>(), nullptr) << "no component is added";
}

TEST_F(SubsidyManager, TheEmptyRecordKeepsThePrice) {
    manager().RefreshSubsidy(true);
    engine::Text* text = PriceText(kSix);
    EXPECT_EQ(text->text(), "¥6.00");
    ::DelImageLine* line = Line(text);
    // Either form is accepted: no line was created, or one exists and is hidden.
    EXPECT_TRUE(!line || !line->gameObject()->activeSelf()) << "no strike line";
}

TEST_F(SubsidyManager, ALevelShowsTheSubsidisedPriceUntilOneOrderIsBooked) {
    AnswerLevel60();
    manager().RefreshSubsidy(true);
    engine::Text* text = PriceText(kSix);
    // The new price comes first and the store's own text follows in brackets; the strike line
    // covers the bracketed part.
    EXPECT_EQ(text->text(), "5元(¥6.00)");
    ::DelImageLine* line = Line(text);
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->gameObject()->activeSelf());

    // The booking, the label's refresh and the analytics line all happen inside this dispatch, so
    // no frames are pumped before the checks.
    Fennick::EventManager::Instance()->DispatchEvent("NotifyBuy", std::string(kSix));
    EXPECT_TRUE(purchases().HasSubsidyBuy(kSix));
    EXPECT_EQ(text->text(), "¥6.00") << "the refresh after the booking shows the normal price";
    EXPECT_FALSE(line->gameObject()->activeSelf());
    EXPECT_EQ(Tracked("SubsidyBuyEnd"), 1);
}

TEST_F(SubsidyManager, PriceLevelsCutThePriceToAWholeNumber) {
    AnswerLevel60();
    manager().RefreshSubsidy(true);
    float price = 0;
    // 6.99 is cut to 6 and so finds the level 60. Rounding would make it 7, for which the answer
    // has no level.
    EXPECT_TRUE(manager().TryGetPrice(kSixNinetyNine, price));
    EXPECT_FLOAT_EQ(price, 5.0f);
    EXPECT_FALSE(manager().TryGetPrice("tindels.unknown", price)) << "no store data, no offer";
    // A failed lookup writes 0 over the 5 left by the call before, so callers cannot keep a stale
    // price.
    EXPECT_EQ(price, 0.0f);
    manager().OnPayStart(kSixNinetyNine);
    EXPECT_EQ(Tracked("SubsidyBuyStart"), 1);
}

TEST_F(SubsidyManager, OneRefreshAtATime) {
    int asked = 0;
    ::SubsidyManager::Answer pending;
    ::SubsidyManager::sourceForTests = [&](::SubsidyManager::Answer answer) {
        ++asked;
        // The answer is kept and not called, which holds the refresh open for as long as the test
        // needs.
        pending = std::move(answer);
    };
    manager().RefreshSubsidy(true);
    manager().RefreshSubsidy(true);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(manager().isRefreshing());
    manager().AutoRefresh();
    EXPECT_EQ(asked, 1);
    // An empty record is a full answer too: it ends the running refresh.
    pending(std::make_shared<SubsidyData>());
    EXPECT_FALSE(manager().isRefreshing());
    manager().AutoRefresh();
    EXPECT_EQ(asked, 1) << "not 60 s yet";
    // 61 seconds after the pinned start is just past the 60 second pause between automatic
    // refreshes.
    At(61);
    manager().AutoRefresh();
    EXPECT_EQ(asked, 2);
}

TEST_F(SubsidyManager, ResumeRefreshes) {
    int asked = 0;
    ::SubsidyManager::sourceForTests = [&](::SubsidyManager::Answer answer) {
        ++asked;
        answer(nullptr);
    };
    // Creates the instance so that it is listening before the events go out; without this call
    // nobody would hear them.
    manager();
    Fennick::EventManager::Instance()->DispatchEvent("Custom_OnApplicationPauseEvent", true);
    EXPECT_EQ(asked, 0);
    Fennick::EventManager::Instance()->DispatchEvent("Custom_OnApplicationPauseEvent", false);
    EXPECT_EQ(asked, 1);
}

TEST_F(SubsidyManager, AnotherWordingStopsTheUpdates) {
    AnswerLevel60();
    engine::Text* text = PriceText(kSix);
    text->text("已购买");
    // Drops what building the label logged, so the count below belongs to this refresh alone.
    engine::Debug::ClearCapture();
    manager().RefreshSubsidy(true);
    EXPECT_EQ(text->text(), "已购买");
    EXPECT_FALSE(text->gameObject()->GetComponent<SubsidyItem>()->canUpdatePrice());
    EXPECT_EQ(Logged("OnNotifySubsidy: _productId:"), 1);
}

TEST_F(SubsidyManager, ParseSubidyDataReadsTheLevels) {
    // The record as a whole says there is a subsidy, yet a level whose price does not drop offers
    // none, so both have to be checked.
    auto data = ParseSubidyData(R"({"hasSubsidy": true, "subsidyLevels": {"300": {"money": 3000,
        "subsidyAfterMoney": 3000, "ratio": 9}}})");
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->HasSubsidy);
    const auto& level = data->SubsidyLevels.at("300");
    EXPECT_EQ(level.Money, 3000);
    EXPECT_EQ(level.Ratio, 0) << "not read";
    EXPECT_FALSE(level.HasSubsidy()) << "the same price";
    EXPECT_EQ(ParseSubidyData("[1"), nullptr);
}

// The strike line on a label of its own.
class DelImageLine : public SubsidyManager {
protected:
    ::DelImageLine* LineOn(engine::Text* text) {
        // The line becomes a child of the label, so its position is measured against the label's
        // own box.
        engine::GameObject* go = engine::PrefabLoader::Instantiate("Prefabs/DelImageLine", text->transform());
        return go ? go->GetComponent<::DelImageLine>() : nullptr;
    }
};

TEST_F(DelImageLine, NoBracketsHidesTheLine) {
    engine::Text* text = PriceText("tindels.none");
    text->text("¥6.00");
    ::DelImageLine* line = LineOn(text);
    ASSERT_NE(line, nullptr);
    // Shown by hand first, so that finding it hidden proves AddOrRefresh did it.
    line->gameObject()->SetActive(true);
    line->AddOrRefresh(text, kSix);
    EXPECT_FALSE(line->gameObject()->activeSelf());
}

TEST_F(DelImageLine, StrikesTheBracketedPartHalfAFontBelowTheTop) {
    engine::Text* text = PriceText("tindels.none");
    text->text("5元(¥6.00)");
    ::DelImageLine* line = LineOn(text);
    line->AddOrRefresh(text, kSix);
    ASSERT_TRUE(line->gameObject()->activeSelf());
    auto* rect = dynamic_cast<engine::RectTransform*>(line->transform());
    EXPECT_EQ(rect->anchoredPosition().y, -12.0f) << "font size 25, halved in whole units";
    EXPECT_EQ(rect->sizeDelta().y, 17.0f);
    const float whole = text->preferredWidth();
    EXPECT_GT(rect->sizeDelta().x, 0.0f);
    EXPECT_LT(rect->sizeDelta().x, whole) << "the bracketed part only";
    // The anchored x is the line's middle. If the text were 100 wide and the brackets 60, the
    // middle would be 70, and 70 + 30 ends at 100.
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x + rect->sizeDelta().x / 2, whole) << "it ends with the text";
}

}  // namespace
}  // namespace shoptest
