// The field: spawning on the rectangle ahead, clean-up of far enemies, zoom, the background's
// cross-fade, restarts, the win with its one-time award (paid once across a stalled reply, a
// second win and a restart) and the level advance.
#include "minigames/zizuzevur/EDGame.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ZizUzevurFixture.h"
#include "cards/CardManager.h"
#include "cards/CardUtils.h"
#include "core/EventManager.h"
#include "engine/core/SpriteRenderer.h"
#include "minigames/zizuzevur/EDEvent.h"
#include "minigames/zizuzevur/EDUtil.h"
#include "net/ChangeJournal.h"
#include "support/RequestLog.h"
#include "ui/UI_Message.h"

namespace ziztest {
namespace {

// Plays the field with hand-placed chains and enemies, and follows a win out to the extra record,
// the change journal and the server's ledger. A win is made by letting a chain of two level 7
// entities take in a third, which merges to level 8. The message that follows has to be answered
// before the level screen comes back and another level can start. The award tests depend on their
// order of win, stalled request, kill and resend, since they check at each point which side
// already knows of the points.
class EDGame : public ZizUzevurTest {
protected:
    UI_Message* Box() { return Opened<UI_Message>(); }
    std::string BoxText() {
        UI_Message* box = Box();
        // With no message open the text is empty, so a missing box fails a comparison and is not
        // dereferenced.
        return box && box->tvMessage ? box->tvMessage->text() : "";
    }
    // Level 1 won from the level screen; the win's message answers (the award, when offered).
    void WinLevelOne() {
        // Waiting for the level screen lets this be called again after an earlier win, whose
        // answered message leads back there.
        ASSERT_TRUE(testsupport::PumpUntil([] { return Opened<::UI_MiniGameLevel>() != nullptr; }));
        StartLevel(1);
        Chain({7, 7});
        chain->GetNewUnderling(Enemy(7));
        // A failed ASSERT leaves only this helper, which is why the callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_NE(Box(), nullptr);
        // Kept before the click, because the tests compare the text after the message has been
        // answered.
        lastWinText = BoxText();
        Box()->btnConfirm->onClick().Invoke();
    }
    // Card 1 owned: its award is its duplicate worth in giant points.
    int OwnAwardCard() {
        CardManager::Instance()->GainNewCard("1", "test", false);
        // The requests for the card must end here, or they could fall into the counts the award
        // tests take afterwards.
        EXPECT_TRUE(Settle());
        return CardUtils::Instance()->GetTransGiantPoint("1");
    }
    // A kill, then the next start: the extra record as the store committed it.
    void KillAndStart() {
        DropProcessMemory();
        NetExtraDataMgr::Instance()->OnNetRefresh();
    }
    // A ledger without the field reads -1, which keeps it apart from a player with 0 points.
    int GiantPoints() { return Ledger().value("greatPoint", -1); }

