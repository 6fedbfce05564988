// The diamond pop-up and the wallet against a devserver of its own: a paid video opens one bag on
// the server for 30 diamonds, the get button waits for a bag and (without an ad-free card) the
// 300 s cool-down, a refused opening hands the controls back, and each screen closes its own way.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "core/SaveDataMgr.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "net/Http.h"
#include "shop/Purchaser.h"
#include "shop/UI_DiamondPop.h"
#include "shop/UI_Wallet.h"
#include "support/GameServerFixture.h"
#include "support/Screenshot.h"
#include "ui/UIMgr.h"
#include "ui/UI_RewardPanel.h"

namespace shoptest {
namespace {

// One constant for both the server's allow list and the sign-in, because the two have to name the
// same account.
constexpr const char* kBagOpenId = "open-diamondbag";

// The tests call `ADFinish` on the screens in place of playing a video, then compare the server's
// account with the local record and the state of the buttons.
class DiamondBagFlow : public testsupport::GameServerFixture {
protected:
    std::vector<std::string> ExtraArgs() const override {
        return {"--test-routes", "--quiet", "--cheat-allow", kBagOpenId};
    }
    void SetUp() override {
        GameServerFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        PrepareUi();
        ::Purchaser::ResetForTests();
        SignIn(kBagOpenId);
        engine::GameObject::Create("ConfigManager")->AddComponent<::ConfigManager>()->LoadData();
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        root->PlayerData = SaveDataMgr::Instance()->LoadPlayerData<PlayerData>();
        // Clears the last collection time, so a test starts with no cool-down running.
        record().lastCollectDiamondTime = "0";
    }
    void TearDown() override {
        ::Purchaser::ResetForTests();
        GameServerFixture::TearDown();
    }
    std::string DirectAuthorization() const override {
        return Http::token.empty() ? "" : "Game-" + Http::token;
    }
    PlayerData& record() { return *root->PlayerData; }
    nlohmann::ordered_json Server() { return Direct("GET", "user/getUserInfoCountry")["data"]; }
    // Bags straight into the account, the way the debug console gives them, and the mirror.
    void GiveBags(int bags) {
        nlohmann::ordered_json map = nlohmann::ordered_json::array();
        map.push_back({{"type", 5}, {"num", bags}, {"mode", 1}});
        nlohmann::ordered_json reply = Direct("POST", "user/updateUserInfoCountry", {{"modifyMap", map}});
        // A reply code of 1 is success. The fatal check keeps the mirror from being set to bags
        // that the server did not give.
        ASSERT_EQ(reply.value("code", 0), 1) << reply.dump();
        // In spite of its name this field counts bags and not diamonds; the diamonds are read from
        // the server.
        record().numberOfDiamonds = bags;
    }
    template <class T>
    T* Open() {
        UIMgr::Instance()->OpenUI<T>();
        Frames(1);
        T* screen = UIMgr::Instance()->FindUI<T>();
        // A function that returns a value cannot use ASSERT, so the callers check the pointer
        // again before they use it.
        EXPECT_NE(screen, nullptr);
        return screen;
    }
    // The expected text is built through the same localisation table as the screen's, so the check
    // does not depend on the language.
    static std::string Claims(int bags) {
        return LocalizationHelper::GetWord("领取次数") + " " + std::to_string(bags);
    }

