// The gear shop panel (offers, prices, colours, buttons), its rows, and the board's pointer drag
// of gears with its drop cases.
#include <gtest/gtest.h>

#include <vector>

#include "CogmarchBoardFixture.h"
#include "core/EventManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"
#include "minigames/cogmarch/CogmarchEvents.h"
#include "minigames/cogmarch/DataMgr.h"
#include "minigames/cogmarch/board/GearShopItem.h"
#include "minigames/cogmarch/board/GridDragManager.h"
#include "minigames/cogmarch/gears/DragGear.h"
#include "minigames/cogmarch/player/PlayerMgr.h"
#include "minigames/cogmarch/ui/CogmarchShopView.h"
#include "minigames/cogmarch/ui/UI_CogmarchShop.h"

namespace cogmarch_shop_test {

namespace cm = MiniGame::Cogmarch;

// Exercises the shop and the board's dragging at two levels: by calling the panel and its rows
// directly, and by feeding queued mouse input through whole frames. The shop fixture builds the
// panel on its own canvas over the board fixture's grid, and the row tests inherit that setup,
// while the drag tests use the board alone. Purchases, sales and stage changes are observed
// through the meat count, the cells and the events that the fixtures record. Queued input takes
// effect only as frames run, so the order of moves, presses and frames matters throughout.
class UI_CogmarchShop : public cogmarchtest::BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        engine::GameObject* canvas = engine::GameObject::CreateWith<engine::RectTransform>("ShopCanvas");
        canvas->AddComponent<engine::Canvas>();
        shop = cm::CogmarchShopView::Build(canvas->transform());
        // Records each stage change from here on; tests compare the whole list, which checks the
        // number and order of changes as well as their values.
        Fennick::EventManager::Instance()->RegisterEvent(
            cm::CogmarchEvent::GameStateToggle, [this](cm::CogmarchGameStage s) { stages.push_back(s); });
    }
    cm::CogmarchLevelDataManager* level() const { return cm::CogmarchLevelDataManager::Instance(); }
    engine::Transform* Slot(int n) const { return shop->Slot(n); }
    engine::Text* SlotPrice(int n) const { return cm::UI_CogmarchShop::PriceText(Slot(n)->Find("Other")); }
    // An offer without a row is null in the list and shows as -1, so a gap keeps its position:
    // {10, -1, 8} is a shop whose middle slot is empty.
    std::vector<int> Prices() const {
        std::vector<int> out;
        for (const auto& item : shop->showList) out.push_back(item ? item->price : -1);
        return out;
    }
    // Writing the field alone would notify nobody. The event goes with it so that listeners, such
    // as the price colours, see the new amount.
    void Meat(int meat) {
        level()->muscle = meat;
        Fennick::EventManager::Instance()->DispatchEvent(cm::CogmarchEvent::UpdateGearMuscle, meat);
    }

    cm::UI_CogmarchShop* shop = nullptr;
    std::vector<cm::CogmarchGameStage> stages;
};

TEST_F(UI_CogmarchShop, CreationReadsTheRefreshPriceAndShowShopSuspends) {
    EXPECT_EQ(shop->refreshPrice, 5);
    EXPECT_EQ(cm::UI_CogmarchShop::PriceText(shop->btnRefresh->transform())->text(), "5");
    shop->ShowShop(0);
    EXPECT_EQ(stages, std::vector<cm::CogmarchGameStage>{cm::CogmarchGameStage::Suspend});
    EXPECT_EQ(shop->showList.size(), 3u);
    EXPECT_EQ(shop->gearShopItemList.size(), 3u);
    EXPECT_EQ(Slot(1)->Find("Other/TeName")->GetComponent<engine::Text>()->text(), "troop");
}