    std::string lastWinText;
};

TEST_F(EDGame, SpawnsLieOnTheRectangleAheadOfTheHead) {
    StartLevel();
    EDEntityLevel* head = chain->Head();
    ASSERT_TRUE(head->body() && head->body()->sprite());
    for (float facing : {0.0f, 90.0f, 200.0f}) {
        head->transform()->localRotation(engine::Quaternion::Euler(0, 0, facing));
        head->EntityAngle(facing);
        // The drawn box of the turned picture.
        const engine::Vector3 size = head->body()->bounds().size();
        // W and H are half extents around the chain's position, so a spawn on a side has x at W or
        // -W. A box of 1 by 1 would give 5.25 and 9.835.
        const float W = 1.5f * size.x + 3.75f, H = 1.5f * size.y + 8.335f;
        // A facing of 0 looks up, hence the 90 degrees: 0 gives the direction (0, 1) and 90 gives
        // (-1, 0).
        const float up = (facing + 90) * 3.14159265f / 180;
        for (int i = 0; i < 40; ++i) {
            game->GenerateEnemy(1);
            engine::Transform* e = game->enemyParentTrans->GetChild(game->enemyParentTrans->childCount() - 1);
            const engine::Vector3 p = e->position() - chain->transform()->position();
            const bool onSide = std::abs(std::abs(p.x) - W) < 1e-3 && std::abs(p.y) <= H + 1e-3;
            const bool onTop = std::abs(std::abs(p.y) - H) < 1e-3 && std::abs(p.x) <= W + 1e-3;
            EXPECT_TRUE(onSide || onTop) << p.x << ", " << p.y;
            // The dot product with the facing direction is negative for a point behind the chain.
            // The small tolerance allows for rounding when a spawn lies exactly to the side.
            EXPECT_GE(p.x * std::cos(up) + p.y * std::sin(up), -1e-3)
                << "never behind a facing of " << facing;
            EXPECT_EQ(e->gameObject()->layer(), 28);
            // Handed back at once, so that the 120 spawns do not pile up on the field.
            game->RecycleEntity(e->gameObject()->GetComponent<EDEntityLevel>());
        }
    }
}

TEST_F(EDGame, FarEnemiesArePooledAtTheNextCleanUp) {
    StartLevel();
    // 11.24 across stays and 11.26 goes, so the sideways limit lies between the two. The third
    // enemy is straight above and goes for its height alone.
    EDEntityLevel* near = Enemy(1, {11.24f, 0, 0});
    EDEntityLevel* far = Enemy(1, {11.26f, 0, 0});
    EDEntityLevel* high = Enemy(1, {0, 25.01f, 0});
    game->DeleteEnemy();
    EXPECT_TRUE(near->gameObject()->activeSelf());
    EXPECT_FALSE(far->gameObject()->activeSelf());
    EXPECT_FALSE(high->gameObject()->activeSelf());
}

TEST_F(EDGame, TheCameraZoomsOutInBoundedStepsAndLevelElevenCrossFades) {
    StartLevel();
    chain->Head()->Level(6);
    // cameraSize is the target and changes at once with the level; the camera's own size follows
    // over the next frames.
    EXPECT_NEAR(game->cameraSize, 13.4113f, 1e-3);
    float last = game->cameraTrans->orthographicSize();
    const float bound = 0.2f * 0.40263f + 1e-5f;
    // From the starting size of 8.33 the way is about 5.08. At the full step of about 0.0805 a
    // frame that takes some 64 frames, so 100 are enough to arrive and to show that the size then
    // holds.
    for (int i = 0; i < 100; ++i) {
        Frames(1);
        const float now = game->cameraTrans->orthographicSize();
        ASSERT_LE(now - last, bound);
        last = now;
    }
    EXPECT_NEAR(last, 13.4113f, 1e-3) << "reached without overshooting";

    ASSERT_EQ(game->bgParentTrans->childCount(), 1);
    // Fetched before the level changes: the new background goes in as child 0, so the same lookup
    // afterwards finds the new tile.
    auto* oldTile =
        game->bgParentTrans->GetChild(0)->gameObject()->GetComponentInChildren<engine::SpriteRenderer>();
    chain->Head()->Level(11);
    ASSERT_EQ(game->bgParentTrans->childCount(), 2) << "one cross-fade";
    auto* newTile =
        game->bgParentTrans->GetChild(0)->gameObject()->GetComponentInChildren<engine::SpriteRenderer>();
    EXPECT_NEAR(game->bgParentTrans->GetChild(0)->localScale().x, 2.6f, 1e-4);
    EXPECT_EQ(game->curBgIndex, 1);
    EXPECT_EQ(newTile->sprite(), game->bgSpList[1]);
    // During the fade the new tile lies one step beneath the old one, which covers it until it is
    // gone.
    EXPECT_EQ(newTile->sortingOrder(), oldTile->sortingOrder() - 1);
    chain->Head()->Level(12);
    EXPECT_EQ(game->bgParentTrans->childCount(), 2) << "the same map scale fades nothing";
    // Long enough for the fade to end: the old background is removed and the new tile moves to its
    // resting order of -100.
    Seconds(1.2);
    EXPECT_EQ(game->bgParentTrans->childCount(), 1);
    EXPECT_EQ(newTile->sortingOrder(), -100);
}

TEST_F(EDGame, ARestartLeavesOneHeadAndPoolsEveryEnemyOnce) {
    StartLevel();
    Chain({5, 4, 3, 2});
    for (int i = 0; i < 5; ++i) Enemy(1, {40.0f + 3 * i, 40, 0});
    const int pooled = Pooled();
    game->InitGame();
    EXPECT_EQ(Levels(), (std::vector<int>{1}));
    // Three of the four in the chain and the five enemies go back, 3 + 5 = 8. One head remains, at
    // level 1.
    EXPECT_EQ(Pooled(), pooled + 8);
    EXPECT_EQ(game->enemyPool.size(), static_cast<size_t>(Pooled()));
    EXPECT_EQ(game->enemyParentTrans->childCount(), 0);
    EXPECT_EQ(game->maxLevel, 1);
    EXPECT_FLOAT_EQ(game->cameraTrans->orthographicSize(), 8.33f);
    EXPECT_FALSE(chain->touchedScreen);
    // Spawning refills the field from the pool every 0.5 s.
    Seconds(2.05);
    EXPECT_EQ(game->enemyParentTrans->childCount(), 4);
}

TEST_F(EDGame, AMergeToEightWinsOnceAndAdvancesOnlyTheCurrentLevel) {
    StartLevel(1);
    // The card must not be owned yet, since an owned one is paid out as giant points instead.
    ASSERT_FALSE(CardUtils::Instance()->OwnGiant("1"));
    Chain({7, 7});
    chain->GetNewUnderling(Enemy(7));
    EXPECT_TRUE(EDData::Instance()->IsGameOver);
    EXPECT_EQ(chain->transform()->childCount(), 0) << "the field is cleared";
    ASSERT_NE(Box(), nullptr);
    EXPECT_NE(BoxText().find("成功通关,恭喜获得"), std::string::npos) << BoxText();
    // The level won was the current one, so progress moves from 1 to 2.
    EXPECT_EQ(Game(1).MiniGameNetData.CurrentLevel, 2);
    Shot("ZizUzevur_win");
    Box()->btnConfirm->onClick().Invoke();
    ASSERT_TRUE(testsupport::PumpUntil([] { return Opened<::UI_MiniGameLevel>() != nullptr; }));
    EXPECT_TRUE(CardUtils::Instance()->OwnGiant("1"));
    EXPECT_TRUE(Extra().isGetZizUzevurAward);
    ASSERT_TRUE(Settle());

    // Replaying level 1 wins without an award and leaves the level alone.
    StartLevel(1);
    Chain({7, 7});
    chain->GetNewUnderling(Enemy(7));
    EXPECT_EQ(BoxText(), "成功通关");
    // Progress stands at 2, so winning level 1 again must not move it.
    EXPECT_EQ(Game(1).MiniGameNetData.CurrentLevel, 2);
    Box()->btnClose->onClick().Invoke();
    ASSERT_TRUE(testsupport::PumpUntil([] { return Opened<::UI_MiniGameLevel>() != nullptr; }));
}

TEST_F(EDGame, AnOwnedCardBecomesGiantPointsOnTheLedgerOnce) {
    CardManager::Instance()->GainNewCard("1", "test", false);
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(CardUtils::Instance()->OwnGiant("1"));
    const int points = CardUtils::Instance()->GetTransGiantPoint("1");
    ASSERT_GT(points, 0);
    StartLevel(1);
    Chain({7, 7});
    testsupport::RequestLogOn log;
    chain->GetNewUnderling(Enemy(7));
    ASSERT_NE(Box(), nullptr);
    Box()->btnConfirm->onClick().Invoke();
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Extra().isGetZizUzevurAward);
    int grants = 0;
    // Other updates may go to the same address, so the award is picked out by its reason text and
    // its amount is then looked for in the same body.
    for (const std::string& body : SentBodies("user/updateUserInfoCountry"))
        if (body.find("伟人点获取_吞噬神龙") != std::string::npos) {
            ++grants;
            EXPECT_NE(body.find(std::to_string(points)), std::string::npos) << body;
        }
    EXPECT_EQ(grants, 1);
}

// The award's giant points stall past the time-out, a second win comes meanwhile, then a
// restart: the server counts them once, the extra record is marked once, nothing stays open.
TEST_F(EDGame, AStalledAwardWonAgainAndRestartedIsPaidOnceOnBothSides) {
    const int points = OwnAwardCard();
    ASSERT_EQ(points, 5);
    const int before = GiantPoints();
    // Counted after the card was gained and settled, so the difference at the end is made up of
    // the award's own requests.
    const int sent = Hits(ApiService::UpdateUserInfo);
    ASSERT_NO_FATAL_FAILURE(
        Script(ApiService::UpdateUserInfo, nlohmann::ordered_json::array({{{"stallMs", 16000}}})));
    ASSERT_NO_FATAL_FAILURE(WinLevelOne());
    EXPECT_NE(lastWinText.find("成功通关,恭喜获得"), std::string::npos) << lastWinText;
    // The request has to reach the server first; the mark checked next must still be missing while
    // the reply is held back.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return Hits(ApiService::UpdateUserInfo) > sent; }));
    EXPECT_FALSE(Extra().isGetZizUzevurAward) << "marked when the server answers";
    ASSERT_NO_FATAL_FAILURE(WinLevelOne());
    EXPECT_EQ(lastWinText, "成功通关") << "its points are on their way: no second award";
    // The second win added no change of its own: just the first award is still open.
    ASSERT_EQ(::ChangeJournal::All().size(), 1u);

    HoldReadBack();
    const int readBacks = Hits(ApiService::GetUserInfo);
    ASSERT_TRUE(AwaitSettledChange(readBacks, 40));
    // Dropping the memory makes the next checks read the store, so the mark and the emptied
    // journal are shown to have been saved and not merely held in memory.
    KillAndStart();
    EXPECT_TRUE(Extra().isGetZizUzevurAward) << "in the settle's own commit";
    EXPECT_TRUE(::ChangeJournal::All().empty());
    ASSERT_NO_FATAL_FAILURE(WinLevelOne());
    EXPECT_EQ(lastWinText, "成功通关");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Hits(ApiService::UpdateUserInfo), sent + 2) << "the stalled try and its resend";
    // Two requests arrived but the points rose by 5 and not by 10, so the server took the resend
    // for the same change.
    EXPECT_EQ(GiantPoints(), before + 5);
}

