// The handle of one operation of the bundle facility (initialisation, catalogue check and
// update, an asset, a batch, a bundle or a scene): status, progress, the result, a completed
// event, release, and a blocking wait. Handles are shared views of one operation; a routine
// waits for one by yielding it (co_yield handle).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/Routine.h"

namespace engine {

enum class AsyncOperationStatus { None, Succeeded, Failed };

struct AsyncOperationState;

class AsyncOperationHandle {
public:
    using Handler = std::function<void(AsyncOperationHandle&)>;

    AsyncOperationHandle() = default;
    explicit AsyncOperationHandle(std::shared_ptr<AsyncOperationState> state) : state_(std::move(state)) {}

    // False for an empty handle and once released.
    bool IsValid() const;
    bool IsDone() const;
    // 0..1; 1 once done.
    float PercentComplete() const;
    AsyncOperationStatus Status() const;
    // Why it failed; empty otherwise.
    const std::string& OperationException() const;

    // The result, erased, with its type; null while running, after a failure and once released.
    const std::shared_ptr<void>& Result() const;
    const std::type_info& ResultType() const;
    // The result as a T; null when it is none or of another type.
    template <class T>
    std::shared_ptr<T> ResultAs() const {
        if (!Result() || ResultType() != typeid(T)) return nullptr;
        return std::static_pointer_cast<T>(Result());
    }

    // Runs when the operation completes (at once when it has); an id for RemoveCompleted.
    int Completed(Handler handler);
    void RemoveCompleted(int id);

    // Drops the result and the handlers; every view of the operation reads invalid afterwards.
    void Release();
    // Blocks until done, pumping the facility's reads and the HTTP client, at most `timeout`
    // seconds of wall time; the result (null when it failed or the time ran out).
    std::shared_ptr<void> WaitForCompletion(double timeoutSeconds = 30);

    // co_yield handle: resumes once the operation is done (or the handle is empty or released).
    operator Yield() const;

    bool operator==(const AsyncOperationHandle& other) const { return state_ == other.state_; }
    const std::shared_ptr<AsyncOperationState>& State() const { return state_; }

private:
    std::shared_ptr<AsyncOperationState> state_;
};

}  // namespace engine