TEST_F(UI_CogmarchShop, PriceCountsBoughtGearsButNotTheLevels) {
    // The level's gear 6 on cell 7 does not count.
    shop->RandomGears({6, 6, 1});
    // The starting point for the sums below: gear 6 costs 10 while none has been bought, although
    // the level already has one on the board.
    EXPECT_EQ(Prices(), (std::vector<int>{10, 10, 3}));
    Add(6, 2);
    Add(6, 3);
    // A gear born from a video counts too: with the two added above, three gears raise the price
    // from 10 to 25, which fits 5 for each.
    grid->AddGear(6, 5, 0, cm::GridBornState::Video, cm::GearSkewState::None);
    // Offers already built keep their price.
    EXPECT_EQ(Prices(), (std::vector<int>{10, 10, 3}));
    shop->RandomGears({6, 6, 1});
    EXPECT_EQ(Prices(), (std::vector<int>{25, 25, 3}));
    EXPECT_EQ(SlotPrice(1)->text(), "25");
    shop->RandomGears({7, 7});  // ExPrice 0
    // Gear 7 has no surcharge, so having one on the board leaves its price at 8.
    Add(7, 8);
    shop->RandomGears({7});
    EXPECT_EQ(Prices(), std::vector<int>{8});
}

TEST_F(UI_CogmarchShop, PriceIsWhiteWhenTheMeatCoversItElseRed) {
    shop->RandomGears({6, 6, 1});
    // Equality counts as covered: 10 meat against a price of 10 is white, and 9 turns it red while
    // the third slot, at 3, stays white.
    Meat(10);
    EXPECT_EQ(SlotPrice(1)->color(), engine::Color::white());
    EXPECT_EQ(SlotPrice(3)->color(), engine::Color::white());
    Meat(9);
    EXPECT_EQ(SlotPrice(1)->color(), engine::Color::red());
    EXPECT_EQ(SlotPrice(3)->color(), engine::Color::white());
    // The refresh button is coloured by its own price of 5, so 4 and 5 are the two sides of its
    // limit.
    Meat(4);
    EXPECT_EQ(cm::UI_CogmarchShop::PriceText(shop->btnRefresh->transform())->color(), engine::Color::red());
    Meat(5);
    EXPECT_EQ(cm::UI_CogmarchShop::PriceText(shop->btnRefresh->transform())->color(), engine::Color::white());
}

TEST_F(UI_CogmarchShop, MissingRowsAndAnEmptyListHideTheirSlots) {
    // Id 99 has no row. Its slot is hidden and the third offer stays in the third slot instead of
    // moving up.
    shop->RandomGears({6, 99, 7});
    EXPECT_TRUE(Slot(1)->gameObject()->activeSelf());
    EXPECT_FALSE(Slot(2)->gameObject()->activeSelf());
    EXPECT_TRUE(Slot(3)->gameObject()->activeSelf());
    // Nothing is built under the hidden slot either, so no stale row can be pressed there.
    EXPECT_EQ(Slot(2)->Find("gear")->childCount(), 0);
    // An empty list must also hide the slots that the previous offer had shown.
    shop->RandomGears({});
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(Slot(i)->gameObject()->activeSelf()) << i;
}

TEST_F(UI_CogmarchShop, UpgradeCostsAHundredPerAgeUpToAgeThree) {
    auto& user = cm::PlayerMgr::Instance()->UserData();
    // At age 2 the upgrade costs 200, so 199 is one short and must change nothing.
    user.ageNum = 2;
    int ups = 0;
    Fennick::EventManager::Instance()->RegisterEvent(cm::CogmarchEventName::UpAge, [&] { ++ups; });
    Meat(199);
    shop->btnUpgrade->onClick().Invoke();
    EXPECT_EQ(user.ageNum, 2);
    // 250 - 200 leaves 50, the age becomes 3 and the button then reads 300.
    Meat(250);
    shop->btnUpgrade->onClick().Invoke();
    EXPECT_EQ(user.ageNum, 3);
    EXPECT_EQ(level()->muscle, 50);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(cm::UI_CogmarchShop::PriceText(shop->btnUpgrade->transform())->text(), "300");
    // 1000 would cover the 300 on the button, so only the age limit can be what refuses this
    // click.
    Meat(1000);
    shop->btnUpgrade->onClick().Invoke();
    EXPECT_EQ(user.ageNum, 3);
    EXPECT_EQ(level()->muscle, 1000);
}

