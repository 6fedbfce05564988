// The one filter that every request and reply log passes through: it takes credentials out of
// header blocks, command lines, JSON bodies (also JSON written inside a JSON string) and query
// or form texts, so that no token reaches a log.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class LogScrubber {
public:
    // A name is a credential when it contains "token", "secret", "password", "passwd", "sign"
    // or "auth", or is "sessionKey" or "analyticsId" (the analytics access token); "code" and
    // "anonymous_code" (the login codes of a platform login record) only when their value is
    // text, so an integer "code" (a result code) stays. A name holding "openid", or the name
    // "uniqueId" (the publisher's account id), is an account identity: its text value becomes
    // IdentityDigest of it, so the lines of one account still match without naming it. Letter
    // case never matters. Where such a name stands as
    // - a JSON member (`"name": value`, also `\"name\": \"value\"` inside a JSON string) or a
    //   query or form pair (`name=value`), its value becomes "***";
    // - a header (`Name: value`) alone on its line, the line is dropped; inline (as in
    //   -H "Name: value") it keeps its name and its value becomes "***".
    // Everything else is left as it was.
    static std::string Scrub(std::string_view text);
    // The first 8 hex digits of the SHA-256 of an id: how logs name an account.
    static std::string IdentityDigest(std::string_view id);

    static constexpr std::string_view kMask = "***";
};

}  // namespace engine
