// The framework's static file toolbox for tools: listings filtered by extension lists, copy,
// move, clear and delete of folders, texts and bytes, MD5 digests and objects saved as JSON.
//
// Every path is confined to the project folder, which on this host is the profile folder: a
// relative path is resolved inside it, an absolute one must already lie inside it, and "..",
// backslashes and NUL are refused with a logged error (the operation then does nothing and
// answers false or empty). Answered paths are absolute, with "/" separators.
//
// An extension list matches a file when its extension, dot included, contains an entry ("png"
// matches ".png"). Objects are (de)serialised as JSON through their field lists only; nothing
// turns bytes into arbitrary types. Include this from .cpp files: it pulls in the JSON reader.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/IFileSys.h"
#include "engine/base/JsonReflect.h"

namespace Fennick {

class FileUtils {
public:
    using List = std::span<const std::string>;

    // The primitives in use; a CommonFileSysImpl made on first use.
    static Tolvex::IFileSys& FileSysImpl();
    // The profile folder followed by "/"; empty (and every path refused) without one.
    static std::string ProjectPath();

    // fullPath without ProjectPath.
    static std::string ToAssetPath(const std::string& fullPath);
    static std::vector<std::string> GetSubDirectories(const std::string& root);
    static std::vector<std::string> GetSubDirectorieNames(const std::string& root);
    // 0 for an empty path or a missing file.
    static int64_t GetFileLength(const std::string& path);
    // 32 lower-case hex digits; empty for a missing file or a failed read.
    static std::string GetFileMd5(const std::string& path);
    // Rewinds the stream and digests all of it; empty for a missing stream.
    static std::string GetFileMd5(std::istream* stream);
    // The 16 digest bytes; none for a missing file.
    static std::optional<std::array<uint8_t, 16>> ComputeHash(const std::string& path);
    static bool SaveData(const std::string& path, const std::string& text);

    static bool ExistsFile(const std::string& path);
    static bool ExistsDir(const std::string& path);
    // False for a missing file.
    static bool DeleteFile(const std::string& path);
    // Logs "创建该路径失败 fullPath为空 " for an empty path; logs "创建该路径 dirpath:" + path when
    // it creates one.
    static void CreateFolder(std::string path);
    static void DeleteFolder(const std::string& path);
    // True when the folder is missing or holds no file directly.
    static bool IsEmptyDir(const std::string& path);
    // False when src is missing or dst empty (or dst exists and overwrite is false); creates
    // dst's folder first.
    static bool CopyFile(const std::string& src, const std::string& dst, bool overwrite);
    static bool MoveFile(const std::string& src, const std::string& dst, bool overwrite);
    // Every file but those matching list, overwriting, at every depth; false (logged) on failure.
    static bool CopyFolder(const std::string& src, const std::string& target, List list = {});
    // Only the files matching list (all for an empty list), at every depth.
    static bool CopyFolderByPatterns(const std::string& src, const std::string& target, List list);
    // CopyFolder, then deletes src when dst exists; whether dst exists.
    static bool MoveFolder(const std::string& src, const std::string& dst);
    static std::string GetParentName(const std::string& path);
    // Empty subfolders depth first, then the folder itself if empty.
    static void DeleteFolderEmpty(const std::string& path);
    // Nothing for an empty list; else the matching files and the folders left empty.
    static void DeleteFolderByPatterns(const std::string& path, List list);
    // Every file and subfolder; the folder stays.
    static void ClearFolder(const std::string& path);
    static void ClearOrCreateFolder(const std::string& path);
    // True when the file cannot be opened and locked alone; any failure counts as in use.
    static bool IsFileInUse(const std::string& path);

    // Creates the parent folder, then writes the first length bytes.
    static bool WriteBytes(const std::string& path, std::optional<std::string_view> data, int length);
    // UTF-8; an empty text writes no data, so an existing file stays as it is.
    static bool WriteByString(const std::string& path, const std::string& text);
    static bool WriteAllText(const std::string& path, const std::string& text) {
        return WriteByString(path, text);
    }
    // Logs "BundleWriteBytes: filepathname:{0} msg:{1}" with the path and the outcome.
    static bool BundleWriteBytes(const std::string& path, std::string_view data);
    // None when checking and the file is missing.
    static std::optional<std::string> ReadBytes(const std::string& path, bool isCheckExists);
    // UTF-8; empty for no bytes.
    static std::string ReadString(const std::string& path);
    static std::string ReadAllText(const std::string& path) { return ReadString(path); }
    static std::optional<std::string> ReadAllBytes(const std::string& path) { return ReadBytes(path, false); }

    static std::vector<std::string> GetFilesListPattern(const std::string& root, List list);
    static std::vector<std::string> GetFilesListFliter(const std::string& root, List list);
    // Matching files under root/subPath at any depth, relative to root.
    static std::vector<std::string> GetFilesList(const std::string& root, const std::string& subPath,
                                                 List list);
    // Empty for a missing folder.
    static std::vector<std::string> GetFilesNameListTopDir(
        const std::string& path, const Tolvex::IFileSys::NamesCallback& callback = {});

    // The object's fields as JSON text, and back (nullopt for text that is not such an object).
    template <class T>
    static std::string Serialize(const T& obj) {
        return engine::ToJson(obj);
    }
    template <class T>
    static std::optional<T> Deserialize(std::string_view bytes) {
        T obj{};
        if (!engine::FromJson(bytes, obj, "FileUtils.Deserialize")) return std::nullopt;
        return obj;
    }
    template <class T>
    static bool DeleteAndCreateFileByObject(const std::string& path, const T& obj) {
        DeleteFile(path);
        std::string text = Serialize(obj);
        return WriteBytes(path, text, static_cast<int>(text.size()));
    }
    // The type's default on any failure.
    template <class T>
    static T ReadObjectFromFile(const std::string& path) {
        std::optional<std::string> bytes = ReadBytes(path, true);
        if (!bytes) return T{};
        return Deserialize<T>(*bytes).value_or(T{});
    }

    static void ResetForTests();

private:
    // The confined absolute path, or none (logged).
    static std::optional<std::string> Resolve(const std::string& path);
    static std::vector<std::string> ListFiles(const std::string& root, List list, bool keepMatching);
    static bool CopyTree(const std::string& src, const std::string& target, List list, bool keepMatching);

    static inline std::unique_ptr<Tolvex::IFileSys> _fileSysImpl;
};

}  // namespace Fennick
