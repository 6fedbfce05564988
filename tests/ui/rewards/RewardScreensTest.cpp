// The reward result screen and the reward tip bubble, opened through the screen manager.
#include <gtest/gtest.h>

#include "boot/AssetsLoadConfig.h"
#include "cards/CardUtils.h"
#include "cards/UI_CardPreview.h"
#include "data/ConfigManager.h"
#include "engine/base/Debug.h"
#include "engine/core/Material.h"
#include "engine/core/Time.h"
#include "engine/render/ScreenTestSupport.h"
#include "engine/ui/PrefabLoader.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SpawnPool.h"
#include "engine/ui/TemplateFields.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextGenerator.h"
#include "shop/Item_RechargeReward.h"
#include "ui/Item_EmailReward.h"
#include "ui/Item_Reward.h"
#include "ui/RewardListView.h"
#include "ui/UIMgr.h"
#include "ui/UI_LuckyPopups_New.h"
#include "ui/UI_Reward.h"
#include "ui/UI_RewardPopups.h"
#include "ui/UI_RewardShow.h"
#include "ui/UI_RewardTips.h"
#include "ui/UI_RewardTips2.h"
#include "ui/UI_Warn.h"

namespace {

using T = GameRewardType;

// Common ground for the screen tests: a reset screen manager, the registered prefab components and
// the loaded config tables. The derived fixtures mainly give the tests their suite names;
// RewardListView adds a helper that builds its view.
class RewardScreensFixture : public uitest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Reset before Instance() is called at the end of SetUp, so mgr belongs to this test.
        UIMgr::ResetForTests();
        AssetsLoadConfig::ResetForTests();
        // The loader can attach just the component types it knows, so they are registered before a
        // test opens a screen.
        engine::PrefabLoader::RegisterComponent<Item_Reward>();
        engine::PrefabLoader::RegisterComponent<::UI_RewardShow>();
        engine::PrefabLoader::RegisterComponent<::UI_RewardTips>();
        engine::PrefabLoader::RegisterComponent<::UI_RewardTips2>();
        engine::PrefabLoader::RegisterComponent<::UI_RewardPopups>();
        ::UI_RewardShow::StartFlight = nullptr;
        // Reward cells and tips take names, pictures and texts from the config, so it has to be
        // loaded before the first screen opens.
        engine::GameObject::Create("ConfigManager")->AddComponent<::ConfigManager>()->LoadData();
        mgr = UIMgr::Instance();
    }
    // StartFlight is static, and a test may point it at a lambda that refers to its own locals. It
    // is cleared here so that the closure does not outlive the test. Pooled objects go before the
    // base class takes the scene down.
    void TearDown() override {
        ::UI_RewardShow::StartFlight = nullptr;
        engine::SpawnPool::DestroyAll();
        ScreenTest::TearDown();
    }
    // A label shows whole within its own box: no line dropped, none wider than the box.
    static void ExpectWholeInItsBox(engine::Text* text) {
        const engine::TextLayout& layout = text->layout();
        std::string drawn;
        // The runs hold what was really laid out. A line dropped for lack of room makes the joined
        // text shorter than the label's text. Colour tags are not drawn, so they are stripped
        // before comparing.
        for (const engine::TextRun& run : layout.runs) drawn += run.text;
        EXPECT_EQ(drawn, engine::TextGenerator::StripTags(text->text())) << "every line drawn";
        const float width = text->gameObject()->transformAs<engine::RectTransform>()->rect().width;
        // Half a unit of slack absorbs rounding.
        EXPECT_LE(layout.width, width + 0.5f) << text->text() << " runs outside its box";
        // Width alone would pass a text that fits but is shifted to the left, so its start is
        // checked too.
        EXPECT_GE(layout.bounds.x, -0.5f) << text->text() << " runs outside its box";
    }
    // Collects the grid's children in order, so index i is the cell of reward i. Pointers from an
    // earlier Set should not be kept; call this again after the list changes.
    std::vector<Item_Reward*> Cells(::UI_RewardShow* show) {
        std::vector<Item_Reward*> out;
        engine::Transform* grid = show->rewardItem_content->transform();
        for (int i = 0; i < grid->childCount(); ++i)
            out.push_back(grid->GetChild(i)->gameObject()->GetComponent<Item_Reward>());
        return out;
    }
    ::UIMgr* mgr = nullptr;
};

}  // namespace

