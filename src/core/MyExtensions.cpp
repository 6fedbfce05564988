/*
 * Implements the helpers that need no templates, for text, integer lists, web requests and
 * streams; none keeps state between calls.
 */
#include "core/MyExtensions.h"

#include <istream>
#include <ostream>

#include "engine/base/Debug.h"
#include "engine/net/WebRequest.h"

namespace Fennick {

std::string MyExtensions::DeleteString(std::string_view str, std::string_view delStr) {
    // An empty delStr would match at every position without moving pos, so the loop below would
    // not end.
    if (str.empty() || delStr.empty()) return std::string(str);
    std::string out;
    out.reserve(str.size());
    size_t pos = 0;
    while (true) {
        size_t at = str.find(delStr, pos);
        if (at == std::string_view::npos) break;
        out.append(str.substr(pos, at - pos));
        // The search resumes in the source, so text joined by a removal is not examined again:
        // "aabb" less "ab" gives "ab".
        pos = at + delStr.size();
    }
    out.append(str.substr(pos));
    return out;
}

bool MyExtensions::Contains(std::string_view str, std::span<const std::string> pieces) {
    // An empty piece is found in every text, so it makes the answer true.
    for (const std::string& p : pieces)
        if (str.find(p) != std::string_view::npos) return true;
    return false;
}

bool MyExtensions::Contains(std::span<const int> arr, int val) {
    for (int v : arr)
        if (v == val) return true;
    return false;
}

bool MyExtensions::IsSuccessed(const engine::WebRequest* request) {
    using Result = engine::WebRequest::Result;
    return request && request->isDone() && request->result() != Result::ConnectionError &&
           request->result() != Result::ProtocolError;
}

int64_t MyExtensions::CopyTo(std::istream& source, std::ostream& destination) {
    char block[2048];
    int64_t total = 0;
    while (true) {
        source.read(block, sizeof block);
        std::streamsize n = source.gcount();
        // A short last block puts the stream in a failed state, yet gcount still reports its
        // bytes, so the loop ends on the count: 5000 bytes arrive as 2048, 2048 and 904, then 0.
        if (n <= 0) break;
        destination.write(block, n);
        total += n;
    }
    return total;
}

void MyExtensions::PrintStrings(std::span<const std::string> strings) {
    if (strings.empty()) {
        engine::Debug::Log("strings is empty");
        return;
    }
    std::string text;
    for (const std::string& s : strings) text += s + " | ";
    engine::Debug::Log("strings = " + text);
}

}  // namespace Fennick