TEST_F(UI_CogmarchShop, RefreshPaysAndDrawsTheNextOfferOrDoesNothing) {
    shop->ShowShop(0);
    // Kept to show that a refused refresh does not advance the offer sequence; the prices are
    // compared for the same reason.
    const int index = level()->shopIndex;
    Meat(4);
    shop->btnRefresh->onClick().Invoke();
    EXPECT_TRUE(engine::Debug::CaptureContains("弹窗提示资源不够 待处理"));
    EXPECT_EQ(level()->shopIndex, index);
    EXPECT_EQ(Prices(), (std::vector<int>{10, 10, 3}));
    // Exactly the price is enough: 5 - 5 = 0. The next offer has no row for its middle slot, hence
    // the -1.
    Meat(5);
    shop->btnRefresh->onClick().Invoke();
    EXPECT_EQ(level()->muscle, 0);
    EXPECT_EQ(Prices(), (std::vector<int>{10, -1, 8}));
}

TEST_F(UI_CogmarchShop, PlayStartsAndHidesAndTheVideoGivesTenMeat) {
    // Starting from nothing shows that the video's 10 meat needs no payment.
    Meat(0);
    shop->btnPayVideo->onClick().Invoke();
    EXPECT_EQ(level()->muscle, 10);
    // ShowShop was not called in this test, so no Suspend comes before the Start in the recorded
    // stages.
    shop->btnPlay->onClick().Invoke();
    EXPECT_EQ(stages, std::vector<cm::CogmarchGameStage>{cm::CogmarchGameStage::Start});
    EXPECT_FALSE(shop->gameObject()->activeSelf());
}

TEST_F(UI_CogmarchShop, BuyGearPaysTheSlotsOfferUnlessItIsAVideoSlot) {
    shop->RandomGears({6, 6, 1});
    // Added after the offers were built, so it does not raise their price of 10.
    cm::CogmarchGearCtrl* gear = Add(6, 2);
    std::vector<bool> answers;
    auto answer = [&](bool ok) { answers.push_back(ok); };
    // Slot ids start at 1 and there are three slots, so 4 matches none and the answer is false.
    gear->ctrlData->shopItemId = 4;
    shop->BuyGear(gear, answer);
    // One short of the price of 10: the answer is false and the meat stays. The same call with 10
    // answers true and leaves 0.
    Meat(9);
    gear->ctrlData->shopItemId = 1;
    shop->BuyGear(gear, answer);
    Meat(10);
    shop->BuyGear(gear, answer);
    EXPECT_EQ(level()->muscle, 0);
    EXPECT_FALSE(Slot(1)->Find("buyinfo")->gameObject()->activeSelf());
    // An active video icon marks the slot as a video slot. The purchase is then granted with 0
    // meat and takes none, which gives the fourth answer.
    Slot(2)->Find("buyinfo/video_icon")->gameObject()->SetActive(true);
    gear->ctrlData->shopItemId = 2;
    shop->BuyGear(gear, answer);
    EXPECT_EQ(answers, (std::vector<bool>{false, false, true, true}));
    EXPECT_EQ(level()->muscle, 0);
}

// The shop open over the board, played with the pointer: an offer onto an empty cell, another
// onto it to merge, then the gear into the bin.
TEST_F(UI_CogmarchShop, TradeWithThePointer) {
    MakeCamera();
    std::vector<int> sold;
    Fennick::EventManager::Instance()->RegisterEvent(cm::CogmarchEvent::SellGear,
                                                     [&](int price) { sold.push_back(price); });
    Meat(100);
    shop->ShowShop(0);
    // The slot is an index from 0 here, unlike Slot(n), which counts from 1. The button is already
    // held when the row gets its press, so the frames that follow see a drag in progress. Passing
    // false for release leaves the button down, and the caller must queue the release itself.
    auto dragRow = [&](int slot, engine::Vector2 to, bool release) {
        cm::GearShopItem* row = shop->gearShopItemList[static_cast<size_t>(slot)].get();
        PointTo({-3, -6});  // over the shop, off the board
        engine::Input::QueueMouseButton(0, true);
        Frames(1);
        engine::PointerEventData data(nullptr);
        row->OnPointerDown(data);
        // Stops short of the target first, so the drag passes through an intermediate position
        // before it reaches the cell.
        PointTo({to.x - 1, to.y - 1});
        Frames(1);
        PointTo(to);
        Frames(1);
        if (!release) return;
        engine::Input::QueueMouseButton(0, false);
        Frames(1);
    };
    dragRow(0, CellPos(2), true);
    EXPECT_EQ(IdAt(2), 6);
    EXPECT_EQ(level()->muscle, 90);
    // The second offer was priced before the first was bought, so it still costs 10: 90 - 10 = 80.
    // Two gears 6 merge into one gear 7.
    dragRow(1, CellPos(2), true);
    EXPECT_EQ(IdAt(2), 7);
    EXPECT_EQ(level()->muscle, 80);
    EXPECT_FALSE(Slot(1)->Find("Other")->gameObject()->activeSelf());

    engine::Transform* bin = grid->transform()->Find("DustBin");
    PointTo(CellPos(2));
    engine::Input::QueueMouseButton(0, true);
    Frames(1);
    PointTo({bin->position().x, bin->position().y});
    Frames(1);
    engine::Input::QueueMouseButton(0, false);
    Frames(2);
    // The merged gear sells for 0, so the sale brings in nothing and the meat is still 80 for the
    // next purchase.
    EXPECT_EQ(sold, std::vector<int>{0});
    EXPECT_FALSE(At(2));

    // Held over the cell to observe the drag before it ends. The third offer costs 3, and 80 - 3 =
    // 77 once it is released.
    dragRow(2, CellPos(9), false);
    EXPECT_TRUE(cm::DragGear::Instance()->isDragging);
    engine::Input::QueueMouseButton(0, false);
    Frames(1);
    EXPECT_EQ(IdAt(9), 1);
    EXPECT_EQ(level()->muscle, 77);
}