// The server took the points and the process died before the reply: the next start resends
// them under their id, and the kept reply marks the award once.
TEST_F(EDGame, AnAwardKilledAfterTheServerTookItIsMarkedOnceAtTheNextStart) {
    OwnAwardCard();
    const int before = GiantPoints();
    const int sent = Hits(ApiService::UpdateUserInfo);
    ASSERT_NO_FATAL_FAILURE(
        Script(ApiService::UpdateUserInfo, nlohmann::ordered_json::array({{{"stallMs", 8000}}})));
    ASSERT_NO_FATAL_FAILURE(WinLevelOne());
    // The ledger is polled while the reply is still stalled, which proves the server has counted
    // the points before the kill.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return GiantPoints() == before + 5; }));
    KillAndStart();
    // The server has paid and the device does not know it yet. The open journal entry checked next
    // is what bridges that gap.
    EXPECT_FALSE(Extra().isGetZizUzevurAward);
    ASSERT_EQ(::ChangeJournal::Instance()->Open().size(), 1u) << "committed before the request left";
    // AwardTaken is true although the record is unmarked, so it also counts an award whose change
    // is still open.
    EXPECT_TRUE(::EDGame::AwardTaken()) << "open: a win now offers no second award";

    HoldReadBack();
    // GiantPoints reads the ledger through this same address, so the starting count is taken after
    // that polling and before the resend.
    const int readBacks = Hits(ApiService::GetUserInfo);
    ::ChangeJournal::Instance()->ResendOpen();
    ASSERT_TRUE(AwaitSettledChange(readBacks, 10));
    KillAndStart();
    EXPECT_TRUE(Extra().isGetZizUzevurAward) << "marked in the commit that settled it";
    EXPECT_TRUE(::ChangeJournal::All().empty());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Hits(ApiService::UpdateUserInfo), sent + 2);
    // The points had already risen by 5 before the kill, and the resend must not raise them again.
    EXPECT_EQ(GiantPoints(), before + 5);
}

}  // namespace
}  // namespace ziztest
