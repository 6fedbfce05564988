// The battle pass's screens without a server: the level rows and their cells, the mission tab's
// listing and order, the page's progress bar and tab switch, the old pass's settlement lists, and
// the dialogs' texts.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/LocalizationHelper.h"
#include "data/LocalizationManager.h"
#include "economy/MissionData.h"
#include "economy/MissionMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/PrefabLoader.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "events/im/IMActivityData.h"
#include "events/im/IMActivityManager.h"
#include "events/im/IMBattlePassConfig.h"
#include "events/passes/BattlePassData.h"
#include "events/passes/BattlePassMgr.h"
#include "events/passes/BattlePassMissionConfig.h"
#include "events/passes/Item_BattlePassMission.h"
#include "events/passes/Item_BattlePassReward.h"
#include "events/passes/Item_BattlePassRewardItem.h"
#include "events/passes/UI_BP_BuyLevel.h"
#include "events/passes/UI_BattlePassMission.h"
#include "events/passes/UI_BattlePassReward.h"
#include "events/passes/UI_BattlePassRewardPanel.h"
#include "events/passes/UI_Shopping_BattlePass.h"
#include "events/passes/UI_UpgradeBattlePass.h"
#include "shop/PHandlerRegister.h"
#include "shop/Purchaser.h"
#include "shop/ShopFixture.h"
#include "shop/UI_Shopping.h"
#include "support/Screenshot.h"
#include "ui/UIMgr.h"
#include "ui/UI_RewardTips.h"