namespace rewardscreenstest {
// These fixtures carry the names of the screens they test and hide them inside this namespace,
// which is why the screens are written with a leading ::.
class UI_RewardShow : public RewardScreensFixture {};
class UI_RewardTips : public RewardScreensFixture {};
class Item_Reward : public RewardScreensFixture {};
class UI_RewardPopups : public RewardScreensFixture {};
class UI_RewardTips2 : public RewardScreensFixture {};
class UI_LuckyPopups_New : public RewardScreensFixture {};

TEST_F(UI_RewardShow, GridFollowsTheNumberOfRewards) {
    ::UI_RewardShow* show = mgr->OpenUI<::UI_RewardShow>();
    ASSERT_NE(show, nullptr);
    // The cases sit on both sides of each switch: one reward gets a single large cell, 2 and 3
    // share two columns, and from 4 on there are four. Cells shrink as columns grow: two columns
    // take 2 × 150 + 30 = 330 units, four take 4 × 120 + 3 × 10 = 510.
    struct Case {
        size_t n;
        int columns;
        float cell, sx, sy;
    } cases[] = {{1, 1, 170, 0, 0},
                 {2, 2, 150, 30, 20},
                 {3, 2, 150, 30, 20},
                 {4, 4, 120, 10, 10},
                 {6, 4, 120, 10, 10}};
    for (const Case& c : cases) {
        std::vector<RewardConfig> list(c.n, RewardConfig{T::Diamond, 5, ""});
        // The same screen is filled again for each case, so old cells must not add up: after 1 and
        // then 2 rewards there are 2 cells, not 3.
        show->Set(list, UISystemType::Common, nullptr);
        EXPECT_EQ(Cells(show).size(), c.n);
        EXPECT_EQ(show->rewardItem_content->constraintCount(), c.columns) << c.n;
        EXPECT_EQ(show->rewardItem_content->cellSize().x, c.cell) << c.n;
        EXPECT_EQ(show->rewardItem_content->spacing(), (engine::Vector2{c.sx, c.sy})) << c.n;
    }
}

TEST_F(UI_RewardShow, ConfirmWithoutFlightsClosesAtOnceAndCallsOnCloseOnce) {
    ::UI_RewardShow* show = mgr->OpenUI<::UI_RewardShow>();
    int closes = 0;
    show->Set({{T::Giant, 1, "1"}, {T::Coin, 30, ""}}, UISystemType::Common, [&] { ++closes; });
    // SetUp left StartFlight empty, so there is no flight to wait for and onClose runs within the
    // click.
    show->confirm_btn->onClick().Invoke();
    EXPECT_EQ(closes, 1);
    // The callback has already run, but the screen's removal is looked for a frame later.
    Frames(1);
    EXPECT_FALSE(mgr->ContainUI("UI_RewardShow"));
}

TEST_F(UI_RewardShow, FirstFlightToEndClosesIt) {
    // Holds the completion callbacks, so the test decides when and in which order the flights end.
    std::vector<std::function<void()>> flights;
    ::UI_RewardShow::StartFlight = [&](::UI_RewardShow&, const RewardConfig& r, std::function<void()> done) {
        // Returning false reports that no flight was started. The giant card has none, so three
        // rewards leave two callbacks.
        if (r.type != T::Coin && r.type != T::Diamond) return false;
        flights.push_back(std::move(done));
        return true;
    };
    ::UI_RewardShow* show = mgr->OpenUI<::UI_RewardShow>();
    int closes = 0;
    show->Set({{T::Coin, 30, ""}, {T::Diamond, 5, ""}, {T::Giant, 1, "1"}}, UISystemType::Common,
              [&] { ++closes; });
    show->OnConfirmBtn();
    ASSERT_EQ(flights.size(), 2u);
    EXPECT_EQ(closes, 0);  // stays open while the icons fly
    // The second flight is ended first: whichever finishes first closes the screen. The other one
    // still reports in afterwards and must not call onClose again, so two endings give one close.
    flights[1]();
    flights[0]();
    EXPECT_EQ(closes, 1);
}

// What the picture shows is checked whether or not one is written: one row of four laid-out
// cells with their amounts.
TEST_F(UI_RewardShow, Screenshot) {
    ::UI_RewardShow* show = mgr->OpenUI<::UI_RewardShow>();
    show->Set({{T::Coin, 600, ""}, {T::Diamond, 50, ""}, {T::Iron, 7, ""}, {T::GodChoice, 1, ""}},
              UISystemType::Common, nullptr);
    // The grid places its cells during layout, so a frame has to pass before sizes and positions
    // are read.
    Frames(1);
    const std::vector<::Item_Reward*> cells = Cells(show);
    ASSERT_EQ(cells.size(), 4u);
    const char* amounts[] = {"600分钟收益", "50", "7", ""};  // coins count in minutes of income
    const bool icons[] = {true, true, true, false};          // a choice card shows its frame only
    for (size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(cells[i]->gameObject()->activeInHierarchy());
        EXPECT_EQ(cells[i]->reward_txt->text(), amounts[i]);
        ExpectWholeInItsBox(cells[i]->reward_txt.get());
        EXPECT_EQ(cells[i]->icon_img->gameObject()->activeSelf(), icons[i]);
        auto* rect = static_cast<engine::RectTransform*>(cells[i]->transform());
        // Four rewards fall into the four-column case, whose cells are 120 units wide.
        EXPECT_EQ(rect->sizeDelta(), (engine::Vector2{120, 120}));
        if (i > 0) {
            auto* before = static_cast<engine::RectTransform*>(cells[i - 1]->transform());
            // From one cell's position to the next is one cell plus one gap, 120 + 10 = 130.
            EXPECT_NEAR(rect->anchoredPosition().x - before->anchoredPosition().x, 130, 1e-3)
                << "cell and spacing";
            EXPECT_NEAR(rect->anchoredPosition().y, before->anchoredPosition().y, 1e-3) << "one row";
        }
    }
    EXPECT_TRUE(show->confirm_btn->gameObject()->activeInHierarchy());
    Shot("UI_RewardShow");
}

TEST_F(Item_Reward, CellsByKindAndStyle) {
    ::UI_RewardShow* show = mgr->OpenUI<::UI_RewardShow>();
    show->Set({{T::GodChoice, 3, ""}, {T::Iron, 7, ""}}, UISystemType::Common, nullptr);
    auto cells = Cells(show);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_FALSE(cells[0]->icon_img->gameObject()->activeSelf());
    // The amount of 3 is not written on a choice card.
    EXPECT_EQ(cells[0]->reward_txt->text(), "");
    ASSERT_TRUE(cells[0]->frame_img->sprite());
    EXPECT_EQ(cells[0]->frame_img->sprite()->name(), "godChoice");  // named after the picture
    EXPECT_TRUE(cells[1]->icon_img->gameObject()->activeSelf());
    EXPECT_EQ(cells[1]->reward_txt->text(), "7");

    // The same reward in the other style: the picture moves into the frame and the separate icon
    // is hidden.
    show->Set({{T::Iron, 7, ""}}, UISystemType::BattlePass, nullptr);
    // Fetched again, because the second Set may have replaced the cells behind the old pointers.
    cells = Cells(show);
    EXPECT_FALSE(cells[0]->icon_img->gameObject()->activeSelf());
    EXPECT_EQ(cells[0]->frame_img->sprite()->name(), "battlePass_iron");
}

TEST_F(UI_RewardTips, ShowsTheTipAndClosesAfterItsTime) {
    ::UI_RewardTips* tips = mgr->OpenUI<::UI_RewardTips>();
    ASSERT_NE(tips, nullptr);
    int closes = 0;
    // The -1 becomes the frame's horizontal scale and mirrors the bubble, and 2.5 is its lifetime
    // in seconds.
    tips->Set(RewardConfig{T::Coin, 1, ""}, -1, canvas(), {-50, -60}, 2.5f, [&] { ++closes; });
    EXPECT_EQ(tips->des_txt->text(), "金币tips");
    EXPECT_EQ(tips->frame_img->transform()->localScale().x, -1);
    Frames(1);
    Shot("UI_RewardTips");
    // After 2 seconds the bubble is within its 2.5 and still open; one second more takes it past
    // the limit.
    Seconds(2);
    EXPECT_EQ(closes, 0);
    Seconds(1);
    EXPECT_EQ(closes, 1);
    Frames(1);
    EXPECT_FALSE(mgr->ContainUI("UI_RewardTips"));
}

TEST_F(UI_RewardPopups, RowsThenClosesAfterItsTime) {
    ::UI_RewardPopups* pop = mgr->OpenUI<::UI_RewardPopups>();
    ASSERT_NE(pop, nullptr);
    int closes = 0;
    // The rows follow the order of the rewards, so tempList[0] is the diamond row.
    pop->Refresh({{T::Diamond, 20, ""}, {T::Iron, 3, ""}}, canvas(), 1.5f, [&] { ++closes; });
    ASSERT_EQ(pop->tempList.size(), 2u);
    auto* amount =
        pop->tempList[0]->transform()->Find("Amount_txt")->gameObject()->GetComponent<engine::Text>();
    // This popup writes amounts with the x prefix, unlike the plain numbers in the result screen's
    // cells.
    EXPECT_EQ(amount->text(), "x20");
    // Both refreshes pass a callback that counts on closes. A final count of 1 shows that the
    // first callback does not fire as well.
    pop->Refresh({{T::Coin, 5, ""}}, canvas(), 1.5f, [&] { ++closes; });  // rows are remade
    EXPECT_EQ(pop->tempList.size(), 1u);
    // One second is short of the 1.5 second lifetime, two are beyond it.
    Seconds(1);
    EXPECT_EQ(closes, 0);
    Seconds(1);
    EXPECT_EQ(closes, 1);
    Frames(1);
    EXPECT_FALSE(mgr->ContainUI("UI_RewardPopups"));
}

TEST_F(UI_RewardPopups, AScreenOpenedAboveClosesIt) {
    ::UI_RewardPopups* pop = mgr->OpenUI<::UI_RewardPopups>();
    int closes = 0;
    // The lifetime of 10 seconds is far longer than the few frames below, so the timer cannot be
    // what closes the popup.
    pop->Refresh({{T::Diamond, 20, ""}}, canvas(), 10, [&] { ++closes; });
    // Establishes that passing frames alone leave it open, before another screen is put on top.
    Frames(2);
    EXPECT_EQ(closes, 0);
    mgr->OpenUI<UI_Warn>();
    Frames(2);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(mgr->ContainUI("UI_RewardPopups"));
}

TEST_F(UI_RewardTips2, RowsAndSelfDisposal) {
    ::UI_RewardTips2* tips = mgr->OpenUI<::UI_RewardTips2>();
    ASSERT_NE(tips, nullptr);
    // The second argument is the lifetime: at 1 second the screen is still there, at 1 + 1.5 = 2.5
    // it has removed itself.
    tips->Set({{T::Diamond, 20, ""}, {T::Iron, 1, ""}}, 2);
    ASSERT_EQ(tips->itemCache.size(), 2u);
    // Reads a row's amount label by index; itemCache keeps the rows in reward order.
    auto text = [&](int i) {
        return tips->itemCache[i]
            ->transform()
            ->Find("Amount_txt")
            ->gameObject()
            ->GetComponent<engine::Text>()
            ->text();
    };
    EXPECT_EQ(text(0), "20");
    EXPECT_EQ(text(1), "");  // an amount of 1 shows no number
    Seconds(1);
    EXPECT_TRUE(mgr->ContainUI("UI_RewardTips2"));
    Seconds(1.5);
    EXPECT_FALSE(mgr->ContainUI("UI_RewardTips2"));
}

TEST_F(UI_LuckyPopups_New, EndsItselfOnRealTime) {
    // Built by hand and not opened through the screen manager, so its end is checked by looking
    // for the object's name.
    auto* go = engine::GameObject::Create("Lucky");
    auto* lucky = go->AddComponent<::UI_LuckyPopups_New>();
    int closes = 0;
    lucky->SetCoe(2, [&] { ++closes; });
    // Stops scaled time. A countdown on scaled time would stay where it is, so closing between 1.5
    // and 2.5 seconds proves that the 2 seconds are real time.
    engine::Time::timeScale(0);
    Seconds(1.5);
    EXPECT_EQ(closes, 0);
    Seconds(1);
    EXPECT_EQ(closes, 1);
    // The object is gone at this point, so lucky must not be used any more.
    EXPECT_EQ(engine::GameObject::Find("Lucky"), nullptr);
}

}  // namespace rewardscreenstest

