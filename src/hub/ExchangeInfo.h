// The gift-code service's reply and the lines of a redeemed pack.
#pragma once

#include <string>
#include <utility>

#include "engine/base/Reflect.h"

struct ExchangeInfo {
    std::string content;  ///< the pack's lines as JSON text: an array of ExchangePackInfo
    int error = 0;        ///< 0 success
    std::string message;  ///< shown when error is not 0

    ExchangeInfo() = default;
    ExchangeInfo(int error, std::string message) : error(error), message(std::move(message)) {}
    ENGINE_FIELDS(content, error, message)
};

struct ExchangePackInfo {
    std::string name;  ///< a reward kind, or kind "_" parameter
    int number = 0;
    ENGINE_FIELDS(name, number)
};
