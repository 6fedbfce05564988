// The game on the desktop host: parses the flags, creates the runtime and runs the loop.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/base/Debug.h"
#include "engine/core/Player.h"
#include "engine/core/Runtime.h"
#include "engine/core/StateDump.h"
#include "engine/core/Time.h"

namespace {

struct Flags {
    bool headless = false;
    bool fast = false;
    bool dumpState = false;
    std::optional<long> frames;
    std::optional<double> seconds;
    std::string profile;
    std::string cdn;
    std::string openId;
    std::string screenshot;
};

void Usage(FILE* out) {
    std::fprintf(out,
                 "usage: tindels [--headless] [--profile DIR] [--cdn URL] [--frames N] [--seconds S]\n"
                 "               [--fast] [--open-id ID] [--dump-state] [--screenshot FILE]\n");
}

std::string DefaultProfile() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return std::string(xdg) + "/tindels";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/tindels";
}

// Returns false (after printing usage) when the arguments are not understood.
bool Parse(int argc, char** argv, Flags& f) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") f.headless = true;
        else if (a == "--fast") f.fast = true;
        else if (a == "--dump-state") f.dumpState = true;
        else if (a == "--profile") { if (!value(f.profile)) return false; }
        else if (a == "--cdn") { if (!value(f.cdn)) return false; }
        else if (a == "--open-id") { if (!value(f.openId)) return false; }
        else if (a == "--screenshot") { if (!value(f.screenshot)) return false; }
        else if (a == "--frames") {
            if (!value(v)) return false;
            char* end = nullptr;
            long n = std::strtol(v.c_str(), &end, 10);
            if (*end || n < 0) return false;
            f.frames = n;
        } else if (a == "--seconds") {
            if (!value(v)) return false;
            char* end = nullptr;
            double s = std::strtod(v.c_str(), &end);
            if (*end || s < 0) return false;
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

}  // namespace

int main(int argc, char** argv) {
    Flags flags;
    if (!Parse(argc, argv, flags)) {
        Usage(stderr);
        return 2;
    }
    if (!flags.headless && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) flags.headless = true;

    engine::RuntimeOptions options;
    options.profileDir = flags.profile.empty() ? DefaultProfile() : flags.profile;
    std::error_code ec;
    std::filesystem::create_directories(options.profileDir, ec);
    engine::Runtime runtime(options);
    if (!flags.fast) runtime.SetClock(std::make_unique<engine::RealClock>());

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

    engine::RunOptions run;
    run.frames = flags.frames;
    run.seconds = flags.seconds;
    run.fast = flags.fast;
    engine::Player::Run(run);

    if (flags.dumpState) std::printf("%s\n", engine::StateDump::Collect().c_str());
    return 0;
}
