// A meal claimed against a devserver: the diamonds reach the ledger under the meal's label, the
// day's flag is set and saved, and a grant the ledger refuses leaves the meal to claim again.
#include <gtest/gtest.h>

#include "data/ConfigManager.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "net/NetTime.h"
#include "support/GameServerFixture.h"
#include "ui/UIMgr.h"
#include "warmap/MealData.h"
#include "warmap/UI_Meal.h"
#include "warmap/WarData.h"

namespace meals_server_test {

// Signs an account in to a devserver, builds the table and game-root objects by hand and drives
// the meal screen's claim twice, first against a scripted refusal and then against the real route.
// The balance is read by a direct request rather than from the client's own records, so the ledger
// and the day's flag are checked independently. The tables are loaded and the saved records
// attached to root before a meal screen opens.
class MealsOnServer : public testsupport::GameServerFixture {
protected:
    std::vector<std::string> ExtraArgs() const override { return {"--test-routes", "--quiet"}; }
    void SetUp() override {
        GameServerFixture::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that call, so without this
        // check the sign-in would go on with no server behind it.
        if (IsSkipped() || HasFatalFailure()) return;
        PrepareUi();
        SignIn("open-meals");
        tables = engine::GameObject::Create("ConfigManager")->AddComponent<ConfigManager>();
        tables->LoadData();
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        root->PlayerData = SaveDataMgr::Instance()->LoadPlayerData<PlayerData>();
        root->WarData = SaveDataMgr::Instance()->LoadPlayerData<WarData>();
        root->MealData = SaveDataMgr::Instance()->LoadPlayerData<MealData>();
    }
    std::string DirectAuthorization() const override {
        return ::Http::token.empty() ? std::string() : "Game-" + ::Http::token;
    }
    int ServerDiamonds() {
        nlohmann::ordered_json reply = Direct("GET", "user/getUserInfoCountry");
        // A reply without the field gives -1, which the test's first assertion on the balance
        // turns into a failure.
        return reply["data"].value("diamond", -1);
    }
    ::UI_Meal* OpenMeal(MealType type) {
        engine::Ref<::UI_Meal> meal;
        UIMgr::TryAsyncOpen<::UI_Meal>("", [&meal](::UI_Meal* m) { meal = m; });
        // The screen arrives through the callback some frames later; if it does not come, the
        // caller gets null.
        testsupport::PumpUntil([&] { return static_cast<bool>(meal); });
        if (meal) meal->Refresh(type);
        return meal.get();
    }
    ConfigManager* tables = nullptr;
    GameManager* root = nullptr;
};

TEST_F(MealsOnServer, ABreakfastBooksItsDiamondsOnceAndARefusalLeavesItToClaim) {
    const int before = ServerDiamonds();
    ASSERT_GE(before, 0);

    // Refused for good: nothing booked, the buttons usable again, the meal still to claim.
    Script("user/updateUserInfoCountry", nlohmann::ordered_json::array({{{"code", 403}}}));
    ::UI_Meal* meal = OpenMeal(MealType::Breakfast);
    ASSERT_NE(meal, nullptr);
    meal->ADFinish(true);
    EXPECT_FALSE(meal->claim_btn->interactable()) << "unusable while the grant is out";
    ASSERT_TRUE(testsupport::PumpUntil([&] { return meal->claim_btn->interactable(); }));
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_FALSE(root->MealData->finishBreakfast);
    EXPECT_EQ(ServerDiamonds(), before);

    // The script held a single 403, so this second claim gets the route's own answer.
    meal->ADFinish(true);
    ASSERT_TRUE(testsupport::PumpUntil([&] { return root->MealData->finishBreakfast; }));
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(ServerDiamonds(), before + 10) << "breakfast's 10 diamonds";
    EXPECT_FALSE(root->MealData->finishDinner);
}

}  // namespace meals_server_test
