// The map screen on the shipped first level and on levels written by the test: the scroll
// position, the counters, the once-a-second refresh, the info frame's fold, the farm button,
// the walk's lock and the marker's facing.
#include "warmap/UI_War.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Screen.h"

#include "WarMapFixture.h"
#include "core/Utils.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransformUtility.h"
#include "support/PlayerMouse.h"
#include "warmap/UI_Farm.h"
#include "warmap/UI_FoodPopups.h"
#include "warmap/UI_Player.h"
#include "warmap/WarManager.h"

namespace ui_war_test {

using warmaptest::WarMapTest;

// Opens the map screen on the manual clock and checks it from both sides, through its public state
// and through presses at the place where things are drawn. Taps go to the map manager, which locks
// input, moves the marker and lets the screen's scroll follow, while the record's curArea tells
// where the walk ended. Some tests run on the shipped first level, whose counters and hills they
// rely on; the long walk writes its own. The map is built over frames, so a test that taps a tile
// first opens the screen through Open, which waits for it.
class UI_War : public WarMapTest {
protected:
    void TearDown() override {
        // Toasts are kept in a static list, so one left behind would spoil the count in a later
        // test.
        Utils::ClearAllPopups();
        WarMapTest::TearDown();
    }
    ::WarManager* map() { return ::WarManager::Instance(); }
    std::shared_ptr<::WarData> war() { return root->WarData; }
    ::UI_War* Open() {
        ::UI_War* screen = UIMgr::Instance()->OpenUI<::UI_War>();
        Frames(4);
        Seconds(0.6);  // the clouds around the marker fade out
        return screen;
    }
    static std::string Text(const engine::Ref<engine::Text>& text) { return text ? text->text() : "<none>"; }
    // The tick is a child of the counter's text and is switched on when that counter has nothing
    // left to do.
    static bool Marked(const engine::Ref<engine::Text>& text) {
        return text->transform()->Find("Checkmark_img")->gameObject()->activeSelf();
    }
};

TEST_F(UI_War, TheScrollFollowsTheMarkersRowAndColumnWithTheirCutOffs) {
    // The x of the result comes from the column and the y from the row. Between the cut-offs the
    // share itself is the position: row 3 of 10 gives 0.3 and column 14 of 50 gives 0.28. At 80 %
    // and above it jumps to 1, and the low cut-off is wider for columns than for rows, so column
    // 13 of 50 still gives 0.
    struct Case {
        int row, rows, column, columns;
        float h, v;
    } cases[] = {
        {1, 10, 5, 10, 0.5f, 0},                                 // row 1 is the bottom whatever the share
        {2, 10, 5, 10, 0.5f, 0},                                 // 20 % of the rows
        {3, 10, 5, 10, 0.5f, 0.3f},   {8, 10, 5, 10, 0.5f, 1},   // 80 %
        {9, 10, 5, 10, 0.5f, 1},      {5, 10, 13, 50, 0, 0.5f},  // 26 % of the columns
        {5, 10, 14, 50, 0.28f, 0.5f}, {5, 10, 4, 5, 1, 0.5f},    // 80 %
    };
    for (const Case& c : cases) {
        const engine::Vector2 p = ::UI_War::ScrollPosition(c.row, c.rows, c.column, c.columns);
        EXPECT_FLOAT_EQ(p.x, c.h) << c.column << "/" << c.columns;
        EXPECT_FLOAT_EQ(p.y, c.v) << c.row << "/" << c.rows;
    }
}

TEST_F(UI_War, TheShippedFirstLevelShowsItsCountersMarkerAndFog) {
    ::UI_War* screen = Open();
    ASSERT_NE(screen, nullptr);
    Shot("UI_War");
    EXPECT_EQ(Text(screen->level_txt), "第1关");
    // The texts count what has been done out of the total, so a new level starts at 0.
    EXPECT_EQ(Text(screen->remainEnemy_txt), "击败敌人：0/2");
    EXPECT_EQ(Text(screen->remainVillage_txt), "拜访村庄：0/2");
    EXPECT_EQ(Text(screen->remainRes_txt), "拾取资源：0/0");
    EXPECT_TRUE(Marked(screen->remainRes_txt)) << "nothing left to pick up";
    EXPECT_FALSE(Marked(screen->remainEnemy_txt));
    // A kind the level does not have shows no text but still carries the tick, as nothing of it is
    // open.
    EXPECT_EQ(Text(screen->remainMiracle_txt), "") << "a level without miracles";
    EXPECT_TRUE(Marked(screen->remainMiracle_txt));
    // The content is sized to the 5 x 4 grid: 174 x 3 wide, 400 + 169 x 3 high.
    engine::RectTransform* content = screen->scrollrect->content();
    EXPECT_FLOAT_EQ(content->sizeDelta().x, 522);
    EXPECT_FLOAT_EQ(content->sizeDelta().y, 907);
    // A level smaller than the view sits in its middle: the grid's corner tiles around the
    // viewport's centre.
    const engine::Vector3 low = map()->GetArea(1, 1)->transform()->position();
    // 1-1 and 5-4 are opposite corners of the grid, so the midpoint between them is the grid's
    // centre.
    const engine::Vector3 high = map()->GetArea(5, 4)->transform()->position();
    const engine::Vector3 middle = screen->scrollrect->viewRect()->position();
    EXPECT_NEAR((low.x + high.x) / 2, middle.x, 1.0f);
    EXPECT_NEAR((low.y + high.y) / 2, middle.y, 1.0f);
    ASSERT_NE(map()->Player, nullptr);
    EXPECT_EQ(map()->Player->GetComponent<UI_Player>()->CurArea.get(), map()->GetArea(1, 2)->transform());
    EXPECT_FALSE(map()->UnlockMask(3, 3)) << "beyond the reveal radius";
    // A tile next to the marker's 1-2 is already uncovered, while 3-3 remains under its cloud.
    EXPECT_TRUE(map()->UnlockMask(2, 2));
}

// The view walks with the marker. Across levels wider and taller than the screen the player
// walks to three far corners, one press a step where the next tile is drawn (a tile under the
// info frame or off the view cannot be pressed), and after each step, as on opening the level,
// the marker lies inside the map's viewport.
TEST_F(UI_War, TheViewKeepsToTheMarkerAsItWalksAcrossALevel) {
    // Gives the lower left and upper right corner on the screen, so that the marker and the
    // viewport are compared in the same coordinates.
    auto corners = [](engine::GameObject* go) {
        engine::Vector2 q[4];
        engine::RectTransformUtility::ScreenCorners(go->transformAs<engine::RectTransform>(),
                                                    testsupport::UiCamera(), q);
        return std::make_pair(q[0], q[2]);
    };
    // The shapes differ in which way they outgrow the view and in whether the last walkable row is
    // odd (9) or even (8 and 6), which decides where that row ends.
    struct Shape {
        int rows, columns;
    } shapes[] = {{11, 9}, {10, 6}, {8, 10}};
    ::UI_War* screen = nullptr;
    for (const Shape& shape : shapes) {
        // Land everywhere; the hills are the grid's rule (the last two rows, and the ends of odd
        // rows). A village on the hill 1-1 keeps the level from being cleared.
        std::vector<std::string> tiles;
        for (int r = 1; r <= shape.rows; ++r)
            for (int c = 1; c <= shape.columns; ++c)
                tiles.push_back(std::to_string(r) + "," + std::to_string(c) +
                                (r == 1 && c == 1 ? ",land,foodTime,600" : ",land"));
        WriteLevel(1, Level(tiles));
        // The screen is opened only once; the later shapes rebuild the map inside it, so a scroll
        // position left over from the previous level would be noticed.
        if (!screen) {
            screen = Open();
        } else {
            map()->Init(false);  // the level file changed: the map is built anew, from 1-2
            Frames(4);
            Seconds(0.6);
        }
        ASSERT_NE(screen, nullptr);
        ASSERT_EQ(map()->GetTotalRow(), shape.rows);
        ASSERT_EQ(war()->curArea, "1-2");
        const auto [viewLow, viewHigh] = corners(screen->scrollrect->viewRect()->gameObject());
        auto markerInView = [&](const std::string& where) {
            const auto [low, high] = corners(map()->Player.get());
            EXPECT_TRUE(low.x >= viewLow.x && low.y >= viewLow.y && high.x <= viewHigh.x &&
                        high.y <= viewHigh.y)
                << shape.rows << "x" << shape.columns << " " << where << ": the marker at (" << low.x << ", "
                << low.y << ")-(" << high.x << ", " << high.y << ")";
        };
        markerInView("on opening");
        // The last two rows are hills, so with 11 rows the walk can go no higher than row 9.
        const int top = shape.rows - 2;
        // Odd rows also lose both end columns. On the 11 x 9 level row 9 is walkable from column 2
        // to 8, and row 8 from 1 to 9.
        auto walkable = [&](int r, int c) {
            return r >= 1 && c >= 1 && r <= top && c <= shape.columns &&
                   !(r % 2 == 1 && (c == 1 || c == shape.columns));
        };
        const WarConfig& config = map()->warConfig();
        // The goals are the upper right, the upper left and the lower right corner of the walkable
        // part. On 11 x 9 they are 9-8, 9-2 and 1-8, so the view has to travel both ways along
        // each axis.
        for (const auto& [toRow, toColumn] :
             std::vector<std::pair<int, int>>{{top, top % 2 ? shape.columns - 1 : shape.columns},
                                              {top, top % 2 ? 2 : 1},
                                              {1, shape.columns - 1}}) {
            const engine::Vector3 goal = ::WarManager::AreaPosition(config, toRow, toColumn);
            for (int steps = 0; war()->curArea != std::to_string(toRow) + "-" + std::to_string(toColumn);
                 ++steps) {
                // Bounds the loop: a walk going back and forth without arriving fails after 20
                // steps on 11 x 9 instead of running for ever.
                ASSERT_LT(steps, shape.rows + shape.columns) << "the walk does not get there";
                const std::string& at = war()->curArea;
                const size_t dash = at.find('-');
                const int row = std::stoi(at.substr(0, dash)), column = std::stoi(at.substr(dash + 1));
                std::pair<int, int> next{0, 0};
                float best = 0;
                // Takes the walkable neighbour whose centre is nearest to the goal in a straight
                // line. Rows count from 1, so a row of 0 in next means that no candidate has been
                // found yet.
                for (const auto& [r, c] : ::WarManager::GetNeighbours(row, column)) {
                    if (!walkable(r, c)) continue;
                    const engine::Vector3 p = ::WarManager::AreaPosition(config, r, c);
                    const float d = std::hypot(p.x - goal.x, p.y - goal.y);
                    if (next.first == 0 || d < best) next = {r, c}, best = d;
                }
                const std::string key = std::to_string(next.first) + "-" + std::to_string(next.second);
                engine::GameObject* tap =
                    map()->GetArea(next.first, next.second)->transform()->Find("ClickArea")->gameObject();
                // The press goes to the spot on the screen and not to the button's handler, so a
                // tile that is covered or scrolled out of view fails here.
                ASSERT_TRUE(testsupport::PressWhereDrawn(tap)) << shape.rows << "x" << shape.columns << ": "
                                                               << key << " is not where a press reaches it";
                Seconds(config.move_time + 0.6);  // the step, then the clouds around it fade out
                // The arrival is checked before the view, since the marker's place means nothing
                // if the step did not happen.
                ASSERT_EQ(war()->curArea, key);
                markerInView("on " + key);
            }
        }
        if (shape.rows == 11) Shot("UI_War_FarCorner");
    }
}

TEST_F(UI_War, TheFirstFrameRefreshesAtOnceThenAboutOnceASecond) {
    ::UI_War* screen = UIMgr::Instance()->OpenUI<::UI_War>();
    Frames(1);
    EXPECT_FALSE(screen->farm_btn->gameObject()->activeSelf()) << "the farm is still locked";
    // The unlock comes after the first refresh, so the button can appear only with the next one.
    // Fifty frames later that is not yet due; after sixty-five it has happened.
    root->GuideData->unlockCount = 7;
    Frames(50);
    EXPECT_FALSE(screen->farm_btn->gameObject()->activeSelf());
    Frames(15);
    EXPECT_TRUE(screen->farm_btn->gameObject()->activeSelf());
}

// "≡" stays on screen when the frame is folded away, so the player can bring the frame back
// with the same button where it is drawn.
TEST_F(UI_War, TheFoldButtonStaysInReachToUnfoldTheFrame) {
    ::UI_War* screen = Open();
    engine::GameObject* button = screen->infoFrame_btn->gameObject();
    // Takes the centre of the button as the measure, which is also the point a player would aim
    // at.
    auto onScreen = [&] {
        const engine::Vector2 at = Center(button);
        return at.x > 0 && at.x < engine::Screen::width() && at.y > 0 && at.y < engine::Screen::height();
    };
    ASSERT_TRUE(onScreen());
    Click(button);
    Seconds(0.6);
    EXPECT_FALSE(screen->isOpen) << "folded";
    EXPECT_TRUE(onScreen()) << "the button is still drawn";
    Shot("UI_War_InfoFrameFolded");
    Click(button);
    Seconds(0.6);
    EXPECT_TRUE(screen->isOpen) << "brought back";
    EXPECT_FLOAT_EQ(screen->infoFrame_down->anchoredPosition().y, -35);
}

TEST_F(UI_War, AFoldTapWhileTheFrameFoldsIsIgnored) {
    ::UI_War* screen = Open();
    auto press = [screen] { screen->infoFrame_btn->onClick().Invoke(); };
    press();
    EXPECT_TRUE(screen->inFold);
    Seconds(0.25);
    // This press falls in the middle of the fold. Were it accepted, the frame would be open or
    // still moving at the check 0.3 s later.
    press();
    Seconds(0.3);
    EXPECT_FALSE(screen->inFold);
    EXPECT_FALSE(screen->isOpen);
    // 150 is the folded height and -35 the unfolded one. InitInfoFrame puts the frame at -30, so
    // the starting height is not the one an unfold returns to.
    EXPECT_FLOAT_EQ(screen->infoFrame_down->anchoredPosition().y, 150);
    press();
    Seconds(0.6);
    EXPECT_TRUE(screen->isOpen);
    EXPECT_FLOAT_EQ(screen->infoFrame_down->anchoredPosition().y, -35);
    screen->InitInfoFrame();
    EXPECT_FLOAT_EQ(screen->infoFrame_down->anchoredPosition().y, -30);
}

TEST_F(UI_War, TheMarkerFacesItsStepAndKeepsItsFacingForALevelStep) {
    Open();
    UI_Player* marker = map()->Player->GetComponent<UI_Player>();
    engine::Transform* frame = marker->transform()->Find("Frame");
    // The order of the cases matters. Invalid comes after Left to show that a level step keeps -1,
    // and a second Left comes before Up to show that Up turns the marker back to 1.
    struct Case {
        MoveDir dir;
        float scaleX;
        const char* path;
    } cases[] = {
        {MoveDir::Left, -1, "NewGIF/War/player_walk"}, {MoveDir::Invalid, -1, "NewGIF/War/player_walk"},
        {MoveDir::Right, 1, "NewGIF/War/player_walk"}, {MoveDir::Left, -1, "NewGIF/War/player_walk"},
        {MoveDir::Up, 1, "NewGIF/War/player_walk"},    {MoveDir::Down, 1, "NewGIF/War/player_walk"},
    };
    for (const Case& c : cases) {
        marker->SetPlayerGIF(c.dir);
        EXPECT_FLOAT_EQ(marker->transform()->localScale().x, c.scaleX) << static_cast<int>(c.dir);
        // The frame takes the same sign as the marker, and the two cancel out: -1 x -1 is 1, so
        // what hangs under the frame is not mirrored.
        EXPECT_FLOAT_EQ(frame->localScale().x, c.scaleX);
        EXPECT_GT(marker->curLv_txt->transform()->lossyScale().x, 0) << "the power label is never mirrored";
        EXPECT_EQ(marker->player->GIFPath(), c.path);
    }
    marker->SetPlayerGIF(MoveDir::Left);
    Frames(1);
    Shot("UI_War_MarkerFacingLeft");
    // The same Invalid step is tried from the idle state, where it must not start the walking
    // animation.
    marker->SetPlayerGIFToIdle();
    marker->SetPlayerGIF(MoveDir::Invalid);
    EXPECT_EQ(marker->player->GIFPath(), "NewGIF/War/player_idle") << "a level step keeps the idle animation";
    EXPECT_EQ(map()->lastGifPath, "NewGIF/War/player_idle");
    // Row 1's tiles lie level with each other on neither side: 1-3 is to the right of 1-2.
    EXPECT_EQ(map()->GetMoveDir_UnCommon("1-2", "1-3"), MoveDir::Right);
    EXPECT_EQ(map()->GetMoveDir_UnCommon("1-3", "1-2"), MoveDir::Left);
    EXPECT_EQ(map()->GetMoveDir_UnCommon("1-2", "1-2"), MoveDir::Invalid);
}

TEST_F(UI_War, ATapOnAHillShowsItsToastAndATapDuringAWalkIsIgnored) {
    // The shipped first level's 4-1 is a hill; its cloud is cleared for the tap.
    Open();
    map()->maskDict.find("4-1")->second->SetActive(false);
    map()->GetArea(4, 1)->transform()->Find("ClickArea")->GetComponent<engine::Button>()->onClick().Invoke();
    // The refused tap leaves exactly one toast and does not take the lock, so the player can tap
    // again at once.
    ASSERT_EQ(Utils::popupsList.size(), 1u);
    EXPECT_EQ(Utils::popupsList[0]->transform()->Find("Bg/Tip")->GetComponent<engine::Text>()->text(),
              "区域无法到达");
    EXPECT_TRUE(map()->CanSelect);
    // The lock is set by hand in place of a running walk. 1-3 lies beside the marker's 1-2, so the
    // lock alone keeps the tap from moving it.
    map()->CanSelect = false;
    map()->GetArea(1, 3)->transform()->Find("ClickArea")->GetComponent<engine::Button>()->onClick().Invoke();
    Seconds(0.5);
    EXPECT_EQ(war()->curArea, "1-2");
}

TEST_F(UI_War, ARebuildDuringAWalkLeavesTheMapUsable) {
    ::UI_War* screen = Open();
    // A tap locks three things for the length of the walk: the mask goes up, scrolling stops and
    // CanSelect is cleared.
    map()->GetArea(2, 2)->transform()->Find("ClickArea")->GetComponent<engine::Button>()->onClick().Invoke();
    EXPECT_TRUE(screen->mask_img->activeSelf());
    EXPECT_FALSE(screen->scrollrect->enabled());
    EXPECT_FALSE(map()->CanSelect);
    // No time passes between the tap and the rebuild, so the walk cannot have ended and released
    // the locks; Init has to do that itself.
    map()->Init(true);
    EXPECT_FALSE(screen->mask_img->activeSelf());
    EXPECT_TRUE(screen->scrollrect->enabled());
    EXPECT_TRUE(map()->CanSelect);
}

TEST_F(UI_War, TheMapsSetUpRunsItsOnePendingActionOnce) {
    ::UI_War* screen = UIMgr::Instance()->OpenUI<::UI_War>();
    int runs = 0;
    // The action is set after the screen opens but before any frame runs, in time for the set-up
    // that ends within the next four frames.
    screen->onMapInitFinish = [&runs] { ++runs; };
    EXPECT_EQ(runs, 0) << "the map builds over frames";
    Frames(4);
    EXPECT_EQ(runs, 1);
    // A second finish finds no action any more, as the first run used it up; otherwise a later
    // rebuild would repeat it.
    screen->MapInitFinish();
    EXPECT_EQ(runs, 1);
}

TEST_F(UI_War, TheAutomaticFarmOpensTheRipeCarrotOnceTheFarmIsOpen) {
    ::UI_War* screen = Open();
    // One call has to open the farm and then, once the farm is there, the harvest pop-up of the
    // ripe carrot, hence the frames before either is looked for.
    screen->OnFarmButtonDownAutoOpenFood();
    Frames(4);
    UI_Farm* farm = UIMgr::Instance()->FindUI<UI_Farm>();
    ASSERT_NE(farm, nullptr);
    UI_FoodPopups* harvest = UIMgr::Instance()->FindUI<UI_FoodPopups>();
    ASSERT_NE(harvest, nullptr) << "a new player's carrot 1 is ripe";
    EXPECT_TRUE(harvest->gameObject()->activeSelf());
    EXPECT_TRUE(harvest->InFarm);
    EXPECT_EQ(harvest->FoodTransStr, war()->foodTransList.at(0));
    // The farm remembers that it was entered from the map and not from the main screen, and it
    // hangs under the map screen.
    EXPECT_FALSE(farm->enterFromMain);
    EXPECT_EQ(farm->mapType, 1);
    EXPECT_EQ(farm->transform()->parent(), screen->transform());
}

}  // namespace ui_war_test
