// The game on the desktop host: parses the flags, creates the runtime and runs the loop.
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "battle/BattleGameScene.h"
#include "battle/BattleManager.h"
#include "battle/BattleRunner.h"
#include "boot/LoadingSceneCtrl.h"
#include "cards/CardUtils.h"
#include "core/AppSecrets.h"
#include "data/DataCheck.h"
#include "economy/StartScene.h"
#include "engine/base/Debug.h"
#include "engine/base/NetFormat.h"
#include "engine/core/Player.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StateDump.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/MessageBox.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/WindowRenderer.h"
#include "events/goblins/GoblinsSceneSet.h"
#include "minigames/hub/MiniGameScenes.h"
#include "net/Http.h"
#include "platform/AppCfg.h"
#include "warmap/MapExtension.h"

namespace {

struct Flags {
    bool headless = false;
    bool fast = false;
    bool dumpState = false;
    bool checkData = false;  ///< load and check every design table, print, exit
    std::optional<long> frames;
    std::optional<double> seconds;
    std::string profile;
    std::string cdn;      ///< the base of the publish configuration and the bundles
    std::string gateway;  ///< replaces the gateway the publish configuration names
    std::string openId;
    std::string screenshot;
    std::string battle;  ///< MODE:ARG of one headless battle
    std::string army;    ///< the player's army file of that battle
    std::optional<int> seed;
};

void Usage(FILE* out) {
    std::fprintf(
        out,
        "usage: tindels [--headless] [--profile DIR] [--cdn URL] [--gateway URL] [--frames N]\n"
        "               [--seconds S] [--fast] [--open-id ID] [--dump-state] [--screenshot FILE]\n"
        "       tindels --check-data\n"
        "       tindels --headless --battle MODE:ARG --army FILE [--seed N] [--seconds S] [--profile DIR]\n"
        "               [--dump-state]\n");
}

std::string DefaultProfile() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return std::string(xdg) + "/tindels";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/tindels";
}

// Returns false when the arguments are not understood, after saying which flag and why.
bool Parse(int argc, char** argv, Flags& f) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "tindels: %s needs a value\n", a.c_str());
                return false;
            }
            out = argv[++i];
            return true;
        };
        auto bad = [&](const std::string& v, const char* wanted) {
            std::fprintf(stderr, "tindels: %s needs %s, not '%s'\n", a.c_str(), wanted, v.c_str());
            return false;
        };
        std::string v;
        if (a == "--headless")
            f.headless = true;
        else if (a == "--fast")
            f.fast = true;
        else if (a == "--dump-state")
            f.dumpState = true;
        else if (a == "--check-data")
            f.checkData = true;
        else if (a == "--profile") {
            if (!value(f.profile)) return false;
        } else if (a == "--cdn") {
            if (!value(f.cdn)) return false;
        } else if (a == "--gateway") {
            if (!value(f.gateway)) return false;
        } else if (a == "--open-id") {
            if (!value(f.openId)) return false;
        } else if (a == "--screenshot") {
            if (!value(f.screenshot)) return false;
        } else if (a == "--battle") {
            if (!value(f.battle)) return false;
        } else if (a == "--army") {
            if (!value(f.army)) return false;
        } else if (a == "--seed") {
            if (!value(v)) return false;
            char* end = nullptr;
            long n = std::strtol(v.c_str(), &end, 10);
            if (v.empty() || *end || n < INT32_MIN || n > INT32_MAX) return bad(v, "a 32-bit whole number");
            f.seed = static_cast<int>(n);
        } else if (a == "--frames") {
            if (!value(v)) return false;
            char* end = nullptr;
            long n = std::strtol(v.c_str(), &end, 10);
            if (v.empty() || *end || n < 0) return bad(v, "a whole number of frames, 0 or more");
            f.frames = n;
        } else if (a == "--seconds") {
            if (!value(v)) return false;
            char* end = nullptr;
            double s = std::strtod(v.c_str(), &end);
            if (v.empty() || *end || !(s >= 0)) return bad(v, "a number of seconds, 0 or more");
            f.seconds = s;
        } else if (a == "--help" || a == "-h") {
            Usage(stdout);
            std::exit(0);
        } else {
            std::fprintf(stderr, "tindels: unknown argument '%s'\n", a.c_str());
            return false;
        }
    }
    return true;
}

// A window for people; without one, a picture in memory when a screenshot is asked for.
void InstallBackend(const Flags& f) {
    if (!f.headless && engine::RenderBackend::Install(std::make_unique<engine::WindowRenderer>())) return;
    if (!f.screenshot.empty() &&
        engine::RenderBackend::Install(std::make_unique<engine::OffscreenRenderer>()))
        return;
    engine::RenderBackend::Install(std::make_unique<engine::NullRenderer>());
}

// The game never plays on a preference store it cannot write: what it played would be lost at
// exit, and the next start would pay the same offline time again. Opens the runtime's store and,
// when it cannot be written, names the folder and the reason on stderr and, with a window, in a
// box, and answers the exit code; 0 when the store is good.
int RefuseUnwritableProfile(const std::string& profileDir, bool headless) {
    const std::string problem = engine::PlayerPrefs::Problem();
    if (problem.empty()) return 0;
    const std::string advice =
        "Close any other tindels that runs on it, or pick another folder with --profile DIR.";
    std::fprintf(stderr, "tindels: The profile %s cannot be written: %s. %s\n", profileDir.c_str(),
                 problem.c_str(), advice.c_str());
    // The desktop's box breaks lines only where the text does.
    if (!headless)
        engine::MessageBox::ShowError(
            "tindels cannot start",
            "The profile " + profileDir + " cannot be written:\n" + problem + ".\n\n" + advice);
    return 1;
}

