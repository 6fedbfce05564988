// The program never plays on a preference store it cannot write: a second run on a profile that
// another run holds, and a run on a profile folder that cannot be written, stop at once with a
// non-zero code, name the folder, and leave every file of the profile as it was.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "BuildPaths.h"
#include "RunGame.h"
#include "support/DevServerFixture.h"

namespace profile_test {

namespace fs = std::filesystem;

namespace {

struct Result {
    int status = -1;
    std::string out;  ///< stdout
    std::string err;  ///< stderr
};

using apptest::ReadFile;

// Runs the program to its end, stdout and stderr apart.
Result RunGame(const std::string& args, const fs::path& errFile) {
    const apptest::RunResult run = apptest::Run(args + " 2>" + errFile.string());
    return {run.status, run.out, ReadFile(errFile)};
}

// Every file below `dir` with its size and a digest of its bytes.
std::map<std::string, std::string> Snapshot(const fs::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        std::string& shown = files[fs::relative(entry.path(), dir).string()];
        if (!entry.is_regular_file()) {
            shown = "folder";
            continue;
        }
        const std::string bytes = ReadFile(entry.path());
        shown = std::to_string(bytes.size()) + " bytes, digest " +
                std::to_string(std::hash<std::string>{}(bytes));
    }
    return files;
}

// Rows of the profile's preference store, read without writing anything.
int PrefRows(const fs::path& profile) {
    sqlite3* db = nullptr;
    int count = -1;
    const std::string uri = "file:" + (profile / "prefs.sqlite").string() + "?mode=ro";
    if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM prefs", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW)
            count = sqlite3_column_int(stmt, 0);
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return count;
}

// Makes a folder and every file in it read-only for this process, and undoes it at the end. File
// modes alone do not stop root, so as root each is also marked immutable (which binds root too).
class ReadOnly {
public:
    explicit ReadOnly(const fs::path& dir) {
        for (const auto& entry : fs::directory_iterator(dir)) paths_.push_back(entry.path());
        paths_.push_back(dir);
        for (const fs::path& path : paths_) {
            chmod(path.c_str(), fs::is_directory(path) ? 0555 : 0444);
            if (geteuid() == 0) SetImmutable(path, true);
        }
        const fs::path probe = dir / "probe";
        const int fd = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        works_ = fd < 0;
        if (fd >= 0) {
            close(fd);
            unlink(probe.c_str());
        }
    }
    ~ReadOnly() {
        for (const fs::path& path : paths_) {
            if (geteuid() == 0) SetImmutable(path, false);
            chmod(path.c_str(), fs::is_directory(path) ? 0755 : 0644);
        }
    }
    ReadOnly(const ReadOnly&) = delete;
    ReadOnly& operator=(const ReadOnly&) = delete;

    bool Works() const { return works_; }  ///< false when this file system lets the folder be written

private:
    static void SetImmutable(const fs::path& path, bool on) {
        const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK);
        if (fd < 0) return;
        int flags = 0;
        if (ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            ioctl(fd, FS_IOC_SETFLAGS, &flags);
        }
        close(fd);
    }

    std::vector<fs::path> paths_;
    bool works_ = false;
};

class ProgramProfile : public testsupport::DevServerFixture {
protected:
    std::vector<std::string> ExtraArgs() const override { return {"--quiet"}; }

    // A refused start: code 1 at once, the folder named with the reason, no state dump, and
    // every file below `home` (which holds the profile) as it was.
    void ExpectRefused(const fs::path& home, const fs::path& profile, const std::string& reason) {
        const std::map<std::string, std::string> before = Snapshot(home);
        const auto start = std::chrono::steady_clock::now();
        Result r = RunGame("--headless --fast --frames 600 --dump-state --cdn " + CdnUrl("") + " --profile " +
                               profile.string(),
                           scratch.path() / "second.err");
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_EQ(r.status, 1) << r.err;
        EXPECT_NE(r.err.find("tindels: The profile " + profile.string() + " cannot be written"),
                  std::string::npos)
            << r.err;
        EXPECT_NE(r.err.find(reason), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "") << "no state dump of a game that did not play";
        EXPECT_LT(seconds, 5.0) << "headless, it stops at once";
        EXPECT_EQ(Snapshot(home), before);
    }

    testsupport::TempDir scratch;
};

}  // namespace

// Two runs on one profile: the one that holds it plays on, the other stops before it touches it.
TEST_F(ProgramProfile, ASecondRunOnAHeldProfileStopsAndWritesNothing) {
    testsupport::TempDir home;
    const fs::path profile = home.path() / "profile";
    // With no limit: on a loaded machine a budget of frames could run out before the second run
    // tries; it ends on SIGTERM as at a limit.
    apptest::Background first(std::string(TINDELS_APP_BIN) + " --headless --dump-state --cdn " + CdnUrl("") +
                                  " --profile " + profile.string(),
                              (scratch.path() / "first.json").string(),
                              (scratch.path() / "first.err").string());
    // Until the first run has stored its records.
    testsupport::WallDeadline deadline(15);
    while (first.Alive() && PrefRows(profile) < 1 && !deadline.Passed())
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_GE(PrefRows(profile), 1) << "the first run stored nothing";

    // Held still, so that every byte of the profile is its own while the second run tries.
    ASSERT_EQ(kill(first.pid(), SIGSTOP), 0);
    ExpectRefused(home.path(), profile, "held by another process");
    ASSERT_EQ(kill(first.pid(), SIGCONT), 0);
    ASSERT_TRUE(apptest::WaitForText(first, scratch.path() / "first.err", "onEnterMain"))
        << ReadFile(scratch.path() / "first.err");
    ASSERT_EQ(kill(first.pid(), SIGTERM), 0);

    EXPECT_EQ(first.Wait(), 0);
    auto dump = nlohmann::json::parse(ReadFile(scratch.path() / "first.json"), nullptr, false);
    ASSERT_TRUE(dump.is_object()) << ReadFile(scratch.path() / "first.json");
    EXPECT_EQ(dump["scene"], "Main");
    EXPECT_FALSE(dump.value("playerId", "").empty());
}

// A profile folder that cannot be made, or cannot be written, is refused the same way; one that
// was played before keeps its store as it was.
TEST_F(ProgramProfile, AProfileThatCannotBeWrittenStopsAndWritesNothing) {
    {
        // A folder below a regular file can never be made, whoever runs the game.
        testsupport::TempDir home;
        std::ofstream(home.path() / "file") << "not a folder";
        ExpectRefused(home.path(), home.path() / "file" / "profile", "cannot create its folder");
    }
    testsupport::TempDir home;
    const fs::path profile = home.path() / "profile";
    Result played =
        RunGame("--headless --fast --seconds 5 --cdn " + CdnUrl("") + " --profile " + profile.string(),
                scratch.path() / "played.err");
    ASSERT_EQ(played.status, 0) << played.err;
    const int rows = PrefRows(profile);
    ASSERT_GE(rows, 1);
    ReadOnly readOnly(profile);
    if (!readOnly.Works())
        GTEST_SKIP() << "this file system lets " << profile << " be written when marked read-only";
    ExpectRefused(home.path(), profile, "cannot use " + (profile / "prefs.sqlite").string());
    EXPECT_EQ(PrefRows(profile), rows);
}

}  // namespace profile_test
