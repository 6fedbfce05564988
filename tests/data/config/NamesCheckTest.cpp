// The word keys and clips `tindels --check-data` follows: the literals the code passes to the word
// and sound loaders (a scan of src/), the templates' and tables' keys and the names the helpers
// build, each looked up where the game looks for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "BuildPaths.h"
#include "data/DataCheck.h"
#include "data/DataCheckNames.h"
#include "data/SpriteInventory.h"
#include "engine/core/Runtime.h"
#include "support/EngineFixture.h"

namespace names_check_test {

namespace {

namespace fs = std::filesystem;

const fs::path& Sources() {
    static const fs::path src = fs::path(TINDELS_SOURCE_ASSETS).parent_path() / "src";
    return src;
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += "\n  " + l;
    return out;
}

bool Has(const std::vector<std::string>& lines, const std::string& text) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l == text; });
}

}  // namespace

// The real tree: every word the code, templates and tables ask for is in all four languages.
TEST(NamesCheck, EveryWordTheGameAsksForIsInEveryLanguage) {
    engine::Runtime runtime(engine::RuntimeOptions{});
    std::vector<DataCheckNames::Ask> asks = DataCheckNames::ScanSources(Sources());
    EXPECT_GT(asks.size(), 400u) << "the scan found few of the code's literals";
    for (DataCheckNames::Ask& a : DataCheckNames::FromAssets()) asks.push_back(std::move(a));
    const std::vector<std::string> missing = DataCheckNames::WordProblems(asks);
    EXPECT_TRUE(missing.empty()) << missing.size() << " words are missing:" << Lines(missing);
}

TEST(NamesCheck, EveryClipTheGameAsksForResolves) {
    engine::Runtime runtime(engine::RuntimeOptions{});
    std::vector<DataCheckNames::Ask> asks = DataCheckNames::ScanSources(Sources());
    for (DataCheckNames::Ask& a : DataCheckNames::FromAssets()) asks.push_back(std::move(a));
    std::set<std::string> clips;
    for (const DataCheckNames::Ask& a : asks)
        if (a.kind == DataCheckNames::Kind::Clip) clips.insert(a.name);
    for (const char* clip :
         {"Sound/Win", "Sound/Lose", "Sound/bgm1", "Sound/EXPLODE3", "Sound/Cogmarch/SE/Get.mp3"})
        EXPECT_TRUE(clips.contains(clip)) << clip;
    const std::vector<std::string> missing = DataCheckNames::ClipProblems(asks);
    EXPECT_TRUE(missing.empty()) << Lines(missing);
}

// The carrots of the campaign map and ZizUzevur's pictures at the address its controller loads.
TEST(NamesCheck, ThePicturesHelpersBuildAreInTheInventory) {
    engine::Runtime runtime(engine::RuntimeOptions{});
    std::set<std::string> paths;
    for (const std::string& p : SpriteInventory::Paths(SpriteInventory::Collect())) paths.insert(p);
    for (const char* p : {"Sprites/War/war_food1_1", "Sprites/War/war_food1_2", "Sprites/War/war_food2_1",
                          "Sprites/War/war_food2_2", "NewSprites/ZizUzevur/Entity/90",
                          "NewSprites/ZizUzevur/Frame/34", "NewSprites/ZizUzevur/Di/5"})
        EXPECT_TRUE(paths.contains(p)) << p;
}

// A small tree: a word only in Chinese, a loading tip the helper builds but no list holds, a
// clip the code plays that is not there; a comment, a completed prefix and a present clip pass.
TEST(NamesCheck, FailsForWhatASmallTreeLacks) {
    testsupport::TempDir dir;
    auto write = [&](const fs::path& rel, const std::string& text) {
        fs::create_directories((dir.path() / rel).parent_path());
        std::ofstream(dir.path() / rel, std::ios::binary) << text;
    };
    std::string tips;
    for (int i = 1; i < 13; ++i) tips += R"(, {"id": "Tips)" + std::to_string(i) + R"(", "word": "t"})";
    const std::string both = R"({"id": "确定", "word": "OK"})" + tips;
    write("assets/Config/LocalizedConfig.json",
          R"({"config_zh_cn": [)" + both +
              R"(, {"id": "仅中文", "word": "仅中文"}, {"id": "模板", "word": "模板"}],
              "config_en": [)" +
              both +
              R"(, {"id": "模板", "word": "Template"}],
              "config_korean": [)" +
              both + R"(, {"id": "模板", "word": "x"}], "config_ja": [)" + both +
              R"(, {"id": "模板", "word": ""}]})");
    write("assets/Prefabs/UI/UI_Probe.json",
          R"({"components": {"Text": {"text": "模板"}, "LocalizationtText": {"key": "模板"}}})");
    write("assets/Sound/Win.wav", "RIFF");
    write("src/ui/Probe.cpp", R"(
void Probe(bool win, int n) {
    LocalizationHelper::GetWord("确定");
    Fennick::CustomFennickUtil::GetWord("仅中文", n);
    LocalizationHelper::GetWord("Tips" + std::to_string(n));
    // LocalizationHelper::GetWord("注释");
    SoundMgr::PlaySound(win ? "Win" : "Lose", 1, false);
}
)");
    write("src/minigames/cogmarch/Probe.cpp", R"(void Probe() { audio->PlaySound("Get"); })");

    engine::Runtime runtime({"", (dir.path() / "assets").string()});
    EXPECT_EQ(DataCheckNames::SourcesBesideAssets(), fs::path()) << "src/ without the game's folders";
    std::vector<DataCheckNames::Ask> asks = DataCheckNames::ScanSources(dir.path() / "src");
    std::set<std::string> names;
    for (const DataCheckNames::Ask& a : asks) names.insert(a.name);
    EXPECT_EQ(names, (std::set<std::string>{"确定", "仅中文", "Sound/Win", "Sound/Lose",
                                            "Sound/Cogmarch/SE/Get.mp3"}));
    for (DataCheckNames::Ask& a : DataCheckNames::FromAssets()) asks.push_back(std::move(a));

    const std::vector<std::string> words = DataCheckNames::WordProblems(asks);
    EXPECT_EQ(words.size(), 3u) << Lines(words);
    EXPECT_TRUE(Has(words, "no word in en, korean, ja: 仅中文 (ui/Probe.cpp:4)")) << Lines(words);
    EXPECT_TRUE(Has(words, "no word in ja: 模板 (Prefabs/UI/UI_Probe.json: a LocalizationtText key)"))
        << Lines(words);
    EXPECT_TRUE(
        Has(words, "no word in zh_cn, en, korean, ja: Tips13 (UI_LoadScene: a loading tip, \"Tips\" + 1…13)"))
        << Lines(words);

    const std::vector<std::string> clips = DataCheckNames::ClipProblems(asks);
    EXPECT_TRUE(Has(clips, "no clip: Sound/Lose (ui/Probe.cpp:7)")) << Lines(clips);
    EXPECT_TRUE(Has(clips, "no clip: Sound/Cogmarch/SE/Get.mp3 (minigames/cogmarch/Probe.cpp:1)"))
        << Lines(clips);
    EXPECT_FALSE(Has(clips, "no clip: Sound/Win (ui/Probe.cpp:7)")) << Lines(clips);
}

}  // namespace names_check_test
