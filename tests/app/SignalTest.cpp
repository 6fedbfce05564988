// A run without a frame or time limit ends on SIGINT and SIGTERM as at its limit: exit code 0,
// the dump printed, its records saved; through scripts/run too, which then takes its game and its
// server down with it and leaves no process behind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "BuildPaths.h"
#include "RunGame.h"
#include "support/DevServerFixture.h"

namespace signal_test {

namespace fs = std::filesystem;

namespace {

using apptest::ReadFile;
using apptest::WaitForText;

// The processes whose command line names `path` (the game's profile, the server's data).
std::vector<int> ProcessesNaming(const std::string& path) {
    std::vector<int> found;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::string cmdline = ReadFile(entry.path() / "cmdline");
        if (cmdline.empty()) continue;  // a zombie or a kernel thread
        if (cmdline.find(path) != std::string::npos) found.push_back(std::stoi(name));
    }
    return found;
}

// A copy of scripts/run in a folder of its own, whose build step is a no-op over the built
// programs: the script under test, without a build of its own in the tree's build folder.
class ScriptRoot {
public:
    ScriptRoot() {
        const fs::path source = fs::path(TINDELS_SOURCE_ASSETS).parent_path();
        fs::create_directories(root_.path() / "scripts");
        fs::copy_file(source / "scripts/run", RunScript());
        std::ofstream(root_.path() / "scripts/lib.sh")
            << "set -euo pipefail\n"
               "ROOT=\"$(cd \"$(dirname \"${BASH_SOURCE[0]}\")/..\" && pwd)\"\n"
               "ensure_packages() { :; }\n"
               "build() { :; }\n";
        fs::create_directories(root_.path() / "build/app");
        fs::create_directories(root_.path() / "build/devserver");
        fs::create_symlink(TINDELS_APP_BIN, root_.path() / "build/app/tindels");
        fs::create_symlink(TINDELS_DEVSERVER_BIN, root_.path() / "build/devserver/tindels-devserver");
        fs::create_directory_symlink(TINDELS_SOURCE_ASSETS, root_.path() / "assets");
    }
    fs::path RunScript() const { return root_.path() / "scripts/run"; }
    std::string path() const { return root_.str(); }

private:
    testsupport::TempDir root_;
};

// A pseudo-terminal: its device for a job to run at, and the keyboard that types into it.
class Terminal {
public:
    Terminal() : master_(posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC)) {
        if (master_ >= 0 && grantpt(master_) == 0 && unlockpt(master_) == 0) device_ = ptsname(master_);
    }
    ~Terminal() {
        if (master_ >= 0) close(master_);
    }
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;
    const std::string& device() const { return device_; }
    bool Type(const std::string& keys) {
        return write(master_, keys.data(), keys.size()) == static_cast<ssize_t>(keys.size());
    }

private:
    int master_;
    std::string device_;
};

class ProgramSignal : public testsupport::DevServerFixture {
protected:
    std::vector<std::string> ExtraArgs() const override { return {"--quiet"}; }
    testsupport::TempDir scratch;
};

}  // namespace

