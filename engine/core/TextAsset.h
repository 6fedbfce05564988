// The contents of a text or binary asset file (.json, .txt, .csv or .bytes).
#pragma once

#include <string>
#include <string_view>

namespace engine {

class TextAsset {
public:
    TextAsset(std::string name, std::string bytes) : name_(std::move(name)), bytes_(std::move(bytes)) {}

    // The file name without its extension.
    const std::string& name() const { return name_; }
    // The contents as UTF-8, without a leading byte-order mark.
    std::string_view text() const {
        std::string_view t = bytes_;
        if (t.starts_with("\xEF\xBB\xBF")) t.remove_prefix(3);
        return t;
    }
    // The file's bytes as they are.
    const std::string& bytes() const { return bytes_; }

private:
    std::string name_;
    std::string bytes_;
};

}  // namespace engine
