/*
 * Turns caller paths into confined absolute ones and does file work on them, partly through the
 * shared primitives object behind FileSysImpl and partly through std::filesystem. Disk operations
 * start at Resolve and stop there, with their empty or negative answer, when it yields none.
 * Folder copies and recursive listings run through two private walkers, CopyTree and ListFiles,
 * whose keepMatching flag decides whether the extension list selects files or excludes them. The
 * primitives object is the only state kept between calls.
 */
#include "core/FileUtils.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <istream>
#include <iterator>
#include <system_error>

#include "core/CommonFileSysImpl.h"
#include "core/LogMgr.h"
#include "engine/base/AssetPath.h"
#include "engine/core/Runtime.h"
#include "engine/net/Crypto.h"

namespace fs = std::filesystem;

namespace Fennick {
namespace {

// Expects only 0-9 and lower-case a-f and checks nothing: 'c' gives 'c' - 'a' + 10 = 12.
int HexValue(char c) {
    return c <= '9' ? c - '0' : c - 'a' + 10;
}

std::string Generic(const fs::path& p) {
    return p.generic_string();
}

}  // namespace

Tolvex::IFileSys& FileUtils::FileSysImpl() {
    if (!_fileSysImpl) _fileSysImpl = std::make_unique<U2::CommonFileSysImpl>();
    return *_fileSysImpl;
}

void FileUtils::ResetForTests() {
    // References handed out earlier by FileSysImpl dangle after this; its next call builds a new
    // object.
    _fileSysImpl.reset();
}

std::string FileUtils::ProjectPath() {
    if (!engine::Runtime::HasCurrent()) return {};
    const std::string& dir = engine::Runtime::Current().ProfileDir();
    if (dir.empty()) return {};
    std::string root = Generic(fs::absolute(dir).lexically_normal());
    // The trailing slash marks a whole folder name: ToAssetPath's search for /data/p/ then does
    // not hit /data/photos/x.
    if (!root.ends_with('/')) root += '/';
    return root;
}

// Relative paths are left to AssetPath::Confine, while absolute ones are compared with the root by
// their text, so the target need not exist yet. An empty path gives none without a log line.
std::optional<std::string> FileUtils::Resolve(const std::string& path) {
    if (path.empty()) return std::nullopt;
    const std::string root = ProjectPath();
    if (root.empty()) {
        LogMgr::LogError("FileUtils: no project folder for \"" + path + "\"");
        return std::nullopt;
    }
    const fs::path rootPath(root);
    if (!fs::path(path).is_absolute()) {
        auto confined = engine::AssetPath::Confine(rootPath, path);
        if (!confined) return std::nullopt;
        return Generic(*confined);
    }
    // A std::string can carry a NUL, but a C call such as open stops at it, so the path checked
    // and the path used would differ.
    if (path.find('\0') != std::string::npos || path.find('\\') != std::string::npos) {
        engine::AssetPath::Segments(path);  // logs why
        return std::nullopt;
    }
    // With root /data/p/, the path /data/p/a/../b normalises to /data/p/b and gives "b", while
    // /data/q/x gives "../q/x" and is refused below.
    fs::path relative = fs::path(path).lexically_normal().lexically_relative(rootPath.lexically_normal());
    std::string rel = Generic(relative);
    // The root itself comes out as "."; parent_path only drops the trailing slash here, so
    // /data/p/ is answered as /data/p.
    if (rel == ".") return Generic(rootPath.parent_path());
    // Testing for "../" with its slash, besides the exact "..", still admits names that merely
    // begin with two dots, such as "..cache".
    if (rel.empty() || rel == ".." || rel.starts_with("../")) {
        LogMgr::LogError("FileUtils: refused \"" + path + "\": outside the project folder");
        return std::nullopt;
    }
    return Generic(rootPath / relative);
}

std::string FileUtils::ToAssetPath(const std::string& fullPath) {
    const std::string root = ProjectPath();
    // An empty root has to leave here: it would match at the same index for ever in the loop
    // below, since erasing nothing never moves the search on.
    if (fullPath.empty() || root.empty()) return fullPath;
    std::string out = fullPath;
    // Cuts out every occurrence of the root, not just a leading one. Erasing pulls the rest of the
    // text back to index at, so the search resumes there: with root /data/p/, /data/p/a.png
    // becomes a.png.
    for (size_t at = out.find(root); at != std::string::npos; at = out.find(root, at))
        out.erase(at, root.size());
    return out;
}

std::vector<std::string> FileUtils::GetSubDirectories(const std::string& root) {
    std::vector<std::string> out;
    auto dir = Resolve(root);
    std::error_code ec;
    if (!dir || !fs::is_directory(*dir, ec)) return out;
    for (const auto& entry : fs::directory_iterator(*dir, ec))
        if (entry.is_directory(ec)) out.push_back(Generic(entry.path()));
    // Directory iteration has no specified order; sorting makes the answer repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::string> FileUtils::GetSubDirectorieNames(const std::string& root) {
    std::vector<std::string> names;
    for (const std::string& dir : GetSubDirectories(root)) names.push_back(fs::path(dir).filename().string());
    return names;
}

int64_t FileUtils::GetFileLength(const std::string& path) {
    auto file = Resolve(path);
    std::error_code ec;
    if (!file || !fs::is_regular_file(*file, ec)) return 0;
    auto size = fs::file_size(*file, ec);
    return ec ? 0 : static_cast<int64_t>(size);
}

std::string FileUtils::GetFileMd5(const std::string& path) {
    auto file = Resolve(path);
    if (!file || !FileSysImpl().ExistsFile(*file)) return {};
    std::optional<std::string> bytes = FileSysImpl().ReadBytes(*file);
    return bytes ? engine::Crypto::Md5Hex(*bytes) : std::string();
}

std::string FileUtils::GetFileMd5(std::istream* stream) {
    if (!stream) return {};
    // A fail bit left by an earlier read would make seekg fail and the digest cover no bytes, so
    // the state is cleared before rewinding. The stream is left at its end afterwards.
    stream->clear();
    stream->seekg(0);
    std::string bytes((std::istreambuf_iterator<char>(*stream)), std::istreambuf_iterator<char>());
    return engine::Crypto::Md5Hex(bytes);
}

std::optional<std::array<uint8_t, 16>> FileUtils::ComputeHash(const std::string& path) {
    std::string hex = GetFileMd5(path);
    // The empty text of a missing file or failed read ends here, and the check also keeps the
    // indexing below within bounds.
    if (hex.size() != 32) return std::nullopt;
    std::array<uint8_t, 16> digest{};
    // Each pair of digits makes one byte, high half first: "9f" gives 9 * 16 + 15 = 159.
    for (size_t i = 0; i < 16; ++i)
        digest[i] = static_cast<uint8_t>(HexValue(hex[2 * i]) * 16 + HexValue(hex[2 * i + 1]));
    return digest;
}

// Unlike WriteByString, this hands an empty text on as present data of length 0, not as absent
// data.
bool FileUtils::SaveData(const std::string& path, const std::string& text) {
    return WriteBytes(path, text, static_cast<int>(text.size()));
}

bool FileUtils::ExistsFile(const std::string& path) {
    auto file = Resolve(path);
    return file && FileSysImpl().ExistsFile(*file);
}

bool FileUtils::ExistsDir(const std::string& path) {
    auto dir = Resolve(path);
    return dir && FileSysImpl().ExistsDir(*dir);
}

bool FileUtils::DeleteFile(const std::string& path) {
    auto file = Resolve(path);
    if (!file || !FileSysImpl().ExistsFile(*file)) return false;
    return FileSysImpl().DeleteFile(*file);
}

void FileUtils::CreateFolder(std::string path) {
    if (path.empty()) {
        LogMgr::LogError("创建该路径失败 fullPath为空 ");
        return;
    }
    if (path.find(":/") != std::string::npos && path.find("://") == std::string::npos)
        path.replace(path.find(":/"), 2, "://");
    auto dir = Resolve(path);
    if (!dir || FileSysImpl().ExistsDir(*dir)) return;
    FileSysImpl().CreateFolder(*dir);
    LogMgr::LogNormal("创建该路径 dirpath:" + path);
}

void FileUtils::DeleteFolder(const std::string& path) {
    auto dir = Resolve(path);
    if (dir && FileSysImpl().ExistsDir(*dir)) FileSysImpl().DeleteFolder(*dir);
}

bool FileUtils::IsEmptyDir(const std::string& path) {
    auto dir = Resolve(path);
    // A refused path counts as empty too, so true does not prove that the folder exists.
    if (!dir || !FileSysImpl().ExistsDir(*dir)) return true;
    return FileSysImpl().LoadFilesNameListTopDir(*dir).empty();
}

bool FileUtils::CopyFile(const std::string& src, const std::string& dst, bool overwrite) {
    auto from = Resolve(src), to = dst.empty() ? std::nullopt : Resolve(dst);
    if (!from || !to || !FileSysImpl().ExistsFile(*from)) return false;
    std::error_code ec;
    // The error from this step is not tested: copy_file resets ec and fails by itself when the
    // folder is still missing.
    fs::create_directories(fs::path(*to).parent_path(), ec);
    // With the none option an existing target is an error, which is how a forbidden overwrite ends
    // up logged and answered with false.
    fs::copy_file(*from, *to, overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none, ec);
    if (ec) {
        LogMgr::LogError("CopyFile " + src + " -> " + dst + ": " + ec.message());
        return false;
    }
    return true;
}

bool FileUtils::MoveFile(const std::string& src, const std::string& dst, bool overwrite) {
    // Copying first keeps the source when the copy fails. The final answer reports the copy, not
    // the deletion.
    if (!CopyFile(src, dst, overwrite)) return false;
    DeleteFile(src);
    return true;
}

bool FileUtils::CopyTree(const std::string& src, const std::string& target, List list, bool keepMatching) {
    auto from = src.empty() ? std::nullopt : Resolve(src);
    auto to = target.empty() ? std::nullopt : Resolve(target);
    if (!from || !to || !FileSysImpl().ExistsDir(*from)) return false;
    std::error_code ec;
    fs::create_directories(*to, ec);
    for (auto it = fs::recursive_directory_iterator(*from, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const fs::path rel = it->path().lexically_relative(*from);
        if (it->is_directory(ec)) {
            // When the list excludes files, folders are mirrored even if nothing in them is
            // copied; when it selects files, only the folders that copied files need are made,
            // further down.
            if (!keepMatching) fs::create_directories(fs::path(*to) / rel, ec);
            continue;
        }
        bool matches = U2::CommonFileSysImpl::MatchesExtension(it->path().string(), list);
        // With the list {"png"}, a/b.png is copied when keepMatching is true and left out when it
        // is false. An empty list selects everything in the first mode.
        bool copy = keepMatching ? (list.empty() || matches) : !matches;
        if (!copy) continue;
        fs::create_directories((fs::path(*to) / rel).parent_path(), ec);
        if (!ec) fs::copy_file(it->path(), fs::path(*to) / rel, fs::copy_options::overwrite_existing, ec);
        // Must leave before the loop's increment, which takes the same ec and would reset it,
        // losing the failure.
        if (ec) break;
    }
    if (ec) {
        LogMgr::LogError("CopyFolder " + src + " -> " + target + ": " + ec.message());
        return false;
    }
    return true;
}

bool FileUtils::CopyFolder(const std::string& src, const std::string& target, List list) {
    return CopyTree(src, target, list, false);
}

bool FileUtils::CopyFolderByPatterns(const std::string& src, const std::string& target, List list) {
    return CopyTree(src, target, list, true);
}

bool FileUtils::MoveFolder(const std::string& src, const std::string& dst) {
    // The source goes only after a whole copy: a target that merely exists proves nothing.
    if (!CopyFolder(src, dst) || !ExistsDir(dst)) return false;
    if (ExistsDir(src)) DeleteFolder(src);
    return true;
}

std::string FileUtils::GetParentName(const std::string& path) {
    if (path.empty()) return {};
    // Works on the text alone, without Resolve: "a/b/c.txt" gives "b", and so does "a/b/", whose
    // trailing slash counts as an empty last name.
    return fs::path(path).parent_path().filename().string();
}

void FileUtils::DeleteFolderEmpty(const std::string& path) {
    auto dir = Resolve(path);
    std::error_code ec;
    if (!dir || !fs::is_directory(*dir, ec)) return;
    // Children go first, so a folder that held nothing but empty folders is itself empty by the
    // time it is tested below.
    for (const std::string& sub : GetSubDirectories(*dir)) DeleteFolderEmpty(sub);
    if (fs::is_empty(*dir, ec) && !ec) fs::remove(*dir, ec);
}

void FileUtils::DeleteFolderByPatterns(const std::string& path, List list) {
    if (list.empty()) return;
    auto dir = Resolve(path);
    if (!dir) return;
    U2::CommonFileSysImpl files;
    files.DeleteFolderByFliter(*dir, list);
}

void FileUtils::ClearFolder(const std::string& path) {
    auto dir = Resolve(path);
    std::error_code ec;
    if (!dir || !fs::is_directory(*dir, ec)) return;
    // Entries are collected before any is removed, because whether a running directory iterator
    // notices deletions is unspecified.
    std::vector<fs::path> entries;
    for (const auto& entry : fs::directory_iterator(*dir, ec)) entries.push_back(entry.path());
    for (const fs::path& entry : entries) {
        // symlink_status does not follow links, so a link to a folder goes to the else branch and
        // is removed as a link instead of having its target's contents deleted.
        if (fs::is_directory(fs::symlink_status(entry, ec)))
            FileSysImpl().DeleteFolder(Generic(entry));
        else {
            fs::permissions(entry, fs::perms::owner_write, fs::perm_options::add, ec);
            fs::remove(entry, ec);
        }
    }
}

void FileUtils::ClearOrCreateFolder(const std::string& path) {
    // ClearFolder returns quietly for a missing folder and CreateFolder for an existing one, so
    // the pair covers both cases.
    ClearFolder(path);
    CreateFolder(path);
}

bool FileUtils::IsFileInUse(const std::string& path) {
    auto file = Resolve(path);
    if (!file) return true;
    int fd = ::open(file->c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return true;
    // flock is advisory: it clashes only with another open of the file that holds a flock too, not
    // with plain readers or writers. LOCK_NB makes it answer at once instead of waiting.
    bool inUse = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);  // also drops the lock
    return inUse;
}

bool FileUtils::WriteBytes(const std::string& path, std::optional<std::string_view> data, int length) {
    auto file = Resolve(path);
    if (!file) return false;
    std::error_code ec;
    fs::create_directories(fs::path(*file).parent_path(), ec);
    return FileSysImpl().WriteBytes(*file, data, length);
}

bool FileUtils::WriteByString(const std::string& path, const std::string& text) {
    if (text.empty()) return WriteBytes(path, std::nullopt, 0);
    return WriteBytes(path, text, static_cast<int>(text.size()));
}

bool FileUtils::BundleWriteBytes(const std::string& path, std::string_view data) {
    bool ok = WriteBytes(path, data, static_cast<int>(data.size()));
    LogMgr::LogNormal("BundleWriteBytes: filepathname:" + path + " msg:" + (ok ? "ok" : "failed"));
    return ok;
}

std::optional<std::string> FileUtils::ReadBytes(const std::string& path, bool isCheckExists) {
    auto file = Resolve(path);
    if (!file) return std::nullopt;
    if (isCheckExists && !FileSysImpl().ExistsFile(*file)) return std::nullopt;
    return FileSysImpl().ReadBytes(*file);
}

std::string FileUtils::ReadString(const std::string& path) {
    // An empty file and a failed read give the same answer; callers who must tell them apart need
    // ReadBytes.
    return ReadBytes(path, false).value_or(std::string());
}

std::vector<std::string> FileUtils::ListFiles(const std::string& root, List list, bool keepMatching) {
    std::vector<std::string> out;
    auto dir = root.empty() ? std::nullopt : Resolve(root);
    std::error_code ec;
    if (!dir || !fs::is_directory(*dir, ec)) return out;
    for (auto it = fs::recursive_directory_iterator(*dir, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        bool matches = U2::CommonFileSysImpl::MatchesExtension(it->path().string(), list);
        // Same selection rule as in CopyTree, with only regular files considered.
        if (keepMatching ? (list.empty() || matches) : !matches) out.push_back(Generic(it->path()));
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::string> FileUtils::GetFilesListPattern(const std::string& root, List list) {
    return ListFiles(root, list, true);
}

std::vector<std::string> FileUtils::GetFilesListFliter(const std::string& root, List list) {
    return ListFiles(root, list, false);
}

std::vector<std::string> FileUtils::GetFilesList(const std::string& root, const std::string& subPath,
                                                 List list) {
    std::vector<std::string> out;
    auto base = root.empty() ? std::nullopt : Resolve(root);
    if (!base) return out;
    // The listing answers absolute paths, which are cut back to the resolved root: root "art" with
    // subPath "ui" gives entries such as "ui/a.png".
    for (const std::string& file : GetFilesListPattern(root + "/" + subPath, list))
        out.push_back(Generic(fs::path(file).lexically_relative(*base)));
    return out;
}

std::vector<std::string> FileUtils::GetFilesNameListTopDir(const std::string& path,
                                                           const Tolvex::IFileSys::NamesCallback& callback) {
    auto dir = Resolve(path);
    if (!dir || !FileSysImpl().ExistsDir(*dir)) {
        // The callback is also run on failure, with an empty list, so a caller relying on it still
        // gets an answer.
        if (callback) callback({});
        return {};
    }
    return FileSysImpl().LoadFilesNameListTopDir(*dir, callback);
}

}  // namespace Fennick
