// The one filter that every request and reply log passes through: it takes credentials out of
// header blocks, command lines, JSON bodies (also JSON written inside a JSON string) and query
// or form texts, so that no token reaches a log.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class LogScrubber {
public:
    // - A line that holds only an "Authorization: ..." header is dropped; an inline one (as in
    //   -H "Authorization: ...") keeps its name and loses its value.
    // - The values of "token", "refreshToken", "refresh_token", "sessionKey" and "Authorization",
    //   as JSON members or query/form pairs, become "***".
    // - "code" and "anonymous_code" (the login codes of a platform login record) become "***"
    //   when their value is text; an integer "code" (a result code) stays.
    // Names match without regard to letter case; everything else is left as it was.
    static std::string Scrub(std::string_view text);

    static constexpr std::string_view kMask = "***";
};

}  // namespace engine
