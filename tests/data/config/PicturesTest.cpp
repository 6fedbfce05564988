// The picture inventory behind `tindels --check-data`: every path the templates, tables and code
// name, the ones without a picture, and every picture loading once, headless, at a size its uses
// can draw. DataCheckPictures.EveryNamedSpriteHasAPicture is the part that fails while pictures are missing.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "BuildPaths.h"
#include "data/DataCheck.h"
#include "data/SpriteInventory.h"
#include "engine/base/AssetPath.h"
#include "engine/core/Resources.h"
#include "engine/render/PictureDecoder.h"
#include "engine/ui/Image.h"
#include "engine/ui/PrefabLoader.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture2D.h"
#include "support/EngineFixture.h"

namespace pictures_test {

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream buf;
    buf << in.rdbuf();
    return std::move(buf).str();
}

std::string Lower(std::string s) {
    return engine::AssetPath::Lower(s);
}

// Whether SVG text is well-formed XML as far as drawing needs: one root, every tag closed in order,
// attributes quoted. The decoder forgives what this refuses, and draws nothing of it.
bool WellFormed(std::string_view s, std::string& why) {
    std::vector<std::string> open;
    bool rootSeen = false;
    size_t i = 0;
    while ((i = s.find('<', i)) != std::string_view::npos) {
        if (s.compare(i, 4, "<!--") == 0) {
            size_t end = s.find("-->", i);
            if (end == std::string_view::npos) return why = "an unclosed comment", false;
            i = end + 3;
            continue;
        }
        if (s.compare(i, 2, "<?") == 0 || s.compare(i, 2, "<!") == 0) {
            size_t end = s.find('>', i);
            if (end == std::string_view::npos) return why = "an unclosed declaration", false;
            i = end + 1;
            continue;
        }
        // Up to the tag's end, skipping quoted values.
        size_t j = i + 1;
        char quote = 0;
        for (; j < s.size(); ++j) {
            if (quote) {
                if (s[j] == quote) quote = 0;
            } else if (s[j] == '"' || s[j] == '\'') {
                quote = s[j];
            } else if (s[j] == '>') {
                break;
            } else if (s[j] == '<') {
                return why = "a '<' inside a tag", false;
            }
        }
        if (j >= s.size()) return why = "an unclosed tag", false;
        std::string_view tag = s.substr(i + 1, j - i - 1);
        i = j + 1;
        if (tag.starts_with('/')) {
            std::string name(tag.substr(1));
            while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back()))) name.pop_back();
            if (open.empty() || open.back() != name)
                return why = "'</" + name + ">' closes nothing open", false;
            open.pop_back();
            continue;
        }
        const bool selfClosing = tag.ends_with('/');
        size_t nameEnd = tag.find_first_of(" \t\r\n/");
        std::string name(tag.substr(0, nameEnd));
        if (name.empty()) return why = "a tag without a name", false;
        // Attributes: name="value" pairs only.
        static const std::regex kAttrs(R"(^\s*([^\s=/>]+\s*=\s*("[^"]*"|'[^']*')\s*)*/?\s*$)");
        std::string rest(nameEnd == std::string_view::npos ? std::string_view() : tag.substr(nameEnd));
        if (!std::regex_match(rest, kAttrs))
            return why = "unquoted or broken attributes in <" + name + ">", false;
        if (open.empty()) {
            if (rootSeen) return why = "a second root element", false;
            rootSeen = true;
        }
        if (!selfClosing) open.push_back(name);
    }
    if (!open.empty()) return why = "<" + open.back() + "> is never closed", false;
    if (!rootSeen) return why = "no element", false;
    return true;
}

// One picture file: a well-formed SVG that declares its size, read by the engine and decoded at
// that size.
void CheckPicture(const fs::path& file, const std::string& ext) {
    const std::string bytes = ReadAll(file);
    if (ext == ".svg") {
        std::string why;
        EXPECT_TRUE(WellFormed(bytes, why)) << why;
        EXPECT_TRUE(engine::Texture2D::ReadSvgHeader(bytes))
            << "an SVG without a width and height or a viewBox";
    }
    auto texture = engine::Texture2D::FromEncoded(file.stem().string(), bytes);
    EXPECT_TRUE(texture) << "not a picture the engine reads";
    if (!texture) return;
    std::string why;
    SDL_Surface* s = engine::DecodePicture(*texture, 0, 0, &why);
    EXPECT_TRUE(s) << why;
    if (!s) return;
    EXPECT_EQ(s->w, texture->width());
    EXPECT_EQ(s->h, texture->height());
    SDL_FreeSurface(s);
}

class Pictures : public testsupport::EngineTest {};

}  // namespace