// Inherits the shop setup unchanged and gives the row tests a suite name of their own.
class GearShopItem : public UI_CogmarchShop {};

TEST_F(GearShopItem, SoldierGearShowsTheIconOfItsAgesRow) {
    bool done = false;
    // The tables and sprites may arrive over several frames. The wait ends with the callback, or
    // after five frames at the latest.
    cm::DataMgr::Instance()->Preload([&] { done = true; });
    for (int i = 0; i < 5 && !done; ++i) Frames(1);
    // Set before the offer is built, because the age decides the soldier row: gear 7 at age 2
    // gives row 5, whose sprite is a knight.
    cm::PlayerMgr::Instance()->UserData().ageNum = 2;
    shop->RandomGears({7});
    ASSERT_EQ(shop->gearShopItemList.size(), 1u);
    cm::GearShopItem* row = shop->gearShopItemList[0].get();
    EXPECT_EQ(cm::GearShopItem::SoldierRowOf(row->currConfig), 5);
    ASSERT_TRUE(row->ImgIcon->sprite());
    EXPECT_NE(row->ImgIcon->sprite()->name().find("knight"), std::string::npos);
    EXPECT_TRUE(row->ImgIcon->enabled());
    EXPECT_TRUE(engine::Debug::CaptureContains("商品价格是: 8"));
}

TEST_F(GearShopItem, PressHidesTheRowAndStartsTheDrag) {
    shop->RandomGears({6});
    cm::GearShopItem* row = shop->gearShopItemList[0].get();
    engine::PointerEventData data(nullptr);
    row->OnPointerDown(data);
    // The row is hidden and not destroyed, as the drag still refers to its object as the source of
    // the purchase.
    EXPECT_FALSE(row->gameObject()->activeSelf());
    cm::DragGear* drag = cm::DragGear::Instance();
    EXPECT_TRUE(drag->isDragging);
    EXPECT_EQ(drag->config.ID, 6);
    EXPECT_EQ(drag->price, 10);
    EXPECT_EQ(drag->shopObj.get(), row->gameObject());
}

class GridDragManager : public cogmarchtest::BoardTest {
protected:
    // The board without the shop; sales are recorded as they are announced, so a test can check
    // both the price and that it was sold once.
    void SetUp() override {
        BoardTest::SetUp();
        MakeCamera();
        drag = grid->GetComponent<cm::GridDragManager>();
        Fennick::EventManager::Instance()->RegisterEvent(cm::CogmarchEvent::SellGear,
                                                         [this](int price) { sold.push_back(price); });
    }
    // Press at one world point, move to another, release there.
    void DragFromTo(engine::Vector2 from, engine::Vector2 to) {
        // Press, move and release each get a frame of their own. Queued together, they would reach
        // the board in a single update.
        PointTo(from);
        engine::Input::QueueMouseButton(0, true);
        Frames(1);
        PointTo(to);
        Frames(1);
        engine::Input::QueueMouseButton(0, false);
        Frames(1);
    }