namespace rewardscreenstest {
// Besides the shared set-up, this fixture wires a list by hand, because the view needs its
// references before Initialize.
class RewardListView : public RewardScreensFixture {
protected:
    // A scroll view with a content and an inactive cell template, and a hidden tip bubble.
    ::RewardListView* MakeList() {
        // Has to come before Instantiate below, or the template would lack the component that
        // itemPrefab is taken from.
        engine::PrefabLoader::RegisterComponent<RewardListItem>();
        auto* go = engine::GameObject::CreateWith<engine::RectTransform>("List", canvas());
        auto* content = engine::GameObject::CreateWith<engine::RectTransform>("Content", go->transform());
        auto* view = go->AddComponent<::RewardListView>();
        auto* scroll = go->AddComponent<engine::ScrollRect>();
        scroll->content(content->transformAs<engine::RectTransform>());
        view->scrollRect = scroll;
        engine::GameObject* cell =
            engine::PrefabLoader::Instantiate("Prefabs/UI/RewardListItem", go->transform());
        // The template is hidden and sits beside the content, not in it, so the content's child
        // count covers just the cells the view makes.
        cell->SetActive(false);
        view->itemPrefab = cell->GetComponent<RewardListItem>();
        auto* tip = engine::GameObject::CreateWith<engine::RectTransform>("Tip", go->transform());
        // ShowItemTips writes into a Text found below the tip object, so the tip needs this child.
        engine::GameObject::CreateWith<engine::RectTransform>("Text", tip->transform())
            ->AddComponent<engine::Text>();
        view->tip = tip;
        return view;
    }
};

TEST_F(RewardListView, MakesCellsByIndexAndReusesThem) {
    ::RewardListView* view = MakeList();
    auto data = std::make_shared<RewardListViewData>();
    std::vector<RewardListViewItemData> items;
    std::vector<int> clicks;
    // Holds items by reference, so a flag changed in the vector is picked up by the next
    // RefreshAll.
    data->GetRewardItemData = [&](int id) { return items[id]; };
    data->OnItemClick = [&](int id) { clicks.push_back(id); };
    view->Initialize(data);
    // Initialize hides the tip, which was created active.
    EXPECT_FALSE(view->tip->activeSelf());
    // Fills items from the rewards, one entry each, and sets Count. The cells themselves are
    // brought up to date by RefreshAll.
    view->RefreshData({{T::Diamond, 20, ""}, {T::Giant, 1, "1"}, {T::Iron, 1, ""}}, items);
    EXPECT_EQ(data->Count, 3);
    // Possible just after RefreshData, since items was empty before it.
    items[2].IsGet = true;
    view->RefreshAll();
    engine::Transform* content = view->scrollRect->content();
    ASSERT_EQ(content->childCount(), 3);
    auto* diamond = view->GetChildByID(0);
    EXPECT_EQ(diamond->_textNum->text(), "20");
    // The frame belongs to card rewards: off for the diamond, on for the giant.
    EXPECT_FALSE(diamond->_frame->activeSelf());
    auto* giant = view->GetChildByID(1);
    EXPECT_TRUE(giant->_frame->activeSelf());
    // An amount of 1 hides the number label altogether.
    EXPECT_FALSE(giant->_textNum->gameObject()->activeSelf());
    EXPECT_TRUE(view->GetChildByID(2)->_goGet->activeSelf());

    // Going from three rewards to one keeps the three cells and switches the surplus ones off.
    view->RefreshData({{T::Coin, 5, ""}}, items);
    view->RefreshAll();
    EXPECT_EQ(content->childCount(), 3);  // re-used, the rest hidden
    EXPECT_FALSE(content->GetChild(1)->gameObject()->activeSelf());
    // The click passes on the cell's index, so the first cell reports 0.
    view->GetChildByID(0)->OnItemClick();
    EXPECT_EQ(clicks, std::vector<int>{0});

    view->ShowItemTips(0);
    EXPECT_TRUE(view->tip->activeSelf());
    // The true argument makes the search include inactive objects.
    EXPECT_EQ(view->tip->GetComponentInChildren<engine::Text>(true)->text(), "金币tips");
    // The tip hides itself after a while; by 2.2 seconds it has to be gone.
    Seconds(2.2);
    EXPECT_FALSE(view->tip->activeSelf());
}

// Initialize looks at the scroll rect first and at the item prefab second, and stops at the first
// one that is missing. The null _viewData shows that it gave up before it took the data.
TEST_F(RewardListView, MissingReferencesLeaveItUninitialised) {
    auto* go = engine::GameObject::CreateWith<engine::RectTransform>("List", canvas());
    auto* view = go->AddComponent<::RewardListView>();
    view->Initialize(std::make_shared<RewardListViewData>());
    EXPECT_TRUE(
        engine::Debug::CaptureContains("ScrollRect or scrollRect is not assigned.", engine::LogType::Error));
    EXPECT_EQ(view->_viewData, nullptr);
    // Supplying the scroll rect lets the second call get as far as the prefab check.
    view->scrollRect = go->AddComponent<engine::ScrollRect>();
    view->Initialize(std::make_shared<RewardListViewData>());
    EXPECT_TRUE(
        engine::Debug::CaptureContains("ScrollRect or itemPrefab is not assigned.", engine::LogType::Error));
    EXPECT_EQ(view->_viewData, nullptr);
}
}  // namespace rewardscreenstest

