// The platform facade's tests: a fresh runtime with the platform layer, the clients it configures
// and the log reset, the desktop host started, the server clock pinned, and a devserver of their
// own for the fetches (its CDN a copy of the repository's, plus a broken configuration).
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "core/PlayerPrefsExtend.h"
#include "engine/base/Random.h"
#include "engine/ui/Screen.h"
#include "net/Http.h"
#include "net/HttpOperate.h"
#include "net/NetTime.h"
#include "platform/AnalyticsCtrl.h"
#include "platform/EditorManager.h"
#include "platform/InviteFriendCtrl.h"
#include "platform/host/PlatformFixture.h"
#include "support/DevServerFixture.h"
#include "ui/TipManager.h"
#include "ui/UIMgr.h"

namespace facadetest {

// 2024-03-05 07:08:09 on the server clock.
inline const engine::DateTime kFacadeNow{2024, 3, 5, 7, 8, 9};

inline void ResetFacadeStatics() {
    platformtest::ResetPlatformStatics();
    Http::ResetForTests();
    HttpOperate::ResetForTests();
    NetTime::ResetForTests();
    PlayerPrefsExtend::ResetForTests();
    AnalyticsCtrl::ResetForTests();
    AnalyticsCfg::ResetForTests();
    Fennick::InviteFriendCtrl::ResetForTests();
    TipManager::ResetForTests();
    UIMgr::ResetForTests();
}

// A desktop host whose steps a test scripts.
class ScriptedHost : public Fennick::EditorManager {
public:
    int session = 1;                                  ///< CheckSession's code; 2 never goes on
    std::vector<Fennick::ShowVideoAdRes> videoSteps;  ///< what showVideoAd reports, in order
    std::vector<std::string> videoIds;                ///< the ids asked for
    int logins = 0;
    bool loginFails = false;                                  ///< the host login gives no record
    std::string loginCode;                                    ///< the host's login code on the record
    std::function<void(const Fennick::TouchInfo&)> touchEnd;  ///< the facade's touch-end handler

    void CheckSession(Fennick::CodeTextCallback cb) override { cb(session, std::nullopt); }
    void login(const Fennick::PlatformArgs& args, LoginCallback callback) override {
        ++logins;
        if (loginFails) {
            callback(std::nullopt);
            return;
        }
        EditorManager::login(args, [this, callback](const std::optional<Fennick::LoginInfo>& info) {
            Fennick::LoginInfo withCode = *info;
            withCode.code = loginCode;
            withCode.anonymous_code = loginCode;
            callback(withCode);
        });
    }
    void onTouchEnd(std::function<void(const Fennick::TouchInfo&)> cb) override { touchEnd = std::move(cb); }
    void showVideoAd(const Fennick::PlatformArgs& args, VideoCallback callback) override {
        videoIds.push_back(Fennick::PlatformArgsText(args));
        for (const Fennick::ShowVideoAdRes& step : videoSteps) callback(step);
    }
};

class FacadeTest : public testsupport::DevServerFixture {
protected:
    void SetUp() override {
        WriteCdn();
        DevServerFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ResetFacadeStatics();
        NetTime::SetNowForTests(kFacadeNow);
        engine::Random::InitState(11);
        AppSecrets::Set("DesktopOpenId", "desk-open-id");
        // The web player keeps a host set from outside, so the scripted one survives a start.
        engine::SdkStandIns::Override(R"({"runningPlatform": "WebGLPlayer"})");
        host = std::make_shared<ScriptedHost>();
        Fennick::PlatformManager::Instance()->currentPlatform = host;
        sdk = Fennick::SdkMgr::Instance();
    }
    void TearDown() override {
        ResetFacadeStatics();
        DevServerFixture::TearDown();
    }
    std::string AssetsDir() const override { return cdn.str(); }

    // Fetches the configuration of the host's environment from `domain` (the devserver's CDN by
    // default); true when the routine ended.
    bool Fetch(const std::string& domain = "") {
        Fennick::AppCfg::CDNDomain(domain.empty() ? BaseUrl() + "/cdn" : domain);
        engine::Coroutine fetch =
            Fennick::TaskCoroutineManager::CustomStartCoroutine(Fennick::SdkMgr::getPublicConfig());
        return testsupport::PumpUntil([&] { return !fetch.IsRunning(); });
    }

    std::shared_ptr<ScriptedHost> host;
    Fennick::SdkMgr* sdk = nullptr;
    testsupport::TempDir cdn;

private:
    // The repository's CDN, and under "broken/" a Develop configuration that does not read.
    void WriteCdn() const {
        namespace fs = std::filesystem;
        fs::copy(fs::path(TINDELS_SOURCE_ASSETS) / "cdn", cdn.path(), fs::copy_options::recursive);
        const fs::path broken = cdn.path() / "broken/tolvex/onlinetindel/taptap/v1_0_11/Configs";
        fs::create_directories(broken);
        std::ofstream(broken / "PublishConfig_Develop.json") << R"({"version": "1.0.0", "logLevel": )";
    }
};

}  // namespace facadetest
