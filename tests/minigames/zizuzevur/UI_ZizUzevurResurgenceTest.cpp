// The revive screen: the award offer by the level reached, the question for the levels still
// missing, the revive through a video, and the play screen's back button; then a whole game
// played headless from the menu with mouse drags.
#include "minigames/zizuzevur/UI_ZizUzevurResurgence.h"

#include <gtest/gtest.h>

#include "ZizUzevurFixture.h"
#include "cards/CardUtils.h"
#include "core/EventManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "minigames/hub/UI_MiniGame.h"
#include "minigames/zizuzevur/EDEntityEnemy.h"
#include "minigames/zizuzevur/EDEvent.h"
#include "platform/ADHelper.h"
#include "ui/UI_Message.h"

namespace ziztest {
namespace {

// Covers what follows a lost game: the revive screen opens, its yes button revives through a
// video, and its no button leads to the level screen, either straight or by way of a message box.
// Which way it goes depends on the level reached against the award level of 6 set in the fixture,
// and on the award flag. The last suite plays a game through to its win, steering with simulated
// mouse input and finishing in the main scene.
class UI_ZizUzevurResurgence : public ZizUzevurTest {
protected:
    // Loses a game whose head reached the level: the revive screen opens with it.
    ::UI_ZizUzevurResurgence* Lose(int reached) {
        StartLevel();
        // A new game's chain is the head alone, so its death empties the chain and ends the game.
        chain->Head()->Level(reached);
        chain->Head()->Die();
        Fennick::EventManager::Instance()->DispatchEvent(EDEvent::UnderlingDie, true);
        // ASSERT macros need a function returning void, so a screen that never opens is only
        // recorded here and comes back as null, which the callers check first.
        EXPECT_TRUE(testsupport::PumpUntil([] { return Opened<::UI_ZizUzevurResurgence>() != nullptr; }));
        Frames(2);
        return Opened<::UI_ZizUzevurResurgence>();
    }
    static std::string BoxText() {
        UI_Message* box = Opened<UI_Message>();
        // No box gives an empty text, so a comparison fails with a message instead of reading
        // through a null pointer.
        return box && box->tvMessage ? box->tvMessage->text() : "";
    }
};

// An image waits hidden for its picture, and one that never arrives leaves no blank box.
TEST_F(UI_ZizUzevurResurgence, AnImageShowsOnlyOnceItsPictureArrives) {
    StartLevel();
    auto* found = engine::GameObject::Create("Found")->AddComponent<engine::Image>();
    auto* lost = engine::GameObject::Create("Lost")->AddComponent<engine::Image>();
    EDGameCtrl::Instance()->SetImageSprite(found, "Entity/90.png");
    EDGameCtrl::Instance()->SetImageSprite(lost, "Entity/none.png");
    EXPECT_FALSE(found->enabled()) << "hidden while it loads";
    EXPECT_TRUE(testsupport::PumpUntil([&] { return found->sprite() != nullptr; }));
    EXPECT_TRUE(found->enabled());
    // Both pictures were asked for together, so once the found one has arrived, a few more frames
    // give the missing one time to fail.
    Frames(5);
    EXPECT_EQ(lost->sprite(), nullptr);
    EXPECT_FALSE(lost->enabled());
}

TEST_F(UI_ZizUzevurResurgence, ReachingTheSetLevelOffersTheCardOnce) {
    ::UI_ZizUzevurResurgence* ui = Lose(6);
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->level, 6);
    EXPECT_EQ(ui->distLevel, 0);
    EXPECT_EQ(ui->textLevel->text(), "Lv.6");
    for (engine::Image* picture : {ui->imgPlayer.get(), ui->imgFrame.get(), ui->imgDi.get()}) {
        EXPECT_NE(picture->sprite(), nullptr) << picture->gameObject()->name();
        EXPECT_TRUE(picture->enabled()) << picture->gameObject()->name();
    }
    Shot("UI_ZizUzevurResurgence");
    // Level 6 meets the award level exactly, 6 - 6 = 0 missing, so declining opens the award box.
    // Closing that box leads on to the level screen, with the card of the configured id 1 owned
    // and the flag set.
    ui->btnNo->onClick().Invoke();
    EXPECT_NE(BoxText().find("满足等级条件恭喜获得"), std::string::npos) << BoxText();
    Opened<UI_Message>()->btnClose->onClick().Invoke();
    ASSERT_TRUE(testsupport::PumpUntil([] { return Opened<::UI_MiniGameLevel>() != nullptr; }));
    EXPECT_TRUE(CardUtils::Instance()->OwnGiant("1"));
    EXPECT_TRUE(Extra().isGetZizUzevurAward);
    EXPECT_EQ(UIMgr::Find<::UI_ZizUzevurResurgence>(), nullptr) << "disposed";

