/*
 * Answers requests for files from one root folder, with packed bundle folders laid over parts of
 * it. Get picks the folder, a matching layer or else the root, and Serve confines the path,
 * resolves links, reads the file and fills in the server's address where allowed. The layers are
 * read without a lock, so they must be complete before the first request.
 */
#include "devserver/CdnHost.h"

#include <fstream>
#include <iterator>
#include <optional>

#include "engine/base/AssetPath.h"

namespace devserver {
namespace {

std::string ContentType(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    if (ext == ".json") return "application/json; charset=utf-8";
    if (ext == ".conf" || ext == ".txt" || ext == ".csv") return "text/plain; charset=utf-8";
    if (ext == ".png") return "image/png";
    if (ext == ".jpg" || ext == ".jpeg") return "image/jpeg";
    return "application/octet-stream";
}

// Compares whole path components, so "/a/cdn2" does not count as inside "/a/cdn". Both paths must
// be canonical.
bool Within(const std::filesystem::path& root, const std::filesystem::path& p) {
    auto r = root.begin(), q = p.begin();
    for (; r != root.end(); ++r, ++q)
        if (q == p.end() || *r != *q) return false;
    return true;
}

}  // namespace

CdnHost::CdnHost(std::filesystem::path root) {
    std::error_code ec;
    root_ = std::filesystem::canonical(root, ec);
    // An empty root makes Serve answer 404, while layers keep working.
    if (ec) root_.clear();
}

void CdnHost::Overlay(std::string prefix, std::filesystem::path dir) {
    std::error_code ec;
    auto canonical = std::filesystem::canonical(dir, ec);
    if (!ec) layers_.push_back({std::move(prefix), std::move(canonical)});
}

CdnHost::Reply CdnHost::Get(std::string_view relative, const std::string& selfAddress) const {
    for (const Layer& layer : layers_) {
        if (!relative.starts_with(layer.prefix)) continue;
        std::string_view rest = relative.substr(layer.prefix.size());
        // With the prefix "web/", "web/bundles/x" comes from the layer, while "web/other.json"
        // goes on to the next layers and the root. A packed name missing from its layer is a 404;
        // the root is not tried.
        if (rest == "ABCompareInfo.conf" || rest == "catalog_main.json" || rest == "catalog_main.hash" ||
            rest.starts_with("bundles/"))
            return Serve(layer.dir, rest, false, selfAddress);
    }
    return Serve(root_, relative, true, selfAddress);
}

CdnHost::Reply CdnHost::Serve(const std::filesystem::path& root, std::string_view relative, bool substitute,
                              const std::string& selfAddress) const {
    if (root.empty()) return {404, "not found\n", "text/plain"};
    std::optional<std::filesystem::path> path;
    {
        // Held for the path check alone, so file reads on several threads do not wait for each
        // other.
        std::lock_guard lock(pathLock_);
        path = engine::AssetPath::Confine(root, relative);
    }
    if (!path) return {403, "forbidden\n", "text/plain"};
    // A link inside the folder may not lead out of it.
    std::error_code ec;
    auto real = std::filesystem::canonical(*path, ec);
    if (ec || !std::filesystem::is_regular_file(real, ec)) return {404, "not found\n", "text/plain"};
    if (!Within(root, real)) return {403, "forbidden\n", "text/plain"};

    std::ifstream in(real, std::ios::binary);
    std::string body((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Catches a file that exists but could not be opened.
    if (!in.good() && !in.eof()) return {404, "not found\n", "text/plain"};
    if (substitute && real.extension() == ".json") {
        for (size_t at = body.find(kSelfToken); at != std::string::npos; at = body.find(kSelfToken, at)) {
            body.replace(at, kSelfToken.size(), selfAddress);
            // Continues behind the inserted text, so it is not searched again: a 12-character
            // token at 10 replaced by a 21-character address resumes at 31.
            at += selfAddress.size();
        }
    }
    return {200, std::move(body), ContentType(real)};
}

}  // namespace devserver
