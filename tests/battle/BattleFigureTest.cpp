// Units stand on the field as their portrait figures: the soldier table's picture on the model's
// renderer, the parts' boxes hidden, mirrored and on a disc by camp, wherever the camp is set
// (the formation, summons, launched weapons). Pictures of a land battle, a sea battle and an
// air and siege mix in progress when SCREENSHOT_DIR is set.
#include "battle/BattleFigure.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "BuildPaths.h"
#include "battle/BaseSoldier.h"
#include "battle/UI_Battle.h"
#include "core/EnumExtension.h"
#include "economy/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Material.h"
#include "engine/core/MeshRenderer.h"
#include "engine/ui/Sprite.h"
#include "support/Screenshot.h"
#include "support/UnitBattle.h"

namespace battle_figure_test {

using testsupport::Placement;

class BattleFigure : public testsupport::UnitBattleTest {
protected:
    // Every unit on both sides, summons included, stands as its figure turned to its side.
    void ExpectFigures(const char* when) {
        for (BattleCamp camp : {BattleCamp::PC, BattleCamp::AI})
            for (BaseSoldier* s : AllOf(camp)) {
                const std::string id = EnumExtension::GetName(s->soldierType);
                SCOPED_TRACE(std::string(when) + " " + id);
                ASSERT_TRUE(s->soliderModel);
                auto* figure = s->soliderModel->GetComponent<engine::MeshRenderer>();
                ASSERT_NE(figure, nullptr);
                ASSERT_NE(figure->figure(), nullptr);
                EXPECT_EQ(figure->figureFlipX(), s->soldierCamp == BattleCamp::AI);
                EXPECT_EQ(figure->figureBase(), s->soldierCamp == BattleCamp::AI ? ::BattleFigure::kAIBase
                                                                                 : ::BattleFigure::kPCBase);
                for (auto* part : s->soliderModel->GetComponentsInChildren<engine::MeshRenderer>(true)) {
                    if (part == figure) continue;
                    EXPECT_FALSE(part->enabled()) << part->gameObject()->name();
                }
            }
    }
    // The side's units, the group's and those registered later (summons).
    std::vector<BaseSoldier*> AllOf(BattleCamp camp) {
        std::vector<BaseSoldier*> out = Side(camp);
        BattleManager* mgr = BattleManager::Instance();
        SoldierRegistry& registry = camp == BattleCamp::PC ? mgr->pcTotalSoldiers : mgr->aiTotalSoldiers;
        registry.ForEach([&](BaseSoldier* s) {
            if (std::find(out.begin(), out.end(), s) == out.end()) out.push_back(s);
        });
        return out;
    }
    // A row of `count` units of the id across the side's group, `z` units behind its front.
    static void Row(std::vector<Placement>& into, const std::string& id, int count, float z, double atk,
                    double hp) {
        for (int i = 0; i < count; ++i)
            into.push_back({id, {(static_cast<float>(i) - (count - 1) * 0.5f) * 2.2f, 0, z}, atk, hp});
    }
    // The battle, with its figures checked once placed and at `at` seconds, when its picture is
    // taken (health bars on, so the figures' bars show).
    void Battle(const std::vector<Placement>& pc, const std::vector<Placement>& ai, double at,
                const std::string& shot) {
        bool seen = false;
        onPlaced = [&] {
            ExpectFigures("placed");
            if (GameManager* root = GameManager::Instance(); root && root->PlayerData)
                root->PlayerData->showHpBar = true;
        };
        onFrame = [&](double t) {
            if (seen || t < at) return;
            seen = true;
            ExpectFigures("in battle");
            if (UI_Battle* ui = BattleManager::Instance()->battleUI.get()) ui->ShowSoldierHealthBar();
            testsupport::Shot(*runtime, shot);
        };
        Fight(pc, ai, at + 0.5);
        EXPECT_TRUE(seen);
    }
};

TEST_F(BattleFigure, ThePortraitIsTheTablesPictureElseTheIdsOwn) {
    std::ifstream in(std::string(TINDELS_SOURCE_ASSETS) + "/Config/Soldier/SoldierConfig.json");
    const nlohmann::json table = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(table.is_discarded());
    int rows = 0;
    for (const auto& row : table["soldierConfig_AssetItem"]) {
        auto type = EnumExtension::FromName<SoldierType>(row["id"].get<std::string>());
        if (!type) continue;
        EXPECT_EQ(::BattleFigure::PortraitPath(*type), row["icon"].get<std::string>());
        ++rows;
    }
    EXPECT_GT(rows, 40);
    // Heroes and bosses have no row: their id names the picture.
    EXPECT_EQ(::BattleFigure::PortraitPath(SoldierType::Z1), "Sprites/Soldier/Z1");
    EXPECT_EQ(::BattleFigure::PortraitPath(SoldierType::WorldBoss1), "Sprites/Soldier/WorldBoss1");
}

// Each side's units wear their camp's tint on the figure's renderer: the land camps, the tank's
// own pair and the navy's.
struct CampTint {
    const char* id;
    bool atSea;
    const char* pcTint;  ///< "RRGGBB" of the player's side
    const char* aiTint;
};

class BattleFigureTint : public BattleFigure, public ::testing::WithParamInterface<CampTint> {};

TEST_P(BattleFigureTint, EachSideWearsItsCampTint) {
    const CampTint& c = GetParam();
    atSea = c.atSea;
    std::vector<Placement> pc, ai;
    Row(pc, c.id, 1, 0, 30, 400);
    Row(ai, c.id, 1, 0, 30, 400);
    bool seen = false;
    onPlaced = [&] {
        for (BattleCamp camp : {BattleCamp::PC, BattleCamp::AI})
            for (BaseSoldier* s : Side(camp)) {
                seen = true;
                auto* figure = s->soliderModel->GetComponent<engine::MeshRenderer>();
                ASSERT_NE(figure->material(), nullptr);
                const engine::Color tint = figure->material()->GetColor("_Color");
                const engine::Color want =
                    *engine::Color::FromHex(camp == BattleCamp::PC ? c.pcTint : c.aiTint);
                EXPECT_NEAR(tint.r, want.r, 0.01f);
                EXPECT_NEAR(tint.g, want.g, 0.01f);
                EXPECT_NEAR(tint.b, want.b, 0.01f);
            }
    };
    Fight(pc, ai, 0.2);
    EXPECT_TRUE(seen);
}

INSTANTIATE_TEST_SUITE_P(BattleFigure, BattleFigureTint,
                         ::testing::Values(CampTint{"A1", false, "A8C8FF", "FFA8A0"},
                                           CampTint{"E42", false, "A8C8FF", "FFA8A0"},
                                           CampTint{"G61", true, "90B8FF", "FF9890"}),
                         [](const ::testing::TestParamInfo<CampTint>& info) {
                             return std::string(info.param.id);
                         });

// A battle of each kind in progress, its picture taken: rows of (id, count, rows behind the
// front, attack, health) for each side.
struct FigureBattle {
    const char* name;
    bool atSea;
    std::vector<std::tuple<const char*, int, float, double, double>> pc, ai;
    double at;  ///< seconds into the battle when the figures are checked again
};

class BattleFigureInProgress : public BattleFigure, public ::testing::WithParamInterface<FigureBattle> {};

TEST_P(BattleFigureInProgress, EveryUnitStandsAsItsFigure) {
    const FigureBattle& b = GetParam();
    atSea = b.atSea;
    std::vector<Placement> pc, ai;
    for (const auto& [id, count, z, atk, hp] : b.pc) Row(pc, id, count, z, atk, hp);
    for (const auto& [id, count, z, atk, hp] : b.ai) Row(ai, id, count, z, atk, hp);
    Battle(pc, ai, b.at, std::string("Battle_") + b.name);
}

INSTANTIATE_TEST_SUITE_P(
    BattleFigure, BattleFigureInProgress,
    ::testing::Values(
        FigureBattle{
            "land",
            false,
            {{"A1", 4, 0, 30, 400}, {"B1", 3, -2, 30, 400}, {"A2", 4, -4, 20, 300}, {"B3", 2, -6, 30, 500}},
            {{"D11", 4, 0, 30, 400},
             {"C11", 3, -2, 30, 400},
             {"C21", 4, -4, 20, 300},
             {"D31", 2, -6, 30, 500}},
            7},
        FigureBattle{"sea",
                     true,
                     {{"G61", 3, 0, 30, 600}, {"G81", 2, -3, 40, 900}, {"G71", 1, -6, 20, 900}},
                     {{"G61", 3, 0, 30, 600}, {"G51", 2, -3, 30, 700}, {"G82", 1, -6, 30, 900}},
                     4},
        FigureBattle{"air_siege",
                     false,
                     {{"F31", 2, 0, 30, 400},
                      {"G31", 1, -1, 30, 600},
                      {"E42", 2, -2, 40, 800},
                      {"C41", 2, -5, 40, 300},
                      {"D42", 1, -6, 40, 300}},
                     {{"A1", 4, 0, 30, 400}, {"E41", 2, -3, 30, 500}, {"B4", 2, -5, 30, 300}},
                     5}),
    [](const ::testing::TestParamInfo<FigureBattle>& info) { return std::string(info.param.name); });

}  // namespace battle_figure_test