    // With the flag set, declining goes straight back.
    ui = Lose(7);
    ASSERT_NE(ui, nullptr);
    ui->btnNo->onClick().Invoke();
    EXPECT_EQ(Opened<UI_Message>(), nullptr);
    ASSERT_TRUE(testsupport::PumpUntil([] { return Opened<::UI_MiniGameLevel>() != nullptr; }));
}

TEST_F(UI_ZizUzevurResurgence, MissingLevelsAskFirstAndClosingStays) {
    ::UI_ZizUzevurResurgence* ui = Lose(4);
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->distLevel, 2);
    ui->btnNo->onClick().Invoke();
    // 6 - 4 = 2 levels are missing, and the box asks whether to leave all the same. Here close
    // means stay and confirm means leave, unlike the award box, where close goes on.
    EXPECT_EQ(BoxText(), "还差<color=red>2</color>级就可领取奖励!确定退出吗?");
    Opened<UI_Message>()->btnClose->onClick().Invoke();
    Frames(2);
    EXPECT_NE(Opened<::UI_ZizUzevurResurgence>(), nullptr) << "closing the question keeps the screen";
    ui->btnNo->onClick().Invoke();
    Opened<UI_Message>()->btnConfirm->onClick().Invoke();
    ASSERT_TRUE(testsupport::PumpUntil([] { return Opened<::UI_MiniGameLevel>() != nullptr; }));
    EXPECT_FALSE(CardUtils::Instance()->OwnGiant("1"));
    EXPECT_FALSE(Extra().isGetZizUzevurAward);
}

TEST_F(UI_ZizUzevurResurgence, AWatchedVideoRevivesAtTheLevelReached) {
    ::UI_ZizUzevurResurgence* ui = Lose(7);
    ASSERT_NE(ui, nullptr);
    ui->btnYes->onClick().Invoke();
    ASSERT_TRUE(testsupport::PumpUntil([] { return Opened<::UI_ZizUzevurResurgence>() == nullptr; }, 5));
    Frames(2);
    // Reviving clears the game-over flag and starts from a single head at level 7 rather than
    // level 1.
    EXPECT_EQ(Levels(), (std::vector<int>{7}));
    EXPECT_FALSE(EDData::Instance()->IsGameOver);
    EXPECT_EQ(game->maxLevel, 7);
}

TEST_F(UI_ZizUzevurResurgence, BackMidGameClearsTheFieldWithoutARefund) {
    StartLevel();
    // Read after StartLevel has already used up one play, so the equal count at the end shows that
    // going back returns nothing.
    const int remain = Game(1).RemainCount();
    Chain({3, 2});
    Enemy(1);
    UIMgr::Find<UI_ZizUzevur>()
        ->transform()
        ->Find("BtnBack")
        ->gameObject()
        ->GetComponent<engine::Button>()
        ->onClick()
        .Invoke();
    ASSERT_TRUE(testsupport::PumpUntil([] { return Opened<::UI_MiniGameLevel>() != nullptr; }));
    EXPECT_EQ(chain->transform()->childCount(), 0);
    EXPECT_EQ(game->enemyParentTrans->childCount(), 0);
    EXPECT_TRUE(EDData::Instance()->IsGameOver);
    EXPECT_EQ(Game(1).RemainCount(), remain);
}

class ZizUzevurPlay : public ZizUzevurTest {};