namespace rewardscreenstest {
class Item_EmailReward : public RewardScreensFixture {};
class UI_Reward : public RewardScreensFixture {};

TEST_F(Item_EmailReward, OneCellPerRewardCopyingTheFirst) {
    auto* row = engine::GameObject::CreateWith<engine::RectTransform>("Row", canvas());
    // The single cell serves as the pattern. Its children are found by the names Icon, Count and
    // Tip, so those names have to match.
    auto* cell = engine::GameObject::CreateWith<engine::RectTransform>("Cell", row->transform());
    cell->AddComponent<engine::Image>();
    engine::GameObject::CreateWith<engine::RectTransform>("Icon", cell->transform())
        ->AddComponent<engine::Image>();
    engine::GameObject::CreateWith<engine::RectTransform>("Count", cell->transform())
        ->AddComponent<engine::Text>();
    engine::GameObject::CreateWith<engine::RectTransform>("Tip", cell->transform());
    auto* mail = row->AddComponent<::Item_EmailReward>();
    // Three rewards against one existing cell: two copies are added, which makes three children.
    // The flag true switches on the Tip mark.
    mail->Set({{T::Diamond, 20, ""}, {T::Iron, 3, ""}, {T::Coin, 1, ""}}, true);
    ASSERT_EQ(row->transform()->childCount(), 3);
    engine::Transform* second = row->transform()->GetChild(1);
    EXPECT_EQ(second->Find("Count")->gameObject()->GetComponent<engine::Text>()->text(), "3");
    // The picture goes on the cell's own image, so the separate Icon is switched off.
    EXPECT_FALSE(second->Find("Icon")->gameObject()->activeSelf());
    EXPECT_TRUE(second->Find("Tip")->gameObject()->activeSelf());
    EXPECT_EQ(second->gameObject()->GetComponent<engine::Image>()->sprite()->name(), "battlePass_iron");
    // A shorter list hides the extra cells and leaves them in the row, and the flag false takes
    // the Tip mark off again.
    mail->Set({{T::Diamond, 20, ""}}, false);
    EXPECT_FALSE(row->transform()->GetChild(1)->gameObject()->activeSelf());
    EXPECT_FALSE(row->transform()->GetChild(0)->Find("Tip")->gameObject()->activeSelf());
}

// The cumulative top-up tier's cells: "500分钟收益" shows whole in its 80-unit cell.
TEST_F(Item_EmailReward, ATiersMinutesOfIncomeShowWholeInTheirCell) {
    // The prefab holds both components, one inside the other, so both types are registered before
    // it is instantiated.
    engine::PrefabLoader::RegisterComponent<::Item_RechargeReward>();
    engine::PrefabLoader::RegisterComponent<::Item_EmailReward>();
    engine::GameObject* tier = engine::PrefabLoader::Instantiate("Prefabs/UI/Item_RechargeReward", canvas());
    ASSERT_NE(tier, nullptr);
    auto* cells = tier->transform()->Find("Reward")->gameObject()->GetComponent<::Item_EmailReward>();
    ASSERT_NE(cells, nullptr);
    cells->Set({{T::Diamond, 100, ""}, {T::Coin, 500, ""}, {T::GiantPoint, 20, ""}}, false);
    // The label is laid out in a frame, and its box is measured after that.
    Frames(1);
    // Coin is second in the list, so its label is in child 1.
    engine::Text* coins =
        cells->transform()->GetChild(1)->Find("Count")->gameObject()->GetComponent<engine::Text>();
    EXPECT_EQ(coins->text(), "500分钟收益");
    ExpectWholeInItsBox(coins);
}

TEST_F(UI_Reward, IconAndRedTextForAGiantAddition) {
    auto* go = engine::GameObject::CreateWith<engine::RectTransform>("Reward", canvas());
    auto* reward = go->AddComponent<::UI_Reward>();
    // No prefab is loaded here, so the image and the text are assigned by hand before Refresh uses
    // them.
    reward->reward_img = go->AddComponent<engine::Image>();
    reward->reward_txt = engine::GameObject::CreateWith<engine::RectTransform>("T", go->transform())
                             ->AddComponent<engine::Text>();
    reward->Refresh(T::Iron, "5", false, 1);
    EXPECT_EQ(reward->reward_txt->text(), "+5");
    // The flag leaves the amount as it is and wraps the same +5 in a red colour tag.
    reward->Refresh(T::Iron, "5", true, 1);
    EXPECT_EQ(reward->reward_txt->text(), "<color=#FF0000>+5</color>");
    EXPECT_TRUE(reward->reward_img->sprite());
}
}  // namespace rewardscreenstest

