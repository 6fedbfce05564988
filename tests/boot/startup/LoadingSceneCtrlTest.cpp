// The loading screen's start-up against a test devserver that packs a small tree, on the manual
// clock with the desktop host: the steps and their titles, the bar, the tips, the age rule, the
// stored CDN domain, the clear button, the retry box of each step that fails and the login bound.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "boot/AssetsLoadConfig.h"
#include "boot/AssetsLoaderMgr.h"
#include "boot/LoadSceneManager.h"
#include "boot/LoadingSceneCtrl.h"
#include "boot/PreLoadAssetsMgr.h"
#include "core/AppSecrets.h"
#include "core/GameUtils.h"
#include "core/LogMgr.h"
#include "core/PlayerPrefsExtend.h"
#include "core/TaskCoroutineManager.h"
#include "core/TweenMgr.h"
#include "engine/assets/Bundles.h"
#include "engine/base/Debug.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Screen.h"
#include "net/Http.h"
#include "platform/AnalyticsCtrl.h"
#include "platform/AppCfg.h"
#include "platform/CustomLocalKey.h"
#include "platform/SdkMgr.h"
#include "support/AnalyticsLines.h"
#include "support/BundleTree.h"
#include "support/DevServerFixture.h"
#include "support/RecordingPlatform.h"
#include "support/Screenshot.h"
#include "ui/UIMgr.h"
#include "ui/UI_Message.h"

