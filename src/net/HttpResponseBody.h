// The typed envelope of the framework's own HTTP helper: {code, msg, data}; unlike the game
// server's, success is code 0.
#pragma once

#include <string>

#include "engine/base/Reflect.h"

namespace Fennick {

template <class T>
class HttpResponseBody {
public:
    int code = 0;
    std::string msg;
    T data{};

    HttpResponseBody() = default;
    explicit HttpResponseBody(int code) : code(code) {}

    bool IsSuccess() const { return code == 0; }

    ENGINE_FIELDS(code, msg, data)
};

}  // namespace Fennick
