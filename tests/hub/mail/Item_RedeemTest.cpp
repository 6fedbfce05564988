// The older gift-code row: its text by reward key and multiplier, and what its landing grants.
#include <gtest/gtest.h>

#include "MailFixture.h"
#include "data/PlayerData.h"
#include "engine/ui/PrefabLoader.h"
#include "hub/Item_Redeem.h"
#include "ui/UIMgr.h"

namespace {

class Item_Redeem : public mailtest::MailFixture {
protected:
    // A skip or fatal failure in the base's SetUp only ends that function, so it is checked here
    // before anything is built on it. The default record then gives each test a known starting
    // point.
    void SetUp() override {
        MailFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        PrepareUi();
        root->PlayerData = std::static_pointer_cast<PlayerData>(PlayerData().GetDefault());
    }
    ::Item_Redeem* Row() {
        UIMgr::Instance();  // registers the game's components
        engine::GameObject* go = engine::PrefabLoader::Instantiate("Prefabs/UI/Item_Redeem");
        return go ? go->GetComponent<::Item_Redeem>() : nullptr;
    }
};

TEST_F(Item_Redeem, ShowsTheAmountTimesTheKeysMultiplier) {
    // The key is cut at "_" and the number behind it multiplies the amount: "frozen_2" with 7
    // shows +14. Coins read as minutes of income, so 3 times 10 gives 30分钟. For "giant_12" the 12
    // is parsed too, but the row shows the name, and an unknown key shows nothing.
    struct Case {
        BoxItem box;
        const char* key;
        int num;
        const char* text;
    } cases[] = {
        {{"金币", "coins_3", 10}, "coins", 3, "+30分钟收益"},
        {{"钻石", "diamonds", 50}, "diamonds", 1, "+50"},
        {{"铁块", "frozen_2", 7}, "frozen", 2, "+14"},
        {{"伟人点", "giantPoints", 5}, "giantPoints", 1, "+5"},
        {{"巨人", "giant_12", 1}, "giant", 12, "巨人"},
        {{"其他", "hat", 3}, "hat", 1, ""},
        {{"坏", "frozen_x", 4}, "frozen", 1, "+4"},  // no number after "_": one
    };
    for (const Case& c : cases) {
        ::Item_Redeem* row = Row();
        ASSERT_NE(row, nullptr);
        row->SetUp(c.box);
        EXPECT_EQ(row->key, c.key) << c.box.key;
        EXPECT_EQ(row->num, c.num) << c.box.key;
        EXPECT_EQ(row->tvNum->text(), c.text) << c.box.key;
    }
}

TEST_F(Item_Redeem, LandingGrantsIronButNotGiantPoints) {
    const int before = root->PlayerData->budget;
    ::Item_Redeem* row = Row();
    ASSERT_NE(row, nullptr);
    row->SetUp({"铁块", "frozen_2", 7});
    row->AddReward();  // no main screen: it lands at once
    // 7 times the multiplier 2 from the key gives the 14 added.
    EXPECT_EQ(root->PlayerData->budget, before + 14);
    row->SetUp({"伟人点", "giantPoints", 5});
    row->AddReward();
    row->SetUp({"钻石", "diamonds", 50});
    row->AddReward();
    // Still the sum from the iron alone: neither the giant points nor the diamonds touch the
    // budget.
    EXPECT_EQ(root->PlayerData->budget, before + 14);
}

}  // namespace