namespace loadingscenectrl_test {

namespace fs = std::filesystem;
using nlohmann::ordered_json;
using LoginAnswer = testsupport::RecordingPlatform::Login;

// Below a CDN folder the program looks for its publish configuration under this path, so
// WriteConfig, the product lists, the scripted stall and the withheld file must share it. A
// mismatch would make the request miss the file, and the start would stop at its first step.
constexpr const char* kConfigs = "tolvex/onlinetindel/taptap/v1_0_11/Configs/";
// The tips open with this line, newline included. One of the two lines below follows it, chosen by
// isNotRestartGame: kClearLine when it is true, kRestartLine when it is false.
constexpr const char* kFirstLine = "首次加载较慢,敬请谅解!\n";
constexpr const char* kClearLine = "若无法进入游戏，请点击下方按钮清理资源进入游戏";
constexpr const char* kRestartLine = "若无法进入游戏，请点击下方按钮重新进入游戏";

// Reads a real project asset byte for byte; binary mode keeps line endings as they are. There is
// no check that the file opened, so a wrong path gives an empty string, and the test goes wrong
// later, where the asset is used.
std::string SourceAsset(const std::string& relative) {
    std::ifstream in(std::string(TINDELS_SOURCE_ASSETS) + "/" + relative, std::ios::binary);
    std::ostringstream buf;
    buf << in.rdbuf();
    return std::move(buf).str();
}

// A publish configuration whose bundles are the packed "game" folder, with `extra` merged in.
ordered_json Config(const ordered_json& extra = ordered_json::object()) {
    // The ${DEVSERVER} placeholder is replaced by the server's own base address by the time the
    // program reads the value, so a configuration can be written without knowing the port.
    ordered_json cfg = {{"version", "1.0.0"},
                        {"cdnURL", "${DEVSERVER}/cdn/game"},
                        {"isNotRestartGame", true},
                        {"loadingTipsStr", ""},
                        {"logLevel", 1},
                        {"payCfg", {{"useRemoteCfg", true}}}};
    // The merge is shallow: a key in `extra` replaces the whole value of the same key. Passing a
    // payCfg, for example, would drop useRemoteCfg unless it is repeated, while a new key such as
    // gameCfg is simply added.
    cfg.update(extra);
    return cfg;
}

// The fixture bears the same name as the controller under test, so inside this namespace the plain
// name means the fixture and `::LoadingSceneCtrl` the game's class. SetUp leaves a start prepared
// but pumps no frame after it; a test either waits on that one with Until or changes files,
// `login` or stored values and calls Restart, because those are read as the start runs.
class LoadingSceneCtrl : public testsupport::DevServerFixture {
protected:
    // The order matters. The tree has to be complete before the base SetUp, since the packed
    // folder copied below exists only once that has run. Begin comes last because it needs the
    // server's address and the configuration in folder "a".
    void SetUp() override {
        tree.Write("Settings/AppSecrets.json", SourceAsset("Settings/AppSecrets.json"));
        tree.Write("Prefabs/Scenes/LoadingScene.json", SourceAsset("Prefabs/Scenes/LoadingScene.json"));
        tree.Write("Prefabs/UI/UI_Message.json", SourceAsset("Prefabs/UI/UI_Message.json"));
        // Two bundles that differ in their "first" flag. The tests look for "config", the one
        // marked for the first load, and the restart test counts exactly one download.
        tree.Write("cdn/game/BundlePack.json",
                   R"([{"name": "config", "first": true, "folders": ["Config"]},
                       {"name": "prefabs", "first": false, "folders": ["Prefabs"]}])");
        DevServerFixture::SetUp();
        // A copy of the packed folder served as plain files, so a test can withhold one of them.
        fs::copy(DataDir().path() / "packed" / "game", tree.root() / "cdn" / "plain",
                 fs::copy_options::recursive);
        WriteConfig("a", Config());
        tree.Write(std::string("cdn/a/") + kConfigs + "ProductConfig.json", R"([{"name": "a"}])");
        Begin();
    }
    // The game's statics are cleared while the runtime and the server of the base fixture are
    // still up; the base then takes those down.
    void TearDown() override {
        Reset();
        DevServerFixture::TearDown();
    }
    // The server's /cdn/ addresses map onto this directory, so cdn/a/... in the tree is what
    // BaseUrl() + "/cdn/a" serves. Files written or renamed there between starts change what the
    // next start receives.
    std::string AssetsDir() const override { return (tree.root() / "cdn").string(); }
    std::vector<std::string> ExtraArgs() const override { return {"--quiet", "--test-routes"}; }
    // The profile directory comes from a member that outlives the runtime. Stored preferences and
    // downloaded bundles therefore carry over from one Restart to the next, unless a fresh profile
    // is asked for.
    engine::RuntimeOptions Options() override {
        engine::RuntimeOptions o;
        o.assetsRoot = tree.root().string();
        o.profileDir = profile->str();
        return o;
    }
    // These classes keep their state in statics, which outlive the runtime object. Without the
    // reset a second start in the same process would find the steps, configuration and bundles of
    // the first. A class that gains static state used during the start belongs in this list.
    static void Reset() {
        engine::Time::timeScale(1);
        Fennick::AppCfg::ResetForTests();
        AssetsLoaderMgr::ResetForTests();
        AssetsLoadConfig::ResetForTests();
        Fennick::PreLoadAssetsMgr::ResetForTests();
        Fennick::TaskCoroutineManager::ResetForTests();
        Fennick::SdkMgr::ResetForTests();
        Fennick::TweenMgr::ResetForTests();
        Fennick::GameUtils::ResetForTests();
        ::LoadingSceneCtrl::ResetForTests();
        ::LoadSceneManager::ResetForTests();
        ::UIMgr::ResetForTests();
        AnalyticsCtrl::ResetForTests();
        PlayerPrefsExtend::ResetForTests();
        Http::ResetForTests();
        AppSecrets::ResetForTests();
        Fennick::LogMgr::ResetForTests();
    }

