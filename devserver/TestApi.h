// The paths of a server started with --test-routes, for the client's integration tests:
// scripting the answers of any path, reading how often each was asked, moving the server's
// clock, and an echo.
#pragma once

#include "devserver/Router.h"

namespace devserver {

class TestApi {
public:
    // POST "test/script" {path, answers}: see TestScript::Queue.
    static ApiReply Script(ApiContext& ctx);
    // POST "test/clock" {"advanceSeconds": integer}: moves the test clock by that many seconds
    // (back when negative); answers {"offsetSeconds"}, the clock's offset from now on.
    static ApiReply Clock(ApiContext& ctx);
    // GET "test/hits": {path: requests so far}, the test paths included.
    static ApiReply Hits(ApiContext& ctx);
    // GET and POST "test/echo" and "test/other": {method, path, data, body, headers, account}.
    // The headers leave out Authorization; account is the caller's player id when its token is
    // valid, else "". A POST body that is no JSON (an enciphered one) comes back in `body`.
    static ApiReply Echo(ApiContext& ctx);
};

}  // namespace devserver
