/*
 * Feeds unit templates to the checker in two states: as shipped, where it must report nothing, and
 * with one thing broken, where a reported problem must name it. A template travels as JSON:
 * `Shipped` reads it from the assets, the test edits that copy in memory, and `CheckText` loads it
 * as a prefab and checks the resulting object. The table-driven tests pass the unedited template
 * first, so that a later problem can be put down to the edit. Two tests break a loaded
 * configuration asset instead, which the check reads besides the template.
 */
#include "units/ground/UnitTemplateCheck.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "battle/BaseSoldier.h"
#include "battle/HeroConfig.h"
#include "battle/SkillConfig.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/ui/PrefabLoader.h"
#include "support/EngineFixture.h"

namespace unit_template_check_test {

class UnitTemplateCheck : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The unit components are registered before a template is parsed, because a component name
        // the loader does not know is itself reported as a problem, as the "Archr" case shows.
        BaseSoldier::RegisterComponents();
    }
    static nlohmann::json ShippedA2() { return Shipped("A2"); }
    // Reads the file anew on every call, so an edit to one result never reaches another. A file
    // that cannot be opened yields empty text, on which `parse` throws, so a mistyped type name
    // fails the test instead of passing as an empty template.
    static nlohmann::json Shipped(const std::string& type, const std::string& side = "Player") {
        std::ifstream in(engine::Runtime::Current().AssetsRoot() + "/Prefabs/Soldiers/" + side + "/" + type +
                         ".json");
        std::stringstream text;
        text << in.rdbuf();
        return nlohmann::json::parse(text.str());
    }
    // Loads the JSON under a made-up fixture path and checks the object. The parse is a statement
    // of its own because `TakeProblems` must run after it to hand on what loading reported; as
    // arguments of one call their order would be open. The asset name given to the check says
    // "Player" even for templates read from the enemy's folder.
    static DataCheck::Table CheckText(const nlohmann::json& tpl, const std::string& type = "A2") {
        engine::Debug::ClearCapture();
        engine::GameObject* go = engine::PrefabLoader::Parse(tpl.dump(), "tests/fixtures/" + type + ".json");
        return ::UnitTemplateCheck::Check("Prefabs/Soldiers/Player/" + type, go, DataCheck::TakeProblems());
    }
    // True when at least one problem contains the text. It is a case-sensitive substring match, so
    // "Speed" is also found in a problem about "shootSpeed"; a longer text pins the problem down
    // better.
    static bool Names(const DataCheck::Table& t, const std::string& problem) {
        for (const std::string& p : t.problems)
            if (p.find(problem) != std::string::npos) return true;
        return false;
    }
};

TEST_F(UnitTemplateCheck, TheShippedTemplatesPassOnBothSides) {
    std::vector<DataCheck::Table> tables;
    ::UnitTemplateCheck::Run(tables);
    std::map<std::string, std::string> classes;
    for (const DataCheck::Table& t : tables) {
        EXPECT_TRUE(t.problems.empty()) << t.asset << ": " << (t.problems.empty() ? "" : t.problems.front());
        // The summary holds the name of the unit class found in the template. Looking up an asset
        // that `Run` did not list gives an empty string from the map, so a template that was left
        // out fails the comparisons below too.
        classes[t.asset] = t.summary;
    }
    for (const char* side : {"Player", "Enemy"}) {
        const std::string folder = std::string("Prefabs/Soldiers/") + side + "/";
        EXPECT_EQ(classes[folder + "A2"], "Archer");
        EXPECT_EQ(classes[folder + "B2"], "HeavyArcher");
        EXPECT_EQ(classes[folder + "C21"], "Crossbowman");
        EXPECT_EQ(classes[folder + "C22"], "Grenadier");
        for (const char* type : {"A1", "D11", "F11"}) EXPECT_EQ(classes[folder + type], "Swordman") << type;
        for (const char* type : {"B1", "D12"}) EXPECT_EQ(classes[folder + type], "Spearman") << type;
        for (const char* type : {"C11", "E11", "G11"})
            EXPECT_EQ(classes[folder + type], "ShieldSpearman") << type;
        for (const char* type : {"C12", "F12"}) EXPECT_EQ(classes[folder + type], "Hammerman") << type;
        for (const char* type : {"B3", "D31"}) EXPECT_EQ(classes[folder + type], "Cavalry") << type;
        for (const char* type : {"C31", "E31"}) EXPECT_EQ(classes[folder + type], "ShieldCavalry") << type;
        for (const char* type : {"C32", "D32", "E32"})
            EXPECT_EQ(classes[folder + type], "ArcherCavalry") << type;
        for (const char* type : {"E12", "G12"}) EXPECT_EQ(classes[folder + type], "Bommer") << type;
        for (const char* type : {"F31", "G32"}) EXPECT_EQ(classes[folder + type], "Aircraft") << type;
        EXPECT_EQ(classes[folder + "F32"], "Bomber");
        for (const char* type : {"D42", "F42"}) EXPECT_EQ(classes[folder + type], "Rocket") << type;
        EXPECT_EQ(classes[folder + "F41"], "ADM");
        EXPECT_EQ(classes[folder + "G62"], "Submarine");
        EXPECT_EQ(classes[folder + "G52"], "Subommer");
        EXPECT_EQ(classes[folder + "G61"], "Frigate");
    }
}

