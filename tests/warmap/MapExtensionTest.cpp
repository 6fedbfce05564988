/*
 * Drives the war map's level tool through its real scene, with queued mouse and text input, and
 * checks the grid of cells it builds and the panel that edits one cell. The fixture writes the
 * start mode and its data to the preferences, loads the scene, and the tests then read the cells
 * back through their object names, which encode row, column, tile and item. Preferences must
 * therefore be set before the scene loads, and input needs frames to pass before its effect can be
 * read. Assets and profile live in temporary folders, so a test can add odd files or restart the
 * runtime on the same store.
 */
#include "warmap/MapExtension.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "core/PlayerPrefsExtend.h"
#include "economy/EquipmentManager.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/ScreenTestSupport.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "warmap/UI_AreaChoose.h"
#include "warmap/UI_MapArea.h"
#include "warmap/UI_MapExtension.h"

namespace map_extension_test {

namespace fs = std::filesystem;

// The environment variable wins over the built-in path, but only when it is set and not empty.
// Both the copying in Options and ReadAsset go through here, so they agree on one source.
fs::path SourceAssets() {
    if (const char* env = std::getenv("TINDELS_ASSETS"); env && *env) return env;
    return TINDELS_SOURCE_ASSETS;
}

// The tool's scene on an assets root of its own: the tables and templates copied, and a tile
// folder for map type 1 holding pictures, a picture with two dots and a file that is none.
class MapToolTest : public uitest::ScreenTest {
protected:
    // Runs more than once in a test that rebuilds the runtime, so the copying is guarded by a
    // flag: a second fs::copy onto files that already exist would throw. The returned folders are
    // the same on each call, which lets a rebuilt runtime find the profile its predecessor wrote.
    engine::RuntimeOptions Options() override {
        if (!copied) {
            const fs::path from = SourceAssets(), to = assets.path();
            for (const char* dir : {"Config", "Prefabs", "REFU", "Settings", "Sprites/Miracle"}) {
                // fs::copy creates only the last folder of its target, so "Sprites/Miracle" needs
                // "Sprites" to exist first.
                fs::create_directories((to / dir).parent_path());
                fs::copy(from / dir, to / dir, fs::copy_options::recursive);
            }
            fs::create_directories(to / "Sprites/War/1");
            // This folder lies outside the tile folder but is reachable from it by climbing:
            // Sprites/War/1/../../x is Sprites/x. The picture put here later is what a climbing
            // tile id aims at.
            fs::create_directories(to / "Sprites/x");
            // One picture serves under all the names, because the tests compare tile names and
            // whether a sprite has a picture, not what it shows.
            const fs::path picture = from / "Sprites/Revolution/Light.png";
            for (const char* name : {"land.png", "tree.png", "hill.png", "hill2.old.png"})
                fs::copy_file(picture, to / "Sprites/War/1" / name);
            // The temporary stream closes at the end of this statement, so the file is complete
            // before anything lists the folder.
            std::ofstream(to / "Sprites/War/1/readme.txt") << "not a tile";
            fs::copy_file(picture, to / "Sprites/x/secret.png");
            copied = true;
        }
        engine::RuntimeOptions o;
        o.assetsRoot = assets.str();
        o.profileDir = profile.str();
        return o;
    }
    // The base goes first because Keep reads the canvas and camera it provides, and both Keep and
    // the scene's registration must be done before a test calls Load.
    void SetUp() override {
        ScreenTest::SetUp();
        Keep();
        MapExtension::RegisterScene();
    }
    // The static state of the tool, the equipment and the preferences is cleared before the base
    // tears down, so nothing carries over to the next test in the same process.
    void TearDown() override {
        MapExtension::ResetForTests();
        EquipmentManager::ResetForTests();
        PlayerPrefsExtend::ResetForTests();
        ScreenTest::TearDown();
    }
    // The test's canvas and camera outlive the scene load, as the game's screen manager keeps them.
    void Keep() {
        engine::Object::DontDestroyOnLoad(root.canvas->gameObject());
        engine::Object::DontDestroyOnLoad(root.camera->gameObject());
    }
    // Runs three frames between loading the scene and reading the instance. The result can be null
    // when the tool did not come up, so callers that go on to use it should assert on it first.
    MapExtension* Load() {
        engine::SceneManager::LoadScene(MapExtension::kSceneName);
        Frames(3);
        return MapExtension::Instance();
    }
    // Start mode 0 builds an empty grid from the stored size. The map type is left as it is in the
    // preferences, so a test that wants another type stores it before calling this.
    MapExtension* LoadNew(int rows, int columns) {
        PlayerPrefsExtend::SetInt("handleType", 0);
        PlayerPrefsExtend::SetInt("row", rows);
        PlayerPrefsExtend::SetInt("column", columns);
        return Load();
    }
    // Start mode 1 builds the cells from the level text. The stored row and column are not touched
    // here; the grid's extent comes from the text.
    MapExtension* LoadText(const std::string& text) {
        PlayerPrefsExtend::SetInt("handleType", 1);
        PlayerPrefsExtend::SetString("mapStr", text);
        return Load();
    }
    // Reads from the source assets, not from the copy the runtime uses. Binary mode keeps the line
    // endings as authored, and a file that cannot be opened gives an empty string.
    static std::string ReadAsset(const std::string& relative) {
        std::ifstream in(SourceAssets() / relative, std::ios::binary);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }
    engine::Transform* Content(MapExtension* tool) { return tool->ui->content->transform(); }
    // Looks for the exact current name among the direct children, so an edit changes what finds a
    // cell: once a carrot is added, "1-4-land" is found only as "1-4-land-food3". Tests that
    // rename a cell keep its pointer instead of looking it up again. Gives null when no name
    // matches.
    UI_MapArea* Cell(MapExtension* tool, const std::string& name) {
        engine::Transform* content = Content(tool);
        for (int i = 0; i < content->childCount(); ++i)
            if (content->GetChild(i)->gameObject()->name() == name)
                return content->GetChild(i)->gameObject()->GetComponent<UI_MapArea>();
        return nullptr;
    }
    // Returns names in child order, which for the grid is the reverse of the order the cells were
    // made in. Children marked destroyed but still attached are left out, so a rebuilt list is not
    // counted together with its old entries.
    std::vector<std::string> Names(engine::Transform* parent) {
        std::vector<std::string> names;
        for (int i = 0; i < parent->childCount(); ++i)
            if (!parent->GetChild(i)->gameObject()->IsDestroyed())
                names.push_back(parent->GetChild(i)->gameObject()->name());
        return names;
    }
    UI_AreaChoose* Panel(MapExtension* tool) { return tool->ui->choosePanel->GetComponent<UI_AreaChoose>(); }
    // Opens the panel for a cell by clicking its click area; an open panel covers the grid, so
    // it is closed first with its close button.
    UI_AreaChoose* Open(MapExtension* tool, const std::string& cell) {
        if (tool->ui->choosePanel->activeSelf()) {
            Click(Panel(tool)->close_btn->gameObject());
            Frames(1);
        }
        UI_MapArea* area = Cell(tool, cell);
        // ASSERT_NE cannot be used here because it returns void from a function that has a result;
        // the failure is recorded and null handed back.
        EXPECT_NE(area, nullptr) << cell;
        if (!area) return nullptr;
        Click(area->btn->gameObject());
        Frames(1);
        return Panel(tool);
    }
    // The click gives the field the focus, and a frame has to handle it before text is queued or
    // the characters would have no field to go to. The second frame delivers them. The helper
    // clears nothing first.
    void Type(engine::InputField* field, const std::string& text) {
        Click(field->gameObject());
        Frames(1);
        engine::Input::QueueText(text);
        Frames(1);
    }
    // Does not check that the button accepts clicks: tests also tap buttons they expect to be
    // refused, and the asserts after the tap decide which it was.
    void Tap(engine::Button* button) {
        Frames(1);  // the panel's rules run first
        Click(button->gameObject());
        Frames(1);
    }

