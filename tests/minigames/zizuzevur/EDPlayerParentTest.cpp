// The chain: its formation, steering by drags, eating, merging and members dying.
#include "minigames/zizuzevur/EDPlayerParent.h"

#include <gtest/gtest.h>

#include <vector>

#include "ZizUzevurFixture.h"
#include "core/EventManager.h"
#include "data/ConfigManager.h"
#include "engine/physics2d/Physics2D.h"
#include "minigames/zizuzevur/EDEvent.h"
#include "minigames/zizuzevur/EDGM.h"
#include "minigames/zizuzevur/EDUtil.h"

namespace ziztest {
namespace {

// Sets up a chain of creatures with the fixture's Chain and Enemy helpers, then calls the chain
// directly, raises its events or lets frames run so that contacts happen. Levels() reads the
// outcome as a list starting with the head. Eating, merging and dying all change that one list. A
// second suite at the end enters the scene again with the cheat buttons on and works the chain by
// key presses.
class EDPlayerParent : public ZizUzevurTest {};

// Place 1 is the head at the origin. Row r below it holds 2r places spread evenly from -2.25r to
// 2.25r at a depth of 4.5r, so row 2 starts at place 4 with x = -4.5 and steps by 9 / 3 = 3.
TEST_F(EDPlayerParent, PlacesFillRowsOfTwoFourSixFromTheLeft) {
    StartLevel();
    const float s = EDUtil::Instance()->GetEntityScaleByLevel(1);
    struct Case {
        int place;
        float x, y;
    };
    for (const Case& c : {Case{1, 0, 0}, Case{2, -2.25f, -4.5f}, Case{3, 2.25f, -4.5f}, Case{4, -4.5f, -9},
                          Case{5, -1.5f, -9}, Case{6, 1.5f, -9}, Case{7, 4.5f, -9}, Case{8, -6.75f, -13.5f},
                          Case{13, 6.75f, -13.5f}}) {
        const engine::Vector3 p = chain->GetUnderlingPos(c.place);
        EXPECT_NEAR(p.x, c.x * s, 1e-4) << c.place;
        EXPECT_NEAR(p.y, c.y * s, 1e-4) << c.place;
    }
}

TEST_F(EDPlayerParent, DragsSteerFromTheFirstOnAndFlatOnesChangeNothing) {
    StartLevel();
    EXPECT_FALSE(chain->touchedScreen);
    const engine::Vector3 start = chain->transform()->position();
    Drag({300, 300}, {500, 300.09f});
    EXPECT_FALSE(chain->touchedScreen) << "0.1 px vertical is no steering";
    EXPECT_EQ(chain->transform()->position().x, start.x);

    // Angles grow counterclockwise from straight up: a drag 100 px right and 100 px up points 45
    // degrees clockwise, hence 315, and its mirror image gives 45.
    Drag({300, 300}, {400, 400});
    EXPECT_TRUE(chain->touchedScreen);
    EXPECT_NEAR(chain->Head()->EntityAngle(), 315, 1e-3);
    Drag({300, 300}, {200, 400});
    EXPECT_NEAR(chain->Head()->EntityAngle(), 45, 1e-3);
    const engine::Vector3 before = chain->transform()->position();
    Frames(60);
    const engine::Vector3 after = chain->transform()->position();
    // Up-left at 8 × 0.25 units a second, after the finger lifted.
    EXPECT_NEAR(after.x - before.x, -2 * 0.70710678f, 0.05f);
    EXPECT_NEAR(after.y - before.y, 2 * 0.70710678f, 0.05f);
    EXPECT_NEAR(chain->Head()->transform()->eulerAngles().z, 45, 0.5f) << "the head turned the short way";
}

TEST_F(EDPlayerParent, EatingInsertsByLevelAndMergesInOnePass) {
    StartLevel();
    int headLevelups = 0;
    Fennick::EventManager::Instance()->RegisterEvent(EDEvent::HeadLevelup, [&] { ++headLevelups; });
    struct Case {
        std::vector<int> chain;
        int eaten;
        std::vector<int> after;
        int headLevelups;
    };
    // Three equal neighbours become one of the next level, and the pass goes on with the result:
    // {3, 3, 2, 2} eats a 2, the three 2s give {3, 3, 3}, and those give {4}. A stronger newcomer
    // taking the front, like the 5 before the 3, is no head level-up.
    for (const Case& c : {Case{{3, 2, 2}, 2, {3, 3}, 0}, Case{{3, 3, 2, 2}, 2, {4}, 1},
                          Case{{3}, 5, {5, 3}, 0}, Case{{4, 2}, 3, {4, 3, 2}, 0}}) {
        // Chain() only sets the head's level and feeds in the rest, so each case needs a lone head
        // to start from; the first case leaves {3, 3} behind.
        game->InitGame();
        headLevelups = 0;
        Chain(c.chain);
        ASSERT_EQ(Levels(), c.chain);
        EDEntityLevel* e = Enemy(c.eaten);
        const int pooledBefore = Pooled();
        chain->GetNewUnderling(e);
        EXPECT_EQ(Levels(), c.after) << c.chain.size() << " + " << c.eaten;
        EXPECT_EQ(headLevelups, c.headLevelups);
        // A merge keeps one creature and pools two. In the second case 4 + 1 creatures end as 1,
        // so 4 are pooled.
        EXPECT_EQ(Pooled() - pooledBefore, static_cast<int>(c.chain.size() + 1 - c.after.size()));
    }
}

TEST_F(EDPlayerParent, AnUnsortedChainMergesItsTailBehindTheHead) {
    StartLevel();
    Chain({4});
    for (int i = 0; i < 3; ++i) {
        // Put the members in without the merge, as the debug level change can leave them.
        EDEntityLevel* e = Enemy(4);
        e->gameObject()->layer(27);
        e->transform()->SetParent(chain->transform(), true);
    }
    ASSERT_EQ(Levels(), (std::vector<int>{4, 4, 4, 4}));
    // The three 4s at the tail merge, and their 5 stays where they were instead of being sorted to
    // the front. The return value tells whether anything merged, so a second call on {4, 5} gives
    // false.
    EXPECT_TRUE(chain->JudgeUnderlingMerge());
    EXPECT_EQ(Levels(), (std::vector<int>{4, 5})) << "the merged member stays behind the head";
    EXPECT_FALSE(chain->JudgeUnderlingMerge());
}

TEST_F(EDPlayerParent, ContactsEatDieAndPoolTheWeakerEnemy) {
    StartLevel();
    Chain({3, 2});
    Frames(120);  // the new member travels from the head to its place
    EDEntityLevel* member = chain->Members()[1];
    // Read only once the member has settled in its place: the enemy must touch the member and not
    // the head, whose level 3 could eat it.
    const engine::Vector3 memberAt = member->transform()->position();
    // A level-3 enemy on the level-2 member: the member dies.
    EDEntityLevel* strong = Enemy(3, memberAt);
    Frames(3);
    EXPECT_EQ(Levels(), (std::vector<int>{3}));
    EXPECT_FALSE(member->gameObject()->activeSelf()) << "pooled";
    // The head (3) eats it.
    strong->transform()->position(chain->Head()->transform()->position());
    Frames(3);
    EXPECT_EQ(Levels(), (std::vector<int>{3, 3}));

    // Enemies of 4 and 6 meet far from the chain: the 4 is pooled.
    EDEntityLevel* four = Enemy(4, {30, 30, 0});
    EDEntityLevel* six = Enemy(6, {30.1f, 30, 0});
    Frames(3);
    EXPECT_FALSE(four->gameObject()->activeSelf());
    EXPECT_TRUE(six->gameObject()->activeSelf());
    EXPECT_EQ(six->transform()->parent(), game->enemyParentTrans.get());
}

TEST_F(EDPlayerParent, ADeadHeadHandsOverAndAnEmptyChainEndsTheGame) {
    StartLevel();
    Chain({3, 2});
    std::vector<int> levelChanges;
    int overs = 0;
    Fennick::EventManager::Instance()->RegisterEvent(EDEvent::PlayerLevelChange,
                                                     [&](int level) { levelChanges.push_back(level); });
    Fennick::EventManager::Instance()->RegisterEvent(EDEvent::GameOver, [&] { ++overs; });
    EDEntityLevel* head = chain->Head();
    head->Die();
    Fennick::EventManager::Instance()->DispatchEvent(EDEvent::UnderlingDie, true);
    // No frame has run since the head died, so the handover is complete within the two calls
    // above; only the move to the origin takes frames.
    EXPECT_EQ(Levels(), (std::vector<int>{2}));
    EXPECT_EQ(levelChanges, (std::vector<int>{2}));
    EXPECT_EQ(overs, 0);
    Frames(120);
    EXPECT_NEAR(chain->Head()->transform()->localPosition().magnitude(), 0, 1e-4)
        << "it travelled to the origin";
    chain->Head()->Die();
    Fennick::EventManager::Instance()->DispatchEvent(EDEvent::UnderlingDie, true);
    EXPECT_EQ(overs, 1);
}

}  // namespace
}  // namespace ziztest

