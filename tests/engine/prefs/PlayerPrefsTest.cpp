// The preference store through its static API, on a fresh Runtime and a temporary profile per test.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <sstream>

#include "engine/base/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/PlayerPrefs.h"
#include "support/EngineFixture.h"

namespace player_prefs_test {

namespace {

namespace fs = std::filesystem;
using Prefs = engine::PlayerPrefs;
using engine::Debug;
using engine::LogType;
using engine::Runtime;

// Binary mode keeps each byte as it is on disk, which the unchanged-file checks rely on. A file
// that cannot be opened reads as an empty string.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    // Replaces the whole content. The temporary stream is closed at the end of the statement, so
    // the bytes are written out before the function returns.
    std::ofstream(path, std::ios::binary) << bytes;
}

// What another reader of the file sees now: key -> value as SQLite gives it back as bytes.
std::map<std::string, std::string> FileRows(const std::string& file) {
    std::map<std::string, std::string> rows;
    sqlite3* db = nullptr;
    // A separate read-only connection sees committed rows alone and never creates the file, so a
    // missing database is reported as a failure and not as an empty store.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << file;
        // SQLite usually hands out a handle even when opening fails, and it has to be closed too.
        sqlite3_close(db);
        return rows;
    }
    sqlite3_stmt* stmt = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &stmt, nullptr), SQLITE_OK);
    // After a failed prepare the statement is null. The loop is then skipped, and finalizing null
    // does nothing.
    while (stmt && sqlite3_step(stmt) == SQLITE_ROW) {
        // SQLite converts a number to its text here, so an integer 1 reads as "1". A zero-length
        // value comes back as a null pointer, hence the check below, and the explicit length keeps
        // embedded NUL bytes.
        auto bytes = static_cast<const char*>(sqlite3_column_blob(stmt, 1));
        rows[reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))] =
            std::string(bytes ? bytes : "", sqlite3_column_bytes(stmt, 1));
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return rows;
}

// Takes the name of the class under test and so hides it in the tests, which call the store
// through the alias Prefs.
class PlayerPrefs : public testing::Test {
protected:
    // Each call names the same directory, so a later Runtime in a test opens what an earlier one
    // left there.
    engine::RuntimeOptions Profile() const {
        engine::RuntimeOptions options;
        options.profileDir = dir_;
        return options;
    }
    std::string File() const { return dir_ + "/prefs.sqlite"; }

    // Has to stay declared before dir_, which is initialised from it.
    testsupport::TempDir temp_;
    const std::string dir_ = temp_.str();
};

TEST_F(PlayerPrefs, TypedValuesAnswerTheirDefaultForOtherTypes) {
    for (bool persistent : {false, true}) {
        SCOPED_TRACE(persistent ? "profile" : "memory");
        // Without a profile directory the store lives in memory, and it must answer exactly as the
        // one backed by a file.
        Runtime rt(persistent ? Profile() : engine::RuntimeOptions{});
        Prefs::SetInt("i", std::numeric_limits<int32_t>::min());
        Prefs::SetFloat("f", 0.1f);
        Prefs::SetString("s", "金币");

        EXPECT_EQ(Prefs::GetInt("i", 7), std::numeric_limits<int32_t>::min());
        // Numbers are not converted between types: reading an int as a float gives the caller's
        // default, just as a missing key does.
        EXPECT_EQ(Prefs::GetFloat("i", 1.5f), 1.5f);
        EXPECT_EQ(Prefs::GetString("i", "d"), "d");
        EXPECT_EQ(Prefs::GetFloat("f"), 0.1f);
        EXPECT_EQ(Prefs::GetInt("f", 3), 3);
        EXPECT_EQ(Prefs::GetString("s"), "金币");
        EXPECT_EQ(Prefs::GetInt("s", 4), 4);
        EXPECT_EQ(Prefs::GetInt("missing"), 0);
        EXPECT_EQ(Prefs::GetFloat("missing"), 0.0f);
        EXPECT_EQ(Prefs::GetString("missing"), "");
        EXPECT_TRUE(Prefs::HasKey("f"));
        EXPECT_FALSE(Prefs::HasKey("missing"));

        // A write of another type replaces the value and its type.
        Prefs::SetString("i", "now text");
        EXPECT_EQ(Prefs::GetInt("i", -1), -1);
        EXPECT_EQ(Prefs::GetString("i"), "now text");

        Prefs::DeleteKey("f");
        EXPECT_FALSE(Prefs::HasKey("f"));
        EXPECT_EQ(Prefs::GetFloat("f", 2.0f), 2.0f);
        Prefs::DeleteAll();
        EXPECT_FALSE(Prefs::HasKey("s"));
        EXPECT_EQ(Debug::CaptureCount(LogType::Error), 0u);
    }
}