    // GoogleTest builds a new fixture for each test, so both folders start fresh per test and last
    // through a runtime restart inside one.
    testsupport::TempDir assets;
    testsupport::TempDir profile;
    bool copied = false;
};

// These three fixtures share their names with the global classes under test and hide them from
// here on. That is why the tests below write ::MapExtension and ::UI_AreaChoose, while UI_MapArea,
// which has no fixture, needs no prefix.
class MapExtension : public MapToolTest {};
class UI_MapExtension : public MapToolTest {};
class UI_AreaChoose : public MapToolTest {};

// Even rows hold one cell fewer; every cell sits where the war map puts its tile, later cells
// below earlier ones, and content fits the grid.
TEST_F(UI_MapExtension, ANewGridOfThreeByFiveHasRowsOfFiveFourAndFiveAtTheWarMapPlaces) {
    ::MapExtension* tool = LoadNew(3, 5);
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->MapType, 1);
    EXPECT_EQ(tool->HandleType, 0);
    engine::Transform* content = Content(tool);
    ASSERT_EQ(content->childCount(), 14);
    // Rows count from 1, so slot 0 stays unused and slots 1 to 3 take the 5 + 4 + 5 = 14 cells.
    int perRow[4] = {0, 0, 0, 0};
    for (int i = 0; i < content->childCount(); ++i) {
        auto* area = content->GetChild(i)->gameObject()->GetComponent<UI_MapArea>();
        ASSERT_NE(area, nullptr);
        ++perRow[area->CurRow];
        EXPECT_EQ(area->gameObject()->name(),
                  std::to_string(area->CurRow) + "-" + std::to_string(area->CurColumn) + "-land");
        EXPECT_EQ(area->CurSelectAreaName, "land");
        EXPECT_FALSE(area->HasItem());
    }
    EXPECT_EQ(perRow[1], 5);
    EXPECT_EQ(perRow[2], 4);
    EXPECT_EQ(perRow[3], 5);
    EXPECT_EQ(content->GetChild(0)->gameObject()->name(), "3-5-land") << "the last cell made is first";
    EXPECT_EQ(content->GetChild(13)->gameObject()->name(), "1-1-land");
    // Row 2 ends at column 4, so a fifth cell there must not exist.
    EXPECT_EQ(Cell(tool, "2-5-land"), nullptr);