    // The configuration below CDN folder `folder`.
    void WriteConfig(const std::string& folder, const ordered_json& cfg) {
        tree.Write("cdn/" + folder + "/" + kConfigs + "PublishConfig_Develop.json", cfg.dump(2));
    }
    // Runs the program's start afresh (a new runtime, on the same profile unless a fresh one is
    // asked for): the platform, the loading scene and a stand-in start scene.
    void Restart(bool freshProfile = false) {
        // Statics go first, while the old runtime still exists, then the runtime, and then, if
        // asked, its profile. Replacing `profile` deletes the old directory's owner, so the
        // runtime using it must be gone by then. Begin needs the new runtime in place.
        Reset();
        runtime.reset();
        if (freshProfile) profile = std::make_unique<testsupport::TempDir>();
        runtime = std::make_unique<engine::Runtime>(Options());
        Begin();
    }
    // Prepares a start without pumping a frame. A test can therefore still change something after
    // Restart and before its first Until, as the stalled-configuration test does with the CDN
    // domain.
    void Begin() {
        engine::Debug::ClearCapture();
        engine::Screen::SetResolution(1080, 1920);
        Fennick::AppCfg::CDNDomain(BaseUrl() + "/cdn/a");
        Fennick::SdkMgr::Instance()->init(nullptr);  // the host is chosen, then replaced by the recording one
        host = testsupport::RecordingPlatform::Install();
        // `login` is copied here once per start. Setting it later has no effect on a running
        // start; to change the answer midway a test writes host->loginAnswer itself.
        host->loginAnswer = login;
        // The count belongs to one Begin. RestartInPlace does not pass through here, so its second
        // arrival makes the count 2.
        startScenes = 0;
        engine::SceneManager::RegisterScene("StartScene", [this] { ++startScenes; });
        ::LoadingSceneCtrl::RegisterScene();
        engine::SceneManager::LoadScene(::LoadingSceneCtrl::kSceneName);
    }
    ::LoadingSceneCtrl* Ctrl() { return ::LoadingSceneCtrl::HeldInstance(); }
    const std::vector<LoadingType>& Steps() { return ::LoadingSceneCtrl::RecordedSteps(); }
    bool Until(const std::function<bool()>& done) { return testsupport::PumpUntil(done, 20); }
    bool ReachesStartScene() {
        return Until([&] { return startScenes > 0 && Steps().size() == 4; });
    }
    // Answers false while no controller exists, so it can be polled from the first frame on.
    bool BoxShows(const std::string& content) {
        ::LoadingSceneCtrl* ctrl = Ctrl();
        return ctrl && ctrl->boxPanel->IsShown() && ctrl->boxPanel->teContent->text() == content;
    }
    // A click where a player would press: through the input, at the centre of the object.
    void Click(engine::Component* target) {
        // Corners 0 and 2 lie diagonally opposite, so half their sum is the centre. Press and
        // release go into separate frames, so that the UI sees a button down and then a button up.
        // As the click passes through the input, whatever lies on top receives it, not necessarily
        // `target`.
        engine::Vector2 q[4];
        engine::RectTransformUtility::ScreenCorners(
            target->gameObject()->transformAs<engine::RectTransform>(), nullptr, q);
        const engine::Vector2 at = (q[0] + q[2]) * 0.5f;
        engine::Input::QueueMouseMove(at);
        engine::Input::QueueMouseButton(0, true);
        Frames(1);
        engine::Input::QueueMouseButton(0, false);
        Frames(1);
    }
    void Shot(const std::string& name) { testsupport::Shot(*runtime, name); }

    testsupport::BundleTree tree;
    // Held by pointer so that Restart can swap the directory for an empty one.
    std::unique_ptr<testsupport::TempDir> profile = std::make_unique<testsupport::TempDir>();
    std::shared_ptr<testsupport::RecordingPlatform> host;
    LoginAnswer login = LoginAnswer::Adult;
    int startScenes = 0;
};

