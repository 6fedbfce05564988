/*
 * Computes MD5 digests and compares them with a given one. GetMD5 chooses the file or content
 * route, and the file route ends in GetMD5FromStream. Failures come back as an empty text, not an
 * exception, and IsModifyFile compares that like any other digest.
 */
#include "data/MD5Utils.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/base/Debug.h"
#include "engine/net/Crypto.h"

std::string MD5Utils::GetMD5(std::string_view str, MD5Type type) {
    switch (type) {
        case MD5Type::FromContent:
            return GetMD5FromContent(str);
        case MD5Type::FromFile:
            return GetMD5FromFile(std::string(str));
    }
    return {};
}

std::string MD5Utils::GetMD5FromFile(const std::string& filePath) {
    std::error_code ec;
    // With the error code overload a failed query gives false instead of throwing; a directory is
    // turned away here too.
    if (filePath.empty() || !std::filesystem::is_regular_file(filePath, ec)) {
        engine::Debug::Log("文件不存在：" + filePath);
        return {};
    }
    // Binary mode stops Windows from translating line ends, which would change the digest.
    std::ifstream in(filePath, std::ios::binary);
    if (!in) {
        engine::Debug::Log("文件不存在：" + filePath);
        return {};
    }
    return GetMD5FromStream(in);
}

std::string MD5Utils::GetMD5FromContent(std::string_view content) {
    if (content.empty()) {
        engine::Debug::Log("文件内容为空");
        return {};
    }
    return engine::Crypto::Md5Hex(content);
}

std::string MD5Utils::GetMD5FormByte(std::string_view bytes) {
    // Unlike GetMD5FromContent, hashes empty input as well.
    return engine::Crypto::Md5Hex(bytes);
}

std::string MD5Utils::GetMD5FromStream(std::istream& stream) {
    std::ostringstream buffer;
    // Holds the rest of the stream in memory before hashing.
    buffer << stream.rdbuf();
    return engine::Crypto::Md5Hex(buffer.str());
}

bool MD5Utils::IsModifyFile(std::string_view str, std::string_view md5Str, MD5Type type) {
    std::string digest = GetMD5(str, type);
    // Equal lengths keep the index below within both texts.
    if (digest.size() != md5Str.size()) return true;
    for (size_t i = 0; i < digest.size(); ++i) {
        char a = digest[i], b = md5Str[i];
        // Folds A to Z only, so "3F" matches "3f".
        if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
        if (b >= 'A' && b <= 'Z') b = static_cast<char>(b - 'A' + 'a');
        if (a != b) return true;
    }
    return false;
}