TEST_F(PlayerPrefs, ValuesSurviveTheNextRuntimeExactly) {
    // The length is explicit because a plain C string would end at the NUL. It counts 3 + 1 + 6 +
    // 1 = 11 bytes, and the last one is not valid UTF-8.
    const std::string bytes("nul\0inside\xff", 11);
    {
        Runtime rt(Profile());
        Prefs::SetInt("max", std::numeric_limits<int32_t>::max());
        Prefs::SetInt("gone", 1);
        // SQLite turns a bound NaN into NULL, so a float stored as a plain REAL would not come
        // back from the file.
        Prefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        Prefs::SetFloat("negzero", -0.0f);
        Prefs::SetFloat("inf", -std::numeric_limits<float>::infinity());
        Prefs::SetFloat("tiny", std::numeric_limits<float>::denorm_min());
        Prefs::SetString("bytes", bytes);
        Prefs::SetString("empty", "");
        Prefs::SetString("键", "值");
        Prefs::Save();
        // Deleted after the Save, so the file still holds the key at this point and the removal
        // depends on the commit at shutdown.
        Prefs::DeleteKey("gone");
        // Destroying the runtime commits what is still pending.
    }
    Runtime rt(Profile());
    EXPECT_EQ(Prefs::GetInt("max"), std::numeric_limits<int32_t>::max());
    EXPECT_FALSE(Prefs::HasKey("gone"));
    EXPECT_TRUE(std::isnan(Prefs::GetFloat("nan")));
    // -0.0 compares equal to 0, so the sign bit is tested. The default of 1.0 has a clear sign
    // bit, so a lost key fails as well.
    EXPECT_TRUE(std::signbit(Prefs::GetFloat("negzero", 1.0f)));
    EXPECT_EQ(Prefs::GetFloat("inf"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(Prefs::GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(Prefs::GetString("bytes"), bytes);
    EXPECT_TRUE(Prefs::HasKey("empty"));
    // The default "d" tells a stored empty string from a missing key.
    EXPECT_EQ(Prefs::GetString("empty", "d"), "");
    EXPECT_EQ(Prefs::GetString("键"), "值");
}

TEST_F(PlayerPrefs, FrameEndCommitsAfterAboutASecondAndSaveAtOnce) {
    Runtime rt(Profile());
    Prefs::SetInt("a", 1);
    rt.RunFrames(55);
    // FileRows would report a missing table, so this also shows that the file and its table exist
    // before the first value is committed.
    EXPECT_EQ(FileRows(File()).count("a"), 0u) << "committed before a second had passed";
    rt.RunSeconds(1.0);
    EXPECT_EQ(FileRows(File())["a"], "1");

    // The next change waits its own second, however long the store was quiet.
    rt.RunSeconds(5.0);
    Prefs::SetInt("a", 2);
    // Half the delay at most has passed since the change. A timer that kept running through the
    // five quiet seconds would be due already and would show "2" here.
    rt.RunFrames(30);
    EXPECT_EQ(FileRows(File())["a"], "1");
    rt.RunSeconds(1.0);
    EXPECT_EQ(FileRows(File())["a"], "2");

    Prefs::SetInt("b", 3);
    Prefs::DeleteKey("a");
    // Commits the new key and the removal of the old one together, without waiting for frames.
    Prefs::Save();
    auto rows = FileRows(File());
    EXPECT_EQ(rows.count("a"), 0u);
    EXPECT_EQ(rows["b"], "3");
}

TEST_F(PlayerPrefs, OnlyChangedValuesAreWrittenAgain) {
    Runtime rt(Profile());
    Prefs::SetString("s", "one");
    Prefs::SetFloat("f", 0.0f);
    Prefs::SetInt("i", 7);
    Prefs::Save();
    // Another writer marks the rows, so a rewrite by the store shows.
    sqlite3* db = nullptr;
    // A second connection can write while the Runtime is alive, so the store must not keep a
    // SQLite transaction open between its commits.
    ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "UPDATE prefs SET value = 'mark'", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);

    // The store has to compare with the values it holds itself. Compared with the marked rows in
    // the file, these would look changed and be written again.
    Prefs::SetString("s", "one");
    Prefs::SetFloat("f", 0.0f);
    Prefs::SetInt("i", 7);
    Prefs::Save();
    auto rows = FileRows(File());
    EXPECT_EQ(rows["s"], "mark");
    EXPECT_EQ(rows["f"], "mark");
    EXPECT_EQ(rows["i"], "mark");

    Prefs::SetString("s", "two");
    Prefs::SetFloat("f", -0.0f);  // equal to 0 but not the same bits
    Prefs::SetInt("i", 8);
    Prefs::Save();
    rows = FileRows(File());
    EXPECT_NE(rows["s"], "mark");
    EXPECT_NE(rows["f"], "mark");
    EXPECT_NE(rows["i"], "mark");
}

TEST_F(PlayerPrefs, DeleteAllAndTheWritesAfterItCommitTogether) {
    Runtime rt(Profile());
    Prefs::SetInt("old1", 1);
    Prefs::SetString("old2", "x");
    Prefs::Save();

    Prefs::DeleteAll();
    Prefs::SetInt("new", 9);
    // Set again after the clear, so it must survive with its new value, while old2, which is not
    // set again, disappears.
    Prefs::SetInt("old1", 5);
    // Nothing reaches the file until the commit, then the clear and the new rows land as one.
    EXPECT_EQ(FileRows(File()), (std::map<std::string, std::string>{{"old1", "1"}, {"old2", "x"}}));
    rt.RunSeconds(1.1);
    EXPECT_EQ(FileRows(File()), (std::map<std::string, std::string>{{"new", "9"}, {"old1", "5"}}));
}

TEST_F(PlayerPrefs, CloseCommitsAndReleasesTheProfile) {
    Runtime first(Profile());
    Prefs::SetString("k", "v");
    // Gives up the lock as well as committing. With the lock still held, the second Runtime would
    // stay in memory and would not find "v".
    Prefs::Close();
    {
        // The static calls go to the newest living Runtime, so they reach this one inside the
        // block and the first one again after it.
        Runtime second(Profile());
        EXPECT_EQ(Prefs::GetString("k"), "v");
        Prefs::SetString("k", "w");
    }
    // The first runtime opens the file again on its next use and sees the other's write.
    EXPECT_EQ(Prefs::GetString("k"), "w");
    EXPECT_EQ(Debug::CaptureCount(LogType::Error), 0u);
}

TEST_F(PlayerPrefs, SecondRuntimeOnALockedProfileStaysInMemory) {
    Runtime owner(Profile());
    Prefs::SetInt("owner", 1);
    Prefs::Save();
    EXPECT_EQ(Prefs::Problem(), "");
    const std::string before = ReadBytes(File());
    {
        // The lock keeps out a second Runtime in the same process too.
        Runtime intruder(Profile());
        // What a program shows before it refuses to play: the file and the reason.
        EXPECT_EQ(Prefs::Problem(), "cannot use " + File() + " (lock " + Profile().profileDir +
                                        "/prefs.lock held by another process)");
        Prefs::SetInt("intruder", 2);
        Prefs::Save();
        // Long enough for the delayed commit to come due, so that path is covered as well as the
        // explicit Save.
        intruder.RunSeconds(1.5);
        EXPECT_EQ(Prefs::GetInt("intruder"), 2);
        EXPECT_FALSE(Prefs::HasKey("owner"));
    }
    // One error in all: the Save and the delayed commit after the refused open must not report it
    // again.
    EXPECT_EQ(Debug::CaptureCount(LogType::Error), 1u);
    EXPECT_TRUE(Debug::CaptureContains(File(), LogType::Error));
    EXPECT_EQ(ReadBytes(File()), before);
    EXPECT_EQ(FileRows(File()), (std::map<std::string, std::string>{{"owner", "1"}}));
}

TEST_F(PlayerPrefs, ProfileLockedByAnotherProcessIsNeverWritten) {
    // The child writes to `ready` once it has saved and holds the lock. It then waits on
    // `release`, which the parent ends by closing its write end.
    int ready[2], release[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(release), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        // The child must drop its own copy of this write end. Otherwise its read below would never
        // see the end of the pipe, and both processes would wait forever.
        close(release[1]);
        {
            Runtime rt(Profile());
            Prefs::SetInt("owner", 1);
            Prefs::Save();
            char c = 1;
            if (write(ready[1], &c, 1) != 1) _exit(2);
            while (read(release[0], &c, 1) > 0) {
            }
        }
        // Leaves without running the exit handlers that the child copied from the test process.
        // The inner block has already destroyed the Runtime.
        _exit(0);
    }
    // With this copy closed, a child that dies early makes the read below return 0 and fail the
    // test, not hang it.
    close(ready[1]);
    close(release[0]);
    char c;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    const std::string before = ReadBytes(File());
    {
        Runtime rt(Profile());
        Prefs::SetString("intruder", "x");
        Prefs::Save();
        EXPECT_EQ(Prefs::GetString("intruder"), "x");
    }
    // Compared before the child is released, so nothing the child does on shutdown can affect the
    // result.
    EXPECT_EQ(ReadBytes(File()), before);
    close(release[1]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    close(ready[0]);
    // The child logs in its own copy of memory, so this counts the parent's error alone.
    EXPECT_EQ(Debug::CaptureCount(LogType::Error), 1u);
    EXPECT_TRUE(Debug::CaptureContains(File(), LogType::Error));
    EXPECT_EQ(FileRows(File()), (std::map<std::string, std::string>{{"owner", "1"}}));
}

// A file of random bytes, a database of someone else's, and one of ours with a damaged page.
TEST_F(PlayerPrefs, UnusableFileStaysInMemoryAndKeepsItsBytes) {
    // A fixed seed gives the same noise on each run.
    std::mt19937 rng(7);
    std::string noise(16384, '\0');
    for (char& b : noise) b = static_cast<char>(rng());

    // A valid database with a table of the same name, so finding `prefs` is not enough to accept a
    // file.
    auto foreign = [&] {
        sqlite3* db = nullptr;
        sqlite3_open(File().c_str(), &db);
        sqlite3_exec(db, "CREATE TABLE prefs (key TEXT, value TEXT); INSERT INTO prefs VALUES ('a', 'b');",
                     nullptr, nullptr, nullptr);
        sqlite3_close(db);
    };
    auto damaged = [&] {
        {
            Runtime rt(Profile());
            for (int i = 0; i < 200; ++i) Prefs::SetString("k" + std::to_string(i), std::string(500, 'v'));
        }
        std::string bytes = ReadBytes(File());
        ASSERT_GT(bytes.size(), 3 * 4096u);
        // Overwrites bytes 4112 to 4695. With 4096-byte pages that lies within the second page,
        // past its first 16 bytes, so the database header and schema on the first page stay
        // intact.
        for (size_t i = 4096 + 16; i < 4096 + 600; ++i) bytes[i] = static_cast<char>(0xA5);
        WriteBytes(File(), bytes);
    };

    struct Case {
        const char* name;
        std::function<void()> make;
    } cases[] = {
        {"random bytes", [&] { WriteBytes(File(), noise); }},
        {"foreign schema", foreign},
        {"damaged page", damaged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        c.make();
        const std::string before = ReadBytes(File());
        // Cleared after make(), which in the damaged case runs a Runtime of its own, so the count
        // below covers the refused open alone.
        Debug::ClearCapture();
        {
            Runtime rt(Profile());
            Prefs::SetInt("a", 1);
            EXPECT_EQ(Prefs::GetInt("a"), 1);
            Prefs::Save();
            rt.RunSeconds(1.5);
            // Clearing everything must leave the refused file alone too, both here and when the
            // Runtime commits on destruction.
            Prefs::DeleteAll();
        }
        EXPECT_EQ(Debug::CaptureCount(LogType::Error), 1u);
        EXPECT_TRUE(Debug::CaptureContains(File(), LogType::Error));
        EXPECT_EQ(ReadBytes(File()), before);
    }
}

TEST_F(PlayerPrefs, ThirtyMegabyteValueRoundTrips) {
    std::string big(30 * 1024 * 1024, '\0');
    // The pattern repeats every 23 bytes, which does not divide a power of two, so a block of 4096
    // bytes put in the wrong neighbouring place would break it.
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>('a' + i % 23);
    {
        Runtime rt(Profile());
        Prefs::SetString("save", big);
        Prefs::Save();
    }
    Runtime rt(Profile());
    EXPECT_EQ(Prefs::GetString("save"), big);
}

// The value a writer puts under `key` in round `round`: self-describing, so a torn or mixed
// value is caught, and of varying length, so rounds overwrite each other unevenly.
std::string RoundValue(int round, int key) {
    // Sizes run from 1000 to 300999 bytes. Round 1, key 0 gives 1000 + 7919 = 8919, so the value
    // starts with "1:0:8919:" and is filled up with 'B'.
    size_t size = 1000 + static_cast<size_t>(round * 7919 + key * 104729) % 300000;
    std::string head = std::to_string(round) + ":" + std::to_string(key) + ":" + std::to_string(size) + ":";
    std::string v = head;
    v.resize(size, static_cast<char>('A' + (round + key) % 26));
    return v;
}

std::optional<int> RoundOf(const std::string& value, int key) {
    // Reads the digits up to the first colon, then rebuilds the whole value to compare each byte.
    // An empty or garbled value yields 0 or some other number, and the comparison rejects it.
    int round = std::atoi(value.c_str());
    if (value != RoundValue(round, key)) return std::nullopt;
    return round;
}

TEST_F(PlayerPrefs, KilledWriterLeavesOnlyWholeSavedValues) {
    constexpr int kKeys = 4;
    // The number of rounds and the delay follow gtest's seed, but where the kill lands still
    // depends on timing.
    std::mt19937 rng(testing::UnitTest::GetInstance()->random_seed());
    int saved = 0;  // the round every key held after the last Save the writer finished
    for (int attempt = 0; attempt < 4; ++attempt) {
        SCOPED_TRACE("attempt " + std::to_string(attempt));
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(reports[0]);
            Runtime rt(Profile());
            // Continues after the round found in the profile, so each attempt builds on what
            // survived the previous kill.
            for (int round = Prefs::GetInt("round") + 1; round < 100000; ++round) {
                for (int k = 0; k < kKeys; ++k)
                    Prefs::SetString("k" + std::to_string(k), RoundValue(round, k));
                Prefs::SetInt("round", round);
                Prefs::Save();
                // Reported after the Save has returned, so a round the parent reads is one that
                // must be in the file.
                if (write(reports[1], &round, sizeof round) != sizeof round) _exit(2);
            }
            _exit(0);
        }
        // With the parent's write end closed, the draining loop below ends once the child is dead.
        close(reports[1]);
        // Let it finish a random number of rounds, then kill it at a random moment.
        const int wanted = std::uniform_int_distribution<int>(1, 12)(rng);
        int last = saved;
        for (int got = 0; got < wanted;) {
            pollfd p{reports[0], POLLIN, 0};
            ASSERT_EQ(poll(&p, 1, 20000), 1) << "writer stalled";
            int r;
            ASSERT_EQ(read(reports[0], &r, sizeof r), static_cast<ssize_t>(sizeof r));
            last = r;
            ++got;
        }
        usleep(std::uniform_int_distribution<int>(0, 30000)(rng));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself";
        // The writer may have finished more rounds before the kill; their reports are still in the
        // pipe and count as saved.
        int r;
        while (read(reports[0], &r, sizeof r) == static_cast<ssize_t>(sizeof r)) last = r;
        close(reports[0]);

        Runtime rt(Profile());
        const int round = Prefs::GetInt("round");
        // The kill can fall between a commit and its report. If 7 was the last round reported, the
        // file may hold 7 or 8, but nothing older or newer.
        EXPECT_TRUE(round == last || round == last + 1) << "round " << round << ", last saved " << last;
        for (int k = 0; k < kKeys; ++k) {
            std::optional<int> held = RoundOf(Prefs::GetString("k" + std::to_string(k)), k);
            ASSERT_TRUE(held.has_value()) << "key " << k << " holds a torn value";
            EXPECT_EQ(*held, round) << "key " << k << " is from another Save than the rest";
        }
        // Opening the profile straight after the kill must work without an error, so neither the
        // dead writer's lock nor its unfinished commit may get in the way.
        EXPECT_EQ(Debug::CaptureCount(LogType::Error), 0u);
        saved = round;
    }
}

}  // namespace

}  // namespace player_prefs_test
