/*
 * Implements file access with std::filesystem for folders and queries, and with raw POSIX
 * descriptors for content. Errors from the filesystem calls go into error codes, which are mostly
 * dropped, while failed byte transfers are logged and returned as false or nullopt. WriteBytes and
 * ReadBytes open their file first and then take the shared lock, so content may change only after
 * the lock is held. Folder deletion funnels into one recursive helper.
 */
#include "core/CommonFileSysImpl.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <shared_mutex>
#include <system_error>

#include "core/LogMgr.h"

namespace fs = std::filesystem;

namespace Fennick::U2 {
namespace {

// One lock serves every path, so writing one file also holds up reads of others made through this
// class.
std::shared_mutex& BytesLock() {
    static std::shared_mutex lock;
    return lock;
}

std::string ErrnoText() {
    return std::strerror(errno);
}

// Closes the descriptor on every way out.
struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

// Adds the owner's write bit and keeps the rest; a failure is ignored and the removal is still
// attempted.
void ClearReadOnly(const fs::path& file) {
    std::error_code ec;
    fs::permissions(file, fs::perms::owner_write, fs::perm_options::add, ec);
}

// Depth first; answers whether the folder was removed.
bool DeleteMatching(const fs::path& dir, std::span<const std::string> list) {
    std::error_code ec;
    std::vector<fs::path> entries;
    // The entries are collected first, so that removals do not disturb a running directory
    // iteration.
    for (const auto& entry : fs::directory_iterator(dir, ec)) entries.push_back(entry.path());
    for (const fs::path& entry : entries) {
        // symlink_status does not follow links, so a link to a folder is handled like a file and
        // its target is never walked.
        if (fs::is_directory(fs::symlink_status(entry, ec))) {
            DeleteMatching(entry, list);
        } else if (list.empty() || CommonFileSysImpl::MatchesExtension(entry.string(), list)) {
            ClearReadOnly(entry);
            fs::remove(entry, ec);
        }
    }
    // A folder that still holds an unmatched file stays, and therefore so do its parents; a failed
    // check counts as not empty.
    if (!fs::is_empty(dir, ec) || ec) return false;
    return fs::remove(dir, ec);
}

}  // namespace

bool CommonFileSysImpl::MatchesExtension(const std::string& path, std::span<const std::string> list) {
    std::string ext = fs::path(path).extension().string();
    // A substring test: the entry ".js" also matches ".json", and an empty entry matches every
    // file.
    return std::any_of(list.begin(), list.end(),
                       [&](const std::string& entry) { return ext.find(entry) != std::string::npos; });
}

bool CommonFileSysImpl::ExistsFile(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

bool CommonFileSysImpl::ExistsDir(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_directory(path, ec);
}

bool CommonFileSysImpl::DeleteFile(const std::string& path) {
    std::error_code ec;
    fs::remove(path, ec);
    return true;
}

void CommonFileSysImpl::CreateFolder(const std::string& path) {
    std::error_code ec;
    // A folder that already exists is no error here, so repeated calls log nothing.
    fs::create_directories(path, ec);
    if (ec) LogMgr::LogError("CreateFolder " + path + ": " + ec.message());
}

void CommonFileSysImpl::DeleteFolder(const std::string& path) {
    DeleteFolderByFliter(path, {});
}

void CommonFileSysImpl::DeleteFolderByFliter(const std::string& path, std::span<const std::string> list) {
    if (path.empty() || !ExistsDir(path)) return;
    DeleteMatching(path, list);
}

bool CommonFileSysImpl::WriteBytes(const std::string& path, std::optional<std::string_view> data,
                                   int length) {
    Fd file;
    // Opened without O_TRUNC on purpose: truncating at open would empty the file before the lock
    // is held, and a reader could see it blank.
    file.fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (file.fd < 0) {
        if (errno == EACCES || errno == EROFS) return false;  // not writable
        LogMgr::LogError("WriteBytes 写文件失败, e:" + ErrnoText());
        return false;
    }
    std::unique_lock lock(BytesLock());
    // Without data the file is created if missing, but existing content is kept.
    if (!data) return true;
    // A negative length counts as 0 and empties the file; length 10 with 4 bytes of data writes 4.
    size_t count = length < 0 ? 0 : std::min(static_cast<size_t>(length), data->size());
    if (::ftruncate(file.fd, 0) != 0) {
        LogMgr::LogError("WriteBytes 写文件失败, e:" + ErrnoText());
        return false;
    }
    // write may accept fewer bytes than asked, so the loop resumes from done, and a call
    // interrupted by a signal is repeated.
    for (size_t done = 0; done < count;) {
        ssize_t n = ::write(file.fd, data->data() + done, count - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            LogMgr::LogError("WriteBytes 写文件失败, e:" + ErrnoText());
            return false;
        }
        done += static_cast<size_t>(n);
    }
    // EINVAL means the target does not support syncing, so the finished write still counts as a
    // success.
    if (::fsync(file.fd) != 0 && errno != EINVAL) {
        LogMgr::LogError("WriteBytes 写文件失败, e:" + ErrnoText());
        return false;
    }
    return true;
}

std::optional<std::string> CommonFileSysImpl::ReadBytes(const std::string& path) {
    Fd file;
    file.fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file.fd < 0) {
        // A failed open is a result like the others, not an error that reaches the caller.
        if (errno == EACCES)
            LogMgr::LogError("文件无法读取 : " + path);
        else
            LogMgr::LogError("读取文件失败 : e :" + ErrnoText() + " file :" + path);
        return std::nullopt;
    }
    std::shared_lock lock(BytesLock());
    std::string bytes;
    char buffer[65536];
    while (true) {
        ssize_t n = ::read(file.fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            LogMgr::LogError("读取文件失败 : e :" + ErrnoText() + " file :" + path);
            // Bytes read so far are discarded; an empty string therefore means an empty file,
            // never a failure.
            return std::nullopt;
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<size_t>(n));
    }
    return bytes;
}

std::vector<std::string> CommonFileSysImpl::LoadFilesNameListTopDir(const std::string& path,
                                                                    const NamesCallback& callback) {
    std::vector<std::string> names;
    std::error_code ec;
    if (ExistsDir(path))
        for (const auto& entry : fs::directory_iterator(path, ec))
            if (entry.is_regular_file(ec)) names.push_back(entry.path().filename().string());
    // Directory order is unspecified; sorting gives callers a stable list.
    std::sort(names.begin(), names.end());
    // Runs before the return, and also for a missing folder, with an empty list.
    if (callback) callback(names);
    return names;
}

}  // namespace Fennick::U2