TEST_F(LoadingSceneCtrl, TheStepsRunInOrderUnderTheirTitlesToTheStartScene) {
    // Each step's title as the step is recorded.
    std::vector<std::string> titles;
    ASSERT_TRUE(Until([&] {
        // One title is taken per poll, whenever fewer titles than steps are held. Title and step
        // match as long as no two steps are recorded between two polls. The typing effect adds
        // dots, so "加载配置.." is cut back to "加载配置" before it is kept.
        if (Ctrl() && titles.size() < Steps().size()) {
            std::string title = Ctrl()->textTitle->text();
            while (!title.empty() && title.back() == '.') title.pop_back();  // the typing dots
            titles.push_back(title);
        }
        return startScenes > 0 && Steps().size() == 4;
    }));
    EXPECT_EQ(Steps(), (std::vector<LoadingType>{LoadingType::LoadingCfg, LoadingType::LoadingBundle,
                                                 LoadingType::LoadingScene, LoadingType::PullCloudData}));
    EXPECT_EQ(titles, (std::vector<std::string>{"加载配置", "加载资源", "加载场景", "拉取数据"}));
    EXPECT_EQ(startScenes, 1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "StartScene");

    ::LoadingSceneCtrl* ctrl = Ctrl();
    ASSERT_TRUE(ctrl) << "the screen outlives the scene load until the game closes it";
    EXPECT_EQ(ctrl->teLoadingTips->text(), std::string(kFirstLine) + kClearLine);
    EXPECT_TRUE(ctrl->failedBundles.empty());
    EXPECT_TRUE(Fennick::PreLoadAssetsMgr::Instance()->GetBundle("config"));
    EXPECT_EQ(Fennick::GameUtils::Instance()->strProductConfig, R"([{"name": "a"}])");
    EXPECT_TRUE(engine::Debug::CaptureContains("GetNeedUpdateBundle ,  True"));
    EXPECT_EQ(host->logins, 1);
    EXPECT_FALSE(ctrl->boxPanel->IsShown());

    // "load_time": real seconds from the controller's creation to the scene, as a float.
    std::vector<std::string> events;
    ordered_json duration;
    for (const auto& line : testsupport::AnalyticsLines()) {
        events.push_back(line.eventId);
        if (line.eventId == "load_time") duration = ordered_json::parse(line.data)["duration"];
        if (line.eventId.starts_with("Loading_")) {
            EXPECT_EQ(line.data, R"({"version":1})");
        }
    }
    EXPECT_EQ(events, (std::vector<std::string>{"Loading_start", "Loading_finish", "load_time"}));
    // The type is checked as well as the value: a duration written as a whole number, such as 2,
    // would parse as an integer and fail here.
    ASSERT_TRUE(duration.is_number_float()) << duration.dump();
    EXPECT_GT(duration.get<double>(), 0);
    // The clock is read after the event was sent, so the time since startTime can only be equal or
    // longer. The 1e-6 absorbs rounding.
    EXPECT_LE(duration.get<double>(), engine::Time::realtimeSinceStartup() - ctrl->startTime + 1e-6);

    // The bar runs on to the end once the last step is recorded.
    Seconds(31);
    EXPECT_FLOAT_EQ(ctrl->curProg, 1.0f);
    EXPECT_EQ(ctrl->textProgress->text(), "100.0%");
    Shot("LoadingSceneCtrl_done");
    // The game closes it.
    ::LoadingSceneCtrl::Close();
    // The object is looked up only after a frame, which gives the close time to take effect.
    Frames(1);
    EXPECT_FALSE(engine::GameObject::Find(::LoadingSceneCtrl::kSceneName));
}

