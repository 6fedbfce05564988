// The no-ad button beside ad buttons (which state hides it, shows it or swaps the ad icon) and the
// ad-free-use block inside the new mode's offer pop-up (uses held, the step's price and uses, the
// sold-out state once today's purchases are used up).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EventManager.h"
#include "data/PlayerData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/PrefabLoader.h"
#include "engine/ui/Sprite.h"
#include "platform/SdkMgr.h"
#include "shop/AdFreeManager.h"
#include "shop/NewNoADPanel.h"
#include "shop/NoADPanel.h"
#include "shop/ShopFixture.h"
#include "shop/UI_NewNoADPop.h"
#include "shop/UI_NoADPanel.h"
#include "support/Screenshot.h"
#include "ui/UIMgr.h"

namespace shoptest {
namespace {

// Gives both widgets the same start: shop open, no ad-free state left over. A widget draws itself
// from the ad-free manager, the purchaser and the player record, its button opens an offer or
// places an order, and a change in that state must redraw it. The mode flag, the active cards and
// the publish config are shared by the whole process, so a test sets the ones it depends on.
// NoADPanel adds a maker for the prefab; NewNoADPanel adds nothing and exists to name its tests.
class NoADWidgets : public ShopUiTest {
protected:
    void SetUp() override {
        ShopUiTest::SetUp();
        ::AdFreeManager::ResetForTests();
        ::Purchaser::ResetForTests();
        // Replaces any earlier config, so a test that closed the shop does not affect the next
        // one.
        Fennick::SdkMgr::Instance()->remotePublishCfg.emplace().isEnableShopping = true;
    }
    void TearDown() override {
        ::AdFreeManager::Instance()->DestroyInstance();
        ::Purchaser::ResetForTests();
        ShopUiTest::TearDown();
    }
    static std::string SpriteOf(const engine::Image* image) {
        // A missing image or sprite reads as "none", so a comparison fails with a readable name
        // instead of following a null pointer.
        return image && image->sprite() ? image->sprite()->name() : std::string("none");
    }
    // A reference to the live record, not a copy: what a test writes here is what the code under
    // test reads from root.
    PlayerData& record() { return *root->PlayerData; }
};

class NoADPanel : public NoADWidgets {
protected:
    ::NoADPanel* Make() {
        engine::GameObject* go =
            engine::PrefabLoader::Instantiate(::NoADPanel::kTemplatePath, ui.canvas->transform());
        return go ? go->GetComponent<::NoADPanel>() : nullptr;
    }
};
class NewNoADPanel : public NoADWidgets {};

TEST_F(NoADPanel, TheButtonFollowsTheAdFreeStateOfEachMode) {
    // Three cases for each mode. The icon depends on the exemption alone, while the button also
    // needs the shop open: with the shop closed and nothing held, the button is hidden but the
    // icon stays ad_img.
    const struct {
        bool newMode;
        bool cardHeld;  ///< card model: the no-ad card; new mode: uses held
        bool shopOpen;
        bool button;
        std::string icon;
    } cases[] = {
        {false, false, true, true, "ad_img"},   {false, true, true, false, "noAD_icon"},
        {false, false, false, false, "ad_img"}, {true, false, true, true, "ad_img"},
        {true, true, true, false, "noAD_icon"}, {true, false, false, false, "ad_img"},
    };
    for (const auto& c : cases) {
        ::AdFreeManager::Instance()->IsNewModeEnabled = c.newMode;
        ::Purchaser::activeCards.clear();
        // Both sources of exemption are emptied before a case sets its own; otherwise the card
        // inserted by the second case would still be held in the third.
        record().cardAdFreeCount = 0;
        // The casts to void give both branches one type, since an assignment and a set insertion
        // yield different ones.
        if (c.cardHeld)
            (c.newMode ? void(record().cardAdFreeCount = 3)
                       : void(::Purchaser::activeCards.insert(ShopCard::免广告卡)));
        Fennick::SdkMgr::Instance()->remotePublishCfg->isEnableShopping = c.shopOpen;
        ::NoADPanel* panel = Make();
        ASSERT_NE(panel, nullptr);
        const std::string label = std::string(c.newMode ? "new" : "card") + (c.cardHeld ? " held" : "") +
                                  (c.shopOpen ? "" : " shop closed");
        EXPECT_EQ(panel->noADButton->gameObject()->activeSelf(), c.button) << label;
        EXPECT_EQ(SpriteOf(panel->adButtonImage.get()), c.icon) << label;
        // Removed at once and not at the end of a frame, so the next case starts without this
        // panel under the canvas.
        engine::Object::DestroyImmediate(panel->gameObject());
    }
}

TEST_F(NoADPanel, AnOfferBoughtFromTheButtonHidesItAndSwapsTheIcon) {
    ::Purchaser::SetStoreState(true, false);
    ::Purchaser::SetGiftBagsForTests({});
    ::NoADPanel* panel = Make();
    ASSERT_NE(panel, nullptr);
    // Shrunk on purpose, so that the scale of 1 checked at the end must have been set by the icon
    // swap and is not just what the test started with.
    panel->transform()->localScale({0.5f, 0.5f, 1});
    ASSERT_TRUE(panel->noADButton->gameObject()->activeSelf());
    panel->noADButton->onClick().Invoke();
    Frames(2);
    auto* offer = UIMgr::Instance()->FindUI<::UI_NoADPanel>();
    ASSERT_NE(offer, nullptr) << "the card model's offer";
    EXPECT_TRUE(panel->noADButton->gameObject()->activeSelf()) << "nothing bought yet";
    // Takes the place of a finished order. No frame runs before the checks, so the offer must tell
    // the button that opened it within this call.
    offer->OnBuyVerify();
    EXPECT_FALSE(panel->noADButton->gameObject()->activeSelf());
    EXPECT_EQ(SpriteOf(panel->adButtonImage.get()), "noAD_icon");
    EXPECT_FLOAT_EQ(panel->transform()->localScale().x, 1);
}

TEST_F(NoADPanel, AMissingAdIconIsLoggedAndTheButtonStillGoes) {
    ::NoADPanel* panel = Make();
    ASSERT_NE(panel, nullptr);
    // The icon is optional to this path: its absence is logged, and hiding the button must not
    // depend on it.
    panel->adButtonImage = nullptr;
    panel->HandelUIByIsNoAdState(true);
    EXPECT_FALSE(panel->noADButton->gameObject()->activeSelf());
    EXPECT_EQ(Logged("NoADPanel: HideNoAdButton: adButtonImage is null"), 1);
}

TEST_F(NewNoADPanel, TheBlockInTheOfferShowsTheStepAndSellsOutForTheDay) {
    ::AdFreeManager::Instance()->IsNewModeEnabled = true;
    ::Purchaser::SetProductMetaForTests("tindels.adfree.1", {"¥1.00", 1});
    ::Purchaser::SetProductMetaForTests("tindels.adfree.2", {"¥3.00", 3});
    ::AdFreeManager::Instance()->OpenNoAdPanel("OnNoADButtonClick");
    Frames(2);
    auto* pop = UIMgr::Instance()->FindUI<::UI_NewNoADPop>();
    ASSERT_NE(pop, nullptr);
    // Looked up inside the pop-up and not made separately, so the test also covers the pop-up's
    // own prefab.
    auto* block = pop->GetComponentInChildren<::NewNoADPanel>();
    ASSERT_NE(block, nullptr) << "the pop-up holds the block";
    EXPECT_EQ(block->_textRemainFreeCount->text(), "免广告次数:0次");
    // The price comes from the meta set above for the first step's product; the second step has a
    // different one, so showing the wrong step would fail here.
    EXPECT_EQ(block->_textBuyMoney->text(), ::Purchaser::getProductPrice("tindels.adfree.1"));
    EXPECT_EQ(block->_textBuyFreeCount->text(), "免广告5次");
    EXPECT_TRUE(block->_btnBuy->interactable());
    EXPECT_FALSE(block->_textNotBuy->gameObject()->activeSelf());
    testsupport::Shot(*runtime, "NewNoADPanel");

    ::AdFreeManager::Instance()->OpenNoAdCard();  // today's only purchase (no remote limit)
    // 0 + 5 = 5 uses, with no frame run since the purchase.
    EXPECT_EQ(block->_textRemainFreeCount->text(), "免广告次数:5次") << "redrawn on the event";
    // The step advances even though nothing more can be bought today. The text can be read
    // although its object is hidden, as the checks below require.
    EXPECT_EQ(block->_textBuyFreeCount->text(), "免广告20次") << "the next step";
    EXPECT_FALSE(block->_btnBuy->interactable());
    EXPECT_FALSE(block->_textBuyMoney->gameObject()->activeSelf());
    EXPECT_FALSE(block->_textBuyFreeCount->gameObject()->activeSelf());
    EXPECT_TRUE(block->_textNotBuy->gameObject()->activeSelf());

    ::AdFreeManager::Instance()->ResetDaily();
    // The reset also takes the step back to the first one: 5 uses are offered again, not 20.
    EXPECT_TRUE(block->_btnBuy->interactable()) << "a new day sells again";
    EXPECT_EQ(block->_textBuyFreeCount->text(), "免广告5次");
}

TEST_F(NewNoADPanel, TheBuyButtonOrdersTheCurrentStepsProduct) {
    // With nothing bought today the current step is the first, which is what makes
    // tindels.adfree.1 the expected product.
    record().oneDayCardBuyCount = 0;
    std::vector<std::string> failed;
    // Registered before the press because the failure is raised during it. The product id it
    // carries is how the test learns what was ordered.
    auto handle = Fennick::EventManager::Instance()->RegisterEvent(
        "NotifyBuyFailed", [&](const std::string& id) { failed.push_back(id); });
    engine::GameObject* go =
        engine::PrefabLoader::Instantiate(::NewNoADPanel::kTemplatePath, ui.canvas->transform());
    ASSERT_NE(go, nullptr);
    // Lets the new block have its first frame before its button is pressed.
    Frames(1);
    go->GetComponent<::NewNoADPanel>()->_btnBuy->onClick().Invoke();
    // Removed before the test ends, since the handler writes to a local vector.
    Fennick::EventManager::Instance()->RemoveEvent(handle);
    EXPECT_EQ(failed, std::vector<std::string>{"tindels.adfree.1"}) << "the store is not up: the order fails";
}

}  // namespace
}  // namespace shoptest