    cm::GridDragManager* drag = nullptr;
    std::vector<int> sold;
};

TEST_F(GridDragManager, APointerGearIsSelectedButNeverLifted) {
    // The level's own gear on cell 0. Its position must match exactly at the end, since it may not
    // move even for a moment.
    const engine::Vector3 before = At(0)->transform()->position();
    PointTo(CellPos(0));
    engine::Input::QueueMouseButton(0, true);
    Frames(1);
    EXPECT_EQ(drag->selectedObject.get(), At(0)->gameObject());
    PointTo(CellPos(5));
    Frames(1);
    // The selection is already dropped by the move, before the button is released.
    EXPECT_FALSE(drag->selectedObject);
    engine::Input::QueueMouseButton(0, false);
    Frames(2);
    EXPECT_EQ(At(0)->transform()->position(), before);
}

TEST_F(GridDragManager, DragLiftsTheGearAndMovesItToAnEmptyCell) {
    cm::CogmarchGearCtrl* gear = Add(6, 2);
    PointTo(CellPos(2));
    engine::Input::QueueMouseButton(0, true);
    Frames(1);
    // A move of 0.2 is enough to lift the gear while it is still over its own cell; it follows the
    // pointer in x and comes forward to z -2.
    PointTo({CellPos(2).x + 0.2f, CellPos(2).y});
    Frames(1);
    EXPECT_FLOAT_EQ(gear->transform()->position().z, -2);
    EXPECT_NEAR(gear->transform()->position().x, CellPos(2).x + 0.2f, 1e-3);
    PointTo(CellPos(4));
    Frames(1);
    engine::Input::QueueMouseButton(0, false);
    Frames(1);
    EXPECT_FLOAT_EQ(gear->transform()->position().z, 0);
    // Gives the gear time to settle before the cells are read. The same object must turn up on
    // cell 4, which shows a move and not a replacement.
    Seconds(0.3);
    EXPECT_EQ(At(4), gear);
    EXPECT_FALSE(At(2));
}

TEST_F(GridDragManager, DropOnItsOwnCellOrNowhereFliesBack) {
    cm::CogmarchGearCtrl* gear = Add(6, 2);
    // One target is the gear's own cell and the other lies off the board; both must end in the
    // same return flight.
    for (engine::Vector2 to : {CellPos(2), engine::Vector2{3, -6}}) {
        // Without this the second pass could be satisfied by the messages of the first.
        engine::Debug::ClearCapture();
        DragFromTo(CellPos(2), to);
        EXPECT_TRUE(engine::Debug::CaptureContains("自己忽略"));
        EXPECT_TRUE(engine::Debug::CaptureContains("不可合成"));
        Seconds(0.3);
        EXPECT_EQ(At(2), gear);
        EXPECT_NEAR(gear->transform()->position().x, CellPos(2).x, 1e-4);
    }
}

TEST_F(GridDragManager, DropOverAGearAndItsNodeCallsTwiceAndMergesOnce) {
    Add(13, 2);
    cm::CogmarchGearCtrl* b = Add(13, 3);
    DragFromTo(CellPos(2), CellPos(3));
    // The drop finds both the gear on cell 3 and the cell's node, and each logs its own line.
    EXPECT_TRUE(engine::Debug::CaptureContains("拖动到目标物体 gridIndex=3"));
    EXPECT_TRUE(engine::Debug::CaptureContains("overlap=3"));
    Seconds(0.3);
    EXPECT_FALSE(At(2));
    // The target object survives and changes its id from 13 to 14, while the dragged gear leaves
    // cell 2. A second merge from the second hit would break this.
    EXPECT_EQ(At(3), b);
    EXPECT_EQ(IdAt(3), 14);
}

TEST_F(GridDragManager, DropOverTheDustBinSells) {
    Add(6, 2);
    engine::Transform* bin = grid->transform()->Find("DustBin");
    DragFromTo(CellPos(2), {bin->position().x, bin->position().y});
    // Adds a second frame after the release before the sale is read. Gear 6 sells for 4.
    Frames(1);
    EXPECT_EQ(sold, std::vector<int>{4});
    EXPECT_FALSE(At(2));
}

}  // namespace cogmarch_shop_test