    struct Place {
        const char* cell;
        float x, y;
    };
    // Columns lie 135 apart and rows 110 apart, and row 2 starts 70 further right than rows 1 and
    // 3. So 2-4 sits at x = -300 + 70 + 3 × 135 = 175 and y = -580 + 110 = -470, and 3-5 at x =
    // -300 + 4 × 135 = 240.
    for (const Place& p : {Place{"1-1-land", -300, -580}, Place{"2-1-land", -230, -470},
                           Place{"2-4-land", 175, -470}, Place{"3-5-land", 240, -360}}) {
        SCOPED_TRACE(p.cell);
        UI_MapArea* area = Cell(tool, p.cell);
        ASSERT_NE(area, nullptr);
        EXPECT_FLOAT_EQ(area->transform()->localPosition().x, p.x);
        EXPECT_FLOAT_EQ(area->transform()->localPosition().y, p.y);
    }
    // 174 × (5 + 5) wide, 400 + 169 × (3 + 5) high
    engine::Vector2 size = content->gameObject()->transformAs<engine::RectTransform>()->sizeDelta();
    EXPECT_FLOAT_EQ(size.x, 1740);
    EXPECT_FLOAT_EQ(size.y, 1752);
    ASSERT_TRUE(Cell(tool, "1-1-land")->img->sprite());
    EXPECT_TRUE(Cell(tool, "1-1-land")->img->sprite()->hasPicture()) << "Sprites/War/1/land";
}

// Loading an authored level: one cell per tile line, named by the table from the file's fields,
// with the carrot, timed-food and enemy labels; the map type comes from the first tile line.
TEST_F(UI_MapExtension, LoadingTheFirstLevelNamesOneCellPerTileLine) {
    // A different type is stored beforehand, so the 1 read back below can only have come from the
    // file, which also has to overwrite the preference.
    PlayerPrefsExtend::SetInt("mapType", 4);
    ::MapExtension* tool = LoadText(ReadAsset("Config/War/war1.txt"));
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->MapType, 1);
    EXPECT_EQ(PlayerPrefsExtend::GetInt("mapType", 0), 1);
    EXPECT_EQ(tool->CurFoodCount, 0) << "loaded carrot fields do not count";
    // Reversed to read in the order of the file's lines. Rows 2 and 4 hold four cells like the
    // others here, since a loaded level gets its cells from its lines and not from the shorter
    // even rows of a new grid.
    std::vector<std::string> names = Names(Content(tool));
    std::reverse(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"1-1-tree",
                                               "1-2-land-food2",
                                               "1-3-land",
                                               "1-4-tree",
                                               "2-1-land-food1",
                                               "2-2-land-foodTime-600",
                                               "2-3-land-enemy-Ecoph1_1-1-grass",
                                               "2-4-land-food3",
                                               "3-1-tree",
                                               "3-2-land-foodDouble",
                                               "3-3-tree-enemy-Ecoph1_2-2-grass",
                                               "3-4-tree",
                                               "4-1-hill",
                                               "4-2-hill2",
                                               "4-3-hill",
                                               "4-4-hill2",
                                               "5-1-hill2",
                                               "5-2-hill",
                                               "5-3-hill2",
                                               "5-4-hill"}));
    UI_MapArea* carrot = Cell(tool, "1-2-land-food2");
    ASSERT_NE(carrot, nullptr);
    EXPECT_TRUE(carrot->HaveFood);
    EXPECT_TRUE(carrot->food_go->activeSelf());
    EXPECT_EQ(carrot->Label(SelectType::Food)->text(), "food2");
    UI_MapArea* timed = Cell(tool, "2-2-land-foodTime-600");
    ASSERT_NE(timed, nullptr);
    EXPECT_TRUE(timed->HaveFoodTime);
    // The name keeps the seconds while the label shows minutes: 600 / 60 = 10.
    EXPECT_EQ(timed->Label(SelectType::FoodTime)->text(), "10分钟");
    UI_MapArea* enemy = Cell(tool, "3-3-tree-enemy-Ecoph1_2-2-grass");
    ASSERT_NE(enemy, nullptr);
    EXPECT_TRUE(enemy->HaveEnemy);
    // The name's parts after "enemy" are group, level and battle scene, so "Ecoph1_2-2-grass" is
    // group Ecoph1_2 at level 2. The label puts the level first.
    EXPECT_EQ(enemy->Label(SelectType::Enemy)->text(), "Lv:2\n<size=15>Group:Ecoph1_2</size>");
    EXPECT_EQ(enemy->CurSelectAreaName, "tree");
    ASSERT_NE(Cell(tool, "3-2-land-foodDouble"), nullptr);
    EXPECT_TRUE(Cell(tool, "3-2-land-foodDouble")->foodDouble_go->activeSelf());
    UI_MapArea* plain = Cell(tool, "1-3-land");
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(plain->HasItem());
    for (SelectType kind : {SelectType::Enemy, SelectType::Food, SelectType::Miracle})
        EXPECT_FALSE(plain->Marker(kind)->activeSelf());
    // 174 × (4 + 5) wide, 400 + 169 × (5 + 5) high
    engine::Vector2 size = Content(tool)->gameObject()->transformAs<engine::RectTransform>()->sizeDelta();
    EXPECT_FLOAT_EQ(size.x, 1566);
    EXPECT_FLOAT_EQ(size.y, 2090);
    // Row 4 is shifted like row 2: x = -300 + 70 + 2 × 135 = 40, y = -580 + 3 × 110 = -250.
    EXPECT_FLOAT_EQ(Cell(tool, "4-3-hill")->transform()->localPosition().x, 40);
    EXPECT_FLOAT_EQ(Cell(tool, "4-3-hill")->transform()->localPosition().y, -250);
}