    GameManager* root = nullptr;
};

TEST_F(DiamondBagFlow, APaidVideoOpensOneBagForThirtyDiamondsAndStartsTheCoolDown) {
    GiveBags(2);
    // The balance before the video, as the account may already hold diamonds.
    const long long diamonds = Server().value("diamond", -1LL);
    ::UI_DiamondPop* pop = Open<::UI_DiamondPop>();
    ASSERT_NE(pop, nullptr);
    EXPECT_TRUE(pop->get_btn->interactable());
    EXPECT_EQ(pop->tvCount->text(), Claims(2));
    testsupport::Shot(*runtime, "UI_DiamondPop");
    pop->ADFinish(true);
    ASSERT_TRUE(testsupport::Settle());
    // One bag is worth 30 diamonds and is taken from the two given, which leaves 1 on the server
    // and, after the new pull, in the mirror.
    EXPECT_EQ(Server().value("diamond", -1LL), diamonds + 30);
    EXPECT_EQ(Server().value("diamondBag", -1LL), 1);
    EXPECT_EQ(record().numberOfDiamonds, 1) << "the counters are pulled again";
    EXPECT_FALSE(pop->collecting);
    EXPECT_GT(record().getCollectDiamondResetTime(), 0);
    // A bag is left, so it must be the cool-down that disables the button.
    EXPECT_FALSE(pop->get_btn->interactable()) << "the cool-down runs";
    EXPECT_NE(pop->tvCount->text(), Claims(1)) << "the count text shows the cool-down";
    EXPECT_FALSE(UI_RewardPanel::IsBlockingClicks());
}

// Separates the two conditions of the button: the cool-down is at 0 here, and the lack of bags
// alone keeps it disabled.
TEST_F(DiamondBagFlow, WithoutBagsTheGetButtonStaysDisabledThoughNoCoolDownRuns) {
    record().numberOfDiamonds = 0;
    ::UI_Wallet* wallet = Open<::UI_Wallet>();
    ASSERT_NE(wallet, nullptr);
    EXPECT_FLOAT_EQ(record().getCollectDiamondResetTime(), 0);
    EXPECT_FALSE(wallet->get_btn->interactable());
    EXPECT_EQ(wallet->tvCount->text(), Claims(0));
    testsupport::Shot(*runtime, "UI_Wallet");
}

// The same steps as the paid video above, but the active card leaves the cool-down at 0, and with
// one of two bags left the button stays usable.
TEST_F(DiamondBagFlow, WithAnActiveAdFreeCardTheNextBagCanBeCollectedAtOnce) {
    GiveBags(2);
    ::Purchaser::activeCards.insert(ShopCard::免广告卡);
    ::UI_Wallet* wallet = Open<::UI_Wallet>();
    ASSERT_NE(wallet, nullptr);
    wallet->ADFinish(true);
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(Server().value("diamondBag", -1LL), 1);
    EXPECT_FLOAT_EQ(record().getCollectDiamondResetTime(), 0) << "no cool-down stamped";
    EXPECT_TRUE(wallet->get_btn->interactable()) << "a bag remains";
}

TEST_F(DiamondBagFlow, ARefusedOpeningOrAnUnpaidVideoHandsTheControlsBack) {
    record().numberOfDiamonds = 1;  // the mirror is ahead of the server, which holds none
    ::UI_DiamondPop* pop = Open<::UI_DiamondPop>();
    ASSERT_NE(pop, nullptr);
    // Puts the screen in the state of a running collection, with its close button off and all
    // clicks blocked, so that the checks below prove that each of them is undone.
    pop->collecting = true;
    pop->close_btn->interactable(false);
    UI_RewardPanel::IgnoreAllClick(true);
    // The video was paid, but the server has no bag to open and refuses, so the controls have to
    // come back on the failed reply.
    pop->ADFinish(true);
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_FALSE(pop->collecting);
    EXPECT_TRUE(pop->close_btn->interactable());
    EXPECT_FALSE(UI_RewardPanel::IsBlockingClicks());
    EXPECT_FLOAT_EQ(record().getCollectDiamondResetTime(), 0) << "nothing was collected";

    pop->collecting = true;
    UI_RewardPanel::IgnoreAllClick(true);
    // An unpaid video needs no answer from the server, so the controls are back as soon as the
    // call returns.
    pop->ADFinish(false);
    EXPECT_FALSE(pop->collecting);
    EXPECT_FALSE(UI_RewardPanel::IsBlockingClicks());
}

TEST_F(DiamondBagFlow, TheWalletHidesOnCloseWhileThePopUpIsDisposed) {
    ::UI_Wallet* wallet = Open<::UI_Wallet>();
    ASSERT_NE(wallet, nullptr);
    wallet->close_btn->onClick().Invoke();
    Frames(1);
    // The closed wallet can still be found but is inactive, so it is hidden and kept for reuse.
    // The pop-up is gone from the manager after its close, so a pointer to it must not be used any
    // more.
    ASSERT_NE(UIMgr::Instance()->FindUI<::UI_Wallet>(), nullptr) << "kept";
    EXPECT_FALSE(UIMgr::Instance()->FindUI<::UI_Wallet>()->gameObject()->activeSelf());
    ::UI_DiamondPop* pop = Open<::UI_DiamondPop>();
    ASSERT_NE(pop, nullptr);
    pop->close_btn->onClick().Invoke();
    Frames(1);
    EXPECT_EQ(UIMgr::Instance()->FindUI<::UI_DiamondPop>(), nullptr);
}

}  // namespace
}  // namespace shoptest
