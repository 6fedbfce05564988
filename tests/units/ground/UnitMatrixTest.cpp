// Every land unit template against the weakest foot, on both sides: three strong units of the type
// meet three weak swordsmen (A1) or archers (A2) in a friend battle through the battle runner, one
// seed. Each battle must end before its time limit and the strong side must win, but where a
// unit's own rules say otherwise (listed with the case). A new type joins by being listed.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/UnitBattle.h"

namespace unitmatrix_test {

using testsupport::Placement;

// How a strong type's battle may end, beside the win.
enum class Outcome {
    Wins,     ///< the strong side wins
    Trades,   ///< a self-bombing unit: the battle ends, either side may be left
    Loses,    ///< the type cannot hurt these foes by itself: they win
    Passive,  ///< as Loses, but the weak foes may take until the time limit to cut it down
    NoBattle  ///< the formation refuses a side that cannot end a land battle (fliers alone)
};

struct Case {
    const char* id;
    Outcome asPC = Outcome::Wins;
    Outcome asAI = Outcome::Wins;
    std::optional<Outcome> asPCVsSwordsmen;  ///< against A1 on the player's side, when it differs

    Case(const char* type, Outcome pc = Outcome::Wins, Outcome ai = Outcome::Wins,
         std::optional<Outcome> pcVsSwordsmen = std::nullopt)
        : id(type), asPC(pc), asAI(ai), asPCVsSwordsmen(pcVsSwordsmen) {}
};

// The land templates of the unit table (navy rows fight at sea). The exceptions are the units'
// own rules:
// - Bommer (E12, G12) blows itself up on the first foe it reaches;
// - the ADM (F41) shoots at fliers only; the enemy commander's volley is its only blow at ground
//   units, so as the enemy it hurts them a little and is cut down slowly;
// - fliers alone cannot begin a land battle (the formation's side check);
// - the trebuchets (C41, D41) aim beyond their target, so their first stones fall behind
//   charging swordsmen, and once these stand within the minimum distance the engines are dazed
//   for good; the rocket D42 (without targetOutMinRange) keeps choosing the nearest swordsman
//   within its minimum distance and never fires. Only a volley (the enemy commander's, as the
//   enemy) fires through that, and archers stand off to shoot, so those battles are won.
const Case kCases[]{
    {"_VizoreRod"},
    {"A1"},
    {"A2"},
    {"B1"},
    {"B2"},
    {"B3"},
    {"B4"},
    {"C11"},
    {"C12"},
    {"C21"},
    {"C22"},
    {"C31"},
    {"C32"},
    {"C41", Outcome::Wins, Outcome::Wins, Outcome::Loses},
    {"C42"},
    {"D11"},
    {"D12"},
    {"D21"},
    {"D22"},
    {"D31"},
    {"D32"},
    {"D41", Outcome::Wins, Outcome::Wins, Outcome::Loses},
    {"D42", Outcome::Wins, Outcome::Wins, Outcome::Loses},
    {"E11"},
    {"E12", Outcome::Trades, Outcome::Trades},
    {"E21"},
    {"E22"},
    {"E31"},
    {"E32"},
    {"E41"},
    {"E42"},
    {"F11"},
    {"F12"},
    {"F21"},
    {"F22"},
    {"F31", Outcome::NoBattle},
    {"F32", Outcome::NoBattle},
    {"F41", Outcome::Loses, Outcome::Passive},
    {"F42"},
    {"G11"},
    {"G12", Outcome::Trades, Outcome::Trades},
    {"G21"},
    {"G22"},
    {"G31", Outcome::NoBattle},
    {"G32", Outcome::NoBattle},
    {"G41"},
    {"G42"},
};

constexpr double kLimit = 300;  ///< the runner's battle time
constexpr double kStrong = 100, kWeak = 1;

class UnitMatrix : public testsupport::UnitBattleTest {
protected:
    static std::vector<Placement> Three(const std::string& id, double stats) {
        std::vector<Placement> out;
        for (float x : {-1.5f, 0.f, 1.5f}) out.push_back({id, {x, 0, 0}, stats, stats});
        return out;
    }
    // One battle, the strong type on the player's side or the enemy's.
    std::string Run(const Case& c, const char* foe, bool strongIsPC) {
        const auto strong = Three(c.id, kStrong);
        const auto weak = Three(foe, kWeak);
        const ::BattleRunner::Result r =
            strongIsPC ? Fight(strong, weak, kLimit, 1.0 / 30, 3) : Fight(weak, strong, kLimit, 1.0 / 30, 3);
        // A refused side leaves the formation open: the field is left as the formation's back
        // button would, before the next battle.
        if (r.battleSeconds == 0 && BattleManager::Instance()->CurBattleMode != BattleMode::NOT_IN_BATTLE) {
            BattleManager::Instance()->ExitBattleScene(false, false);
            After(3);
        }
        battletest::ResetBattleHolders();
        const std::string strongSide = strongIsPC ? "PC" : "AI";
        const std::string weakSide = strongIsPC ? "AI" : "PC";
        std::ostringstream seen;
        seen << c.id << " v " << foe << (strongIsPC ? " as PC: " : " as AI: ") << r.winner << " after "
             << r.battleSeconds << " s, " << r.pcAlive << " v " << r.aiAlive;
        const Outcome want = !strongIsPC                                     ? c.asAI
                             : std::string(foe) == "A1" && c.asPCVsSwordsmen ? *c.asPCVsSwordsmen
                                                                             : c.asPC;
        bool ok = false;
        switch (want) {
            case Outcome::Wins:
                ok = r.winner == strongSide && r.battleSeconds < kLimit;
                break;
            case Outcome::Trades:
                ok = r.winner != "none" && r.battleSeconds < kLimit;
                break;
            case Outcome::Loses:
                ok = r.winner == weakSide && r.battleSeconds < kLimit;
                break;
            case Outcome::Passive:
                ok = r.winner != strongSide;
                break;
            case Outcome::NoBattle:
                ok = r.winner == "none" && r.battleSeconds == 0;
                break;
        }
        return ok ? std::string() : seen.str();
    }
};

TEST_F(UnitMatrix, EveryLandTemplateBeatsTheWeakestFootOnBothSides) {
    std::vector<std::string> failed;
    for (const Case& c : kCases)
        for (const char* foe : {"A1", "A2"})
            for (bool strongIsPC : {true, false})
                if (std::string f = Run(c, foe, strongIsPC); !f.empty()) failed.push_back(f);
    std::ostringstream all;
    for (const std::string& f : failed) all << "\n  " << f;
    EXPECT_TRUE(failed.empty()) << failed.size() << " battles went wrong:" << all.str();
}

}  // namespace unitmatrix_test