// A level text with every item kind, and lines the parser refuses: they are skipped and named
// in the log, and the rest still loads.
TEST_F(UI_MapExtension, LoadingEveryItemKindAndSkippingBrokenLines) {
    // The first two lines are headers and make no cells. The lines end in "\r\n", and the carriage
    // return must not stick to the last field, or "miracle_1002" would not match its expected
    // name. Only the first tile line names a map type; the later ones stop earlier and still load.
    const std::string text =
        "id,row,col,tile,tag,param,enemyLevel,scene,mapType,rate\r\n"
        "level\r\n"
        "1,1,1,land,enemy,3,12,grass,2\r\n"
        "2,1,2,tree,foodTime,90\r\n"
        "3,1,3,land,diamond,5\r\n"
        "4,2,1,land,iron,7\r\n"
        "5,2,2,land,miracle_1002\r\n"
        "6,3,1\r\n"
        "7,x,2,land,\r\n"
        "\r\n"
        "8,3,4,land,\r\n";
    ::MapExtension* tool = LoadText(text);
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->MapType, 2);
    EXPECT_EQ(PlayerPrefsExtend::GetInt("mapType", 0), 2);
    std::vector<std::string> names = Names(Content(tool));
    std::reverse(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"1-1-land-enemy-3-12-grass", "1-2-tree-foodTime-90",
                                               "1-3-land-diamond-5", "2-1-land-iron-7",
                                               "2-2-land-miracle_1002", "3-4-land"}));
    EXPECT_TRUE(engine::Debug::CaptureContains("mapStr line 8"));
    EXPECT_TRUE(engine::Debug::CaptureContains("mapStr line 9"));
    UI_MapArea* enemy = Cell(tool, "1-1-land-enemy-3-12-grass");
    EXPECT_EQ(enemy->Label(SelectType::Enemy)->text(), "Lv:12\n<size=15>Group:3</size>");
    EXPECT_EQ(Cell(tool, "1-2-tree-foodTime-90")->Label(SelectType::FoodTime)->text(), "1.5分钟");
    EXPECT_EQ(Cell(tool, "1-3-land-diamond-5")->Label(SelectType::Diamond)->text(), "5");
    EXPECT_EQ(Cell(tool, "2-1-land-iron-7")->Label(SelectType::Iron)->text(), "7");
    UI_MapArea* miracle = Cell(tool, "2-2-land-miracle_1002");
    EXPECT_TRUE(miracle->HaveMiracle);
    EXPECT_EQ(miracle->Label(SelectType::Miracle)->text(), "") << "a miracle has no label";
    auto icon = miracle->miracle_go->GetComponent<engine::Image>()->sprite();
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->name(), "miracle_1") << "miracle 1002 shows the icon of miracle 1001";
    // rows 3, columns 4: 174 × 9 wide, 400 + 169 × 8 high
    engine::Vector2 size = Content(tool)->gameObject()->transformAs<engine::RectTransform>()->sizeDelta();
    // The fourth column comes from the single cell 3-4, although no row holds four cells. The
    // width follows the highest column number, not the number of cells in a row.
    EXPECT_FLOAT_EQ(size.x, 1566);
    EXPECT_FLOAT_EQ(size.y, 1752);
    Shot("UI_MapExtension");
}

