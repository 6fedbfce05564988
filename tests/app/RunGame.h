// Runs the program as a process to its end, for the tests that start it whole.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "BuildPaths.h"

namespace apptest {

struct RunResult {
    int status = -1;  ///< the exit code; -1 when it did not exit
    std::string out;  ///< all it wrote to stdout
};

// args may redirect stderr itself ("2>&1", "2>file"); otherwise it is dropped. env goes before
// the command ("NAME=value").
inline RunResult Run(const std::string& args, const std::string& env = "") {
    RunResult r;
    const std::string cmd = env + (env.empty() ? "" : " ") + std::string(TINDELS_APP_BIN) + " " + args +
                            (args.find("2>") == std::string::npos ? " 2>/dev/null" : "");
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf{};
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
    const int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

// Its stdout as JSON (the dump); the text itself as a JSON string when it is no JSON.
inline nlohmann::json RunGame(const std::string& args, int& status) {
    const RunResult r = Run(args);
    status = r.status;
    auto j = nlohmann::json::parse(r.out, nullptr, false);
    return j.is_discarded() ? nlohmann::json(r.out) : j;
}

// A shell command run in the background (the program itself when it starts with
// TINDELS_APP_BIN), its stdout and stderr in files; killed at the end if it still runs. Given a
// terminal (a pseudo-terminal's device), the shell leads a session of its own with it as its
// controlling terminal and input, as a job at a terminal does.
class Background {
public:
    Background(const std::string& command, const std::string& outFile,
               const std::string& errFile = "/dev/null", const std::string& terminal = "") {
        const std::string cmd = "exec " + command + " >" + outFile + " 2>" + errFile;
        const pid_t parent = getpid();
        pid_ = fork();
        if (pid_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (getppid() != parent) _exit(127);
            // As from a terminal, whatever this process ignores: a shell cannot trap a signal
            // that was ignored when it started.
            signal(SIGINT, SIG_DFL);
            signal(SIGQUIT, SIG_DFL);
            if (!terminal.empty()) {
                setsid();
                const int tty = open(terminal.c_str(), O_RDWR);  // the first opened becomes the session's
                if (tty < 0) _exit(127);
                dup2(tty, STDIN_FILENO);
            }
            execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~Background() {
        if (!Alive()) return;
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    Background(const Background&) = delete;
    Background& operator=(const Background&) = delete;

    pid_t pid() const { return pid_; }
    bool Alive() { return pid_ > 0 && !Reap(WNOHANG); }
    // Its exit code once it ends (-1 when it did not end normally).
    int Wait() {
        if (pid_ > 0) Reap(0);
        return code_;
    }
    // As Wait, but gives up after `seconds` of wall time (a generous bound): -2 while it runs on.
    int WaitFor(double seconds) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (Alive()) {
            if (std::chrono::steady_clock::now() > deadline) return -2;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return code_;
    }

private:
    // True once it ended, its code kept.
    bool Reap(int options) {
        int st = 0;
        if (waitpid(pid_, &st, options) != pid_) return false;
        pid_ = -1;
        code_ = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
        return true;
    }

    pid_t pid_ = -1;
    int code_ = -1;
};

inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Waits (generously, on a loaded machine) until `file` holds `needle` or `run` ended.
inline bool WaitForText(Background& run, const std::filesystem::path& file, const std::string& needle) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    while (std::chrono::steady_clock::now() < deadline) {
        if (ReadFile(file).find(needle) != std::string::npos) return true;
        if (!run.Alive()) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

}  // namespace apptest
