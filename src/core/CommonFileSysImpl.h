// IFileSys over the local file system. Byte reads share one process-wide reader-writer lock and
// byte writes hold it alone, so a reader on another thread never sees half a write.
#pragma once

#include <span>
#include <string>

#include "core/IFileSys.h"

namespace Fennick::U2 {

class CommonFileSysImpl : public Tolvex::IFileSys {
public:
    // False for an empty or absent path.
    bool ExistsFile(const std::string& path) override;
    bool ExistsDir(const std::string& path) override;
    bool DeleteFile(const std::string& path) override;
    // With any missing parents.
    void CreateFolder(const std::string& path) override;
    // DeleteFolderByFliter with no list: everything, the folder included.
    void DeleteFolder(const std::string& path) override;
    // Deletes the files whose extension (dot included) contains one of the entries (every file
    // for an empty list), read-only ones too, at every depth; then every visited folder that
    // ends up empty, this one included. Nothing for an empty path.
    void DeleteFolderByFliter(const std::string& path, std::span<const std::string> list);
    // Truncates and writes the first min(length, size) bytes; false for a file that cannot be
    // written, with "WriteBytes 写文件失败, e:{0}" when opening or writing fails.
    bool WriteBytes(const std::string& path, std::optional<std::string_view> data, int length) override;
    // The whole content; none for a missing file (logged), "文件无法读取 : {0}" for an
    // unreadable one, "读取文件失败 : e :{0} file :{1}" for a failed read.
    std::optional<std::string> ReadBytes(const std::string& path) override;
    // Empty for a missing folder.
    std::vector<std::string> LoadFilesNameListTopDir(const std::string& path,
                                                     const NamesCallback& callback = {}) override;

    // Whether the file's extension, dot included, contains one of the entries.
    static bool MatchesExtension(const std::string& path, std::span<const std::string> list);
};

}  // namespace Fennick::U2
