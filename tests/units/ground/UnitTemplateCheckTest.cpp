#include "units/ground/UnitTemplateCheck.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "battle/BaseSoldier.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/PrefabLoader.h"
#include "support/EngineFixture.h"

namespace unit_template_check_test {

class UnitTemplateCheck : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        BaseSoldier::RegisterComponents();
    }
    static nlohmann::json ShippedA2() {
        std::ifstream in(engine::Runtime::Current().AssetsRoot() + "/Prefabs/Soldiers/Player/A2.json");
        std::stringstream text;
        text << in.rdbuf();
        return nlohmann::json::parse(text.str());
    }
    static DataCheck::Table CheckText(const nlohmann::json& tpl) {
        engine::Debug::ClearCapture();
        engine::GameObject* go = engine::PrefabLoader::Parse(tpl.dump(), "tests/fixtures/A2.json");
        return ::UnitTemplateCheck::Check("Prefabs/Soldiers/Player/A2", go, DataCheck::TakeProblems());
    }
};

TEST_F(UnitTemplateCheck, TheShippedTemplatesPassOnBothSides) {
    std::vector<DataCheck::Table> tables;
    ::UnitTemplateCheck::Run(tables);
    std::map<std::string, std::string> classes;
    for (const DataCheck::Table& t : tables) {
        EXPECT_TRUE(t.problems.empty()) << t.asset << ": " << (t.problems.empty() ? "" : t.problems.front());
        classes[t.asset] = t.summary;
    }
    for (const char* side : {"Player", "Enemy"}) {
        const std::string folder = std::string("Prefabs/Soldiers/") + side + "/";
        EXPECT_EQ(classes[folder + "A2"], "Archer");
        EXPECT_EQ(classes[folder + "B2"], "HeavyArcher");
        EXPECT_EQ(classes[folder + "C21"], "Crossbowman");
        EXPECT_EQ(classes[folder + "C22"], "Grenadier");
    }
}

TEST_F(UnitTemplateCheck, BrokenTemplatesFail) {
    struct Case {
        const char* what;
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
         [](nlohmann::json& j) { j["components"]["Archer"]["soldierType"] = 1; }, "parameter 0"},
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
    EXPECT_TRUE(CheckText(ShippedA2()).problems.empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        nlohmann::json tpl = ShippedA2();
        c.edit(tpl);
        const DataCheck::Table t = CheckText(tpl);
        bool named = false;
        for (const std::string& p : t.problems) named = named || p.find(c.problem) != std::string::npos;
        EXPECT_TRUE(named) << (t.problems.empty() ? "no problem" : t.problems.front());
    }
}

}  // namespace unit_template_check_test
