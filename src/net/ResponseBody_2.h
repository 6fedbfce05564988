// The envelope of the mail and notice service: {code, msg, res}. The service itself answers 0
// for success; IsSuccess keeps the game server's rule (code 1), so mail callers test code == 0.
#pragma once

#include <string>
#include <utility>

#include "engine/base/Reflect.h"

template <class T>
class ResponseBody_2 {
public:
    int code = 0;
    std::string msg;
    T res{};

    ResponseBody_2() = default;
    ResponseBody_2(int code, std::string msg) : code(code), msg(std::move(msg)) {}

    bool IsSuccess() const { return code == 1; }

    ENGINE_FIELDS(code, msg, res)
};
