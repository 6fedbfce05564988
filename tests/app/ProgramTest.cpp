// The tindels program as a user runs it: flags, exit codes and the state dump.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "BuildPaths.h"
#include "RunGame.h"
#include "support/EngineFixture.h"

namespace program_test {

namespace {

using Result = apptest::RunResult;

// The check passed but for the names it follows: the pictures, words and clips have tests of their
// own (DataCheckPictures.EveryNamedSpriteHasAPicture, NamesCheck.*), so these stay about the tables.
bool TablesPassed(const Result& r) {
    // Exit code 0 means that nothing failed, so the output need not be read.
    if (r.status == 0) return true;
    const std::string tail = "check-data: failed:";
    // The last occurrence is taken, so the names read below are those of the closing summary.
    const size_t at = r.out.rfind(tail);
    // Only code 1 together with the summary can be excused; a usage error (2), a crash or a
    // failure without the list stays a failure.
    if (r.status != 1 || at == std::string::npos) return false;
    std::istringstream failed(r.out.substr(at + tail.size()));
    // Names are split at white space, and one name outside the three is enough to fail: "Pictures
    // Words" passes, while "Pictures Config/War/war1" does not.
    for (std::string asset; failed >> asset;)
        if (asset != "Pictures" && asset != "Words" && asset != "Clips") return false;
    return true;
}

// A run limited by frames ends at exactly that count, and its clock follows from the count and not
// from the wall.
TEST(Program, HeadlessFramesDumpState) {
    testsupport::TempDir profile;
    Result r = apptest::Run("--headless --fast --frames 120 --dump-state --profile " + profile.str());
    ASSERT_EQ(r.status, 0);
    // Parsing with exceptions off turns bad output into a discarded value, so the assertion below
    // can show the raw text instead of the test ending in a throw.
    auto j = nlohmann::json::parse(r.out, nullptr, false);
    ASSERT_FALSE(j.is_discarded()) << r.out;
    EXPECT_EQ(j["frameCount"], 120);
    // Under --fast 120 frames make 2.0 seconds, a step of 1/60; the tolerance leaves room for
    // rounding as the steps add up.
    EXPECT_NEAR(j["time"].get<double>(), 2.0, 1e-3);
    // Without a publish configuration there is no analytics token: the SDK never starts and the
    // profile holds no event file.
    EXPECT_EQ(j["analytics"], nlohmann::json({{"started", false}, {"written", 0}}));
    EXPECT_FALSE(std::filesystem::exists(profile.path() / "analytics.jsonl"));
}

// Without a CDN the start stops at the retry box; the log says why, naming the flag.
TEST(Program, WithoutACdnTheLogNamesTheFlag) {
    testsupport::TempDir profile;
    // The run captures stdout only, so 2>&1 is needed to bring what is logged on stderr into
    // r.out.
    Result r = apptest::Run("--headless --fast --frames 2 --profile " + profile.str() + " 2>&1");
    // Waiting at the retry box is no failure: the run still reaches its two frames and ends with
    // code 0.
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("no CDN address was given (--cdn URL)"), std::string::npos) << r.out;
}

// The same 1/60 step seen from the other side: a limit of 1 second has to end the run after 60
// frames, neither one fewer nor one more.
TEST(Program, SecondsCountUnscaledTime) {
    testsupport::TempDir profile;
    Result r = apptest::Run("--headless --fast --seconds 1 --dump-state --profile " + profile.str());
    ASSERT_EQ(r.status, 0);
    auto j = nlohmann::json::parse(r.out, nullptr, false);
    ASSERT_FALSE(j.is_discarded()) << r.out;
    EXPECT_EQ(j["frameCount"], 60);
}

// A save key that is not 16 bytes would leave every record unreadable: the program stops before
// it touches the profile, saying which setting is wrong.
TEST(Program, ASaveKeyOfTheWrongLengthStopsTheStartNamingTheSetting) {
    namespace fs = std::filesystem;
    // The program gets an assets folder of its own, made of links to the real one, in which a
    // single file differs. This way the wrong key is the only thing that can stop the start.
    testsupport::TempDir assets, profile;
    for (const auto& entry : fs::directory_iterator(TINDELS_SOURCE_ASSETS))
        if (entry.path().filename() != "Settings")
            fs::create_directory_symlink(entry.path(), assets.path() / entry.path().filename());
    // Settings has to be a real folder here. Were it a link like its neighbours, the changed
    // secrets file would be written into the source tree.
    fs::create_directory(assets.path() / "Settings");
    // The other settings are linked one by one; AppSecrets.json is left out because writing
    // through a link would overwrite the real file.
    for (const auto& entry : fs::directory_iterator(fs::path(TINDELS_SOURCE_ASSETS) / "Settings"))
        if (entry.path().filename() != "AppSecrets.json")
            fs::create_symlink(entry.path(), assets.path() / "Settings" / entry.path().filename());
    nlohmann::json secrets;
    std::ifstream(fs::path(TINDELS_SOURCE_ASSETS) / "Settings" / "AppSecrets.json") >> secrets;
    // The remaining settings keep their real values; only this one changes, to a text of 9 bytes
    // where 16 are needed.
    secrets["SaveAesKey"] = "short-key";
    std::ofstream(assets.path() / "Settings" / "AppSecrets.json") << secrets.dump();

    // The second argument sets an environment variable for the run, which points the program at
    // the folder built above.
    Result r = apptest::Run("--headless --fast --frames 5 --dump-state --profile " + profile.str() + " 2>&1",
                            "TINDELS_ASSETS=" + assets.str());
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("SaveAesKey"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("16 bytes"), std::string::npos) << r.out;
    // The message may name the setting and the length it needs, but must not put the key itself
    // into a log.
    EXPECT_EQ(r.out.find("short-key"), std::string::npos) << "never the value";
    // An empty folder shows that the key is checked before the preference store is created, not
    // merely before the first record is saved.
    EXPECT_TRUE(fs::is_empty(profile.path())) << "nothing was stored";
}

// The settings file is read from the profile folder, so it must be in place before the program
// starts.
TEST(Program, DumpNamesTheHostThatTheStandInSettingsChose) {
    struct Case {
        const char* settings;  ///< the profile's stand-in settings; none when empty
        const char* name;
        const char* env;
    } cases[] = {
        {"", "editor", "Develop"},
        {R"({"runningPlatform": "Android"})", "taptap", "Release"},
    };
    for (const Case& c : cases) {
        testsupport::TempDir profile;
        // The empty text of the first case means that no file is written at all, which tests the
        // defaults rather than an empty settings file.
        if (*c.settings) std::ofstream(profile.path() / "SdkStandIns.json") << c.settings;
        Result r = apptest::Run("--headless --fast --frames 2 --dump-state --profile " + profile.str());
        ASSERT_EQ(r.status, 0);
        auto j = nlohmann::json::parse(r.out, nullptr, false);
        ASSERT_FALSE(j.is_discarded()) << r.out;
        // The id is taptap in both cases; the name and the environment are what the settings
        // change. Comparing the whole object also catches a field too many.
        EXPECT_EQ(j["platform"], nlohmann::json({{"id", "taptap"}, {"name", c.name}, {"env", c.env}}))
            << r.out;
    }
}

// Code 2 is kept for a command line that cannot be used, apart from the 1 of a run that was
// refused or failed. The cases cover an unknown flag, a missing value, values of the wrong kind
// and an incomplete battle choice.
TEST(Program, BadFlagsGiveUsageAndCodeTwo) {
    struct Case {
        const char* args;
        const char* says;  ///< what the message names
    } cases[] = {
        {"--bogus", "unknown argument '--bogus'"},
        {"--frames", "--frames needs a value"},
        {"--frames abc", "--frames needs a whole number of frames, 0 or more, not 'abc'"},
        {"--frames ''", "--frames needs a whole number of frames, 0 or more, not ''"},
        {"--seconds -1", "--seconds needs a number of seconds, 0 or more, not '-1'"},
        {"--seconds nan", "--seconds needs a number of seconds, 0 or more, not 'nan'"},
        {"--battle PVX:x --army a.json", "--battle needs MODE:ARG"},
        {"--battle PVP:b.json", "--battle needs MODE:ARG"},
        {"--battle PVP:b.json --army a.json --seed x", "--seed needs a 32-bit whole number, not 'x'"},
    };
    // The arguments pass through a shell, so '' in the table reaches the program as an empty
    // value, which is a different case from --frames with nothing after it. The nan case matters
    // because nan is not below 0 in a comparison, so a plain range test would let it through.
    for (const Case& c : cases) {
        Result r = apptest::Run(std::string(c.args) + " 2>&1");
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << c.args << ": " << r.out;
    }
}

TEST(Program, ABattleWithoutSoldiersReportsNoWinner) {
    testsupport::TempDir dir;
    const std::string army = dir.str() + "/army.json";
    // No unit template is called Nobody, so the file is well formed but puts no soldier on the
    // field; both sides use it.
    std::ofstream(army) << R"({"soldierDatas": [{"soliderID": "Nobody", "soliderPos": "0,0,0"}]})";
    // Stderr is not folded in here, since log lines among the output would break the parse of the
    // dump.
    Result r = apptest::Run("--headless --battle PVP:" + army + " --army " + army + " --seed 3 --dump-state");
    // A battle without a winner ends with code 1, yet the dump is still written and can be read.
    EXPECT_EQ(r.status, 1);
    auto j = nlohmann::json::parse(r.out, nullptr, false);
    ASSERT_FALSE(j.is_discarded()) << r.out;
    EXPECT_EQ(j["battle"]["winner"], "none");
    EXPECT_EQ(j["battle"]["mode"], "PVP");
    EXPECT_GE(j["battle"]["frames"].get<int>(), 1);  // the entry's scene load, then the refusal
}

TEST(Program, CheckDataListsTheUnitTemplatesOfBothSides) {
    // One run serves every lookup below; each expected line is then searched for on its own, so a
    // failure names the side and the unit.
    Result r = apptest::Run("--check-data");
    EXPECT_TRUE(TablesPassed(r)) << r.out;
    // The searched text is the full line, such as "Prefabs/Soldiers/Enemy/D42: Rocket" and its
    // line end. Without the line end, a unit wrongly listed as RocketShip would still match
    // Rocket.
    for (const char* side : {"Player", "Enemy"})
        for (const char* line : {"A2: Archer",
                                 "B2: HeavyArcher",
                                 "C21: Crossbowman",
                                 "C22: Grenadier",
                                 "A1: Swordman",
                                 "D11: Swordman",
                                 "F11: Swordman",
                                 "B1: Spearman",
                                 "D12: Spearman",
                                 "C11: ShieldSpearman",
                                 "E11: ShieldSpearman",
                                 "G11: ShieldSpearman",
                                 "C12: Hammerman",
                                 "F12: Hammerman",
                                 "B3: Cavalry",
                                 "D31: Cavalry",
                                 "C31: ShieldCavalry",
                                 "E31: ShieldCavalry",
                                 "C32: ArcherCavalry",
                                 "D32: ArcherCavalry",
                                 "E32: ArcherCavalry",
                                 "E12: Bommer",
                                 "G12: Bommer",
                                 "D21: Gunner",
                                 "F22: Gunner",
                                 "D22: Infantry",
                                 "G21: Infantry",
                                 "E41: Antiaircraft",
                                 "G42: Antiaircraft",
                                 "F31: Aircraft",
                                 "G32: Aircraft",
                                 "F32: Bomber",
                                 "B4: Ballista",
                                 "C42: Ballista",
                                 "C41: Trebuchet",
                                 "D41: Trebuchet",
                                 "E42: Tank",
                                 "G41: Tank",
                                 "F21: Tank_F21",
                                 "E21: MachineGunner",
                                 "G22: MachineGunner",
                                 "E22: MissileCrop",
                                 "G62: Submarine",
                                 "G82: RocketShip",
                                 "G82_d: TrackingMissile",
                                 "D42: Rocket",
                                 "F42: Rocket",
                                 "F41: ADM",
                                 "G52: Subommer",
                                 "G61: Frigate",
                                 "G71: AircraftCarrier",
                                 "G72: AircraftCarrier",
                                 "G71_f: ShipAircraft",
                                 "G72_f: ShipHele",
                                 "G81: Battleship",
                                 "G51: ElectricShip",
                                 "G31: Airship"})
            EXPECT_NE(r.out.find(std::string("Prefabs/Soldiers/") + side + "/" + line + "\n"),
                      std::string::npos)
                << side << " " << line;
    // The world bosses and their bomb stand on the enemy side only, with their records.
    for (const char* line :
         {"Prefabs/Soldiers/Enemy/WorldBoss1: Tigger\n", "Prefabs/Soldiers/Enemy/BossBomb: BombWeapon\n",
          "Config/WorldBoss/WorldBoss1: 3 rows\n", "Prefabs/Soldiers/Enemy/WorldBoss2: Turtle\n",
          "Prefabs/Soldiers/Enemy/StoneMan: Swordman\n"})
        EXPECT_NE(r.out.find(line), std::string::npos) << line;
}

// The campaign map's settings and the 34 level files, each with its tile count.
TEST(Program, CheckDataListsTheCampaignLevels) {
    Result r = apptest::Run("--check-data");
    EXPECT_TRUE(TablesPassed(r)) << r.out;
    EXPECT_NE(r.out.find("Config/War/WarConfig: 1 rows\n"), std::string::npos);
    // The first level has its tile count pinned; the later ones are only looked for by name.
    EXPECT_NE(r.out.find("Config/War/war1: 20 rows\n"), std::string::npos);
    // The colon closes the name, so war3 is not found merely because war30 is listed.
    for (int level = 2; level <= 34; ++level)
        EXPECT_NE(r.out.find("Config/War/war" + std::to_string(level) + ": "), std::string::npos) << level;
    // Shows that the list stops at 34; a new level file fails here until the range above is
    // extended.
    EXPECT_EQ(r.out.find("Config/War/war35"), std::string::npos);
}

// The bosses and what they summon have enemy templates only; the heroes stand on both sides.
TEST(Program, CheckDataListsTheBossTemplates) {
    Result r = apptest::Run("--check-data");
    EXPECT_TRUE(TablesPassed(r)) << r.out;
    // These are full lines as well: the slash before the name and the colon after it keep Z1 apart
    // from Z1_5 and Z1_6.
    for (const char* line :
         {"Z0: Mammoth", "Z1: Mammoth", "Z1_5: Mammoth", "Z1_6: Mammoth", "Z2: Gorilla", "Z3: Gorilla",
          "Z4_3: Robot", "Z5_2: Robot", "Z6_1: Octopus", "Z6_b: Bommer", "RobotBomb: BombWeapon"})
        EXPECT_NE(r.out.find(std::string("Prefabs/Soldiers/Enemy/") + line + "\n"), std::string::npos)
            << line;
    // The sea form of the hero is a template of its own, so both forms are looked up under each
    // side.
    for (const char* side : {"Player", "Enemy"})
        for (const char* line : {"_VizoreRod: H_VizoreRod", "_VizoreRod_Sea: H_VizoreRod_Sea"})
            EXPECT_NE(r.out.find(std::string("Prefabs/Soldiers/") + side + "/" + line + "\n"),
                      std::string::npos)
                << side << " " << line;
}

// The reference bow army against one archer, on both sides; one seed gives one battle.
TEST(Program, TheBowArmyBeatsALoneArcherEitherWay) {
    testsupport::TempDir dir;
    const std::string one = dir.str() + "/one.json";
    std::ofstream(one) << R"({"soldierDatas": [{"soliderID": "A2", "soliderPos": "0,0,0", "soldierLevel": 1,)"
                          R"( "soldierAtkSpd": 1, "soliderAtk": 9, "soliderHp": 70}]})";
    const std::string bow = std::string(TINDELS_TEST_FIXTURES) + "/battle/BowArmy.json";
    // The first file goes to the battle choice and becomes the enemy, the second goes to --army
    // and is the player's. Swapping the arguments therefore swaps the sides.
    auto battle = [](const std::string& enemy, const std::string& mine) {
        Result r = apptest::Run("--headless --battle FRIENDBATTLE:" + enemy + " --army " + mine +
                                " --seed 1 --dump-state");
        auto j = nlohmann::json::parse(r.out, nullptr, false);
        EXPECT_FALSE(j.is_discarded()) << r.out;
        // Code 0 says that the battle was decided, whoever won; a defeat of the player is not an
        // error.
        EXPECT_EQ(r.status, 0);
        return j.is_discarded() ? nlohmann::json() : j["battle"];
    };
    const nlohmann::json mine = battle(one, bow);
    // PC is the side given by --army and AI the one it meets, so the bow army wins as PC here and
    // as AI once the files change places.
    EXPECT_EQ(mine["winner"], "PC");
    EXPECT_EQ(battle(bow, one)["winner"], "AI");
    // The whole battle record is compared, its frame count included, so a repeat that has the same
    // winner but takes another course fails.
    EXPECT_EQ(battle(one, bow), mine);
}

// Two swordsmen at level 40 by the file beat the campaign's first army at level 12 in a temporary
// profile, which takes the file's levels; a profile of the player's own keeps its level 1, and
// loses.
TEST(Program, ATemporaryProfileFieldsTheArmyFilesLevels) {
    testsupport::TempDir dir;
    const std::string two = dir.str() + "/two.json";
    // Attack and health are only 1 in the file, so the level of 40 has to carry the win.
    std::ofstream(two)
        << R"({"soldierDatas": [{"soliderID": "A1", "soliderPos": "0,0,0", "soldierLevel": 40,)"
           R"( "soldierAtkSpd": 1, "soliderAtk": 1, "soliderHp": 1}, {"soliderID": "A1",)"
           R"( "soliderPos": "1,0,0", "soldierLevel": 40, "soldierAtkSpd": 1, "soliderAtk": 1,)"
           R"( "soliderHp": 1}]})";
    // Both rounds use the same army, enemy and seed; the --profile flag is the only difference, so
    // it alone decides the winner.
    for (const bool own : {false, true}) {
        SCOPED_TRACE(own);
        Result r =
            apptest::Run("--headless --battle PVE:Ecoph1_1:12:1 --army " + two + " --seed 1 --dump-state" +
                         (own ? " --profile " + dir.str() + "/profile" : ""));
        auto j = nlohmann::json::parse(r.out, nullptr, false);
        ASSERT_FALSE(j.is_discarded()) << r.out;
        EXPECT_EQ(j["battle"]["winner"], own ? "AI" : "PC");
    }
}

// Swordsmen and archers on real armies: eighty beat the first campaign army, one loses to a
// strong copy of it, one seed gives one battle, and an army file fights another.
TEST(Program, SwordsmenAndArchersFightTheCampaignAndArmyFiles) {
    testsupport::TempDir dir;
    const std::string eighty = dir.str() + "/eighty.json", one = dir.str() + "/one.json";
    {
        // The inner block closes the stream, which puts the whole file on disk before the program
        // is started to read it.
        std::ofstream out(eighty);
        out << R"({"soldierDatas": [)";
        // Ten columns and eight rows, 1.2 apart and centred across: i = 0 stands at x -5.4, z 0,
        // and i = 79 at x 9 * 1.2 - 5.4 = 5.4, z -(7) * 1.2 = -8.4. The row relies on integer
        // division. Even numbers are A1 and odd ones A2, forty of each.
        for (int i = 0; i < 80; ++i)
            out << (i ? "," : "") << R"({"soliderID": ")" << (i % 2 ? "A2" : "A1") << R"(", "soliderPos": ")"
                << (i % 10) * 1.2 - 5.4 << ",0," << -(i / 10) * 1.2
                << R"(", "soldierLevel": 1, "soldierAtkSpd": 1, "soliderAtk": 20, "soliderHp": 300})";
        out << "]}";
    }
    std::ofstream(one) << R"({"soldierDatas": [{"soliderID": "A1", "soliderPos": "0,0,0", "soldierLevel": 1,)"
                          R"( "soldierAtkSpd": 1, "soliderAtk": 9, "soliderHp": 70}]})";
    // The exit code is left to the callers' checks of the winner; only a dump that cannot be
    // parsed fails here.
    auto battle = [](const std::string& choice, const std::string& army) {
        Result r =
            apptest::Run("--headless --battle " + choice + " --army " + army + " --seed 1 --dump-state");
        auto j = nlohmann::json::parse(r.out, nullptr, false);
        EXPECT_FALSE(j.is_discarded()) << r.out;
        return j.is_discarded() ? nlohmann::json() : j["battle"];
    };
    const nlohmann::json won = battle("PVE:Ecoph1_1", eighty);
    EXPECT_EQ(won["winner"], "PC");
    // The same command again has to give an equal record, not just the same winner.
    EXPECT_EQ(battle("PVE:Ecoph1_1", eighty), won);
    // The numbers after the army's name make the enemy far stronger than in the plain choice
    // above, so that one swordsman is sure to lose.
    EXPECT_EQ(battle("PVE:Ecoph1_1:300:100", one)["winner"], "AI");
    const nlohmann::json file = battle("PVP:" + one, eighty);
    // Which side wins is not pinned; the check is that two army files can fight to a decision,
    // which rules out "none".
    EXPECT_TRUE(file["winner"] == "PC" || file["winner"] == "AI") << file;
}