// Pointer enter darkens the cell's picture and exit restores it.
TEST_F(UI_MapExtension, HoverTintsTheCell) {
    ::MapExtension* tool = LoadNew(1, 3);
    UI_MapArea* area = Cell(tool, "1-2-land");
    ASSERT_NE(area, nullptr);
    // The pointer goes to the cell's click area, while the tint is read from its picture, a
    // separate component.
    engine::Input::QueueMouseMove(Center(area->btn->gameObject()));
    Frames(1);
    EXPECT_EQ(area->img->color(), *engine::Color::FromHex("666666"));
    // A point near the screen's corner, away from the cell, so that the pointer leaves it.
    engine::Input::QueueMouseMove({5, 5});
    Frames(1);
    EXPECT_EQ(area->img->color(), engine::Color::white());
}

// Quitting forgets the map type and the start mode and keeps the grid size and the level text,
// in the store itself.
TEST_F(MapExtension, QuittingForgetsTypeAndModeAndKeepsRowColumnAndText) {
    // Stored before LoadNew so that the tool starts with type 3. Without a value other than the
    // fallback 1, the check that the key is gone after quitting would say less.
    PlayerPrefsExtend::SetInt("mapType", 3);
    PlayerPrefsExtend::SetInt("row", 2);
    PlayerPrefsExtend::SetInt("column", 4);
    PlayerPrefsExtend::SetString("mapStr", "kept");
    ::MapExtension* tool = LoadNew(2, 4);
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->MapType, 3);
    // The quit message is what makes the tool drop its keys, so it has to go out while the world
    // and the tool still exist.
    engine::World::Current().BroadcastQuit();
    // The old runtime is destroyed before the new one is built on the same profile folder, so the
    // two never hold it together and the checks below read what outlived the first.
    runtime.reset();
    runtime = std::make_unique<engine::Runtime>(Options());
    EXPECT_FALSE(PlayerPrefsExtend::HasKey("mapType"));
    EXPECT_FALSE(PlayerPrefsExtend::HasKey("handleType"));
    EXPECT_EQ(PlayerPrefsExtend::GetInt("row", 0), 2);
    EXPECT_EQ(PlayerPrefsExtend::GetInt("column", 0), 4);
    EXPECT_EQ(PlayerPrefsExtend::GetString("mapStr", ""), "kept");
}

// The panel lists the map type's ".png" files named up to the first ".", marking the cell's tile.
TEST_F(UI_AreaChoose, TheTileListNamesThePicturesWithoutExtension) {
    ::MapExtension* tool = LoadNew(2, 3);
    ::UI_AreaChoose* panel = Open(tool, "2-1-land");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(tool->ui->choosePanel->activeSelf());
    EXPECT_EQ(panel->areaTrans_txt->text(), "当前选择的地图块：2-1");
    EXPECT_EQ(panel->CurArea.get(), Cell(tool, "2-1-land"));
    // Five files give four names: "hill2.old.png" is cut at its first dot to "hill2", and
    // "readme.txt" is left out for its extension. The expected order is alphabetical.
    EXPECT_EQ(Names(panel->content->transform()),
              (std::vector<std::string>{"hill", "hill2", "land", "tree"}));
    // Exactly one entry may carry the mark, so the other three are checked for being unmarked too.
    for (const std::string& name : Names(panel->content->transform())) {
        SCOPED_TRACE(name);
        EXPECT_EQ(panel->content->transform()->Find(name)->Find("Select_img")->gameObject()->activeSelf(),
                  name == "land");
    }
    Frames(10);  // the refused buttons finish fading to their disabled tint
    Shot("UI_AreaChoose");
    // A second open of another cell lists the tiles once, not twice.
    Click(panel->close_btn->gameObject());
    Frames(1);
    EXPECT_FALSE(tool->ui->choosePanel->activeSelf());
    panel = Open(tool, "1-3-land");
    EXPECT_EQ(Names(panel->content->transform()).size(), 4u);
    EXPECT_EQ(panel->areaTrans_txt->text(), "当前选择的地图块：1-3");
}

