// The shared state behind AsyncOperationHandle: engine side only (the facility's .cpp files).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/assets/AsyncOperationHandle.h"

namespace engine {

struct AsyncOperationState : std::enable_shared_from_this<AsyncOperationState> {
    AsyncOperationStatus status = AsyncOperationStatus::None;
    bool done = false;
    bool released = false;
    float progress = 0;
    std::function<float()> liveProgress;  ///< while running, when the work can tell
    std::shared_ptr<void> result;
    const std::type_info* resultType = &typeid(void);
    std::string error;
    std::vector<std::pair<int, AsyncOperationHandle::Handler>> handlers;
    int nextHandler = 1;

    template <class T>
    void Succeed(std::shared_ptr<T> value) {
        Finish(AsyncOperationStatus::Succeeded, std::static_pointer_cast<void>(std::move(value)), typeid(T),
               {});
    }
    // A failure with an erased result of the asked type left null.
    void Fail(std::string why) {
        Finish(AsyncOperationStatus::Failed, nullptr, typeid(void), std::move(why));
    }
    void Finish(AsyncOperationStatus status, std::shared_ptr<void> value, const std::type_info& type,
                std::string why);

    static std::shared_ptr<AsyncOperationState> Make() { return std::make_shared<AsyncOperationState>(); }
};

}  // namespace engine
