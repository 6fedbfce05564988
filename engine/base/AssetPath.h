// Paths built from data (asset names, file names from tables or the server), resolved only
// inside their root.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AssetPath {
public:
    // The "/"-separated segments of `relative` with "." and empty segments dropped, or nullopt
    // with a logged error when it is empty, absolute, or holds a "..", a backslash or a NUL.
    static std::optional<std::vector<std::string>> Segments(std::string_view relative);
    // root / relative, for a relative path that Segments accepts.
    static std::optional<std::filesystem::path> Confine(const std::filesystem::path& root,
                                                        std::string_view relative);
    // ASCII letters lower-cased, every other byte kept: how asset paths and addresses compare
    // without regard to case.
    static std::string Lower(std::string_view text);
};

}  // namespace engine