// A map type that is no whole number falls back to 1: the tile folder is always
// "Sprites/War/<number>" inside the assets root.
TEST_F(UI_AreaChoose, AMapTypeThatIsNoWholeNumberFallsBackToOne) {
    // Written as strings under a key the tool reads as a number. Used as it stands, "../x" would
    // turn the tile folder into Sprites/War/../x, which is Sprites/x.
    for (const char* stored : {"../x", "abc"}) {
        SCOPED_TRACE(stored);
        PlayerPrefsExtend::SetString("mapType", stored);
        ::MapExtension* tool = LoadNew(1, 2);
        ASSERT_NE(tool, nullptr);
        EXPECT_EQ(tool->MapType, 1);
        EXPECT_TRUE(engine::Debug::CaptureContains("is not a whole number"));
        EXPECT_EQ(tool->ListTiles(), (std::vector<std::string>{"hill", "hill2", "land", "tree"}));
        // Without this the message logged for the first value would satisfy the check for the
        // second.
        engine::Debug::ClearCapture();
    }
    // The same for a level text whose first tile line names such a map type.
    ::MapExtension* tool =
        LoadText("id,row,col,tile,tag,param,enemyLevel,scene,mapType\nlevel\n1,1,1,land,,,,,../x\n");
    // The map type is the ninth field of the tile line. The fallback is also what gets stored, so
    // the bad text does not come back at the next start.
    EXPECT_EQ(tool->MapType, 1);
    EXPECT_EQ(PlayerPrefsExtend::GetInt("mapType", 0), 1);
    ::UI_AreaChoose* panel = Open(tool, "1-1-land");
    EXPECT_EQ(Names(panel->content->transform()),
              (std::vector<std::string>{"hill", "hill2", "land", "tree"}));
}

// A tile id from the level text reaches the assets only through their confined loader: one
// that climbs out shows a placeholder and loads nothing.
TEST_F(UI_AreaChoose, ATileIdThatClimbsOutOfTheTileFolderLoadsNothing) {
    ::MapExtension* tool = LoadText("h\nlevel\n1,1,1,../../x/secret,,,,,1\n");
    ASSERT_NE(tool, nullptr);
    // The name carries the id exactly as written in the level text; only the loading of the
    // picture is confined.
    UI_MapArea* area = Cell(tool, "1-1-../../x/secret");
    ASSERT_NE(area, nullptr);
    ASSERT_TRUE(area->img->sprite());
    // The file does exist, since Options copied a real picture there. The missing picture
    // therefore shows that the path was refused and not that nothing was found.
    EXPECT_FALSE(area->img->sprite()->hasPicture()) << "Sprites/x/secret.png stays out of reach";
}

// Picking a tile shows it, renames piece 2 (keeping an item) and moves the mark.
TEST_F(UI_AreaChoose, PickingATileRenamesPieceTwoAndMovesTheMark) {
    ::MapExtension* tool = LoadNew(1, 2);
    ::UI_AreaChoose* panel = Open(tool, "1-1-land");
    // Kept as a pointer because the cell is renamed below and its old name would no longer find
    // it.
    UI_MapArea* area = panel->CurArea.get();
    Frames(1);
    Click(panel->content->transform()->Find("tree")->gameObject());
    Frames(1);
    EXPECT_EQ(area->gameObject()->name(), "1-1-tree");
    EXPECT_EQ(area->CurSelectAreaName, "tree");
    for (const char* name : {"hill", "hill2", "land", "tree"})
        EXPECT_EQ(panel->content->transform()->Find(name)->Find("Select_img")->gameObject()->activeSelf(),
                  std::string(name) == "tree")
            << name;
    // Adds an item before the next pick to show that only the tile piece changes. Counting pieces
    // from 0, "1-1-tree-diamond-5" has row, column, tile and then the item, and picking hill2
    // replaces piece 2 alone.
    Type(panel->diamond_if.get(), "5");
    Tap(panel->diamondAdd_btn.get());
    EXPECT_EQ(area->gameObject()->name(), "1-1-tree-diamond-5");
    Click(panel->content->transform()->Find("hill2")->gameObject());
    Frames(1);
    EXPECT_EQ(area->gameObject()->name(), "1-1-hill2-diamond-5");
}