namespace battle_pass_screens_test {

using Claims = ::BattlePassData::ClaimMap;

// Shared set-up for the suites below. A test fills the reward and level-up tables with Tables and
// the player's state with Record, then either builds one prefab with Make or opens the whole shop
// with OpenShop, and reads the widgets' fields after a Refresh. The manager's tables and rates
// outlive a single test, so they are reset on both sides of it.
class PassScreens : public shoptest::ShopUiTest {
protected:
    // The base set-up comes first because the lines after it write into root. Each test gets its
    // own empty pass and mission records, and MissionMgr is initialised only once they are in
    // place.
    void SetUp() override {
        ShopUiTest::SetUp();
        ::BattlePassMgr::ResetForTests();
        ::Purchaser::ResetForTests();
        root->BattlePassData = std::make_shared<::BattlePassData>();
        root->MissionData = std::make_shared<::MissionData>();
        MissionMgr::Instance()->Init();
    }
    // The managers are reset before the base tears down, the reverse of the order in SetUp.
    void TearDown() override {
        ::BattlePassMgr::ResetForTests();
        ::Purchaser::ResetForTests();
        MissionMgr::ResetForTests();
        ShopUiTest::TearDown();
    }
    ::BattlePassMgr* mgr() { return ::BattlePassMgr::Instance(); }
    ::BattlePassData& pass() { return *root->BattlePassData; }
    // `levels` levels: a free Diamond and a gold Coin each, with the given gold reward overrides;
    // level-up needs 10, 20, … for levels 0 to levels - 1.
    void Tables(int levels, std::map<int, RewardConfig> gold = {}) {
        ::BattlePassMgr::RewardTable table;
        // Levels are keyed from 1, and under each level key 1 holds the free reward and key 2 the
        // gold one. The count check means gold[l] is read only where an override exists, so the
        // lookup adds no blank entry.
        for (int l = 1; l <= levels; ++l) {
            table[l][1] = RewardConfig(GameRewardType::Diamond, 10);
            table[l][2] = gold.count(l) ? gold[l] : RewardConfig(GameRewardType::Coin, 5);
        }
        // The whole table is replaced, not merged, so a second call with fewer levels leaves no
        // rows of the first behind.
        mgr()->rewardMap = table;
        std::map<int, int> need;
        // The key is the level being left: need[0] is 10, need[5] is 60 and, with 30 levels,
        // need[29] is 300. The top level has no entry, as there is nothing above it to reach.
        for (int l = 0; l < levels; ++l) need[l] = 10 * (l + 1);
        mgr()->upgradeCondMap = need;
        mgr()->info = BattlePassInfoBody{};
    }
    // Claim maps are keyed by the level written as text, as in {"1", true}. Left out, they are
    // empty and nothing counts as claimed.
    void Record(int level, int point, bool gold, Claims freeMap = {}, Claims goldMap = {}) {
        pass().SyncData(level, point, gold, 1, freeMap, goldMap);
    }
    template <class T>
    T* Make(const char* path) {
        // A failed load is recorded with its path by EXPECT, since gtest's ASSERT macros can only
        // stand in functions that return void.
        std::shared_ptr<engine::GameObject> original = engine::PrefabLoader::Load(path);
        EXPECT_TRUE(original) << path;
        // The copy goes under UIRoot, so the prefab itself stays unchanged and a test may Make it
        // more than once, as the loop over the buy-button cases does.
        engine::GameObject* copy =
            engine::Instantiate(original.get(), UIMgr::Instance()->UIRoot->transform());
        copy->SetActive(true);
        return copy->GetComponent<T>();
    }
    ::UI_Shopping* OpenShop() {
        // The screen gets two frames before it is looked up by its type. The result may be null,
        // so check it before use.
        UIMgr::Instance()->OpenUI<::UI_Shopping>();
        Frames(2);
        return UIMgr::Instance()->FindUI<::UI_Shopping>();
    }
    // The strip glides to the pass page, as a press of its tab does.
    void ShowPassPage(::UI_Shopping* shop) {
        // The strip settles for 30 frames before the click, and the 90 frames after it let the
        // glide end. Anything that measures or pictures the page has to wait for that.
        Frames(30);
        shop->mSliderController->EnableClick = true;  // no store here, which keeps the strip on its diamonds
        shop->mSliderController->OnButtonClick(5);
        Frames(90);
    }
    // Where a part is drawn: its lower-left and upper-right corners on the canvas.
    static std::pair<engine::Vector3, engine::Vector3> Drawn(engine::Component* c) {
        // The corners run round the rectangle from the lower left, so 0 and 2 are opposite ones
        // and are enough to describe an upright box.
        const auto corners = c->gameObject()->transformAs<engine::RectTransform>()->GetWorldCorners();
        return {corners[0], corners[2]};
    }
    // The comparisons are strict, so boxes that only share an edge do not overlap: with x from 0
    // to 10 and from 10 to 20, b0.x < a1.x is 10 < 10 and fails. It compares the parts'
    // rectangles, not the pixels or letters drawn in them.
    static bool Overlap(engine::Component* a, engine::Component* b) {
        const auto [a0, a1] = Drawn(a);
        const auto [b0, b1] = Drawn(b);
        return a0.x < b1.x && b0.x < a1.x && a0.y < b1.y && b0.y < a1.y;
    }
    // Reads the part's own switch, not that of its parents, so a part on a closed page can still
    // count as shown. A null pointer counts as hidden.
    static bool Shown(engine::Component* c) { return c && c->gameObject()->activeSelf(); }
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
};

using Item_BattlePassReward = PassScreens;
using UI_BattlePassReward = PassScreens;
using UI_BattlePassMission = PassScreens;
using UI_Shopping_BattlePassPage = PassScreens;
using UI_BattlePassRewardPanel = PassScreens;
using GoldBattlePassPHandler = PassScreens;

// The suite's name is an alias of PassScreens, and inside this namespace it hides the global
// widget class of the same name. That is why widget types are written with a leading :: here.
TEST_F(Item_BattlePassReward, OnlyTheNextLevelsRowOffersToBuyItsMissingPoints) {
    Tables(30);
    ::BattlePassMgr::diamon2BpPointRate(20);
    const struct {
        int recordLevel;
        int row;
        bool buy;
    } cases[] = {{5, 6, true}, {5, 5, false}, {5, 7, false}, {5, 1, false}, {30, 30, false}, {29, 30, true}};
    // Only the row one above the record's level sells points: not the current level, not one two
    // above, not a passed one. The last two cases are the upper edge, where level 30 has nothing
    // left to buy and level 29 can still buy row 30.
    for (const auto& c : cases) {
        // The record is set before the row is refreshed, because Refresh is what reads it.
        Record(c.recordLevel, 3, false);
        auto* row = Make<::Item_BattlePassReward>("Prefabs/UI/Item_BattlePassReward");
        row->Refresh(c.row);
        EXPECT_EQ(Shown(row->buyBtn.get()), c.buy) << c.recordLevel << " row " << c.row;
        if (c.buy) {
            // Leaving level L needs 10 × (L + 1) points; 3 are held.
            EXPECT_EQ(row->rest_point, 10 * (c.recordLevel + 1) - 3);
            // At level 5 the row lacks 60 - 3 = 57 points, which at 20 diamonds each cost 1140. At
            // level 29 it lacks 300 - 3 = 297, which cost 5940.
            EXPECT_EQ(row->buyCost->text(), std::to_string(20 * row->rest_point));
        }
    }
}

// Checks rows on both sides of level 5. The line below a row and the line above the next one must
// agree: below row 5 and above row 6 both use line_img2, since the step from 5 to 6 is not done
// yet.
TEST_F(Item_BattlePassReward, LevelSpritesAndLinesFollowTheRecordsLevel) {
    Tables(30);
    Record(5, 0, false);
    // An image without a sprite gives an empty name, so the search fails the expectation instead
    // of following a null pointer.
    auto sprite = [](engine::Image* image) {
        return image->sprite() ? image->sprite()->name() : std::string();
    };
    auto* row = Make<::Item_BattlePassReward>("Prefabs/UI/Item_BattlePassReward");
    row->Refresh(1);
    EXPECT_FALSE(Shown(row->lineUp_img.get())) << "no line above the first level";
    EXPECT_TRUE(Shown(row->bg_img.get()));
    EXPECT_NE(sprite(row->level_img.get()).find("level_img1"), std::string::npos);
    EXPECT_NE(sprite(row->lineDown_img.get()).find("line_img1"), std::string::npos) << "1 < 5";
    // Row 5 is the boundary: the level itself is reached, so the line leading up to it is
    // line_img1, but the line leading on is already line_img2.
    row->Refresh(5);
    EXPECT_NE(sprite(row->lineDown_img.get()).find("line_img2"), std::string::npos) << "not below the level";
    EXPECT_NE(sprite(row->lineUp_img.get()).find("line_img1"), std::string::npos);
    row->Refresh(6);
    EXPECT_FALSE(Shown(row->bg_img.get()));
    EXPECT_NE(sprite(row->level_img.get()).find("level_img2"), std::string::npos);
    EXPECT_NE(sprite(row->lineUp_img.get()).find("line_img2"), std::string::npos);
    row->Refresh(30);
    EXPECT_FALSE(Shown(row->lineDown_img.get())) << "no line below the last level";
}

// Covers the three states of a price: unknown, positive and zero. The row and the buy dialog have
// to agree, as the dialog is handed the row's rest_point and diamond_cost.
TEST_F(Item_BattlePassReward, TheCostIsBlankWhileTheRateIsUnreadAndNeverNaN) {
    Tables(30);
    Record(5, 0, false);
    // The reset in SetUp leaves the rate at -1, the mark for not read yet. The rest of the test
    // depends on it.
    ASSERT_EQ(::BattlePassMgr::diamon2BpPointRate(), -1);
    auto* row = Make<::Item_BattlePassReward>("Prefabs/UI/Item_BattlePassReward");
    row->Refresh(6);
    // A negative cost means that no price is known, and both the row and the dialog then leave the
    // text blank instead of printing the number.
    EXPECT_LT(row->diamond_cost, 0);
    EXPECT_EQ(row->buyCost->text(), "");
    auto* dialog = Make<::UI_BP_BuyLevel>("Prefabs/UI/UI_BP_BuyLevel");
    dialog->SetInfo(5, 6, row->rest_point, row->diamond_cost);
    EXPECT_EQ(dialog->CostText->text(), "");
    EXPECT_EQ(dialog->LowLevelText->text(), "5");
    EXPECT_EQ(dialog->HighLevelText->text(), "6");
    // Leaving level 5 takes 60 points and none are held. The missing points are known even while
    // their price is not.
    EXPECT_EQ(dialog->rest_point, 60);
    // Points already held: the price of nothing is 0 diamonds.
    ::BattlePassMgr::diamon2BpPointRate(20);
    Record(5, 60, false);
    row->Refresh(6);
    // Now 60 - 60 = 0 points are missing, and 0 × 20 is a real price. It must print as 0, so the
    // blank text may depend only on a cost below zero, not on a cost of zero.
    EXPECT_EQ(row->buyCost->text(), "0");
    dialog->SetInfo(5, 6, row->rest_point, row->diamond_cost);
    EXPECT_EQ(dialog->CostText->text(), "0");
}

// Row 3 lies below level 5, so both its cells are reached and only the missing gold pass tells
// them apart: the gold cell shows a lock and no red point, the free one the opposite.
TEST_F(Item_BattlePassReward, AReachedGoldCellWithoutTheGoldPassIsLockedAndOpensItsTips) {
    // The shop is opened before the tables are filled, since its pass page clears them when it
    // loads. It also has to be there as the parent screen that the tips name at the end.
    ASSERT_NE(OpenShop(), nullptr);
    Tables(30);
    Record(5, 0, false);
    auto* row = Make<::Item_BattlePassReward>("Prefabs/UI/Item_BattlePassReward");
    row->Refresh(3);
    Item_BattlePassRewardItem* gold = row->goldRewardItem.get();
    Item_BattlePassRewardItem* free = row->freeRewardItem.get();
    EXPECT_TRUE(Shown(gold->lock_img.get()));
    EXPECT_FALSE(Shown(gold->redPoint));
    EXPECT_FALSE(gold->CanClaim());
    EXPECT_FALSE(Shown(free->lock_img.get()));
    EXPECT_TRUE(Shown(free->redPoint)) << "the free reward of the same level can be claimed";
    // Invoke runs the button's listeners directly, without a pointer or a hit test.
    gold->reward_btn->onClick().Invoke();
    Frames(2);
    auto* tips = UIMgr::Instance()->FindUI<::UI_RewardTips>();
    ASSERT_NE(tips, nullptr) << "a click on a locked cell opens the tips";
    EXPECT_TRUE(tips->gameObject()->activeInHierarchy());
    EXPECT_EQ(tips->uiParentName, "UI_Shopping");
}

// Row 4 is above the record's level 2, so the frame, its material and the glow come from the kind
// of reward and do not wait for the level to be reached.
TEST_F(Item_BattlePassReward, AGodGoldRewardHasItsFrameMaterialGlowAndAFixedDepth) {
    Tables(30, {{4, RewardConfig(GameRewardType::God, 1, "1")}});
    Record(2, 0, true);
    auto* row = Make<::Item_BattlePassReward>("Prefabs/UI/Item_BattlePassReward");
    row->Refresh(4);
    Item_BattlePassRewardItem* gold = row->goldRewardItem.get();
    Item_BattlePassRewardItem* free = row->freeRewardItem.get();
    ASSERT_TRUE(Shown(gold->giantFrame_img.get()));
    ASSERT_TRUE(gold->giantFrame_img->material());
    EXPECT_EQ(gold->giantFrame_img->material()->name, "Sprites/Card/Card_FX/Mat_Card_cardframe_sssr");
    EXPECT_TRUE(Shown(gold->glowEffect));
    EXPECT_FALSE(Shown(free->giantFrame_img.get())) << "a free Diamond has no frame";
    EXPECT_FALSE(Shown(free->glowEffect)) << "nor a glow on the free track";
    // Reads the depth anew at each call, so the same lambda serves before and after the extra
    // refreshes.
    auto z = [gold] {
        return dynamic_cast<engine::RectTransform*>(gold->transform())->anchoredPosition3D().z;
    };
    EXPECT_FLOAT_EQ(z(), 50);
    // Refreshed once through its row and once directly. If Refresh added 50 to the present depth
    // instead of setting it, the value would be 150 here.
    row->Refresh(4);
    gold->Refresh(4, BattlePassType::Gold);
    EXPECT_FLOAT_EQ(z(), 50) << "refreshing again does not move it further";
}

TEST_F(Item_BattlePassReward, ClaimedCellsShowTheTickAndAmountsFollowTheKind) {
    Tables(30, {{1, RewardConfig(GameRewardType::AdTicket, 2)},
                {2, RewardConfig(GameRewardType::SkipAdTime, 7200)}});
    // Only the free reward of level 1 is claimed. With the gold pass held and level 3 reached, the
    // gold reward of the same level is still open, so the two cells of one row must differ.
    Record(3, 0, true, Claims{{"1", true}}, Claims{});
    auto* row = Make<::Item_BattlePassReward>("Prefabs/UI/Item_BattlePassReward");
    row->Refresh(1);
    EXPECT_TRUE(Shown(row->freeRewardItem->tick_img.get()));
    EXPECT_FALSE(Shown(row->freeRewardItem->redPoint));
    EXPECT_TRUE(Shown(row->goldRewardItem->redPoint));
    // Tickets are written with an x before the amount, diamonds as the bare number.
    EXPECT_EQ(row->goldRewardItem->amount_txt->text(), "x2");
    EXPECT_EQ(row->freeRewardItem->amount_txt->text(), "10");
    EXPECT_FALSE(Shown(row->goldRewardItem->lock_img.get()));
}

// The server's gold track holds an avatar frame at level 4: its cell shows the frame's picture,
// not an empty white box.
TEST_F(UI_BattlePassReward, AnAvatarFrameRewardShowsTheFramesPicture) {
    ::UI_Shopping* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    Tables(30, {{4, RewardConfig(GameRewardType::AvatarFrame, 1, "1")}});
    Record(3, 0, false);
    ::UI_Shopping_BattlePass* page = shop->shoppingBattlePassPage.get();
    ShowPassPage(shop);
    // The reward tab is selected and refreshed after the glide, so its rows are built from the
    // tables and the record set above.
    page->OnRewardPageBtn();
    ::UI_BattlePassReward* tab = page->rewardPage.get();
    tab->Refresh();
    // Rows are stored from index 0 and levels count from 1, so level 4 is at index 3. The size is
    // asserted first to keep that index valid.
    ASSERT_GE(tab->tempList.size(), 4u);
    ::Item_BattlePassRewardItem* cell = tab->tempList[3]->goldRewardItem.get();
    ASSERT_EQ(cell->bprConfig.type, GameRewardType::AvatarFrame);
    std::shared_ptr<engine::Sprite> icon = cell->reward_img->sprite();
    ASSERT_NE(icon, nullptr) << "an image without a sprite draws as a plain white box";
    // A sprite can exist without holding a picture, so a non-null icon alone would not prove that
    // something is drawn.
    EXPECT_TRUE(icon->hasPicture());
    EXPECT_TRUE(Shown(cell->reward_img.get()));
    // Scrolled so that level 4 is in view.
    tab->rewardList_srollRect->verticalNormalizedPosition(0.9f);
    testsupport::Shot(*runtime, "battlepass_reward_tab_frame");
}

// Checks the tab in two states: a free pass with rewards to claim, then a gold pass with nothing
// left. Only the record changes in between.
TEST_F(UI_BattlePassReward, TheTabBuildsARowPerLevelAndItsButtonsFollowTheRecord) {
    ::UI_Shopping* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    Tables(30);  // after the page's own read, which forgets the tables until the server answers
    Record(5, 0, false);
    ::UI_BattlePassReward* tab = shop->shoppingBattlePassPage->rewardPage.get();
    tab->Refresh();
    ASSERT_EQ(tab->tempList.size(), 30u);
    EXPECT_EQ(tab->tempList[5]->curLevel, 6);
    EXPECT_TRUE(Shown(tab->upgradeBattlePass_btn.get()));
    EXPECT_EQ(tab->upgradeBattlePass_btn_text->text(), "超值8倍") << "the gold pass's bonus has its number";
    EXPECT_FALSE(Shown(tab->nextPeriod_btn.get())) << "always hidden";
    EXPECT_TRUE(Shown(tab->quickCliam_btn.get()));
    auto bottom = [tab] {
        // The lower edge of the list's rectangle. It is 170 while buttons stand below the list and
        // drops to 20 once there are none, which gives that space to the rows.
        return dynamic_cast<engine::RectTransform*>(tab->rewardList_srollRect->transform())->offsetMin().y;
    };
    EXPECT_FLOAT_EQ(bottom(), 170);
    // Gold, with everything claimed: no button, the list reaches down.
    Claims all;
    for (int l = 1; l <= 30; ++l) all[std::to_string(l)] = true;
    Record(5, 0, true, all, all);
    // RefreshBtn alone has to bring the buttons and the list's edge in line with the new record,
    // without rebuilding the rows.
    tab->RefreshBtn();
    EXPECT_FALSE(Shown(tab->upgradeBattlePass_btn.get()));
    EXPECT_FALSE(Shown(tab->quickCliam_btn.get()));
    EXPECT_FLOAT_EQ(bottom(), 20);
    shop->shoppingBattlePassPage->OnRewardPageBtn();
    // Cut to whole seconds: 59.9 s left reads 59 seconds, not a minute.
    ::BattlePassMgr::cutdownSec = 59.9;
    // The countdown's text is written during a frame, so one has to run after the value is set.
    // Whatever small time that frame takes off, anything from 59 up to 59.9 still reads 59.
    Frames(1);
    EXPECT_EQ(tab->cutdown_txt->text(),
              LocalizationHelper::GetWord("剩余") + "59" + LocalizationHelper::GetWord("秒"));
}

TEST_F(UI_Shopping_BattlePassPage, TheProgressBarShowsThePointsOfTheLevelAndIsFullAtTheTop) {
    Tables(30);
    ::UI_Shopping* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    ::UI_Shopping_BattlePass* page = shop->shoppingBattlePassPage.get();
    // Looks up a text by its path below progress_go, so these strings have to match the names in
    // the prefab.
    auto text = [page](const char* path) {
        return page->progress_go->transform()->Find(path)->gameObject()->GetComponent<engine::Text>()->text();
    };
    auto fill = [page] {
        return page->progress_go->transform()
            ->Find("Progress_bg/Progress_filled")
            ->gameObject()
            ->GetComponent<engine::Image>()
            ->fillAmount();
    };
    // Level 12 needs 130 to leave in these tables; with 60, 30 points fill half the bar.
    mgr()->upgradeCondMap->at(12) = 60;
    Record(12, 30, false);
    page->RefreshProgress();
    EXPECT_EQ(text("Point_txt"), "30/60");
    EXPECT_FLOAT_EQ(fill(), 0.5f);
    EXPECT_EQ(text("CurLevel_img/CurLevel_txt"), "12");
    EXPECT_EQ(text("NextLevel_img/NextLevel_txt"), "13");
    EXPECT_TRUE(page->progress_go->transform()->Find("NextLevel_img")->gameObject()->activeSelf());
    // The tables hold needs for levels 0 to 29 only, so level 30 has no target to divide by. The
    // text is then the bare points, the bar is full and the next level's badge is hidden.
    Record(30, 45, false);
    page->RefreshProgress();
    EXPECT_EQ(text("Point_txt"), "45");
    EXPECT_FLOAT_EQ(fill(), 1.0f);
    EXPECT_FALSE(page->progress_go->transform()->Find("NextLevel_img")->gameObject()->activeSelf());
}

TEST_F(UI_Shopping_BattlePassPage, TheTabSwitchColoursTheLabelsAndShowsOnePage) {
    ::UI_Shopping* shop = OpenShop();
    Tables(30);
    Record(1, 0, false);
    ::UI_Shopping_BattlePass* page = shop->shoppingBattlePassPage.get();
    auto label = [](engine::Button* b) {
        return b->transform()->Find("txt")->gameObject()->GetComponent<engine::Text>()->color();
    };
    // The reward tab is selected first, so that the press of the mission tab is a real change and
    // has something to undo.
    page->OnRewardPageBtn();
    page->OnMissionPageBtn();
    EXPECT_TRUE(Shown(page->missonPage.get()));
    EXPECT_FALSE(Shown(page->rewardPage.get()));
    EXPECT_EQ(label(page->missionPage_btn.get()), *engine::Color::FromHex("010101"));
    EXPECT_EQ(label(page->rewardPage_btn.get()), *engine::Color::FromHex("F6EECE"));
    // The open tab's button cannot be pressed again, while the other one can.
    EXPECT_FALSE(page->missionPage_btn->interactable());
    EXPECT_TRUE(page->rewardPage_btn->interactable());
    ::BattlePassMgr::haveCanClaimLevelReward = true;
    // The red mark follows the manager's flag on the next frame, not at the moment the flag is
    // set. The flag concerns level rewards, so the mission tab's mark stays off.
    Frames(1);
    EXPECT_TRUE(page->rewardPage_btn->transform()->Find("RDS_img")->gameObject()->activeSelf());
    EXPECT_FALSE(page->missionPage_btn->transform()->Find("RDS_img")->gameObject()->activeSelf());
    shop->mSliderController->EnableClick = true;  // no store here, which keeps the strip on its diamonds
    shop->mSliderController->OnButtonClick(5);
    Frames(90);                // the strip glides to the pass page
    page->OnMissionPageBtn();  // the page's load, done meanwhile, selected the reward tab
    testsupport::Shot(*runtime, "battlepass_mission_tab");
    page->OnRewardPageBtn();
    page->Refresh();
    testsupport::Shot(*runtime, "battlepass_reward_tab");
}

// OldPassRewards works on the info and the table passed to it and fills the two lists, one entry
// per level. The panel then combines them by kind, so the list sizes differ between the two steps.
TEST_F(UI_Shopping_BattlePassPage, AnOldGoldPassListsTheUnclaimedFreeAndEveryGoldReward) {
    ::BattlePassMgr::RewardTable table;
    for (int l = 1; l <= 6; ++l) {
        table[l][1] = RewardConfig(GameRewardType::Diamond, 10 * l);
        // Gold alternates: coins on levels 1, 3 and 5, diamonds on 2, 4 and 6. The two sums at the
        // end can then not be mixed up.
        table[l][2] = RewardConfig(l % 2 ? GameRewardType::Coin : GameRewardType::Diamond, l);
    }
    BattlePassInfoBody info;
    info.gold = true;
    // Level 4 is present but false, levels 5 and 6 are absent. Both forms mean unclaimed, so the
    // free list starts at level 4 with its 40 diamonds.
    info.freeLevelRewardMap = {{"1", true}, {"2", true}, {"3", true}, {"4", false}};
    std::vector<RewardConfig> freeList, goldList;
    ::UI_Shopping_BattlePass::OldPassRewards(info, table, freeList, goldList);
    ASSERT_EQ(freeList.size(), 3u) << "levels 4 to 6";
    EXPECT_EQ(freeList[0].amount, 40);
    EXPECT_EQ(goldList.size(), 6u);
    auto* panel = Make<::UI_BattlePassRewardPanel>("Prefabs/UI/UI_BattlePassRewardPanel");
    panel->SetUp(freeList, goldList, nullptr);
    ASSERT_EQ(panel->freeConfigs.size(), 1u) << "combined by kind";
    EXPECT_EQ(panel->freeConfigs[0].amount, 40 + 50 + 60);
    ASSERT_EQ(panel->goldConfigs.size(), 2u);
    // Coins come first because level 1 holds the first of them: 1 + 3 + 5 = 9, then the diamonds
    // with 12.
    EXPECT_EQ(panel->goldConfigs[0].amount, 1 + 3 + 5);
    EXPECT_EQ(panel->goldConfigs[1].amount, 2 + 4 + 6);
    EXPECT_FALSE(Shown(panel->btnUpgrade.get()));
    EXPECT_FALSE(Shown(panel->noRewardTip_Free));
    testsupport::Shot(*runtime, "battlepass_settlement_panel");
}

// The rules screen shows the rules in the player's language, not the key of their text.
TEST_F(UI_Shopping_BattlePassPage, TheRulesScreenShowsTheRulesInThePlayersLanguage) {
    const struct {
        Language language;
        const char* title;
        const char* rulesStart;
    } cases[] = {{Language::ZH_CN, "征战令规则", "1. 完成征战令任务"},
                 {Language::EN, "Pass rules", "1. Finish pass missions"},
                 {Language::JA, "パスのルール", "1. パスミッション"}};
    for (const auto& c : cases) {
        // The language is changed before the screen opens, so its texts are filled in under the
        // new language.
        LocalizationManager::Instance()->TransLanguage(c.language);
        // Opened by its name and handled as a plain UIBase, so the texts are found by their paths
        // in the prefab.
        UIBase* info = UIMgr::Instance()->OpenUI<UIBase>("UI_BattlePassInfo");
        ASSERT_NE(info, nullptr);
        Frames(1);
        const std::string title =
            info->transform()->Find("Panel/Title")->GetComponent<engine::Text>()->text();
        const std::string rules =
            info->transform()->Find("Panel/Rules")->GetComponent<engine::Text>()->text();
        EXPECT_EQ(title, c.title);
        EXPECT_TRUE(rules.starts_with(c.rulesStart)) << rules;
        if (c.language == Language::ZH_CN) testsupport::Shot(*runtime, "battlepass_rules");
        // The screen is disposed of, not just hidden, so that the next language gets a newly built
        // one and not the texts of the last.
        UIMgr::Instance()->DisposeUI("UI_BattlePassInfo");
        Frames(1);
    }
    // The language belongs to a shared manager, and other tests compare with Chinese texts, so it
    // is set back.
    LocalizationManager::Instance()->TransLanguage(Language::ZH_CN);
}

TEST_F(UI_Shopping_BattlePassPage, TheBuyDialogAndTheGoldPassScreenShowTheirOffers) {
    Tables(6,
           {{2, RewardConfig(GameRewardType::Diamond, 30)}, {3, RewardConfig(GameRewardType::Diamond, 20)}});
    Record(1, 0, false);
    auto* dialog = Make<::UI_BP_BuyLevel>("Prefabs/UI/UI_BP_BuyLevel");
    // The dialog shows the cost it is given and does not work it out from the record: 300 appears
    // although no rate has been set.
    dialog->SetInfo(1, 2, 15, 300);
    EXPECT_EQ(dialog->CostText->text(), "300");
    testsupport::Shot(*runtime, "battlepass_buy_level");
    // Hidden so that it does not lie over the gold pass screen in the next picture.
    dialog->gameObject()->SetActive(false);
    UIMgr::Instance()->OpenUI<::UI_UpgradeBattlePass>();
    Frames(1);
    auto* gold = UIMgr::Instance()->FindUI<::UI_UpgradeBattlePass>();
    ASSERT_NE(gold, nullptr);
    // Coins on four levels and 50 diamonds on two, each kind summed.
    ASSERT_EQ(gold->rewardList.size(), 2u);
    // Kinds are listed in the order of the levels that first hold them. Level 1 gives coins, so
    // they lead: 4 × 5 = 20 on levels 1, 4, 5 and 6, then 30 + 20 = 50 diamonds from levels 2 and
    // 3.
    EXPECT_EQ(gold->rewardList[0].type, GameRewardType::Coin);
    EXPECT_EQ(gold->rewardList[0].amount, 20);
    EXPECT_EQ(gold->rewardList[1].amount, 50);
    EXPECT_TRUE(gold->upgrade_btn->interactable());
    testsupport::Shot(*runtime, "battlepass_gold_pass");
}

TEST_F(UI_BattlePassMission, FinishedNonDailyMissionsAreLeftOutAndClaimableOnesLeadFinishedDailyOnes) {
    // A mission needs two entries under the same id, its configuration in the manager and its
    // progress in the pass record. Stage 0 uses the first entry of each list, so the target is 3
    // and the gain 20 points.
    auto add = [this](const char* id, bool daily, bool claimed, int stage = 0) {
        ::BattlePassMissionConfig row;
        row.id = id;
        row.isDailyMission = daily;
        row.targetNeed = {3, 6, 9};
        row.gainPoint = {20, 30, 40};
        mgr()->missionMap[id] = row;
        pass().missionMap[id] = {id, stage, claimed, daily};
    };
    add("1001", true, true);    // done, daily: listed last
    add("1019", false, true);   // done, not daily: never listed
    add("1009", false, false);  // in progress
    add("1002", true, false);   // 3 arena battles today: claimable
    // Three battles against a target of 3 is the exact edge at which mission 1002 becomes
    // claimable.
    root->MissionData->dailyArenaBattleCounter = 3;
    Tables(30);
    Record(1, 0, false);
    ::UI_Shopping* shop = OpenShop();
    ::UI_BattlePassMission* tab = shop->shoppingBattlePassPage->missonPage.get();
    shop->shoppingBattlePassPage->OnMissionPageBtn();
    tab->Refresh();
    std::vector<std::string> ids;
    for (const auto& row : tab->tempList) ids.push_back(row->id);
    // The order follows the state and not the id, which would put 1001 first: claimable, then in
    // progress, then finished daily ones.
    EXPECT_EQ(ids, (std::vector<std::string>{"1002", "1009", "1001"}));
    ::Item_BattlePassMission* first = tab->tempList[0].get();
    EXPECT_TRUE(first->claim_btn->interactable());
    EXPECT_TRUE(first->claim_btn->transform()->Find("RDS_img")->gameObject()->activeSelf());
    EXPECT_TRUE(Shown(first->dailyMissionTips_img.get()));
    EXPECT_EQ(first->gainPoint_txt->text(), "20");
    // Both numbers are green once the target is met. A mission still short of its target has its
    // progress start in black, as checked for 1009 below.
    EXPECT_EQ(first->progress_txt->text(), "<color=#50C12E>3</color>/<color=#50C12E>3</color>");
    ::Item_BattlePassMission* last = tab->tempList[2].get();
    EXPECT_FALSE(Shown(last->claim_btn.get()));
    EXPECT_TRUE(Shown(last->isClaim_img.get()));
    EXPECT_FALSE(tab->tempList[1]->claim_btn->interactable());
    // rfind with position 0 can only match at the very start, so a result of 0 means that the text
    // begins with the black tag.
    EXPECT_EQ(tab->tempList[1]->progress_txt->text().rfind("<color=#000000>", 0), 0u);
}

// On the shop's narrow page a row's icon, points and button keep clear of its title and progress.
TEST_F(UI_BattlePassMission, ARowsIconPointsAndButtonLeaveItsTextsClear) {
    auto add = [this](const char* id, const char* icon, bool daily) {
        ::BattlePassMissionConfig row;
        row.id = id;
        row.isDailyMission = daily;
        row.targetNeed = {3, 6, 9};
        row.gainPoint = {20, 30, 40};
        row.icon = engine::Sprite::LoadOrPlaceholder(icon);
        mgr()->missionMap[id] = row;
        pass().missionMap[id] = {id, 0, false, daily};
    };
    add("1002", "Sprites/BattlePass/mission_arena", true);
    add("1009", "Sprites/BattlePass/mission_epoch", false);
    root->MissionData->dailyArenaBattleCounter = 3;
    Tables(30);
    Record(1, 0, false);
    ::UI_Shopping* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    // The page has to be at rest in its real place, because the test compares positions on the
    // canvas.
    ShowPassPage(shop);
    ::UI_BattlePassMission* tab = shop->shoppingBattlePassPage->missonPage.get();
    shop->shoppingBattlePassPage->OnMissionPageBtn();
    tab->Refresh();
    // Two frames for the new rows to be laid out before their corners are read.
    Frames(2);
    ASSERT_EQ(tab->tempList.size(), 2u);
    for (const auto& row : tab->tempList) {
        SCOPED_TRACE(row->id);
        // A row without a description would make the checks below say nothing about a real text.
        ASSERT_FALSE(row->des_txt->text().empty());
        // The star beside the points is not taken from a field of the row. It is found as the
        // child named Icon under the same parent as the number.
        engine::Component* point =
            row->gainPoint_txt->transform()->parent()->Find("Icon")->GetComponent<engine::Image>();
        // The casts to the common base give the braced list a single element type, which the loop
        // needs.
        for (engine::Component* text : {static_cast<engine::Component*>(row->des_txt.get()),
                                        static_cast<engine::Component*>(row->progress_txt.get())}) {
            SCOPED_TRACE(text->gameObject()->name());
            EXPECT_FALSE(Overlap(row->icon_img.get(), text));
            EXPECT_FALSE(Overlap(point, text));
            EXPECT_FALSE(Overlap(row->gainPoint_txt.get(), text));
            EXPECT_FALSE(Overlap(row->claim_btn.get(), text));
        }
        EXPECT_FALSE(Overlap(point, row->gainPoint_txt.get())) << "the points' star and their number";
    }
    testsupport::Shot(*runtime, "battlepass_mission_rows");
}

TEST_F(GoldBattlePassPHandler, TheOrderRebuildsTheRewardTabAndClosesTheUpgradeScreenOnlyWithBoth) {
    // The last column is the first two joined by and: the tab is rebuilt only if the upgrade
    // screen is open and the shop is shown. The case with neither is not among them.
    const struct {
        bool upgradeOpen;
        bool shopShown;
        bool rebuilt;
    } cases[] = {{true, true, true}, {false, true, false}, {true, false, false}};
    for (const auto& c : cases) {
        ::UI_Shopping* shop = OpenShop();
        ASSERT_NE(shop, nullptr);
        Tables(30);
        // Also takes the gold pass away again, which the order of the previous case had granted.
        Record(5, 0, false);
        ::UI_BattlePassReward* tab = shop->shoppingBattlePassPage->rewardPage.get();
        tab->Refresh();
        ASSERT_EQ(tab->tempList.size(), 30u);
        ASSERT_TRUE(Shown(tab->upgradeBattlePass_btn.get()));
        ::Item_BattlePassReward* before = tab->tempList[0].get();
        ::UI_UpgradeBattlePass* upgrade = nullptr;
        if (c.upgradeOpen) {
            UIMgr::Instance()->OpenUI<::UI_UpgradeBattlePass>();
            Frames(1);
            upgrade = UIMgr::Instance()->FindUI<::UI_UpgradeBattlePass>();
            ASSERT_TRUE(Shown(upgrade));
        }
        // The shop is hidden and not closed, so that tab stays usable for the checks after the
        // order.
        if (!c.shopShown) shop->gameObject()->SetActive(false);
        OrderReward order;
        order.bagId = product(ShopProduct::新黄金征战令).getId();
        ::Purchaser::pHandlers().HandleOrder(order);
        Frames(2);
        // The gold pass is granted in every case. Only the refresh of the screens depends on which
        // of them are open.
        EXPECT_TRUE(pass().isGold) << c.upgradeOpen << c.shopShown;
        EXPECT_EQ(tab->tempList.size(), 30u);
        const bool rebuilt = !tab->tempList.empty() && tab->tempList[0].get() != before;
        EXPECT_EQ(rebuilt, c.rebuilt) << c.upgradeOpen << c.shopShown;
        if (c.rebuilt) {
            EXPECT_FALSE(Shown(tab->upgradeBattlePass_btn.get())) << "rebuilt for the gold pass";
        }
        if (upgrade) {
            EXPECT_EQ(Shown(upgrade), !c.rebuilt) << "closed only with the shop shown";
        }
        // The next case starts with neither screen open.
        if (upgrade && Shown(upgrade)) upgrade->OnCloseBtn();
        // Undoes the hiding above, so the next case starts from a shown shop.
        shop->gameObject()->SetActive(true);
        Frames(1);
    }
}

// The event pass keeps its own record and table, apart from the battle pass data that the fixture
// sets up. Both are installed here after a reset of its manager.
TEST_F(UI_BattlePassRewardPanel, GetUnClaimBPConfigSumsTheEventPassesClaimableRewardsUpToItsLevel) {
    ::IMActivityManager::ResetForTests();
    root->IMActivityData = std::make_shared<::IMActivityData>();
    ::IMActivityManager* im = ::IMActivityManager::Instance();
    auto table = std::make_shared<::IMBattlePassConfig>();
    table->BattlePassMissions = {
        {1, 2, RewardConfig(GameRewardType::Diamond, 10), RewardConfig(GameRewardType::Coin, 5, "a")},
        {2, 2, RewardConfig(GameRewardType::Diamond, 10), RewardConfig(GameRewardType::Diamond, 7)},
        {3, 2, RewardConfig(GameRewardType::Diamond, 15), RewardConfig(GameRewardType::Coin, 6, "b")},
        {4, 2, RewardConfig(GameRewardType::Diamond, 99), RewardConfig(GameRewardType::Coin, 99)},
    };
    table->maxLevel = 4;
    im->BattlePassConfig = table;
    root->IMActivityData->unlockBPLevel = 3;
    // Claims are lists of level numbers here, not maps: free level 1 and gold level 2 are taken.
    root->IMActivityData->bpRewardList = {1};
    root->IMActivityData->bpGoldRewardList = {2};

    std::vector<int> levels{99};  // what the caller held before is not kept
    std::vector<RewardConfig> free =
        ::UI_BattlePassRewardPanel::GetUnClaimBPConfig(BattlePassType::Free, levels);
    EXPECT_EQ(levels, (std::vector<int>{2, 3})) << "level 1 claimed, level 4 not reached";
    ASSERT_EQ(free.size(), 1u);
    EXPECT_EQ(free[0].type, GameRewardType::Diamond);
    // Levels 2 and 3 give 10 + 15 = 25. Level 4's 99 would stand out in the sum if the level limit
    // were not kept.
    EXPECT_EQ(free[0].amount, 25);

    levels.clear();
    std::vector<RewardConfig> gold =
        ::UI_BattlePassRewardPanel::GetUnClaimBPConfig(BattlePassType::Gold, levels);
    EXPECT_EQ(levels, (std::vector<int>{1, 3}));
    ASSERT_EQ(gold.size(), 1u) << "the two coin rewards merge; level 2's diamonds are claimed";
    EXPECT_EQ(gold[0].type, GameRewardType::Coin);
    EXPECT_EQ(gold[0].amount, 11);
    // Rewards merge by kind alone, even when their params differ: 5 with "a" and 6 with "b" become
    // 11 with "a".
    EXPECT_EQ(gold[0].param, "a") << "the first reward's param";

    // Nothing reached, or no table: nothing listed.
    root->IMActivityData->unlockBPLevel = 0;
    levels.clear();
    EXPECT_TRUE(::UI_BattlePassRewardPanel::GetUnClaimBPConfig(BattlePassType::Gold, levels).empty());
    EXPECT_TRUE(levels.empty());
    // The level is set back to 3, so that the missing table is the only reason left for an empty
    // result.
    root->IMActivityData->unlockBPLevel = 3;
    im->BattlePassConfig = nullptr;
    EXPECT_TRUE(::UI_BattlePassRewardPanel::GetUnClaimBPConfig(BattlePassType::Free, levels).empty());
    EXPECT_TRUE(levels.empty());
    ::IMActivityManager::ResetForTests();
}

}  // namespace battle_pass_screens_test
