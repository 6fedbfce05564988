/*
 * Exercises two layers of file access on a real temporary folder: the implementation object,
 * called with full paths, and the static FileUtils functions, which resolve relative paths against
 * the project folder. One fixture serves both suites and makes its temporary folder the profile
 * folder of the engine runtime. Put and Get go through the standard library, so a test can prepare
 * and check files without the code under test. Failures are expected as return values, in several
 * cases together with a captured log entry.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/CommonFileSysImpl.h"
#include "core/FileUtils.h"
#include "engine/base/Debug.h"
#include "engine/base/Reflect.h"
#include "support/EngineFixture.h"

namespace file_utils_test {

namespace {

namespace fs = std::filesystem;
using FU = Fennick::FileUtils;
using Impl = Fennick::U2::CommonFileSysImpl;

// Sample object for the JSON round trip. The order in ENGINE_FIELDS is the order of the keys in
// the written text, which a test compares literally, so reordering the list breaks it.
struct ToolRecord {
    std::string name;
    int count = 0;
    std::vector<int> ids;
    ENGINE_FIELDS(name, count, ids)
    bool operator==(const ToolRecord&) const = default;
};

// Makes the parent folders first, because ofstream does not. The stream is a temporary, closed at
// the end of its statement, so the file is complete when Put returns.
void Put(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// A file that cannot be opened gives an empty string, just like an empty file, so an empty result
// does not prove that the file exists.
std::string Get(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A runtime whose profile folder is the project folder the toolbox works in.
class Files : public testsupport::EngineTest {
protected:
    // Reads dir, which is constructed after the EngineTest base, so the options must not be
    // requested before construction has finished.
    engine::RuntimeOptions Options() override {
        engine::RuntimeOptions o;
        o.profileDir = dir.str();
        return o;
    }
    // FileUtils is used through static functions, so its state is reset between tests. The capture
    // is cleared last, so that log checks cannot match messages from the set-up.
    void SetUp() override {
        EngineTest::SetUp();
        FU::ResetForTests();
        engine::Debug::ClearCapture();
    }
    std::string P(const std::string& rel) const { return (dir.path() / rel).generic_string(); }

    testsupport::TempDir dir;
    Impl impl;
};

class FileUtils : public Files {};
class CommonFileSysImpl : public Files {};

// The cases run in order on one file. A length beyond the data is clipped, so 99 with hello writes
// 5 bytes; 3 of abcdef writes abc and drops the old tail; a negative length counts as 0 and leaves
// the file empty.
TEST_F(CommonFileSysImpl, WritesThePrefixAndLeavesTheFileWithoutData) {
    const std::string f = P("a.bin");
    const struct {
        std::optional<std::string_view> data;
        int length;
        const char* after;
    } cases[] = {
        {"hello", 5, "hello"}, {"hello", 99, "hello"},
        {"abcdef", 3, "abc"},  {std::nullopt, 3, "abc"},  // no data: the file stays as it is
        {"xyz", -1, ""},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(impl.WriteBytes(f, c.data, c.length));
        EXPECT_EQ(Get(f), c.after);
    }
    EXPECT_EQ(impl.ReadBytes(f), std::optional<std::string>(""));
    EXPECT_TRUE(impl.WriteBytes(P("made.bin"), std::nullopt, 0));  // opened or created
    EXPECT_TRUE(fs::exists(P("made.bin")));
}

TEST_F(CommonFileSysImpl, ReadAndWriteFailuresAreLoggedResults) {
    EXPECT_EQ(impl.ReadBytes(P("missing.bin")), std::nullopt);
    EXPECT_TRUE(engine::Debug::CaptureContains("读取文件失败 : e :", engine::LogType::Error));
    // At this level a missing parent folder makes the write fail, whereas FU::WriteAllText creates
    // it.
    EXPECT_FALSE(impl.WriteBytes(P("no/such/folder/a.bin"), "x", 1));
    EXPECT_TRUE(engine::Debug::CaptureContains("WriteBytes 写文件失败, e:", engine::LogType::Error));
    EXPECT_FALSE(impl.ExistsFile(""));
    EXPECT_FALSE(impl.ExistsFile(P("missing.bin")));
}

// Once the png files are gone, root/only is empty and goes too. root/sub stays because deeper
// still holds d.png.meta, and root stays because of b.txt.
TEST_F(CommonFileSysImpl, DeletesMatchingFilesAndTheFoldersLeftEmpty) {
    Put(P("root/a.png"), "1");
    Put(P("root/b.txt"), "2");
    Put(P("root/sub/c.png"), "3");
    Put(P("root/sub/deeper/d.png.meta"), "4");  // ".meta" does not hold "png"
    Put(P("root/only/e.png"), "5");
    fs::permissions(P("root/only/e.png"), fs::perms::owner_read, fs::perm_options::replace);
    const std::vector<std::string> list{"png"};
    impl.DeleteFolderByFliter(P("root"), list);
    EXPECT_TRUE(fs::exists(P("root/b.txt")));
    EXPECT_TRUE(fs::exists(P("root/sub/deeper/d.png.meta")));
    EXPECT_FALSE(fs::exists(P("root/a.png")));
    EXPECT_FALSE(fs::exists(P("root/sub/c.png")));
    EXPECT_FALSE(fs::exists(P("root/only")));  // read-only file removed, then its empty folder

    impl.DeleteFolder(P("root"));
    EXPECT_FALSE(fs::exists(P("root")));
    impl.DeleteFolderByFliter("", list);  // nothing
}

// The returned list and the one given to the callback are the same: bare names without the folder,
// and without z.txt, which lies one level down.
TEST_F(CommonFileSysImpl, ListsTopLevelFileNames) {
    Put(P("d/x.txt"), "");
    Put(P("d/y.png"), "");
    Put(P("d/sub/z.txt"), "");
    std::vector<std::string> heard;
    auto names = impl.LoadFilesNameListTopDir(P("d"), [&](const std::vector<std::string>& n) { heard = n; });
    EXPECT_EQ(names, (std::vector<std::string>{"x.txt", "y.png"}));
    EXPECT_EQ(heard, names);
}

// One writer alternates two contents of a megabyte each while three readers load the file. A
// complete read equals one of the two; a mix, a short read or a failed read counts as torn. The
// first write comes before the threads start, so readers always have a file to open.
TEST_F(CommonFileSysImpl, ReadersNeverSeeHalfAWrite) {
    const std::string f = P("shared.bin");
    const std::string a(1 << 20, 'a'), b(1 << 20, 'b');
    ASSERT_TRUE(impl.WriteBytes(f, a, static_cast<int>(a.size())));
    std::atomic<bool> stop{false};
    std::atomic<int> torn{0}, reads{0};
    std::thread writer([&] {
        // Writer and readers each use their own Impl, so the guarantee must hold between instances
        // and not just between calls on one object.
        Impl own;
        for (int i = 0; i < 60; ++i) own.WriteBytes(f, i % 2 ? a : b, static_cast<int>(a.size()));
        stop = true;
    });
    std::vector<std::thread> readers;
    for (int r = 0; r < 3; ++r)
        readers.emplace_back([&] {
            Impl own;
            while (!stop) {
                auto bytes = own.ReadBytes(f);
                ++reads;
                if (!bytes || (*bytes != a && *bytes != b)) ++torn;
            }
        });
    writer.join();
    for (auto& t : readers) t.join();
    EXPECT_GT(reads.load(), 0);
    EXPECT_EQ(torn.load(), 0);
}

// The refused paths are a plain parent step, one hidden behind a folder (a/../../ ends one level
// above the project), a backslash and an absolute path elsewhere. The capture is cleared for each
// path, so an error logged for an earlier one cannot satisfy the check.
TEST_F(FileUtils, RefusesPathsOutsideTheProjectFolder) {
    Put(dir.path().parent_path() / "outside.txt", "secret");
    const char* refused[] = {"../outside.txt", "a/../../outside.txt", "a\\b.txt", "/etc/passwd"};
    for (const char* path : refused) {
        SCOPED_TRACE(path);
        engine::Debug::ClearCapture();
        EXPECT_EQ(FU::ReadAllBytes(path), std::nullopt);
        EXPECT_FALSE(FU::WriteAllText(path, "x"));
        EXPECT_FALSE(FU::ExistsFile(path));
        EXPECT_GT(engine::Debug::CaptureCount(engine::LogType::Error), 0u);
    }
    EXPECT_EQ(Get(dir.path().parent_path() / "outside.txt"), "secret");
    fs::remove(dir.path().parent_path() / "outside.txt");

    // Inside, relative and absolute paths name the same file.
    EXPECT_TRUE(FU::WriteAllText("notes/a.txt", "你好"));
    EXPECT_EQ(FU::ReadAllText(P("notes/a.txt")), "你好");
    EXPECT_EQ(FU::ToAssetPath(P("notes/a.txt")), "notes/a.txt");
    EXPECT_EQ(FU::ProjectPath(), dir.path().generic_string() + "/");
}

TEST_F(FileUtils, TextsBytesAndEmptyInput) {
    EXPECT_TRUE(FU::WriteAllText("deep/er/t.txt", "one"));  // the folder is made
    EXPECT_TRUE(FU::WriteByString("deep/er/t.txt", ""));    // no data: kept
    EXPECT_EQ(FU::ReadString("deep/er/t.txt"), "one");
    // The length is in bytes, 3 for one. A missing file also gives 0, so 0 does not tell it from
    // an empty file.
    EXPECT_EQ(FU::GetFileLength("deep/er/t.txt"), 3);
    EXPECT_EQ(FU::GetFileLength("nope.txt"), 0);
    EXPECT_EQ(FU::GetFileLength(""), 0);
    EXPECT_EQ(FU::ReadBytes("nope.txt", true), std::nullopt);
    EXPECT_EQ(FU::ReadString("nope.txt"), "");
    EXPECT_TRUE(FU::SaveData("s.txt", "saved"));
    EXPECT_EQ(Get(P("s.txt")), "saved");
    // The explicit length keeps the leading zero byte; built from the literal alone, the string
    // would stop before it.
    EXPECT_TRUE(FU::BundleWriteBytes("b/bundle", std::string("\0\1", 2)));
    EXPECT_EQ(Get(P("b/bundle")), std::string("\0\1", 2));
    EXPECT_TRUE(engine::Debug::CaptureContains("BundleWriteBytes: filepathname:b/bundle"));
    EXPECT_FALSE(FU::DeleteFile("nope.txt"));
    EXPECT_TRUE(FU::DeleteFile("s.txt"));
    EXPECT_FALSE(FU::ExistsDir(""));
    EXPECT_EQ(FU::GetParentName(P("deep/er/t.txt")), "er");
    EXPECT_EQ(FU::GetParentName(""), "");
}

// The expected text is the well-known MD5 of abc. ComputeHash gives the same digest as raw bytes,
// so byte 0 is the first hex pair, 90, and byte 15 the last, 72.
TEST_F(FileUtils, Digests) {
    Put(P("abc.txt"), "abc");
    EXPECT_EQ(FU::GetFileMd5("abc.txt"), "900150983cd24fb0d6963f7d28e17f72");
    auto hash = FU::ComputeHash("abc.txt");
    ASSERT_TRUE(hash);
    EXPECT_EQ((*hash)[0], 0x90);
    EXPECT_EQ((*hash)[15], 0x72);
    EXPECT_EQ(FU::GetFileMd5("missing.txt"), "");
    EXPECT_EQ(FU::ComputeHash("missing.txt"), std::nullopt);

    std::istringstream stream("abc");
    stream.get();  // a read stream is rewound first
    EXPECT_EQ(FU::GetFileMd5(&stream), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(FU::GetFileMd5(static_cast<std::istream*>(nullptr)), "");
}

// GetFilesListPattern keeps the listed extensions and GetFilesListFliter drops them. For the
// former an empty list means no selection, so all four files come back. Results are compared
// element by element, so their order matters too.
TEST_F(FileUtils, ListingsByExtensionList) {
    for (const char* f : {"r/a.png", "r/b.txt", "r/s/c.png", "r/s/t/d.jpg"}) Put(P(f), "x");
    const std::vector<std::string> png{"png"}, none;
    EXPECT_EQ(FU::GetFilesListPattern("r", png), (std::vector<std::string>{P("r/a.png"), P("r/s/c.png")}));
    EXPECT_EQ(FU::GetFilesListPattern("r", none).size(), 4u);
    EXPECT_EQ(FU::GetFilesListFliter("r", png), (std::vector<std::string>{P("r/b.txt"), P("r/s/t/d.jpg")}));
    // Searches r/s but names the results relative to r, hence s/c.png and not c.png.
    EXPECT_EQ(FU::GetFilesList("r", "s", none), (std::vector<std::string>{"s/c.png", "s/t/d.jpg"}));
    EXPECT_TRUE(FU::GetFilesListPattern("", png).empty());
    EXPECT_TRUE(FU::GetFilesListPattern("missing", png).empty());
    EXPECT_EQ(FU::GetSubDirectorieNames("r"), (std::vector<std::string>{"s"}));
    EXPECT_EQ(FU::GetSubDirectories("r"), (std::vector<std::string>{P("r/s")}));

    // The callback must run even for a missing folder. Without the flag, a callback that never ran
    // would go unnoticed.
    bool called = false;
    FU::GetFilesNameListTopDir("missing", [&](const std::vector<std::string>& names) {
        called = true;
        EXPECT_TRUE(names.empty());
    });
    EXPECT_TRUE(called);
    EXPECT_EQ(FU::GetFilesNameListTopDir("r"), (std::vector<std::string>{"a.png", "b.txt"}));
    EXPECT_FALSE(FU::IsEmptyDir("r"));
    EXPECT_TRUE(FU::IsEmptyDir("r/s/t/none"));
}

TEST_F(FileUtils, CopyMoveClearAndDeleteFolders) {
    for (const char* f : {"src/a.png", "src/b.txt", "src/s/c.png", "src/s/d.txt"}) Put(P(f), f);
    const std::vector<std::string> png{"png"};
    // The same list works in opposite ways: CopyFolder leaves the png files out, while
    // CopyFolderByPatterns copies nothing else.
    EXPECT_TRUE(FU::CopyFolder("src", "copy", png));
    EXPECT_EQ(FU::GetFilesList("copy", "", {}), (std::vector<std::string>{"b.txt", "s/d.txt"}));
    EXPECT_TRUE(FU::CopyFolderByPatterns("src", "pngs", png));
    EXPECT_EQ(FU::GetFilesList("pngs", "", {}), (std::vector<std::string>{"a.png", "s/c.png"}));
    EXPECT_FALSE(FU::CopyFolder("missing", "x"));

    EXPECT_TRUE(FU::MoveFolder("pngs", "moved"));
    EXPECT_FALSE(fs::exists(P("pngs")));
    EXPECT_EQ(Get(P("moved/s/c.png")), "src/s/c.png");
    // A copy that fails, or has nothing to copy, keeps the source even when the target exists.
    Put(P("blocked/s"), "a file where a folder must go");
    EXPECT_FALSE(FU::MoveFolder("moved", "blocked"));
    EXPECT_EQ(Get(P("moved/s/c.png")), "src/s/c.png");
    EXPECT_FALSE(FU::MoveFolder("missing", "blocked"));

    EXPECT_FALSE(FU::CopyFile("missing.txt", "x.txt", true));
    EXPECT_FALSE(FU::CopyFile("src/b.txt", "", true));
    EXPECT_TRUE(FU::CopyFile("src/b.txt", "one/two/b.txt", false));
    EXPECT_FALSE(FU::CopyFile("src/a.png", "one/two/b.txt", false));  // would overwrite
    EXPECT_TRUE(FU::MoveFile("src/a.png", "one/two/b.txt", true));
    EXPECT_FALSE(fs::exists(P("src/a.png")));
    EXPECT_EQ(Get(P("one/two/b.txt")), "src/a.png");

    FU::DeleteFolderByPatterns("src", {});  // an empty list deletes nothing
    EXPECT_TRUE(fs::exists(P("src/b.txt")));
    FU::DeleteFolderByPatterns("src", std::vector<std::string>{"txt"});
    EXPECT_FALSE(fs::exists(P("src/b.txt")));
    EXPECT_TRUE(fs::exists(P("src/s/c.png")));

    // x holds nothing but the empty folder y, so both are removed, while keep.txt keeps e itself.
    fs::create_directories(P("e/x/y"));
    Put(P("e/keep.txt"), "");
    FU::DeleteFolderEmpty("e");
    EXPECT_FALSE(fs::exists(P("e/x")));
    EXPECT_TRUE(fs::exists(P("e/keep.txt")));

    FU::ClearOrCreateFolder("copy");
    EXPECT_TRUE(fs::is_directory(P("copy")));
    EXPECT_TRUE(fs::is_empty(P("copy")));
    FU::DeleteFolder("copy");
    EXPECT_FALSE(fs::exists(P("copy")));
}

TEST_F(FileUtils, CreateFolderLogs) {
    FU::CreateFolder("");
    EXPECT_TRUE(engine::Debug::CaptureContains("创建该路径失败 fullPath为空 ", engine::LogType::Error));
    FU::CreateFolder("made/here");
    EXPECT_TRUE(fs::is_directory(P("made/here")));
    EXPECT_TRUE(engine::Debug::CaptureContains("创建该路径 dirpath:made/here"));
}

// An flock lock belongs to the open file description, so the one held through fd conflicts with a
// lock tried through a separate open, even in the same process. A missing file also counts as in
// use, so true does not prove that a lock exists.
TEST_F(FileUtils, FileInUse) {
    Put(P("busy.txt"), "x");
    EXPECT_FALSE(FU::IsFileInUse("busy.txt"));
    EXPECT_TRUE(FU::IsFileInUse("missing.txt"));
    int fd = ::open(P("busy.txt").c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    EXPECT_TRUE(FU::IsFileInUse("busy.txt"));
    ::close(fd);
}

TEST_F(FileUtils, ObjectsTravelAsJsonAndBadBytesGiveTheDefault) {
    const ToolRecord record{"tool", 3, {1, 2}};
    EXPECT_TRUE(FU::DeleteAndCreateFileByObject("obj/r.json", record));
    EXPECT_EQ(Get(P("obj/r.json")), R"({"name":"tool","count":3,"ids":[1,2]})");
    EXPECT_EQ(FU::ReadObjectFromFile<ToolRecord>("obj/r.json"), record);

    // Ten bytes: two control characters and the eight of the text. The caller gets a default
    // record for bad content and for a missing file alike.
    Put(P("obj/bad.json"), std::string("\x01\x02not json", 10));
    EXPECT_EQ(FU::ReadObjectFromFile<ToolRecord>("obj/bad.json"), ToolRecord{});
    EXPECT_EQ(FU::ReadObjectFromFile<ToolRecord>("obj/missing.json"), ToolRecord{});
    // This is valid JSON, but an array where named fields are expected. Deserialize reports
    // nullopt instead of falling back to a default.
    EXPECT_EQ(FU::Deserialize<ToolRecord>("[1,2]"), std::nullopt);
}

}  // namespace

}  // namespace file_utils_test