// The tiger's thrown bombs play their fuse and ask for no state they have no machine for.
TEST(Program, TheWorldBossBattleLogsNoAnimatorOrStateError) {
    testsupport::TempDir dir;
    const std::string army = dir.str() + "/army.json";
    std::ofstream(army)
        << R"({"soldierDatas": [{"soliderID": "A1", "soliderPos": "0,0,0", "soldierLevel": 1,)"
           R"( "soldierAtkSpd": 1, "soliderAtk": 9, "soliderHp": 70}]})";
    // The log and the dump share r.out here, so the output is searched as text and not parsed as
    // JSON.
    const Result r =
        apptest::Run("--headless --profile " + dir.str() + " --battle WORLDBOSS:WorldBoss1 --army " + army +
                     " --seed 1 --dump-state 2>&1");
    EXPECT_EQ(r.status, 0) << r.out;
    // Proves that the battle reached its report; otherwise a run that stopped early would pass the
    // two searches below for want of any log.
    EXPECT_NE(r.out.find("\"winner\""), std::string::npos) << r.out;
    // Two wordings are searched for, so that neither form of the missing state message goes
    // unnoticed.
    EXPECT_EQ(r.out.find("State could not be found"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("Can't find state"), std::string::npos) << r.out;
}

}  // namespace

}  // namespace program_test
