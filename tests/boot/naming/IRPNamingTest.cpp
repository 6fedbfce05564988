#include "boot/IRPNaming.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/EngineFixture.h"

namespace irpnaming_test {

namespace {

namespace fs = std::filesystem;

void Touch(const fs::path& root, const std::string& rel) {
    fs::create_directories((root / rel).parent_path());
    std::ofstream(root / rel) << "x";
}

}  // namespace

TEST(IRPNaming, TheNamingTable) {
    struct Case {
        const char* path;
        bool folder;
        const char* property;
        const char* text;
    };
    const Case cases[] = {
        {"Sprites/Main/UI_Main_ADTicket.png", false, "Sprites_Main_UI_Main_ADTicket_png",
         "Sprites/Main/UI_Main_ADTicket"},
        {"3Dart/shader/Detail Texture.shader", false, "_3Dart_shader_DetailTexture_shader",
         "3Dart/shader/Detail Texture"},
        {"Config/BattleEnemy/10A1_10A2(2).asset", false, "Config_BattleEnemy_10A1_10A2_2_asset",
         "Config/BattleEnemy/10A1_10A2(2)"},
        {"Effect/FX_Z/T_X/Valley-Grass2d-02.png", false, "Effect_FX_Z_T_X_ValleyGrass2d02_png",
         "Effect/FX_Z/T_X/Valley-Grass2d-02"},
        {"Sprites/Christmas/姜饼人.png", false, "Sprites_Christmas_姜饼人_png", "Sprites/Christmas/姜饼人"},
        {"Effect/FX_Shield/Shield_Model.FBX", false, "Effect_FX_Shield_Shield_Model_FBX",
         "Effect/FX_Shield/Shield_Model"},
        {"Scenes/Building/Tex/.mayaSwatches/Cobblestone_01.png_hcm.swatch", false,
         "Scenes_Building_Tex__mayaSwatches_Cobblestone_01_png_hcm_swatch",
         "Scenes/Building/Tex/.mayaSwatches/Cobblestone_01.png_hcm"},
        {"AssetsInit.bytes", false, "AssetsInit_bytes", "AssetsInit"},
        {"3Dart", true, "Directory__3Dart", "3Dart/"},
        {"Sprites/Card/Star", true, "Directory_Sprites_Card_Star", "Sprites/Card/Star/"},
        {"Sprites/ProtraitBorder/0", true, "Directory_Sprites_ProtraitBorder_0", "Sprites/ProtraitBorder/0/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(c.folder ? IRPNaming::FolderProperty(c.path) : IRPNaming::FileProperty(c.path), c.property);
        std::string text = c.folder ? IRPNaming::FolderText(c.path) : IRPNaming::FileText(c.path);
        EXPECT_EQ(text, c.text);
        std::string path = c.path;
        if (c.folder) {
            EXPECT_TRUE(text.ends_with("/"));
        } else {
            EXPECT_FALSE(text.ends_with(path.substr(path.rfind('.'))));
        }
    }
}

TEST(IRPNaming, AFixtureTreeGivesItsHeader) {
    testsupport::TempDir tree;
    for (const char* f : {"AssetsInit.txt", "Config/Hero(1).json", "Sprites/Icon-A.png", "3D/m.FBX",
                          "3D/m.fbx", "Settings/AppSecrets.json", "cdn/x/ABCompareInfo.conf"})
        Touch(tree.path(), f);
    IRPNaming::Registry registry = IRPNaming::Build(tree.path());
    EXPECT_TRUE(registry.errors.empty());
    EXPECT_EQ(IRPNaming::Header(registry),
              "// The asset-name registry, generated from the asset tree by the build; do not edit.\n"
              "#pragma once\n"
              "\n"
              "struct IRP {\n"
              "    static constexpr const char* _3D_m_FBX = \"3D/m\";\n"
              "    static constexpr const char* _3D_m_fbx = \"3D/m\";\n"
              "    static constexpr const char* AssetsInit_txt = \"AssetsInit\";\n"
              "    static constexpr const char* Config_Hero_1_json = \"Config/Hero(1)\";\n"
              "    static constexpr const char* Sprites_IconA_png = \"Sprites/Icon-A\";\n"
              "};\n"
              "\n"
              "struct IRP_Directory {\n"
              "    static constexpr const char* Directory__3D = \"3D/\";\n"
              "    static constexpr const char* Directory_Config = \"Config/\";\n"
              "    static constexpr const char* Directory_Sprites = \"Sprites/\";\n"
              "};\n");
}

TEST(IRPNaming, NamesThatClashAreReportedWithBothPaths) {
    testsupport::TempDir tree;
    Touch(tree.path(), "Sprites/icon a.png");
    Touch(tree.path(), "Sprites/icon@a.png");
    Touch(tree.path(), "Sprites/bad+name.png");
    IRPNaming::Registry registry = IRPNaming::Build(tree.path());
    ASSERT_EQ(registry.errors.size(), 2u);
    EXPECT_NE(registry.errors[0].find("\"Sprites/bad+name.png\""), std::string::npos) << registry.errors[0];
    EXPECT_NE(registry.errors[1].find(
                  "\"Sprites/icon a.png\" and \"Sprites/icon@a.png\" both give \"Sprites_icona_png\""),
              std::string::npos)
        << registry.errors[1];
}

}  // namespace irpnaming_test