// Fails while a picture path has no picture; the message is the list the art is drawn from.
TEST(DataCheckPictures, EveryNamedSpriteHasAPicture) {
    engine::Runtime runtime(engine::RuntimeOptions{});
    const std::vector<std::string> missing = SpriteInventory::Missing();
    std::string list;
    for (const std::string& path : missing) list += "\n  " + path;
    EXPECT_TRUE(missing.empty()) << missing.size() << " picture paths have no picture:" << list;
}

TEST_F(Pictures, TheInventoryHoldsWhatTemplatesTablesAndCodeName) {
    const std::vector<SpriteInventory::Use> uses = SpriteInventory::Collect();
    std::set<std::string> paths;
    for (const std::string& p : SpriteInventory::Paths(uses)) paths.insert(Lower(p));
    struct Case {
        const char* path;
        const char* why;
    };
    const Case cases[] = {
        {"Sprites/Common/btn_green", "a template's image"},
        {"Sprites/Mission/harvest", "a table's icon column"},
        {"Sprites/Soldier/A2", "a soldier id of the soldier table"},
        {"Sprites/Soldier/G81", "the last epoch's soldier"},
        {"Sprites/Card/GiantList_Detail/giantdetail_frame_SSSR", "the top rarity's frame"},
        {"Sprites/Battle/epoch_7", "the last epoch's formation title"},
        {"Sprites/Main/epoch/0", "the first epoch's icon, counted from 0"},
        {"Sprites/Global/ui_diamond", "a currency icon the code names"},
        {"NewSprites/Icon/RewardIcon/Coin",
         "an address the code writes with \"Assets/Bundles/\" and \".png\""},
        {"Sprites/Piggy/piggy_level2", "a piggy level's art"},
        {"Sprites/IMRewardIcon/Gift_Ticket", "an IM gift kind"},
        {"Sprites/War/Cloud1", "the first of a map area's random clouds"},
        {"Sprites/War/Cloud3", "the last of a map area's random clouds"},
        {"Sprites/War/1/land", "the first level's ground"},
        {"Sprites/War/5/lake41", "a sea level's ground"},
    };
    for (const Case& c : cases) EXPECT_TRUE(paths.count(Lower(c.path))) << c.path << ": " << c.why;
    // Every giant of the card table has its portrait and card picture.
    size_t portraits = std::count_if(paths.begin(), paths.end(), [](const std::string& p) {
        return p.starts_with("sprites/portrait/portrait_");
    });
    EXPECT_GE(portraits, 80u);
    // Template uses name their file, node and property.
    auto fromTemplate = std::find_if(uses.begin(), uses.end(),
                                     [](const SpriteInventory::Use& u) { return !u.source.empty(); });
    ASSERT_NE(fromTemplate, uses.end());
    EXPECT_NE(fromTemplate->where.find(": node '"), std::string::npos) << fromTemplate->where;
}

