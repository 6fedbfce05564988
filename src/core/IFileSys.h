// The primitive file operations the framework's file toolbox is built on. Bytes travel in
// std::string; a read that gives no bytes is std::nullopt.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tolvex {

class IFileSys {
public:
    using NamesCallback = std::function<void(const std::vector<std::string>&)>;

    virtual ~IFileSys() = default;

    virtual bool ExistsFile(const std::string& path) = 0;
    virtual bool ExistsDir(const std::string& path) = 0;
    virtual bool DeleteFile(const std::string& path) = 0;
    virtual void CreateFolder(const std::string& path) = 0;
    virtual void DeleteFolder(const std::string& path) = 0;
    // No data leaves the file as it is; a negative length writes nothing.
    virtual bool WriteBytes(const std::string& path, std::optional<std::string_view> data, int length) = 0;
    virtual std::optional<std::string> ReadBytes(const std::string& path) = 0;
    // The names (with extension) of the files directly in the folder; also handed to callback.
    virtual std::vector<std::string> LoadFilesNameListTopDir(const std::string& path,
                                                             const NamesCallback& callback = {}) = 0;
};

}  // namespace Tolvex
