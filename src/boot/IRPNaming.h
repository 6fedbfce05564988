// The naming rule of the asset-name registry (IRP, IRP_Directory): one read-only text per file and
// per folder of the asset tree, named by a transform of its path. Standard library only: the
// build's generator program (cmake/IRPGenerator.cpp) is built from it and writes IRP.h.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class IRPNaming {
public:
    // N: spaces, '-', ')' and '@' dropped; '/', '.' and '(' become '_'; every other character
    // kept (non-ASCII included); a leading digit gets one '_' in front.
    static std::string Transform(std::string_view text);
    // The property of the file at `relativePath` (with extension): N(path).
    static std::string FileProperty(std::string_view relativePath);
    // What it returns: the path without the extension of its file name, as written.
    static std::string FileText(std::string_view relativePath);
    // The property of the folder at `relativeDir` (no trailing '/'): "Directory_" + N(dir).
    static std::string FolderProperty(std::string_view relativeDir);
    // What it returns: the folder's path followed by "/".
    static std::string FolderText(std::string_view relativeDir);

    struct Entry {
        std::string property;
        std::string text;
        std::string path;  ///< relative to the root, as found
    };
    struct Registry {
        std::vector<Entry> files;         ///< IRP, by path
        std::vector<Entry> folders;       ///< IRP_Directory, by path
        std::vector<std::string> errors;  ///< clashes and names that are no identifier; empty when usable
    };
    // The registry of the tree at `root`, without its top folders "cdn" and "Settings"; two
    // paths that map onto one name are an error naming both.
    static Registry Build(const std::filesystem::path& root);
    // The header text declaring IRP and IRP_Directory.
    static std::string Header(const Registry& registry);
};