TEST_F(ProgramSignal, SigintAndSigtermEndAnUnboundedRunWithItsDumpAndItsRecordsSaved) {
    struct Case {
        const char* what;
        int signal;
        bool script;  ///< through scripts/run (its own server), else the program on the fixture's
        const char* clock;
    } cases[] = {
        {"SIGTERM to the program", SIGTERM, false, "--fast"},
        {"SIGINT to the program", SIGINT, false, ""},
        {"SIGTERM to scripts/run", SIGTERM, true, "--fast"},
        {"SIGINT to scripts/run", SIGINT, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptRoot root;
        testsupport::TempDir profileDir;
        // scripts/run keeps its profile in its own build folder.
        const std::string profile = c.script ? root.path() + "/build/profile" : profileDir.str();
        const std::string program = c.script ? "bash " + root.RunScript().string() + " --headless"
                                             : std::string(TINDELS_APP_BIN) + " --headless --cdn " +
                                                   CdnUrl("") + " --profile " + profile;
        const fs::path out = scratch.path() / "out.json", err = scratch.path() / "err.txt";
        double playedSeconds = 0;
        fs::remove(out);
        fs::remove(err);
        {
            apptest::Background run(program + " " + c.clock + " --dump-state", out.string(), err.string());
            ASSERT_TRUE(WaitForText(run, err, "onEnterMain")) << ReadFile(err);
            // It plays on with no limit (for more than one whole second of game time).
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            ASSERT_TRUE(run.Alive());
            ASSERT_EQ(kill(run.pid(), c.signal), 0);
            ASSERT_EQ(run.WaitFor(60), 0) << ReadFile(err);
        }
        EXPECT_EQ(ProcessesNaming(root.path()), std::vector<int>()) << "the game and the server are gone";
        EXPECT_EQ(ProcessesNaming(profileDir.str()), std::vector<int>());
        const nlohmann::json dump = nlohmann::json::parse(ReadFile(out), nullptr, false);
        ASSERT_TRUE(dump.is_object()) << ReadFile(out);
        EXPECT_EQ(dump.value("scene", ""), "Main");
        playedSeconds = dump.value("inGameTime", 0.0);
        EXPECT_GT(playedSeconds, 0);

        // The next run, on the same profile and server, resumes from what the first played.
        const std::string bounded = " --fast --frames 30 --dump-state";
        fs::remove(out);
        apptest::Background next(program + bounded, out.string(), err.string());
        ASSERT_EQ(next.WaitFor(120), 0) << ReadFile(err);
        const nlohmann::json resumed = nlohmann::json::parse(ReadFile(out), nullptr, false);
        ASSERT_TRUE(resumed.is_object()) << ReadFile(out);
        EXPECT_GE(resumed.value("inGameTime", 0.0), playedSeconds) << resumed.dump();
    }
}

// Ctrl-C at a terminal signals the terminal's whole foreground group, which holds the pipe's
// reader too (`scripts/run --headless --dump-state | jq .`): the run ends as on SIGINT and the
// reader, left alone, gets the whole dump.
TEST_F(ProgramSignal, CtrlCAtATerminalEndsAPipedRunAndItsReaderGetsTheWholeDump) {
    for (const bool script : {true, false}) {
        SCOPED_TRACE(script ? "scripts/run | cat" : "the program | cat");
        ScriptRoot root;
        testsupport::TempDir profileDir;
        Terminal terminal;
        ASSERT_FALSE(terminal.device().empty());
        const std::string program = script ? "bash " + root.RunScript().string() + " --headless"
                                           : std::string(TINDELS_APP_BIN) + " --headless --cdn " +
                                                 CdnUrl("") + " --profile " + profileDir.str();
        const fs::path out = scratch.path() / "out.json", err = scratch.path() / "err.txt";
        fs::remove(out);
        fs::remove(err);
        {
            // The shell leads the job, as at a terminal, and waits for the whole pipeline.
            apptest::Background run("sh -c \"" + program + " --dump-state 2>" + err.string() + " | cat\"",
                                    out.string(), "/dev/null", terminal.device());
            ASSERT_TRUE(WaitForText(run, err, "onEnterMain")) << ReadFile(err);
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            ASSERT_TRUE(run.Alive());
            ASSERT_TRUE(terminal.Type("\x03"));
            // Had the reader had the Ctrl-C too, the shell would have had it as well, and died of it.
            ASSERT_EQ(run.WaitFor(60), 0) << ReadFile(err);
        }
        EXPECT_EQ(ProcessesNaming(root.path()), std::vector<int>()) << "the game and the server are gone";
        EXPECT_EQ(ProcessesNaming(profileDir.str()), std::vector<int>());
        EXPECT_NE(ReadFile(err).find("stopping on signal " + std::to_string(SIGINT)), std::string::npos);
        const nlohmann::json dump = nlohmann::json::parse(ReadFile(out), nullptr, false);
        ASSERT_TRUE(dump.is_object()) << ReadFile(out);
        EXPECT_EQ(dump.value("scene", ""), "Main");
        EXPECT_GT(dump.value("inGameTime", 0.0), 0);
    }
}

}  // namespace signal_test