// From the level screen to the win and back to the main scene, steered by mouse drags towards
// the enemies, with the debug-free scene.
TEST_F(ZizUzevurPlay, AScriptedGameWinsAndReturnsToMain) {
    Shot("ZizUzevur_level");
    const int remain = Game(1).RemainCount();
    StartLevel(1);
    EXPECT_EQ(Game(1).RemainCount(), remain - 1);
    EXPECT_FALSE(EDData::Instance()->IsGameOver);
    int backOvers = 0;
    Fennick::EventManager::Instance()->RegisterEvent(::MiniGameManager::kBackOverEvent, [&] { ++backOvers; });
    // Steer at the nearest enemy the chain can eat until it holds three members.
    int longest = 1;
    for (int step = 0; step < 3000 && longest < 3; ++step) {
        EDEntityLevel* head = chain->Head();
        // The aim is renewed only on every twentieth step; a drag plays three frames itself, and
        // the chain keeps its direction between drags.
        if (head && step % 20 == 0) {
            const engine::Vector3 at = chain->transform()->position();
            EDEntityLevel* best = nullptr;
            float bestDistance = 1e9f;
            for (engine::Transform* t : game->enemyParentTrans->children()) {
                auto* e = t->gameObject()->GetComponent<EDEntityLevel>();
                const float d = (t->position() - at).magnitude();
                if (e->level <= head->level && d < bestDistance) {
                    best = e;
                    bestDistance = d;
                }
            }
            if (best) {
                engine::Vector3 way = best->transform()->position() - at;
                // A drag with almost no height would not steer, so each axis is kept at least 0.05
                // away from zero, which is 2 px after the factor of 40.
                if (std::abs(way.x) < 0.05f) way.x = 0.05f;
                if (std::abs(way.y) < 0.05f) way.y = 0.05f;
                // One world unit becomes 40 px: an enemy 3 to the left and 2 up gives a drag from
                // (375, 667) to (255, 747).
                Drag({375, 667}, {375 + way.x * 40, 667 + way.y * 40});
            }
        }
        Frames(1);
        // A lost chain revives at once at its level, as the video would.
        if (Opened<::UI_ZizUzevurResurgence>())
            Fennick::EventManager::Instance()->DispatchEvent(EDEvent::GameResurgence, game->maxLevel);
        // Merges and deaths shorten the chain again, so the greatest length seen is what counts.
        longest = std::max(longest, chain->transform()->childCount());
    }
    ASSERT_GE(longest, 3);
    Shot("ZizUzevur_play");
    // The debug key's level change brings the head to 7; two level-7 creatures met on the way
    // merge it to 8.
    chain->OnGMLevelChange(7 - chain->HeadLevel());
    // OnGMLevelChange takes a difference, not a level: a head at 3 is given 7 - 3 = 4.
    ASSERT_EQ(chain->HeadLevel(), 7);
    const engine::Vector3 at = chain->transform()->position();
    const engine::Vector2 way = chain->curMoveV2;
    // Both stand on the line of travel, 1.5 and 2.5 times the move vector ahead, so the chain runs
    // into them one after the other without another drag.
    Enemy(7, {at.x + way.x * 1.5f, at.y + way.y * 1.5f, 0})->GetComponent<EDEntityEnemy>()->SetDisable(false);
    Enemy(7, {at.x + way.x * 2.5f, at.y + way.y * 2.5f, 0})->GetComponent<EDEntityEnemy>()->SetDisable(false);
    bool won = false;
    for (int step = 0; step < 600 && !won; ++step) {
        Frames(1);
        won = Opened<UI_Message>() != nullptr;
    }
    ASSERT_TRUE(won);
    // At least 8, not exactly 8, since other creatures met on the way may raise it further.
    EXPECT_GE(game->maxLevel, 8);
    EXPECT_EQ(Game(1).MiniGameNetData.CurrentLevel, 2);
    Opened<UI_Message>()->btnConfirm->onClick().Invoke();
    ASSERT_TRUE(testsupport::PumpUntil([] { return Opened<::UI_MiniGameLevel>() != nullptr; }));
    Opened<::UI_MiniGameLevel>()
        ->transform()
        ->Find("BtnClose")
        ->gameObject()
        ->GetComponent<engine::Button>()
        ->onClick()
        .Invoke();
    ASSERT_TRUE(SceneLoaded());
    // The back event may still be outstanding when the scene has changed, so it gets a wait of its
    // own.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return backOvers == 1; }));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Main");
    EXPECT_EQ(UIMgr::Find<UI_ZizUzevur>(), nullptr);
}

}  // namespace
}  // namespace ziztest