TEST_F(UnitTemplateCheck, BrokenTemplatesFail) {
    struct Case {
        const char* what;
        // Changes the JSON in place. Assigning to a key that is not there adds it, which is how
        // the cases with an unknown field and an unknown component are made.
        std::function<void(nlohmann::json&)> edit;
        const char* problem;  ///< part of the reported problem
    };
    const std::vector<Case> cases = {
        {"shootSpeed 0", [](nlohmann::json& j) { j["components"]["ArcherProperty"]["shootSpeed"] = 0; },
         "shootSpeed"},
        {"a wrong group", [](nlohmann::json& j) { j["components"]["Archer"]["soldierGroupType"] = 1; },
         "soldierGroupType"},
        {"another type", [](nlohmann::json& j) { j["components"]["Archer"]["soldierType"] = 4; },
         "soldierType"},
        {"a skill row without the volley's radius",
         [](nlohmann::json& j) { j["components"]["Archer"]["soldierType"] = 94; }, "parameter 0"},
        {"an unknown field", [](nlohmann::json& j) { j["components"]["Archer"]["shotSpeed"] = 3; },
         "shotSpeed"},
        {"an unknown component",
         [](nlohmann::json& j) { j["components"]["Archr"] = nlohmann::json::object(); }, "Archr"},
        {"no melee weapon", [](nlohmann::json& j) { j["components"]["Archer"].erase("near_weapon"); },
         "near_weapon"},
        {"a missing projectile",
         [](nlohmann::json& j) { j["components"]["Archer"]["weapon"] = "NoSuchArrow"; }, "NoSuchArrow"},
        {"a silent sound without a clip",
         [](nlohmann::json& j) { j["components"]["Archer"]["ShootSound"] = {"Sound/NoSuchBow"}; },
         "NoSuchBow"},
    };
    // The unedited template must pass, or the problems found below could have been there before
    // the edit.
    EXPECT_TRUE(CheckText(ShippedA2()).problems.empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case, so that the edits do not add up.
        nlohmann::json tpl = ShippedA2();
        c.edit(tpl);
        const DataCheck::Table t = CheckText(tpl);
        bool named = false;
        // One edit may raise several problems, and their order does not matter: it is enough that
        // one of them names the broken part.
        for (const std::string& p : t.problems) named = named || p.find(c.problem) != std::string::npos;
        EXPECT_TRUE(named) << (t.problems.empty() ? "no problem" : t.problems.front());
    }
}

