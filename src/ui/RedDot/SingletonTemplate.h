// The red-dot package's singleton base: the instance is made on first access and lives until
// the process ends (tests reset it).
#pragma once

#include <memory>

namespace RedDotSystem {

template <class T>
class SingletonTemplate {
public:
    static T& Singleton() {
        if (!mSingleton) mSingleton.reset(new T());
        return *mSingleton;
    }
    static void ResetForTests() { mSingleton.reset(); }

private:
    static inline std::unique_ptr<T> mSingleton;
};

}  // namespace RedDotSystem
