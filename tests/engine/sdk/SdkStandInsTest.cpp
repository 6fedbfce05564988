#include "engine/sdk/SdkStandIns.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/base/Debug.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

namespace sdk_stand_ins_test {

namespace {

class SdkStandIns : public ::testing::Test {
protected:
    // A runtime whose asset root and profile hold these two settings files (empty: none).
    void Start(const std::string& assets, const std::string& profile) {
        // Succeeds when the folder is already there, which matters because one test calls Start in
        // a loop.
        std::filesystem::create_directories(assetsDir.path() / "Settings");
        if (!assets.empty()) std::ofstream(assetsDir.path() / "Settings" / "SdkStandIns.json") << assets;
        if (!profile.empty()) std::ofstream(profileDir.path() / "SdkStandIns.json") << profile;
        engine::RuntimeOptions options;
        options.assetsRoot = assetsDir.str();
        options.profileDir = profileDir.str();
        runtime = std::make_unique<engine::Runtime>(options);
        // Whatever the start itself logged is dropped, so later checks see messages from after
        // this point.
        engine::Debug::ClearCapture();
    }
    testsupport::TempDir assetsDir, profileDir;
    // Declared after the folders and thus destroyed before them.
    std::unique_ptr<engine::Runtime> runtime;
};

TEST_F(SdkStandIns, TheProfileFileOverridesKeyByKey) {
    Start(R"({"runningPlatform": "", "ads": {"fill": true, "reward": true, "showSeconds": 2}})",
          R"({"runningPlatform": "Android", "ads": {"fill": false}})");
    EXPECT_EQ(engine::SdkStandIns::GetString("runningPlatform"), "Android");
    EXPECT_FALSE(engine::SdkStandIns::GetBool("ads.fill", true));
    EXPECT_TRUE(engine::SdkStandIns::GetBool("ads.reward", false));
    // The profile file also has an "ads" object but no showSeconds in it. The 2 from the assets
    // file survives because nested objects are merged member by member and not replaced whole.
    EXPECT_EQ(engine::SdkStandIns::GetInt("ads.showSeconds", 0), 2);
    EXPECT_DOUBLE_EQ(engine::SdkStandIns::GetNumber("ads.showSeconds", 0), 2.0);
    // Missing members and members of another type give the fallback.
    EXPECT_EQ(engine::SdkStandIns::GetInt("ads.missing", 5), 5);
    EXPECT_EQ(engine::SdkStandIns::GetString("ads.fill", "x"), "x");
    // runningPlatform holds a string, so there is nothing to descend into and the fallback comes
    // back.
    EXPECT_EQ(engine::SdkStandIns::GetBool("runningPlatform.deeper", true), true);
    EXPECT_EQ(engine::Application::platform(), engine::RuntimePlatform::Android);

    engine::SdkStandIns::Override(R"({"ads": {"reward": false}})");
    EXPECT_FALSE(engine::SdkStandIns::GetBool("ads.reward", true));
    // Override merges in the same way: reward has changed, and showSeconds is still 2.
    EXPECT_EQ(engine::SdkStandIns::GetInt("ads.showSeconds", 0), 2);
}

TEST_F(SdkStandIns, RunningPlatformIsTheHostsOwnUnlessNamed) {
    struct Case {
        const char* assets;
        const char* profile;
        engine::RuntimePlatform expected;
    } cases[] = {
        {R"({"runningPlatform": ""})", "", engine::RuntimePlatform::LinuxPlayer},
        {"", "", engine::RuntimePlatform::LinuxPlayer},
        {R"({"runningPlatform": ""})", R"({"runningPlatform": "WebGLPlayer"})",
         engine::RuntimePlatform::WebGLPlayer},
        {R"({"runningPlatform": "WindowsEditor"})", "", engine::RuntimePlatform::WindowsEditor},
        {R"({"runningPlatform": "Amiga"})", "", engine::RuntimePlatform::LinuxPlayer},
        {R"({"runningPlatform": ""})", "not json", engine::RuntimePlatform::LinuxPlayer},
    };
    for (const Case& c : cases) {
        // The old runtime ends before its settings files are taken away.
        runtime.reset();
        // Start writes no file for an empty text, so a file left by the row before would otherwise
        // count for this one. Removing a file that does not exist is no error.
        std::filesystem::remove(profileDir.path() / "SdkStandIns.json");
        std::filesystem::remove(assetsDir.path() / "Settings" / "SdkStandIns.json");
        Start(c.assets, c.profile);
        EXPECT_EQ(engine::Application::platform(), c.expected) << c.assets << " " << c.profile;
    }
    // Start clears the capture for each row, so this message belongs to the last one, whose
    // profile is not JSON. It is logged when the platform is asked for, after Start has returned.
    EXPECT_TRUE(engine::Debug::CaptureContains("does not read"));
}

TEST(RuntimePlatform, NamesRoundTrip) {
    for (auto p : {engine::RuntimePlatform::LinuxPlayer, engine::RuntimePlatform::Android,
                   engine::RuntimePlatform::WebGLPlayer, engine::RuntimePlatform::IPhonePlayer,
                   engine::RuntimePlatform::WindowsEditor})
        EXPECT_EQ(engine::ParseRuntimePlatform(engine::RuntimePlatformName(p)), p);
    // Names are matched with regard to case, and an unknown one gives an empty result instead of a
    // default.
    EXPECT_FALSE(engine::ParseRuntimePlatform("android"));
}

}  // namespace

}  // namespace sdk_stand_ins_test
