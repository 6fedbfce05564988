// The carrot features that book on the server's ledger, against a devserver: a diamond-carrot
// harvest grants the table's diamonds and the card bonus, and a watering with diamonds spends
// its price; a refused spend changes nothing.
#include <gtest/gtest.h>

#include "cards/CardManager.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "support/GameServerFixture.h"
#include "ui/UIMgr.h"
#include "warmap/Popups_DiamondCarrot.h"
#include "warmap/UI_FoodPourPopups.h"
#include "warmap/WarData.h"
#include "warmap/WarManager.h"

namespace war_carrots_server_test {

// Results are checked on two sides, the WarData record that root holds and the balance read back
// from the server, because a popup could change one without the other.
class WarCarrotsOnServer : public testsupport::GameServerFixture {
protected:
    std::vector<std::string> ExtraArgs() const override { return {"--test-routes", "--quiet"}; }
    void SetUp() override {
        GameServerFixture::SetUp();
        // A skip or fatal failure in the base SetUp ends just that function, so it is tested here
        // before the sign-in tries to use the server.
        if (IsSkipped() || HasFatalFailure()) return;
        PrepareUi();
        SignIn("open-carrots");
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        root->PlayerData = SaveDataMgr::Instance()->LoadPlayerData<PlayerData>();
        root->WarData = SaveDataMgr::Instance()->LoadPlayerData<WarData>();
    }
    void TearDown() override {
        CardManager::ResetForTests();
        ::WarManager::ResetForTests();
        GameServerFixture::TearDown();
    }
    // The token is read at each call, so direct requests made after the sign-in carry the client's
    // own session; with no token the value is empty.
    std::string DirectAuthorization() const override {
        return ::Http::token.empty() ? std::string() : "Game-" + ::Http::token;
    }
    // A reply without the diamond field gives -1, which the first ASSERT_GE in the test stops on.
    int ServerDiamonds() {
        nlohmann::ordered_json reply = Direct("GET", "user/getUserInfoCountry");
        return reply["data"].value("diamond", -1);
    }
    template <class T>
    T* Open() {
        // The callback writes to this local, so the frames are pumped here until it has run; a
        // popup that does not open in time comes back as null.
        engine::Ref<T> pop;
        UIMgr::TryAsyncOpen<T>("", [&pop](T* p) { pop = p; });
        testsupport::PumpUntil([&] { return static_cast<bool>(pop); });
        return pop.get();
    }
    GameManager* root = nullptr;
};

TEST_F(WarCarrotsOnServer, ADiamondCarrotGrantsItsDiamondsAndAWateringSpendsThePrice) {
    // Slot 1 is ripe and stands at place 4, the pair later given to Refresh, while slot 2 is still
    // growing. The harvest must therefore leave the growth alone.
    root->WarData->diamondCarrot_state["DiamondCarrot_1"] = true;
    root->WarData->diamondCarrot_state["DiamondCarrot_2"] = false;
    root->WarData->diamondCarrot_trans["DiamondCarrot_1"] = 4;
    root->WarData->growingDiamondCarrotIndex = 2;
    // The account's balance is read first and later sums are relative to it: 20 more, 40 more,
    // then 30 more after the watering.
    const int before = ServerDiamonds();
    ASSERT_GE(before, 0);
    Popups_DiamondCarrot* carrot = Open<Popups_DiamondCarrot>();
    ASSERT_NE(carrot, nullptr);
    carrot->Refresh(1, 4);
    EXPECT_EQ(carrot->info_txt->text(), "可获得钻石x20");
    // The button is checked before any frame is pumped, while the reply cannot have been handled
    // yet.
    carrot->ADFinish(true);
    EXPECT_FALSE(carrot->harvest_btn->interactable()) << "unusable while the grant is out";
    ASSERT_TRUE(
        testsupport::PumpUntil([&] { return !root->WarData->diamondCarrot_state["DiamondCarrot_1"]; }));
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(ServerDiamonds(), before + 20);
    // The slot keeps its state entry, now false, but loses its place on the map.
    EXPECT_FALSE(root->WarData->diamondCarrot_trans.contains("DiamondCarrot_1"));
    EXPECT_FALSE(root->WarData->lastHavestCarrotTime.empty()) << "the shared cool-down started";
    EXPECT_EQ(root->WarData->growingDiamondCarrotIndex, 2) << "slot 2 was growing already";

    // Every slot ripe: the harvest restarts the growth now, with the harvested slot next.
    root->WarData->diamondCarrot_state["DiamondCarrot_1"] = true;
    root->WarData->diamondCarrot_state["DiamondCarrot_2"] = true;
    // No real time stamp equals "1", so a different value afterwards proves that the harvest wrote
    // a new one.
    root->WarData->lastHavestDiamondCarrotTime = "1";
    carrot = Open<Popups_DiamondCarrot>();
    carrot->Refresh(2, 5);
    carrot->ADFinish(true);
    ASSERT_TRUE(
        testsupport::PumpUntil([&] { return !root->WarData->diamondCarrot_state["DiamondCarrot_2"]; }));
    ASSERT_TRUE(testsupport::Settle());
    // The index was 2 before as well, so the changed time on the next line is what shows the
    // restart.
    EXPECT_EQ(root->WarData->growingDiamondCarrotIndex, 2);
    EXPECT_NE(root->WarData->lastHavestDiamondCarrotTime, "1");
    EXPECT_EQ(ServerDiamonds(), before + 40);

    // The watering of a carrot that is not the growing one costs the day's row, 10.
    root->PlayerData->diamond = ServerDiamonds();
    UI_FoodPourPopups* pour = Open<UI_FoodPourPopups>();
    ASSERT_NE(pour, nullptr);
    // Tile 1-1 is watered for diamonds, and the popup works out its price in Refresh, before the
    // button is pressed.
    pour->Refresh(false, nullptr, 1, "1-1", false);
    ASSERT_EQ(pour->needDimaond, 10);
    pour->OnUseDiamondButton();
    ASSERT_TRUE(testsupport::PumpUntil([&] { return root->WarData->dailyPourCounter_CoinCarrot == 1; }));
    ASSERT_TRUE(testsupport::Settle());
    // Two harvests gave 40 and the watering took 10, which leaves 30 above the start.
    EXPECT_EQ(ServerDiamonds(), before + 30);
    EXPECT_TRUE(root->WarData->foodStateDict["1-1"]);

    // A refused spend leaves the count and makes the buttons usable again.
    Script("user/updateUserInfoCountry", nlohmann::ordered_json::array({{{"code", 500}}}));
    // The reply scripted just above answers the spending request with code 500, so this popup
    // meets the refusal.
    pour = Open<UI_FoodPourPopups>();
    pour->Refresh(false, nullptr, 1, "1-3", false);
    pour->OnUseDiamondButton();
    // The close button becoming usable is the sign that the refusal was handled; no counter
    // changes that could be waited on.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return pour->close_btn->interactable(); }));
    ASSERT_TRUE(testsupport::Settle());
    // The count of 1 is from the earlier, paid watering.
    EXPECT_EQ(root->WarData->dailyPourCounter_CoinCarrot, 1);
    EXPECT_EQ(ServerDiamonds(), before + 30);
}

}  // namespace war_carrots_server_test
