// The envelope of the mail and notice service: {code, msg, res}; success is code 1.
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