// The melee line: a weapon that reaches its range, a rate to divide by, and a rage whose end can
// divide by its factor.
TEST_F(UnitTemplateCheck, MeleeTemplatesNeedAWeaponARateAndARageFactorAboveZero) {
    EXPECT_TRUE(CheckText(Shipped("A1"), "A1").problems.empty());
    nlohmann::json unarmed = Shipped("B1");
    // Here the field is removed, while the rate below stays present with the value 0: a missing
    // reference and a number that cannot be divided by are separate faults of a template.
    unarmed["components"]["Spearman"].erase("weapon");
    EXPECT_TRUE(Names(CheckText(unarmed, "B1"), "no weapon"));
    nlohmann::json stalled = Shipped("C12");
    stalled["components"]["HammermanProperty"]["RawAttackSpeedRate"] = 0;
    EXPECT_TRUE(Names(CheckText(stalled, "C12"), "RawAttackSpeedRate"));
    // The swing starts once a body is within AttackDistance of its own (0.4): the sword's far
    // edge, 1 ahead, must hold that point.
    nlohmann::json shortReach = Shipped("A1");
    // The point to reach is 0.7 + 0.4 = 1.1 ahead, just past the sword's far edge at 1.
    shortReach["components"]["SwordmanProperty"]["AttackDistance"] = 0.7;
    EXPECT_TRUE(Names(CheckText(shortReach, "A1"), "weapon does not reach 1.1"));
    // A charging unit's run divides its clip speed by Speed.
    for (const auto& [type, record] : std::map<std::string, std::string>{
             {"B3", "CavalryProperty"}, {"C32", "ArcherCavalryProperty"}, {"G12", "BommerProperty"}}) {
        EXPECT_TRUE(CheckText(Shipped(type), type).problems.empty()) << type;
        nlohmann::json still = Shipped(type);
        // The speed belongs to the property record and not to the unit component, so each type is
        // paired with the name of its record.
        still["components"][record]["Speed"] = 0;
        EXPECT_TRUE(Names(CheckText(still, type), "Speed")) << type;
    }
    // The loaded skill table is the one the check reads.
    auto skills = engine::Resources::Load<SkillConfig>(SkillConfig::AssetPath);
    ASSERT_NE(skills, nullptr);
    // Changes the loaded table in place; the parameter is stored as text, hence "0" in quotes.
    // `at(0)` throws if the row has no parameters, so the test cannot go on without having made
    // its change.
    for (SoldierSkillConfig& row : skills->soldierSkillConfigs)
        if (row.soldierType == SoldierType::A1) row.skillCustomParams.at(0).param = "0";
    // The A1 template is unedited here, and it passed at the top of this test, so the problem can
    // come only from the skill table.
    EXPECT_TRUE(Names(CheckText(Shipped("A1"), "A1"), "the rage factor"));
}

// A boss has no skill row; it needs its weapon, a rate to divide by and, for the gorilla, its beam,
// for the octopus its summon points.
TEST_F(UnitTemplateCheck, BossTemplatesNeedTheirWeaponsAndARate) {
    struct Case {
        const char* type;
        // The class name expected as the summary of the shipped template.
        const char* unit;
        std::function<void(nlohmann::json&)> edit;
        const char* problem;
    };
    const std::vector<Case> cases = {
        {"Z0", "Mammoth", [](nlohmann::json& j) { j["components"]["Mammoth"].erase("weapon"); }, "no weapon"},
        {"Z0", "Mammoth",
         [](nlohmann::json& j) { j["components"]["MammothProperty"]["RawAttackSpeedRate"] = 0; },
         "RawAttackSpeedRate"},
        {"Z2", "Gorilla", [](nlohmann::json& j) { j["components"]["Gorilla"].erase("laserWeapon"); },
         "no laserWeapon"},
        {"Z2", "Gorilla", [](nlohmann::json& j) { j["components"]["Gorilla"]["LaserEffect"] = "NoSuchHit"; },
         "NoSuchHit"},
        {"Z6_1", "Octopus", [](nlohmann::json& j) { j["components"]["Octopus"].erase("sumPositions"); },
         "no sumPositions"},
        {"Z4_3", "Robot", [](nlohmann::json& j) { j["components"]["Robot"].erase("weapon"); }, "no weapon"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.problem);
        // The bosses are read from the enemy's folder. Each case checks its shipped template again
        // before breaking a newly read one, so a case stands by itself even where two share a
        // type.
        const DataCheck::Table shipped = CheckText(Shipped(c.type, "Enemy"), c.type);
        EXPECT_TRUE(shipped.problems.empty()) << (shipped.problems.empty() ? "" : shipped.problems.front());
        EXPECT_EQ(shipped.summary, c.unit);
        nlohmann::json broken = Shipped(c.type, "Enemy");
        c.edit(broken);
        EXPECT_TRUE(Names(CheckText(broken, c.type), c.problem));
    }
}

