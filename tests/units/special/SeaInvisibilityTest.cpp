#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SeaBattle.h"
#include "units/special/SeaLine.h"
#include "units/special/Submarine.h"

namespace sea_invisibility_test {

using sea_test::kFrame;
using testsupport::Placement;

class SeaInvisibility : public sea_test::SeaBattle {
protected:
    // A player revealer of the id marches past a still enemy submarine 8 off its course (inside
    // its alert range, outside its reveal radius); at 4 s the enemy one is put 4.5 from it.
    struct Watch {
        double marchEnded = -1;
        double movedAt = -1;       ///< the end of the frame before the move
        double drawnAt = -1;       ///< first seen drawn
        double chosenAt = -1;      ///< first seen as the player's target
        bool drawnBefore = false;  ///< drawn before the move
        bool chosenBefore = false;
        bool markedEver = false;
    };
    Watch PassBy(const std::string& id) {
        Watch w;
        onPlaced = [&] { Inert(Side(BattleCamp::AI)[0]); };
        onFrame = [&](double t) {
            BaseSoldier* mine = First();
            BaseSoldier* hidden = Side(BattleCamp::AI)[0];
            const double now = engine::Time::time();
            w.markedEver = w.markedEver || hidden->invisableStatus();
            if (w.movedAt < 0) {
                // Seen from the end of the first frame on, when its tick has run.
                w.drawnBefore = w.drawnBefore || (t > 0 && Drawn(hidden));
                w.chosenBefore = w.chosenBefore || mine->curTarget.get() == hidden;
            } else {
                if (w.drawnAt < 0 && Drawn(hidden)) w.drawnAt = now;
                if (w.chosenAt < 0 && mine->curTarget.get() == hidden) w.chosenAt = now;
            }
            if (t >= 1 && t < 1 + kFrame) {
                // A blast that may hit hidden units, and one that may not, on the hidden one.
                Place("NavalBlast", BattleCamp::PC, hidden->transform()->position());
                Place("Blast", BattleCamp::PC, hidden->transform()->position());
            }
            if (t >= 4 && w.movedAt < 0) {
                hidden->transform()->position(mine->transform()->position() + engine::Vector3(4, 0, 2));
                w.movedAt = now;
            }
        };
        Fly({Mine(id, {0, 0, -10})}, {EnemyAt("G62", {8, 0, 0}, 10, 1000)}, 6);
        w.marchEnded = recorder->FirstSwitch(First(), "+TargetState");
        return w;
    }
};

TEST_F(SeaInvisibility, AnUnrevealedSubmarineIsNeitherNoticedChosenHurtNorDrawnUntilARevealerNears) {
    for (const char* revealer : {"G62", "G61"}) {
        SCOPED_TRACE(revealer);
        const Watch w = PassBy(revealer);
        BaseSoldier* hidden = Side(BattleCamp::AI)[0];
        // The hidden one stood within alert range from about 1 s: the march ran its full 3 s.
        EXPECT_GE(w.marchEnded, 3 - 1e-6);
        EXPECT_FALSE(w.drawnBefore);
        EXPECT_FALSE(w.chosenBefore);
        EXPECT_EQ(Taken(hidden, 0), Taken(hidden, 4)) << "no blast hurt it while unrevealed";
        ASSERT_GT(w.movedAt, 0);
        // Revealed by the pass of the frame it came near in, drawn in the next.
        EXPECT_NEAR(w.drawnAt - w.movedAt, 2 * kFrame, 1e-6);
        ASSERT_GT(w.chosenAt, 0);
        EXPECT_LE(w.chosenAt - w.drawnAt, kFrame + 1e-6);
        EXPECT_GT(Taken(hidden, w.movedAt), 0) << "the shot and its blast hit it once revealed";
        Again();
    }
}

TEST_F(SeaInvisibility, InALandBattleNothingIsRevealed) {
    atSea = false;
    const Watch w = PassBy("G62");
    BaseSoldier* hidden = Side(BattleCamp::AI)[0];
    EXPECT_FALSE(w.markedEver);
    EXPECT_FALSE(w.drawnBefore);
    EXPECT_LT(w.drawnAt, 0);
    EXPECT_FALSE(w.chosenBefore);
    EXPECT_LT(w.chosenAt, 0);
    EXPECT_EQ(Taken(hidden), 0);
}

// The battle's pass marks every living hostile within the radius (3D, the edge included), hidden
// or not; a player hidden unit keeps its model.
TEST_F(SeaInvisibility, ARevealerMarksTheLivingHostilesWithinItsRadius) {
    double placedAt = -1;
    bool checked = false;
    onPlaced = [&] {
        Inert(First());
        for (BaseSoldier* s : Side(BattleCamp::AI)) Inert(s);
        Side(BattleCamp::AI)[3]->inAir = true;
    };
    onFrame = [&](double t) {
        std::vector<BaseSoldier*> theirs = Side(BattleCamp::AI);
        if (placedAt > 0 && !checked) {
            checked = true;
            EXPECT_TRUE(theirs[0]->invisableStatus()) << "on the edge";
            EXPECT_FALSE(theirs[1]->invisableStatus()) << "just beyond, upward";
            EXPECT_FALSE(theirs[2]->invisableStatus()) << "dead";
            EXPECT_TRUE(theirs[3]->invisableStatus()) << "a flier";
            EXPECT_TRUE(theirs[4]->invisableStatus()) << "a hidden one";
            EXPECT_TRUE(Drawn(First())) << "a player submarine keeps its model";
        }
        if (t < 0.5 || placedAt > 0) return;
        placedAt = t;
        theirs[2]->onGetDamage(BigNumber(1, 12), DamageType::Real);
        const engine::Vector3 at = First()->transform()->position();
        theirs[0]->transform()->position(at + engine::Vector3(6, 0, 0));
        theirs[1]->transform()->position(at + engine::Vector3(0, 6.01f, 0));
        theirs[2]->transform()->position(at + engine::Vector3(1, 0, 0));
        theirs[3]->transform()->position(at + engine::Vector3(0, 3, 3));
        theirs[4]->transform()->position(at + engine::Vector3(0, 0, 2));
    };
    Fly({Mine("G62", {0, 0, -10})},
        {TargetAt({20, 0, 20}), TargetAt({22, 0, 20}), TargetAt({24, 0, 20}), TargetAt({26, 0, 20}),
         EnemyAt("G62", {28, 0, 20}, 10, 1000)},
        1);
    EXPECT_TRUE(checked);
}

}  // namespace sea_invisibility_test
