#include "platform/PlatformManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/JsonReflect.h"
#include "platform/EditorManager.h"
#include "platform/TapTapManager.h"
#include "platform/host/PlatformFixture.h"

namespace platformtest {
namespace {

class PlatformManager : public PlatformTest {};

TEST_F(PlatformManager, ChoosesTheHostByTheRunningPlatformOfTheStandIns) {
    enum Host { Editor, Store, Preset };
    struct Case {
        const char* settings;
        bool preset;  ///< a web build set its own host from outside
        Host host;
        bool isEditor;
        const char* logged;
    };
    // Android gets the store host whether or not a host was preset, and the web player keeps a
    // preset one. The other rows, IPhonePlayer and a web player without preset included, end at
    // the editor host.
    const Case cases[] = {
        {R"({})", false, Editor, false, "LinuxPlayer"},
        {R"({"runningPlatform": "Android"})", false, Store, false, "Android"},
        {R"({"runningPlatform": "WebGLPlayer"})", true, Preset, false, "WebGLPlayer"},
        {R"({"runningPlatform": "WebGLPlayer"})", false, Editor, false, "WebGLPlayer"},
        {R"({"runningPlatform": "WindowsEditor"})", false, Editor, true, "WindowsEditor"},
        {R"({"runningPlatform": "IPhonePlayer"})", false, Editor, false, "IPhonePlayer"},
        // An Android preset does not survive: only the web player keeps what was set.
        {R"({"runningPlatform": "Android"})", true, Store, false, "Android"},
    };
    for (const Case& c : cases) {
        // The restart also resets the statics and the log capture, so the manager is fetched after
        // it and the logged line belongs to this row.
        RestartWithStandIns(c.settings);
        Fennick::PlatformManager* platforms = Fennick::PlatformManager::Instance();
        auto preset = std::make_shared<StubPlatform>();
        // The preset has to be in place before initPlatform, which decides whether to keep it.
        if (c.preset) platforms->currentPlatform = preset;
        int started = 0;
        platforms->initPlatform([&] { ++started; });
        // The store host's SDKs answer on later frames.
        Frames(5);
        Fennick::BasePlatform* host = platforms->currentPlatform.get();
        switch (c.host) {
            case Editor:
                // The cast gives null for a missing host as well as for one of another type, so
                // either fails here.
                EXPECT_NE(dynamic_cast<Fennick::EditorManager*>(host), nullptr) << c.settings;
                break;
            case Store:
                EXPECT_NE(dynamic_cast<Fennick::TapTapManager*>(host), nullptr) << c.settings;
                break;
            case Preset:
                EXPECT_EQ(host, preset.get()) << c.settings;
                // A host set from outside is still initialised by the manager, once.
                EXPECT_EQ(preset->started, 1);
                break;
        }
        EXPECT_EQ(started, 1) << c.settings;
        // The two checks differ: getIsEditor follows the running platform and is true for the
        // WindowsEditor row alone, while the static IsEditor stays false in every row.
        EXPECT_EQ(platforms->getIsEditor(), c.isEditor) << c.settings;
        EXPECT_FALSE(Fennick::PlatformManager::IsEditor());
        // The id does not follow the chosen host; it is "taptap" even where the editor host runs.
        EXPECT_EQ(Fennick::PlatformManager::currentPlatformId, "taptap");
        EXPECT_TRUE(engine::Debug::CaptureContains(std::string("当前平台,  ") + c.logged)) << c.settings;
    }
}

TEST_F(PlatformManager, LoginPassesFullRecordsAndTurnsMissingOpenIdsIntoNone) {
    struct Case {
        const char* name;
        std::optional<Fennick::LoginInfo> answer;
        bool loggedIn;
    };
    Fennick::LoginInfo full;
    full.openId = "raw";
    full.unionid = "u";
    full.isAdult = true;
    full.age = 30;
    // Keeps every other field and adds a code, so the empty open id alone must make the manager
    // report no login.
    Fennick::LoginInfo withoutId = full;
    withoutId.openId.clear();
    withoutId.code = "c0de";
    const Case cases[] = {
        {"full record", full, true},
        {"empty open id", withoutId, false},
        {"no record", std::nullopt, false},
    };
    for (const Case& c : cases) {
        // The log is checked in each pass, so a line left from the previous one would give a false
        // match.
        engine::Debug::ClearCapture();
        auto host = std::make_shared<StubPlatform>();
        host->loginAnswer = c.answer;
        Fennick::PlatformManager::Instance()->currentPlatform = host;
        int answers = 0;
        std::optional<Fennick::LoginInfo> got;
        Fennick::PlatformManager::Instance()->login([&](const std::optional<Fennick::LoginInfo>& info) {
            ++answers;
            got = info;
        });
        Frames(2);
        EXPECT_EQ(answers, 1) << c.name;
        ASSERT_EQ(got.has_value(), c.loggedIn) << c.name;
        if (got) {
            // Comparing the JSON forms covers all reflected fields in one check.
            EXPECT_EQ(engine::ToJson(*got), engine::ToJson(full));
        }
        // The failure line belongs to a record that came without an open id; when no record comes,
        // the manager passes on none without this line.
        EXPECT_EQ(engine::Debug::CaptureContains("获取openid失败 1111"),
                  c.name == std::string("empty open id"));
    }
}

TEST_F(PlatformManager, CodeExchangeSendsNothingAndItsHandlerReadsOnlySuccesses) {
    std::vector<std::optional<std::string>> heard;
    auto record = [&](const std::optional<std::string>& text) { heard.push_back(text); };
    Fennick::PlatformManager::Instance()->getOpenId("code", "anon", record);
    // The body has neither field, yet it counts as a success and yields a record with both left
    // empty. The texts "400" and "" below count as failures.
    Fennick::PlatformManager::OnOpenIdResponse("{\"ok\":1}", record);
    Fennick::PlatformManager::OnOpenIdResponse("400", record);
    Fennick::PlatformManager::OnOpenIdResponse("", record);
    ASSERT_EQ(heard.size(), 4u);
    EXPECT_EQ(heard[0], std::nullopt);
    EXPECT_EQ(heard[1], std::optional<std::string>(R"({"Openid":"","Unionid":""})"));
    EXPECT_EQ(heard[2], std::nullopt);
    EXPECT_EQ(heard[3], std::nullopt);
    EXPECT_TRUE(engine::Debug::CaptureContains("获取openid失败 0000"));
}

// A host whose customer-service page answers a fixed code.
class CustomerServiceTestPlatform : public StubPlatform {
public:
    int code = 0;
    void openCustomerServicePage(std::function<void(int)> cb) override { cb(code); }
};

TEST_F(PlatformManager, CustomerServicePageIsOpenOnlyForCodeOne) {
    // The values on both sides of 1 rule out a test for "not zero" or "greater than zero".
    for (int code : {-1, 0, 1, 2}) {
        auto host = std::make_shared<CustomerServiceTestPlatform>();
        host->code = code;
        Fennick::PlatformManager::Instance()->currentPlatform = host;
        // Starts empty, so a callback that does not run differs from one that answers false.
        std::optional<bool> opened;
        Fennick::PlatformManager::Instance()->openCustomerServicePage([&](bool ok) { opened = ok; });
        EXPECT_EQ(opened, std::optional<bool>(code == 1)) << code;
    }
}

TEST_F(PlatformManager, BeforeTheChoiceCallsWarnAndTheDumpIsNull) {
    Fennick::PlatformManager* platforms = Fennick::PlatformManager::Instance();
    EXPECT_EQ(Fennick::PlatformManager::DumpState(), "null");
    bool answered = false;
    // Without a host the call just logs a warning, and the callback is dropped instead of being
    // told of a failure.
    platforms->createShortcut([&](int, const std::optional<std::string>&) { answered = true; });
    EXPECT_FALSE(answered);
    EXPECT_TRUE(platforms->getPlatformInfo().name.empty());
    EXPECT_TRUE(engine::Debug::CaptureContains("PlatformManager.createShortcut: no platform yet"));

    // The null callback is accepted, and the default settings choose the editor host, which
    // explains the name "editor" beside the id "taptap".
    platforms->initPlatform(nullptr);
    EXPECT_EQ(Fennick::PlatformManager::DumpState(), R"({"id":"taptap","name":"editor","env":"Develop"})");
    platforms->createShortcut([&](int code, const std::optional<std::string>&) { answered = code == 1; });
    EXPECT_TRUE(answered);
}

}  // namespace
}  // namespace platformtest