// The hero's weapons carry their usages, and its configuration the numbers its skills read.
TEST_F(UnitTemplateCheck, HeroTemplatesNeedTheirWeaponsAndTheirSkillParameters) {
    for (const char* type : {"_VizoreRod", "_VizoreRod_Sea"}) {
        SCOPED_TRACE(type);
        const DataCheck::Table shipped = CheckText(Shipped(type), type);
        EXPECT_TRUE(shipped.problems.empty()) << (shipped.problems.empty() ? "" : shipped.problems.front());
        nlohmann::json misused = Shipped(type);
        // The second child under the template's first child carries the weapon for Skill1. Giving
        // it another usage leaves the weapon in place but takes away the one the skill looks for.
        misused["children"][0]["children"][1]["components"]["HostWeapon"]["weaponUsage"] = "Default";
        EXPECT_TRUE(Names(CheckText(misused, type), "no weapon of usage Skill1"));
        // The sword must reach its AttackDistance (1) past the body (0.5) straight ahead.
        nlohmann::json shortSword = Shipped(type);
        // The first child there is the sword. Its box is cut to a length of 1 along z, which no
        // longer covers the needed 1 + 0.5 = 1.5.
        shortSword["children"][0]["children"][0]["components"]["BoxCollider"]["size"][2] = 1;
        EXPECT_TRUE(Names(CheckText(shortSword, type), "weapon does not reach 1.5"));
    }
    auto config = engine::Resources::Load<HeroConfig>("Config/Skills/_VizoreRod");
    ASSERT_NE(config, nullptr);
    // A copy of the value, not of the pointer: the rows are edited inside the loaded asset, and
    // the copy is written back at the end of the test. The check in between is an EXPECT, which
    // carries on after a failure, so the asset is put back in that case too.
    const HeroConfig kept = *config;
    // Cutting the list to two entries leaves indices 0 and 1, so parameter 2 is the first one
    // missing.
    for (HeroSkillData& row : config->heroSkills)
        if (row.skillID == 4) row.skillDetail.skillCustomParams.resize(2);
    EXPECT_TRUE(Names(CheckText(Shipped("_VizoreRod"), "_VizoreRod"),
                      "hero skill 4 of _VizoreRod has no number at parameter 2"));
    *config = kept;
}

// A flier circles at a radius from its range and turns by its Speed: neither may be 0; its
// weapons must be of the kinds it hands out.
TEST_F(UnitTemplateCheck, FliersNeedRangesASpeedAndTheirWeapons) {
    struct Case {
        // Exactly one of `record` and `unit` is filled in a case: `record` when the field lies in
        // the property record, `unit` when it lies in the unit component.
        std::string type, record, unit, field;
        nlohmann::json value;
        std::string problem;
    };
    const std::vector<Case> cases = {
        {"F31", "AircraftProperty", "", "AttackDistance", 0, "AttackDistance"},
        {"F31", "AircraftProperty", "", "airAttackDistance", 0, "airAttackDistance"},
        {"G32", "AircraftProperty", "", "Speed", 0, "Speed"},
        {"F31", "", "Aircraft", "antiAirWeapon", "NoSuchShot", "weapon 'NoSuchShot'"},
        {"F31", "", "Aircraft", "inAir", false, "not inAir"},
        {"F32", "BomberProperty", "", "AttackDistance", -1, "AttackDistance"},
        {"F32", "BomberProperty", "", "Speed", 0, "Speed"},
        {"F32", "", "Bomber", "weapon", "AirShot", "falling bomb"},
    };
    for (const char* type : {"F31", "G32", "F32"})
        EXPECT_TRUE(CheckText(Shipped(type), type).problems.empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type + " " + c.field);
        nlohmann::json tpl = Shipped(c.type);
        // Picks the component to edit, the record if it is named and the unit otherwise. For
        // example, the first case writes to AircraftProperty and the "inAir" case to Aircraft.
        tpl["components"][c.record.empty() ? c.unit : c.record][c.field] = c.value;
        EXPECT_TRUE(Names(CheckText(tpl, c.type), c.problem));
    }
    nlohmann::json grounded = Shipped("F31");
    // Takes away a whole component, which the cases above cannot express since they set single
    // fields.
    grounded["components"].erase("AircraftMove");
    EXPECT_TRUE(Names(CheckText(grounded, "F31"), "no AircraftMove"));
}

