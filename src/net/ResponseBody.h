// The envelope of every game-server and gateway reply: a result code (ResultCode in
// ApiService.h), a message that is a source text for translation (often empty) and the typed
// data part. The client builds envelopes of its own only with (code, message), so a locally
// made envelope never carries data.
#pragma once

#include <string>
#include <utility>

#include "engine/base/Reflect.h"

template <class T>
class ResponseBody {
public:
    int code = 0;
    std::string message;
    T data{};  ///< T's default when the reply had none

    ResponseBody() = default;
    ResponseBody(int code, std::string message) : code(code), message(std::move(message)) {}

    bool IsSuccess() const { return code == 1; }

    ENGINE_FIELDS(code, message, data)
};
