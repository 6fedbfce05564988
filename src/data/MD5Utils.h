// MD5 digests as 32 lower-case hexadecimal digits, of a file, a text, bytes or a stream.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

enum class MD5Type {
    FromFile = 0,     ///< the text is a file path
    FromContent = 1,  ///< the text is the content
};

class MD5Utils {
public:
    // Any type but the two gives an empty text.
    static std::string GetMD5(std::string_view str, MD5Type type);
    // Empty, with an information line, when the file does not exist.
    static std::string GetMD5FromFile(const std::string& filePath);
    // Empty, with an information line, for an empty text.
    static std::string GetMD5FromContent(std::string_view content);
    static std::string GetMD5FormByte(std::string_view bytes);
    // From the stream's current position to its end.
    static std::string GetMD5FromStream(std::istream& stream);
    // Whether the digest of `str` differs from `md5Str`, ignoring case; an empty digest (missing
    // file, empty text) counts as modified unless `md5Str` is empty too.
    static bool IsModifyFile(std::string_view str, std::string_view md5Str, MD5Type type);
};