// A sea unit's shot divides by its speed, its launch point places the shot, and a hidden type
// must be hidden; a missile's climb must end and the rocket ship must name a missile.
TEST_F(UnitTemplateCheck, SeaUnitsNeedTheirSpeedsLaunchPointsAndHiding) {
    struct Case {
        std::string type, component, field;
        nlohmann::json value;  ///< null: the field removed
        std::string problem;
    };
    // An empty array and a removed field are different breaks: the first keeps the key with no
    // entries, the second drops it. Both 0 and -180 are given for the start angle, so the rule is
    // tried on more than zero alone.
    const std::vector<Case> cases = {
        {"G62", "Submarine", "isInvisable", false, "not isInvisable"},
        {"G62", "SubmarineProperty", "shootSpeed", 0, "shootSpeed"},
        {"G62", "Submarine", "firePosition", nullptr, "no firePosition"},
        {"G62", "Submarine", "weapon", "AirFlak", "weapon 'AirFlak'"},
        {"G82_d", "TrackingMissile", "InitXAngle", 0, "multiple of 180"},
        {"G82_d", "TrackingMissile", "InitXAngle", -180, "multiple of 180"},
        {"G82_d", "TrackingMissileProperty", "Speed", 0, "Speed"},
        {"G82_d", "TrackingMissile", "explosionWeapon", "Arrow", "no blast"},
        {"G82", "RocketShip", "WeaponType", 86, "WeaponType G82 has no TrackingMissile"},
        {"G82", "RocketShip", "FirePostion", nlohmann::json::array(), "no FirePostion"},
        {"G52", "Subommer", "isInvisable", false, "not isInvisable"},
        {"G52", "Subommer", "weapon", nullptr, "no weapon"},
        {"G61", "FrigateProperty", "shootAirSpeed", 0, "shootAirSpeed"},
        {"G61", "Frigate", "antiAirWeapon", "NoSuchBlast", "weapon 'NoSuchBlast'"},
        {"G61", "Frigate", "GunShootTrans", nlohmann::json::array(), "no GunShootTrans"},
    };
    for (const char* type : {"G62", "G82", "G82_d", "G52", "G61"})
        EXPECT_TRUE(CheckText(Shipped(type), type).problems.empty()) << type;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type + " " + c.field);
        nlohmann::json tpl = Shipped(c.type);
        // A null value stands for removal, so the key is erased rather than set to null.
        if (c.value.is_null())
            tpl["components"][c.component].erase(c.field);
        else
            tpl["components"][c.component][c.field] = c.value;
        EXPECT_TRUE(Names(CheckText(tpl, c.type), c.problem));
    }
}

// The rocket's salvo has two aim offsets, so a third fire point is refused; both launchers divide
// by shootSpeed and hand out rounds of one kind.
TEST_F(UnitTemplateCheck, LaunchersNeedTheirPointsAShootSpeedAndTheirRounds) {
    struct Case {
        std::string type, component, field;
        nlohmann::json value;
        std::string problem;
    };
    // The first case repeats a launch point as its third entry, so every name in the list exists
    // in the template's own terms and it is the count of three that is refused.
    const std::vector<Case> cases = {
        {"D42",
         "Rocket",
         "FirePostion",
         {"Model/Launcher/FirePoint1", "Model/Launcher/FirePoint2", "Model/Launcher/FirePoint1"},
         "more than 2"},
        {"D42", "Rocket", "FirePostion", nlohmann::json::array(), "no launch point"},
        {"F42", "Rocket", "weapon", "AirMissile", "ballistic rocket"},
        {"F42", "RocketProperty", "shootSpeed", 0, "shootSpeed"},
        {"F41", "ADMProperty", "shootSpeed", 0, "shootSpeed"},
        {"F41", "ADM", "weapon", "SalvoRocket", "straight missile"},
        {"F41", "ADM", "FirePostions", nlohmann::json::array(), "no launch point"},
    };
    for (const char* type : {"D42", "F42", "F41"})
        EXPECT_TRUE(CheckText(Shipped(type), type).problems.empty()) << type;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type + " " + c.field);
        nlohmann::json tpl = Shipped(c.type);
        tpl["components"][c.component][c.field] = c.value;
        EXPECT_TRUE(Names(CheckText(tpl, c.type), c.problem));
    }
    // A record without shootSpeed gets none: the ADM's has no default.
    nlohmann::json unset = Shipped("F41");
    // The F41 case above sets the field to 0; here the key is gone altogether, and that must be
    // reported as well.
    unset["components"]["ADMProperty"].erase("shootSpeed");
    EXPECT_TRUE(Names(CheckText(unset, "F41"), "shootSpeed"));
}

}  // namespace unit_template_check_test