namespace rewardscreenstest {
TEST_F(Item_Reward, RankCellsAndCardTips) {
    ::UI_RewardShow* show = mgr->OpenUI<::UI_RewardShow>();
    show->Set({{T::Giant, 1, "1"}, {T::Iron, 7, ""}}, UISystemType::Common, nullptr);
    auto cells = Cells(show);
    cells[1]->tips_btn->onClick().Invoke();  // not a card: nothing
    // An opened preview would be found by now, so the null below means that the tap was ignored.
    Frames(2);
    EXPECT_EQ(mgr->FindUI<UI_CardPreview>(), nullptr);

    // With false the cell has a plain background and a separate icon; with true the frame carries
    // the battle-pass picture. From here on one cell goes through several kinds in turn, so each
    // call has to undo what the one before it set.
    cells[1]->SetWithIMRank({T::Iron, 7, ""}, false);
    EXPECT_EQ(cells[1]->frame_img->sprite()->name(), "bg_imrank_normal");
    EXPECT_TRUE(cells[1]->icon_img->gameObject()->activeSelf());
    cells[1]->SetWithIMRank({T::Iron, 7, ""}, true);
    EXPECT_EQ(cells[1]->frame_img->sprite()->name(), "battlePass_iron");
    // The god card brings a special material onto the frame image, which the next kind has to take
    // off again.
    cells[1]->SetWithIMRank({T::God, 1, "3"}, false);
    EXPECT_EQ(cells[1]->frame_img->sprite()->name(), "cardframe_sssr_new_trans");
    ASSERT_TRUE(cells[1]->frame_img->material());
    // The id picks the ring: 2 leads to the picture frame_2.
    cells[1]->SetWithIMRank({T::AvatarFrame, 1, "2"}, false);
    EXPECT_EQ(cells[1]->frame_img->sprite()->name(), "bg_AvatarFrame");
    EXPECT_FALSE(cells[1]->frame_img->material()) << "the god shine is not left behind";
    ASSERT_TRUE(cells[1]->icon_img->sprite());
    EXPECT_EQ(cells[1]->icon_img->sprite()->name(), "frame_2");
}

// Card cells wear their card's frame, the avatar frame shows its ring, and a tap on a card cell
// where it is drawn opens that card's preview.
TEST_F(Item_Reward, CardAndAvatarFrameCellsScreenshot) {
    ::UI_RewardShow* show = mgr->OpenUI<::UI_RewardShow>();
    show->Set({{T::Giant, 1, "1"}, {T::God, 1, "3"}, {T::AvatarFrame, 1, "3"}, {T::Diamond, 58, ""}},
              UISystemType::Common, nullptr);
    Frames(1);
    auto cells = Cells(show);
    ASSERT_EQ(cells.size(), 4u);
    CardUtils* cards = CardUtils::Instance();
    // The second argument selects the card table: false for giants, true for god cards.
    const GodCard* giant = cards->GetCardByID("1", false);
    ASSERT_NE(giant, nullptr);
    ASSERT_TRUE(cells[0]->frame_img->sprite());
    // A giant's frame follows from its maxLevel, so the expected name is asked from CardUtils and
    // not written out here.
    EXPECT_EQ(cells[0]->frame_img->sprite()->name(), cards->GetCardFrame(giant->maxLevel)->name());
    // The shine material is for the god card; a giant's frame goes without it.
    EXPECT_FALSE(cells[0]->frame_img->material());
    EXPECT_TRUE(cells[0]->icon_img->gameObject()->activeSelf());

    EXPECT_EQ(cells[1]->frame_img->sprite()->name(), "cardframe_sssr_new_trans");
    ASSERT_TRUE(cells[1]->frame_img->material());
    EXPECT_EQ(cells[1]->frame_img->material()->name, "Sprites/Card/Card_FX/Mat_Card_cardframe_sssr");

    EXPECT_EQ(cells[2]->frame_img->sprite()->name(), "bg_AvatarFrame");
    EXPECT_TRUE(cells[2]->icon_img->gameObject()->activeSelf());
    ASSERT_TRUE(cells[2]->icon_img->sprite());
    EXPECT_EQ(cells[2]->icon_img->sprite()->name(), "frame_3");
    EXPECT_EQ(cells[3]->reward_txt->text(), "58");
    Shot("UI_RewardShow_Cards");

    // Pairs a cell with the id of the card it shows: cell 0 is the giant, cell 1 the god card.
    struct Case {
        size_t cell;
        std::string id;
    } cases[] = {{0, "1"}, {1, "3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Click(cells[c.cell]->gameObject());
        Frames(2);
        UI_CardPreview* preview = mgr->FindUI<UI_CardPreview>();
        ASSERT_NE(preview, nullptr) << "the tap opens the preview";
        const GodCard* row = cards->GetCardByID(c.id, c.cell == 1);
        ASSERT_NE(row, nullptr);
        // Compared with the card's own table row, so a preview opened for the wrong card fails
        // here.
        EXPECT_EQ(preview->name_txt->text(), row->GetCardName());
        if (c.cell == 1) Shot("UI_RewardShow_GodPreview");
        // Closed before the next round, so that the preview neither covers the second cell nor is
        // found again in place of the new one.
        preview->OnCloseButtonDown();
        Frames(2);
    }
}
}  // namespace rewardscreenstest
