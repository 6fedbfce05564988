// What a framework request sends besides its address (HttpMgr).
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Fennick {

struct HttpParam {
    using Headers = std::vector<std::pair<std::string, std::string>>;

    std::string data;  ///< a POST's raw body, or what a GET appends to its address as it is ("?k=v")
    std::optional<Headers> requestHeader;  ///< extra headers, sent in order after Content-Type
    std::string responseType;              ///< not read
};

}  // namespace Fennick