// One item per cell: a second add is refused until the first is removed.
TEST_F(UI_AreaChoose, ACellWithAnItemRefusesASecondUntilItIsRemoved) {
    ::MapExtension* tool = LoadNew(1, 2);
    ::UI_AreaChoose* panel = Open(tool, "1-1-land");
    UI_MapArea* area = panel->CurArea.get();
    Frames(1);
    // An add button that needs an input stays off until one is typed, and a remove button stays
    // off until the cell holds that kind of item.
    EXPECT_FALSE(panel->diamondAdd_btn->interactable()) << "no count typed";
    EXPECT_FALSE(panel->diamondRemove_btn->interactable());
    Type(panel->diamond_if.get(), "5");
    Tap(panel->diamondAdd_btn.get());
    EXPECT_EQ(area->gameObject()->name(), "1-1-land-diamond-5");
    EXPECT_TRUE(area->diamond_go->activeSelf());
    EXPECT_EQ(area->Label(SelectType::Diamond)->text(), "5");
    // Both kinds need no typed input, so the diamond already on the cell is the only reason for
    // the refusal. The refused carrot must not raise the count either, or it would use up one of
    // the three.
    Tap(panel->foodDoubleAdd_btn.get());
    Tap(panel->foodAdd_btn.get());
    EXPECT_EQ(area->gameObject()->name(), "1-1-land-diamond-5");
    EXPECT_FALSE(area->HaveFoodDouble);
    EXPECT_EQ(tool->CurFoodCount, 0);
    EXPECT_FALSE(panel->foodDoubleAdd_btn->interactable());
    EXPECT_TRUE(panel->diamondRemove_btn->interactable());
    Tap(panel->diamondRemove_btn.get());
    EXPECT_EQ(area->gameObject()->name(), "1-1-land");
    EXPECT_FALSE(area->HaveDiamond);
    EXPECT_FALSE(area->diamond_go->activeSelf());
    Tap(panel->foodDoubleAdd_btn.get());
    EXPECT_EQ(area->gameObject()->name(), "1-1-land-foodDouble");
}

// Three carrot fields since the start at most; a removal frees one, and loaded ones never count.
TEST_F(UI_AreaChoose, AFourthCarrotFieldCannotBeAddedAfterThree) {
    ::MapExtension* tool =
        LoadText("h\nlevel\n1,1,1,land,food1,,,,1\n2,1,2,land,\n3,1,3,land,\n4,1,4,land,\n5,1,5,land,\n");
    ASSERT_NE(tool, nullptr);
    ::UI_AreaChoose* panel = Open(tool, "1-1-land-food1");
    // Removing the loaded field must not take the count from 0 to -1, since that would later allow
    // a fourth add.
    Tap(panel->foodRemove_btn.get());
    EXPECT_EQ(panel->CurArea->gameObject()->name(), "1-1-land");
    EXPECT_EQ(tool->CurFoodCount, 0) << "the loaded field never counted, and the count stays at 0";
    for (const char* cell : {"1-2-land", "1-3-land", "1-4-land"}) {
        panel = Open(tool, cell);
        Tap(panel->foodAdd_btn.get());
    }
    EXPECT_EQ(tool->CurFoodCount, 3);
    // A carrot's number is the count after its own add, so the cells 1-2, 1-3 and 1-4 become
    // food1, food2 and food3.
    ASSERT_NE(Cell(tool, "1-4-land-food3"), nullptr);
    EXPECT_EQ(Cell(tool, "1-4-land-food3")->Label(SelectType::Food)->text(), "food3");
    panel = Open(tool, "1-5-land");
    Tap(panel->foodAdd_btn.get());
    EXPECT_FALSE(panel->foodAdd_btn->interactable());
    EXPECT_EQ(panel->CurArea->gameObject()->name(), "1-5-land");
    // Removing food2 brings the count from 3 to 2, and the next add is numbered 2 + 1 = 3, not
    // with the freed 2.
    panel = Open(tool, "1-3-land-food2");
    Tap(panel->foodRemove_btn.get());
    EXPECT_EQ(tool->CurFoodCount, 2);
    panel = Open(tool, "1-5-land");
    Tap(panel->foodAdd_btn.get());
    EXPECT_EQ(panel->CurArea->gameObject()->name(), "1-5-land-food3");
}