TEST_F(LoadingSceneCtrl, TheBarRunsOnTimeTowardsTheWeightOfTheStepsReached) {
    ASSERT_TRUE(Until([&] { return Ctrl() && !Steps().empty(); }));
    ::LoadingSceneCtrl* ctrl = Ctrl();
    // With the start routine stopped after the first step, no further step can arrive on its own
    // and move the target while the bar is measured.
    ctrl->StopStartGame();  // the test records the steps itself
    // The weights are 50, 200, 15 and 15, as the differences between the targets below show: 50,
    // 250, 265 and 280 over 280.
    EXPECT_EQ(ctrl->totalWeight, 280);
    EXPECT_GT(ctrl->progWidth, 0);
    // Each duration is the step's share of 30 seconds: 50/280 gives 5.357, 200/280 gives 21.429
    // and 15/280 gives 1.607. The label is the target as a percentage with one decimal, so 250/280
    // = 0.8929 reads "89.3%". A changed weight alters every row.
    struct Row {
        LoadingType step;
        float target;
        double seconds;
        const char* label;
    } rows[] = {
        {LoadingType::LoadingCfg, 50.0f / 280, 5.357, "17.9%"},
        {LoadingType::LoadingBundle, 250.0f / 280, 21.429, "89.3%"},
        {LoadingType::LoadingScene, 265.0f / 280, 1.607, "94.6%"},
        {LoadingType::PullCloudData, 1.0f, 1.607, "100.0%"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.step));
        // The first step was already recorded by the start itself, before it was stopped.
        if (row.step != LoadingType::LoadingCfg) ctrl->RecordLoading(row.step);
        const float before = ctrl->curProg;
        // Halfway the bar is between where it was and the target; it rests there once in time.
        Seconds(row.seconds / 2);
        EXPECT_GT(ctrl->curProg, before);
        EXPECT_LT(ctrl->curProg, row.target);
        // The extra 0.05 seconds cover the rounding of the durations and the frame steps, so the
        // tween has surely ended.
        Seconds(row.seconds / 2 + 0.05);
        EXPECT_NEAR(ctrl->curProg, row.target, 1e-4);
        EXPECT_EQ(ctrl->textProgress->text(), row.label);
        EXPECT_FLOAT_EQ(ctrl->bar->fillAmount(), ctrl->curProg);
        // The icon travels with the edge of the fill: its x is the bar's width times the progress,
        // so at 0.5 it sits in the middle.
        EXPECT_NEAR(ctrl->rectTFProgIcon->anchoredPosition().x, ctrl->progWidth * ctrl->curProg, 1e-3);
        Seconds(3);
        EXPECT_NEAR(ctrl->curProg, row.target, 1e-4) << "a slow step leaves the bar at its target";
    }

    // A step recorded twice changes nothing: no title, no tween.
    Fennick::TweenMgr::Instance()->kill(ctrl->textTitle.get());
    ctrl->textTitle->text("unchanged");
    ctrl->RecordLoading(LoadingType::LoadingBundle);
    Seconds(1);
    EXPECT_EQ(ctrl->textTitle->text(), "unchanged");
    // Counting LoadingBundle again would have made this 480 and pushed the progress past 1.
    EXPECT_EQ(ctrl->curWeight, 280);
    EXPECT_FLOAT_EQ(ctrl->curProg, 1.0f);
    EXPECT_EQ(Steps().size(), 4u);
}

