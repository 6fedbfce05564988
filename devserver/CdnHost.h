// The asset host under "/cdn/": files of one folder with their lengths and content types. Paths
// are confined to that folder; in ".json" files the text "${DEVSERVER}" becomes this server's
// own address, so the publish configuration names whatever port the server got.
#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace devserver {

class CdnHost {
public:
    explicit CdnHost(std::filesystem::path root);

    struct Reply {
        int status = 200;  ///< 200, 403 for a path outside the folder, 404 for no such file
        std::string body;
        std::string contentType;
    };
    // `relative` is the decoded path after "/cdn/".
    Reply Get(std::string_view relative, const std::string& selfAddress) const;

    // Serves the bundle list, the catalogue, its hash and "bundles/..." below `prefix` (a folder
    // of the tree with its trailing "/", or empty) from `dir` instead, byte for byte. Set up
    // before serving.
    void Overlay(std::string prefix, std::filesystem::path dir);

    static constexpr std::string_view kSelfToken = "${DEVSERVER}";

private:
    struct Layer {
        std::string prefix;
        std::filesystem::path dir;  ///< canonical
    };
    Reply Serve(const std::filesystem::path& root, std::string_view relative, bool substitute,
                const std::string& selfAddress) const;

    std::vector<Layer> layers_;
    std::filesystem::path root_;   ///< canonical; empty when the folder does not exist
    mutable std::mutex pathLock_;  ///< path checks log through the engine's single-threaded log
};

}  // namespace devserver