// A picture path written out in the code is in the inventory, or begins paths it holds (a prefix
// the code completes with an id). A new literal without its line in the inventory fails here.
TEST_F(Pictures, EveryPicturePathTheCodeWritesIsInTheInventory) {
    std::set<std::string> paths;
    for (const std::string& p : SpriteInventory::Paths(SpriteInventory::Collect())) paths.insert(Lower(p));
    const fs::path src = fs::path(TINDELS_SOURCE_ASSETS).parent_path() / "src";
    static const std::regex kLiteral(
        R"lit("((?:Assets/Bundles/|assets/bundles/)?(?:Sprites|NewSprites|newSprites|newsprites|StaticFrame)/[^"\n]*)"(\s*\+)?)lit");
    std::vector<std::string> unlisted;
    size_t seen = 0;
    for (const auto& e : fs::recursive_directory_iterator(src)) {
        const std::string ext = e.path().extension().string();
        if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        if (e.path().filename() == "SpriteInventory.cpp") continue;
        std::istringstream lines(ReadAll(e.path()));
        for (std::string line; std::getline(lines, line);) {
            for (std::sregex_iterator it(line.begin(), line.end(), kLiteral), end; it != end; ++it) {
                const std::string before = line.substr(0, static_cast<size_t>(it->position()));
                if (before.find("//") != std::string::npos) continue;  // a comment
                std::string lit = (*it)[1];
                if ((*it)[2].matched || lit.ends_with('/') || lit.ends_with('_') ||
                    lit.find_first_of("{<") != std::string::npos)
                    continue;  // completed by the code: its rule lists the paths
                ++seen;
                const std::string path = Lower(SpriteInventory::Normalize(lit));
                bool listed = paths.count(path) > 0;
                if (!listed) {
                    auto next = paths.lower_bound(path);
                    listed = next != paths.end() && next->starts_with(path);
                }
                if (!listed) unlisted.push_back(lit + " (" + e.path().filename().string() + ")");
            }
        }
    }
    EXPECT_GT(seen, 50u);
    std::string list;
    for (const std::string& u : unlisted) list += "\n  " + u;
    EXPECT_TRUE(unlisted.empty()) << "picture paths in the code but not in SpriteInventory:" << list;
}

// Every picture file of the assets and of the build's generated root decodes headless, once, at
// its declared size; an SVG is well formed and declares its size; a generated picture is not also
// authored (the authored one would hide it); and where a template draws one sliced it has a border
// that fits.
TEST_F(Pictures, EveryPictureLoadsOnceAtTheSizeItsTemplatesUse) {
    ASSERT_FALSE(runtime->GeneratedRoot().empty()) << "the build's generated pictures are not found";
    ASSERT_TRUE(fs::is_directory(runtime->GeneratedRoot())) << runtime->GeneratedRoot();
    std::map<std::string, std::string> pictures;  // lower-cased path without extension → where
    for (const fs::path& root : {fs::path(runtime->AssetsRoot()), fs::path(runtime->GeneratedRoot())}) {
        const bool generated = root == fs::path(runtime->GeneratedRoot());
        size_t here = 0;
        for (const auto& e : fs::recursive_directory_iterator(root)) {
            const std::string ext = Lower(e.path().extension().string());
            if (!e.is_regular_file() || (ext != ".svg" && ext != ".png" && ext != ".jpg" && ext != ".jpeg"))
                continue;
            const std::string rel = e.path().lexically_relative(root).generic_string();
            if (rel.starts_with("cdn/")) continue;
            SCOPED_TRACE((generated ? "generated: " : "") + rel);
            ++here;
            const std::string key = Lower(rel.substr(0, rel.size() - ext.size()));
            const auto [seen, fresh] = pictures.emplace(key, rel);
            EXPECT_TRUE(fresh || !generated) << "also authored as " << seen->second;
            CheckPicture(e.path(), ext);
        }
        EXPECT_GT(here, 0u) << root;
    }

    // The templates' uses of vector pictures: a sliced one needs its border, within its size.
    std::vector<SpriteInventory::Use> uses = SpriteInventory::Collect();
    std::set<std::string> checked;
    for (const SpriteInventory::Use& u : uses) {
        if (u.source.empty() || u.texture || !checked.insert(u.source + "|" + u.node + "|" + u.key).second)
            continue;
        auto sprite = engine::Resources::Load<engine::Sprite>(u.path);
        if (!sprite || !sprite->texture()->isVector()) continue;
        auto original = engine::PrefabLoader::Load(u.source.substr(0, u.source.rfind('.')));
        if (!original) continue;
        const size_t slash = u.node.find('/');
        engine::GameObject* node = slash == std::string::npos ? original.get()
                                                              : engine::UITemplate::FindChild(
                                                                    original.get(), u.node.substr(slash + 1));
        auto* image = node ? node->GetComponent<engine::Image>() : nullptr;
        if (!image || image->sprite() != sprite) continue;
        SCOPED_TRACE(u.where);
        const engine::Vector4 b = sprite->border();
        if (image->type() == engine::Image::Type::Sliced) {
            EXPECT_GT(b.x + b.y + b.z + b.w, 0) << "drawn sliced, but the SVG declares no data-border";
            EXPECT_LT(b.x + b.z, sprite->rect().width);
            EXPECT_LT(b.y + b.w, sprite->rect().height);
        }
    }
}

TEST(SpriteInventory, NormalizesAddressesToSpritePaths) {
    const std::pair<const char*, const char*> cases[] = {
        {"Sprites/Common/btn_green", "Sprites/Common/btn_green"},
        {"Assets/Bundles/NewSprites/Icon/RewardIcon/Coin.png", "NewSprites/Icon/RewardIcon/Coin"},
        {"assets/bundles/newsprites/cogmarch/lab.PNG", "newsprites/cogmarch/lab"},
        {"Sprites/Pic/frame.svg", "Sprites/Pic/frame"},
        {"Sprites/Pic/frame.json", "Sprites/Pic/frame.json"},
    };
    for (auto [in, want] : cases) EXPECT_EQ(SpriteInventory::Normalize(in), want) << in;
}

// On a small assets tree: a template's sprites (also in a list and inside a nested template),
// a table's path, and which of them have a picture (an unreadable SVG has none).
TEST(SpriteInventory, ListsTheMissingOnesOfASmallTree) {
    testsupport::TempDir dir;
    auto write = [&](const std::string& rel, const std::string& text) {
        fs::create_directories((dir.path() / rel).parent_path());
        std::ofstream(dir.path() / rel, std::ios::binary) << text;
    };
    write("Prefabs/UI/UI_Probe.json", R"({"components": {"Image": {"sprite": "Sprites/Probe/bg"}},
        "children": [{"name": "Row", "template": "Item_Probe"},
                     {"name": "Icon", "components": {"Image": {"sprite": "Sprites/Probe/icon"}}}]})");
    write("Prefabs/UI/Item_Probe.json", R"({"components": {"Image": {"sprite": "Sprites/Probe/row"}}})");
    write("Config/Probe.json",
          R"({"rows": [{"icon": "Sprites/Probe/table_icon"}, {"icon": "Sprites/Probe/"}]})");
    write("Sprites/Probe/bg.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>)");
    write("Sprites/Probe/row.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"/>)");
    engine::Runtime runtime({"", dir.str()});
    const std::vector<SpriteInventory::Use> uses = SpriteInventory::Collect();
    std::set<std::string> paths;
    for (const std::string& p : SpriteInventory::Paths(uses)) paths.insert(p);
    for (const char* p :
         {"Sprites/Probe/bg", "Sprites/Probe/icon", "Sprites/Probe/row", "Sprites/Probe/table_icon"})
        EXPECT_TRUE(paths.count(p)) << p;
    EXPECT_FALSE(paths.count("Sprites/Probe/")) << "a folder is no picture path";
    const std::vector<std::string> missing = SpriteInventory::Missing();
    EXPECT_TRUE(std::find(missing.begin(), missing.end(), "Sprites/Probe/bg") == missing.end());
    for (const char* p : {"Sprites/Probe/icon", "Sprites/Probe/row", "Sprites/Probe/table_icon"})
        EXPECT_TRUE(std::find(missing.begin(), missing.end(), p) != missing.end()) << p;

    std::ostringstream out;
    EXPECT_EQ(::DataCheck::Print(out), 1);
    EXPECT_NE(out.str().find("no picture: Sprites/Probe/icon (Prefabs/UI/UI_Probe.json: node 'UI_Probe/Icon' "
                             "property 'sprite')"),
              std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find("no picture: Sprites/Probe/table_icon (Config/Probe)"), std::string::npos)
        << out.str();
}

// A template naming a component that no one registers fails the check; one naming a scene's own
// component (registered only as the game loads that scene) does not.
TEST(DataCheckTemplates, FailOnAComponentNoOneRegistered) {
    testsupport::TempDir dir;
    auto write = [&](const std::string& rel, const std::string& text) {
        fs::create_directories((dir.path() / rel).parent_path());
        std::ofstream(dir.path() / rel, std::ios::binary) << text;
    };
    write("Prefabs/Probe/Broken.json",
          R"({"children": [{"name": "Part", "components": {"NoSuchPart": {}}}]})");
    write("Prefabs/Goblins/Cell.json", R"({"components": {"GoblinsCell": {}}})");
    write("Prefabs/Cogmarch/Troop.json", R"({"components": {"MiniGame.Cogmarch.ItemTroop": {}}})");
    engine::Runtime runtime({"", dir.str()});
    std::ostringstream out;
    EXPECT_EQ(::DataCheck::Print(out), 1);
    EXPECT_NE(
        out.str().find("Templates: 1 unknown components FAILED\n"
                       "    Prefabs/Probe/Broken.json: node 'Broken/Part': unknown component 'NoSuchPart'"),
        std::string::npos)
        << out.str();
    EXPECT_EQ(out.str().find("GoblinsCell"), std::string::npos) << out.str();
    EXPECT_EQ(out.str().find("ItemTroop"), std::string::npos) << out.str();
}

TEST(SvgWellFormed, RefusesWhatTheDecoderWouldForgive) {
    const std::pair<const char*, bool> cases[] = {
        {R"(<?xml version="1.0"?><svg width="4" height="4"><g><rect x="1"/></g></svg>)", true},
        {R"(<svg width="4" height="4"><!-- a <note> --><path d="M0 0"/></svg>)", true},
        {R"(<svg width="4" height="4"><g><rect/></svg>)", false},
        {R"(<svg width="4" height="4"><rect x=1/></svg>)", false},
        {R"(<svg width="4" height="4"></svg><svg/>)", false},
        {R"(<svg width="4" height="4"><rect)", false},
        {"", false},
    };
    for (auto [text, ok] : cases) {
        std::string why;
        EXPECT_EQ(WellFormed(text, why), ok) << text << ": " << why;
    }
}

}  // namespace pictures_test