TEST_F(LoadingSceneCtrl, TheTipsFollowTheRestartFlagAndTheConfigurationsText) {
    // The flag selects the second line; loadingTipsStr is then appended directly, with no line
    // break between. An empty text adds nothing, as the first two rows show.
    struct Case {
        bool isNotRestartGame;
        const char* loadingTipsStr;
        std::string expected;
    } cases[] = {
        {true, "", std::string(kFirstLine) + kClearLine},
        {false, "", std::string(kFirstLine) + kRestartLine},
        {false, "今日维护至十点", std::string(kFirstLine) + kRestartLine + "今日维护至十点"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // The file has to be rewritten before Restart, because the new start fetches it from the
        // server as its first step.
        WriteConfig("a",
                    Config({{"isNotRestartGame", c.isNotRestartGame}, {"loadingTipsStr", c.loadingTipsStr}}));
        Restart();
        ASSERT_TRUE(ReachesStartScene());
        EXPECT_EQ(Ctrl()->teLoadingTips->text(), c.expected);
    }
}

TEST_F(LoadingSceneCtrl, MinorsAreStoppedOnlyWhereTheRuleIsOn) {
    // Two things must coincide for a block: a devCodeList containing 9 and a minor's login. The
    // first three rows vary the missing parts of the configuration with a minor, the fourth has
    // the 9 but an adult, and only the last has both.
    struct Case {
        const char* what;
        ordered_json extra;
        LoginAnswer login;
        bool blocked;
    } cases[] = {
        {"no gameCfg", ordered_json::object(), LoginAnswer::Minor, false},
        {"no list", {{"gameCfg", ordered_json::object()}}, LoginAnswer::Minor, false},
        {"a list without 9", {{"gameCfg", {{"devCodeList", {1, 2}}}}}, LoginAnswer::Minor, false},
        {"9 and an adult", {{"gameCfg", {{"devCodeList", {2, 9}}}}}, LoginAnswer::Adult, false},
        {"9 and a minor", {{"gameCfg", {{"devCodeList", {9}}}}}, LoginAnswer::Minor, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteConfig("a", Config(c.extra));
        login = c.login;
        Restart();
        if (!c.blocked) {
            EXPECT_TRUE(ReachesStartScene());
            EXPECT_TRUE(host->kills.empty());
            continue;
        }
        const std::string text = ::LoadingSceneCtrl::kMinorText;
        ASSERT_TRUE(Until([&] { return BoxShows(text); }));
        // Time passes with the box open, to show that the start is really held and not merely
        // behind the box.
        Seconds(5);
        EXPECT_EQ(startScenes, 0) << "nothing further is loaded";
        EXPECT_TRUE(engine::Debug::CaptureContains(text, engine::LogType::Error));
        EXPECT_EQ(Ctrl()->boxPanel->teTitle->text(), "提示");
        EXPECT_EQ(Ctrl()->boxPanel->teBtn->text(), "确定");
        Shot("LoadingSceneCtrl_minor");
        Click(Ctrl()->boxPanel->btn.get());
        // The recorded value tells the two requests apart: false here, where the program is to
        // end, and true in the clearing test, where it is to start again.
        EXPECT_EQ(host->kills, std::vector<bool>{false}) << "the box's close ends the program";
    }
}

TEST_F(LoadingSceneCtrl, TheStoredCdnDomainMovesTheConfigurationNotTheList) {
    WriteConfig("b", Config({{"version", "2.0.0"}}));
    tree.Write(std::string("cdn/b/") + kConfigs + "ProductConfig.json", R"([{"name": "b"}])");
    // Begin points the domain at folder "a", yet the stored one wins, as the version and product
    // list read from "b" show. Saving it matters because Restart replaces the runtime, and the
    // value reaches the new one through the shared profile.
    engine::PlayerPrefs::SetString(Fennick::CustomLocalKey::LocalKey_CDNDomain, BaseUrl() + "/cdn/b");
    engine::PlayerPrefs::Save();
    Restart();
    ASSERT_TRUE(ReachesStartScene());
    EXPECT_EQ(Fennick::SdkMgr::Instance()->remotePublishCfg->version, "2.0.0");
    EXPECT_EQ(Fennick::GameUtils::Instance()->strProductConfig, R"([{"name": "b"}])");
    // The list came from the configuration's cdnURL, which both folders name.
    EXPECT_EQ(Fennick::AppCfg::CdnURL, BaseUrl() + "/cdn/game");
    EXPECT_TRUE(Fennick::PreLoadAssetsMgr::Instance()->GetBundle("config"));
}

TEST_F(LoadingSceneCtrl, ClearingBeforeTheConfigurationAsksThePlatformToRestart) {
    // The configuration's server holds its answer back.
    Script(std::string("stall/") + kConfigs + "PublishConfig_Develop.json",
           ordered_json::array({{{"stallMs", 5000}}}));
    Restart();
    // Begin has just set the domain to folder "a". Overriding it here still works because no frame
    // has run and the configuration has not been requested yet.
    Fennick::AppCfg::CDNDomain(BaseUrl() + "/api/stall");
    ASSERT_TRUE(Until([&] { return Ctrl() && !Steps().empty(); }));
    // This is the state under test: until a configuration has arrived there is no isNotRestartGame
    // to consult, and clearing takes the path through the platform.
    ASSERT_FALSE(Fennick::SdkMgr::Instance()->remotePublishCfg);
    Click(Ctrl()->btnClear.get());
    EXPECT_EQ(host->kills, std::vector<bool>{true});
    EXPECT_TRUE(BoxShows("清理缓存成功"));
    EXPECT_TRUE(engine::Debug::CaptureContains("点击清理资源"));
    // The build version is present after the clearing, although the configuration has not arrived.
    EXPECT_EQ(engine::PlayerPrefs::GetString(Fennick::CustomLocalKey::LocalKey_BuildVersion, ""), "1.0.0");
    Seconds(5);
    EXPECT_EQ(startScenes, 0) << "the routine was stopped";
}

TEST_F(LoadingSceneCtrl, ClearingUnderIsNotRestartGameRunsTheStepsAgainKeepingThoseRecorded) {
    // Two recorded steps mean the configuration is in, with isNotRestartGame true from Config,
    // while the scene step is still to come.
    ASSERT_TRUE(Until([&] { return Steps().size() == 2; }));
    ::LoadingSceneCtrl* ctrl = Ctrl();
    Click(ctrl->btnClear.get());
    EXPECT_TRUE(host->kills.empty());
    // The steps recorded before keep the title: it reads "加载中" until the next new step.
    EXPECT_EQ(ctrl->textTitle->text().rfind("加载中", 0), 0u) << ctrl->textTitle->text();
    ASSERT_TRUE(ReachesStartScene());
    EXPECT_EQ(Ctrl(), ctrl);
    EXPECT_EQ(Steps(), (std::vector<LoadingType>{LoadingType::LoadingCfg, LoadingType::LoadingBundle,
                                                 LoadingType::LoadingScene, LoadingType::PullCloudData}));
    EXPECT_EQ(startScenes, 1);
    // An undisturbed start asks for the login once; running the steps again asks once more.
    EXPECT_GE(host->logins, 2);
}

TEST_F(LoadingSceneCtrl, EachStepThatFailsShowsTheBoxAndClosingItRunsTheStepAgain) {
    // The plain copy is used because its files can be renamed one by one.
    WriteConfig("a", Config({{"cdnURL", "${DEVSERVER}/cdn/plain"}}));
    std::string bundle;
    // The packed file's name has more after "config_", so it is found by its prefix instead of
    // being written out in the table.
    for (const auto& entry : fs::directory_iterator(tree.root() / "cdn" / "plain" / "bundles"))
        if (entry.path().filename().string().rfind("config_", 0) == 0)
            bundle = entry.path().filename().string();
    ASSERT_FALSE(bundle.empty());
    struct Case {
        const char* what;
        std::string file;  ///< below cdn/, withheld until the box shows
    } cases[] = {
        {"configuration", std::string("a/") + kConfigs + "PublishConfig_Develop.json"},
        {"bundle list", "plain/ABCompareInfo.conf"},
        {"catalogue check", "plain/catalog_main.hash"},
        {"first-load bundle", "plain/bundles/" + bundle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path file = tree.root() / "cdn" / c.file;
        const fs::path away = file.string() + ".away";
        // The file must be gone before the start begins. It is renamed, not deleted, so that the
        // same content can be put back for the retry.
        fs::rename(file, away);
        // With the old profile, the bundle downloaded in an earlier case could be served from
        // disk, and withholding it on the server would cause no failure.
        Restart(true);  // nothing kept from the case before
        ASSERT_TRUE(Until([&] { return BoxShows(::LoadingSceneCtrl::kRetryContent); }));
        EXPECT_EQ(Ctrl()->boxPanel->teTitle->text(), ::LoadingSceneCtrl::kRetryTitle);
        EXPECT_EQ(Ctrl()->boxPanel->teBtn->text(), ::LoadingSceneCtrl::kRetryButton);
        Seconds(3);
        EXPECT_EQ(startScenes, 0);
        if (c.file.starts_with("a/")) {
            Shot("LoadingSceneCtrl_retry");
            // The box takes every touch: the clear button under it stays untouched.
            Click(Ctrl()->btnClear.get());
            EXPECT_FALSE(engine::Debug::CaptureContains("点击清理资源"));
        }
        // Closing the box runs the failed step again at once, so the file has to be back before
        // the click.
        fs::rename(away, file);
        Click(Ctrl()->boxPanel->btn.get());
        EXPECT_TRUE(ReachesStartScene());
        EXPECT_TRUE(Ctrl()->failedBundles.empty());
    }
}

TEST_F(LoadingSceneCtrl, ALoginThatFailsOrNeverAnswersShowsTheBoxAndClosingItAsksAgain) {
    struct Case {
        LoginAnswer answer;
        double secondsBeforeBox;  ///< of real time after the scene step
    } cases[] = {{LoginAnswer::Fail, 0}, {LoginAnswer::Never, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        login = c.answer;
        Restart();
        ASSERT_TRUE(Until([&] { return Steps().size() == 3; }));
        if (c.secondsBeforeBox > 0) {
            // The bound is checked from both sides: after 29 seconds no box, and 1.5 later, at
            // 30.5, the box. A login that fails outright needs no such wait, just two frames.
            Seconds(c.secondsBeforeBox - 1);
            EXPECT_FALSE(Ctrl()->boxPanel->IsShown());
            Seconds(1.5);
        } else {
            Frames(2);
        }
        EXPECT_TRUE(BoxShows(::LoadingSceneCtrl::kRetryContent));
        EXPECT_EQ(startScenes, 0);
        // Read before the click, so the comparison shows that closing the box sends exactly one
        // further request.
        const int asked = host->logins;
        host->loginAnswer = LoginAnswer::Adult;
        Click(Ctrl()->boxPanel->btn.get());
        EXPECT_EQ(host->logins, asked + 1);
        EXPECT_TRUE(ReachesStartScene());
    }
}

// The desktop's restart: the start is torn down and a fresh controller runs every step again.
TEST_F(LoadingSceneCtrl, ARestartInPlaceRunsAFreshControllerToTheStartSceneAgain) {
    ASSERT_TRUE(ReachesStartScene());
    ::LoadingSceneCtrl::Close();  // as the game does once it runs
    // A screen is opened on purpose, so that the restart has something to clear.
    ASSERT_TRUE(::UIMgr::Instance()->OpenUI<UI_Message>());
    Frames(1);
    ::LoadingSceneCtrl::RestartInPlace();
    // Four steps were already recorded before the restart, so their number alone would be
    // satisfied at once. The second arrival at the scene is what shows that the new run got
    // through.
    ASSERT_TRUE(Until([&] { return startScenes == 2 && Steps().size() == 4; }));
    ASSERT_TRUE(Ctrl());
    // Still 280 and not 560: the fresh controller counts its weight from zero.
    EXPECT_EQ(Ctrl()->curWeight, 280);
    EXPECT_FALSE(::UIMgr::Instance()->FindUI<UI_Message>()) << "the screens were cleared";
    EXPECT_EQ(engine::Bundles::DownloadCount(), 1)
        << "the bundle kept in the profile serves the second start";
    EXPECT_TRUE(Fennick::PreLoadAssetsMgr::Instance()->GetBundle("config"));
}

TEST_F(LoadingSceneCtrl, MidWay) {
    login = LoginAnswer::Never;  // the start waits at its login step
    Restart();
    ASSERT_TRUE(Until([&] { return Steps().size() == 3; }));
    // In the bar test this third step takes about 1.6 seconds, so 0.8 catches the bar in motion.
    // The unanswered login keeps the fourth step from being recorded, so 265/280 stays the upper
    // limit.
    Seconds(0.8);
    EXPECT_GT(Ctrl()->curProg, 0.3f);
    EXPECT_LT(Ctrl()->curProg, 265.0f / 280);
    Shot("LoadingSceneCtrl_midway");
}

}  // namespace loadingscenectrl_test
