// The kind of badge a red-dot result asks for: a flag set of a dot, a number and a "new" mark.
#pragma once

#include <cstdint>

namespace RedDotSystem {

enum class RedDotType : int32_t {
    NONE = 0,
    RED = 1,
    NUMBER = 2,
    RED_NUMBER = 3,
    NEW = 4,
    RED_NEW = 5,
    NUMBER_NEW = 6,
    RED_NUMBER_NEW = 7,
};

inline RedDotType operator|(RedDotType a, RedDotType b) {
    return static_cast<RedDotType>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
inline bool HasFlag(RedDotType value, RedDotType flag) {
    return (static_cast<int32_t>(value) & static_cast<int32_t>(flag)) != 0;
}

}  // namespace RedDotSystem
