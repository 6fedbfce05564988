// An object the red-dot package's pool hands out and takes back.
#pragma once

namespace RedDotSystem {

class IRecycle {
public:
    virtual ~IRecycle() = default;
    virtual void OnCreate() = 0;   ///< handed out by the pool
    virtual void OnDispose() = 0;  ///< back in the pool, or the pool is cleared
};

}  // namespace RedDotSystem