// Each add writes its label and name parts from the typed inputs; a remove cuts the name back.
TEST_F(UI_AreaChoose, EachAddWritesItsLabelAndNameFromTheInputs) {
    // One kind of item with the texts to type, in order, and the name and label expected after the
    // add. The field strings are object names under "Panel". At least one input is needed, because
    // the add button is picked inside the loop over them.
    struct Case {
        SelectType kind;
        std::vector<std::pair<std::string, std::string>> inputs;  // field, text
        std::string name, label;
    };
    const std::vector<Case> cases = {
        {SelectType::Enemy,
         {{"enemyGroup_if", "3"}, {"enemyLv_if", "12"}, {"enemyBattleScene_if", "grass"}},
         "1-1-land-enemy-3-12-grass",
         "Lv:12\n<size=15>Group:3</size>"},
        {SelectType::FoodTime, {{"foodTime_if", "90"}}, "1-1-land-foodTime-90", "1.5分钟"},
        {SelectType::Iron, {{"iron_if", "7"}}, "1-1-land-iron-7", "7"},
        {SelectType::Miracle, {{"miracle_if", "miracle_1003"}}, "1-1-land-miracle_1003", "miracle_1003"},
    };
    ::MapExtension* tool = LoadNew(1, 1);
    ::UI_AreaChoose* panel = Open(tool, "1-1-land");
    UI_MapArea* area = panel->CurArea.get();
    // The cases share one cell, which holds one item at a time, so each has to end with its
    // removal before the next add can succeed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Button* add = nullptr;
        engine::Button* remove = nullptr;
        for (size_t i = 0; i < c.inputs.size(); ++i) {
            Frames(1);
            add = c.kind == SelectType::Enemy      ? panel->enemyAdd_btn.get()
                  : c.kind == SelectType::FoodTime ? panel->foodTimeAdd_btn.get()
                  : c.kind == SelectType::Iron     ? panel->ironAdd_btn.get()
                                                   : panel->miracleAdd_btn.get();
            // Checked before each input, so for an enemy the add is refused with nothing typed,
            // with only the group, and with group and level. The frame above lets the panel react
            // to the previous text first.
            EXPECT_FALSE(add->interactable()) << "an input is missing";
            auto* field = panel->transform()
                              ->Find("Panel/" + c.inputs[i].first)
                              ->gameObject()
                              ->GetComponent<engine::InputField>();
            Type(field, c.inputs[i].second);
        }
        remove = c.kind == SelectType::Enemy      ? panel->enemyRemove_btn.get()
                 : c.kind == SelectType::FoodTime ? panel->foodTimeRemove_btn.get()
                 : c.kind == SelectType::Iron     ? panel->ironRemove_btn.get()
                                                  : panel->miracleRemove_btn.get();
        Tap(add);
        EXPECT_EQ(area->gameObject()->name(), c.name);
        EXPECT_TRUE(area->Has(c.kind));
        // A miracle added in the panel shows its typed id as label, whereas one loaded from a
        // level text has an empty label.
        EXPECT_EQ(area->Label(c.kind)->text(), c.label);
        Tap(remove);
        EXPECT_EQ(area->gameObject()->name(), "1-1-land");
        EXPECT_FALSE(area->HasItem());
    }
    // Read after the miracle was removed: the marker keeps the sprite it was last given, even
    // though the cell no longer has the item.
    auto icon = area->miracle_go->GetComponent<engine::Image>()->sprite();
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->name(), "miracle_2") << "miracle 1003 shows the icon of miracle 1002";
}

// The cell's name is the tool's output, so renaming follows its two shapes exactly.
TEST_F(UI_AreaChoose, SetNameAppendsOnAPlainCellAndCutsBackOnACellWithAnItem) {
    ::MapExtension* tool = LoadNew(1, 1);
    ::UI_AreaChoose* panel = Open(tool, "1-1-land");
    UI_MapArea* area = panel->CurArea.get();
    // One direct call of SetName: the kind and name parts passed in, the cell's tile, and the name
    // before and after.
    struct Step {
        SelectType kind;
        std::vector<std::string> parts;
        std::string tile, before, after;
    };
    // Parts are appended to a plain cell's name. On a cell with an item, an Area call swaps piece
    // 2 and keeps the rest, while an item kind with no parts cuts back to row, column and tile.
    // The cut does not depend on the kind matching: the Enemy step removes "iron-4".
    for (const Step& s : {Step{SelectType::Iron, {"iron", "4"}, "land", "1-1-land", "1-1-land-iron-4"},
                          Step{SelectType::Area, {}, "lake", "1-1-land-iron-4", "1-1-lake-iron-4"},
                          Step{SelectType::Enemy, {}, "lake", "1-1-lake-iron-4", "1-1-lake"},
                          Step{SelectType::Area, {}, "hill", "1-1-lake", "1-1-hill"},
                          Step{SelectType::Food, {"food1"}, "hill", "1-1-hill", "1-1-hill-food1"}}) {
        SCOPED_TRACE(s.after);
        // Name and tile are set by hand before the call, so a step does not rely on the one before
        // it having passed.
        area->gameObject()->name(s.before);
        area->CurSelectAreaName = s.tile;
        panel->SetName(s.kind, s.parts);
        EXPECT_EQ(area->gameObject()->name(), s.after);
    }
}

}  // namespace map_extension_test