// A temporary profile folder, removed at the end.
struct TempProfile {
    std::string path;
    TempProfile() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "tindels-battle-XXXXXX").string();
        if (char* made = mkdtemp(tmpl.data())) path = made;
    }
    ~TempProfile() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
    TempProfile(const TempProfile&) = delete;
    TempProfile& operator=(const TempProfile&) = delete;
};

// One battle on the manual clock in its own profile (a temporary one unless --profile), reported
// under the dump's "battle" key.
int RunBattle(const Flags& flags) {
    if (flags.army.empty() || !BattleRunner::ParseChoice(flags.battle)) {
        std::fprintf(stderr,
                     "tindels: --battle needs MODE:ARG (PVE:NAME[:LEVEL:RATE], PVP:FILE, "
                     "FRIENDBATTLE:FILE, WORLDBOSS:TYPE) and --army FILE\n");
        return 2;
    }
    std::optional<TempProfile> temp;
    engine::RuntimeOptions options;
    if (flags.profile.empty()) {
        temp.emplace();
        options.profileDir = temp->path;
    } else {
        options.profileDir = flags.profile;
    }
    int exitCode = 1;
    {
        engine::Runtime runtime(options);
        if (int refused = RefuseUnwritableProfile(options.profileDir, true)) return refused;
        engine::RenderBackend::Install(std::make_unique<engine::NullRenderer>());
        BattleGameScene::RegisterScenes();
        BattleManager::RegisterStateDump();
        BattleRunner::Options run;
        run.battle = flags.battle;
        run.armyFile = flags.army;
        run.seed = flags.seed;
        run.levelsFromArmy = temp.has_value();
        if (flags.seconds) run.seconds = *flags.seconds;
        const BattleRunner::Result result = BattleRunner::Run(runtime, run);
        exitCode = result.exitCode;
        const std::string battle = BattleRunner::ToJson(result);
        engine::StateDump::Register("battle", [battle] { return battle; });
        std::printf("%s\n", engine::StateDump::Collect().c_str());
    }
    return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
    // A peer that closes its socket must not end the game: curl leaves SIGPIPE to the program.
    std::signal(SIGPIPE, SIG_IGN);
    Flags flags;
    if (!Parse(argc, argv, flags)) {
        Usage(stderr);
        return 2;
    }
    if (!flags.battle.empty()) return RunBattle(flags);
    if (flags.checkData) {
        engine::Runtime runtime;  // the assets only; its preference store stays in memory
        return DataCheck::Print(std::cout);
    }
    if (!flags.headless && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) flags.headless = true;

    engine::RuntimeOptions options;
    options.profileDir = flags.profile.empty() ? DefaultProfile() : flags.profile;
    options.soundDevice = !flags.headless;
    engine::Runtime runtime(options);
    // A setting that cannot work would make every save record unreadable: stop before any is touched.
    if (std::optional<std::string> problem = AppSecrets::Problem()) {
        std::fprintf(stderr, "tindels: %s\n", problem->c_str());
        return 1;
    }
    if (int refused = RefuseUnwritableProfile(options.profileDir, flags.headless)) return refused;
    if (!flags.fast) runtime.SetClock(std::make_unique<engine::RealClock>());
    InstallBackend(flags);
    if (!flags.cdn.empty()) {
        // "…/cdn/" and "…/cdn" name one base: the configuration's address adds its own "/".
        while (flags.cdn.size() > 1 && flags.cdn.back() == '/') flags.cdn.pop_back();
        Fennick::AppCfg::CDNDomain(flags.cdn);
    } else {
        engine::Debug::LogWarning(
            "tindels: no CDN address was given (--cdn URL), so the publish configuration cannot be "
            "fetched and the start stops at the network retry box");
    }
    Http::ReleaseServerOverride = flags.gateway;
    LoadingSceneCtrl::RegisterScene();
    if (!flags.openId.empty()) AppSecrets::Set("DesktopOpenId", flags.openId);
    StartScene::Register();
    BattleGameScene::RegisterScenes();
    GoblinsSceneSet::RegisterScene();
    MiniGameScenes::RegisterScenes();
    MapExtension::RegisterScene();  // the designers' level-layout tool; the game never loads it
    BattleManager::RegisterStateDump();
    CardUtils::RegisterStateDump();
    engine::SceneManager::LoadScene(LoadingSceneCtrl::kSceneName);

    engine::StateDump::Register("frameCount", [] { return std::to_string(engine::Time::frameCount()); });
    engine::StateDump::Register("time", [] {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.6f", engine::Time::time());
        return std::string(buf);
    });
    engine::StateDump::Register("unscaledTime", [] {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.6f", engine::Time::unscaledTime());
        return std::string(buf);
    });
    engine::StateDump::Register("timeScale",
                                [] { return engine::NetFormat::ShortestFloat(engine::Time::timeScale()); });

    engine::RunOptions run;
    run.frames = flags.frames;
    run.seconds = flags.seconds;
    run.fast = flags.fast;
    engine::Player::Run(run);

    if (flags.dumpState) std::printf("%s\n", engine::StateDump::Collect().c_str());
    if (!flags.screenshot.empty() && !engine::RenderBackend::Current()->SaveScreenshot(flags.screenshot))
        return 1;
    return 0;
}
