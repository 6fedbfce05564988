// Runs the program as a process to its end, for the tests that start it whole.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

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

}  // namespace apptest