namespace ziztest {
namespace {

class EDGM : public ZizUzevurTest {};

TEST_F(EDGM, TheDebugKeysComeOnlyWithTheCheatButtons) {
    EXPECT_EQ(engine::FindObjectOfType<::EDGM>(), nullptr) << "cheat buttons off";
    // The fixture has already entered the scene with the flag off, so the scene is entered a
    // second time and the game and chain pointers are fetched anew.
    ConfigManager::GetConfig()->openCheatButton = true;
    hub->StartMiniGame(1);
    ASSERT_TRUE(SceneLoaded());
    ASSERT_TRUE(testsupport::PumpUntil([] { return Opened<::UI_MiniGameLevel>() != nullptr; }));
    ASSERT_NE(engine::FindObjectOfType<::EDGM>(), nullptr);
    game = engine::FindObjectOfType<::EDGame>();
    chain = game->PlayerParent();
    StartLevel();
    auto press = [this](engine::KeyCode key) {
        engine::Input::QueueKey(key, true);
        Frames(1);
        engine::Input::QueueKey(key, false);
        Frames(1);
    };
    press(engine::KeyCode::U);
    EXPECT_EQ(chain->HeadLevel(), 11);
    press(engine::KeyCode::K);
    EXPECT_EQ(chain->HeadLevel(), 10);
    press(engine::KeyCode::I);
    press(engine::KeyCode::I);
    EXPECT_EQ(chain->HeadLevel(), 1) << "never below 1";
    press(engine::KeyCode::J);
    EXPECT_EQ(chain->HeadLevel(), 2);
    const int enemies = game->enemyParentTrans->childCount();
    press(engine::KeyCode::Z);
    EXPECT_EQ(game->enemyParentTrans->childCount(), enemies + 1);
    press(engine::KeyCode::C);
    EXPECT_EQ(chain->transform()->childCount(), 0) << "every creature died";
    EXPECT_TRUE(EDData::Instance()->IsGameOver);
    ConfigManager::GetConfig()->openCheatButton = false;
}

}  // namespace
}  // namespace ziztest
