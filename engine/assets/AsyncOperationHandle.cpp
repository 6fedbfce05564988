/*
 * Settles an operation once and lets its handles watch it, wait for it or drop it. The code doing
 * the work ends in Finish, through Succeed or Fail, and handles read the same shared state, so a
 * release through one is seen by all. Result, ResultType and new handlers depend on IsValid, while
 * IsDone, Status and the error text stay readable after a release.
 */
#include "engine/assets/AsyncOperationHandle.h"

#include <chrono>

#include "engine/assets/AsyncOperationState.h"
#include "engine/assets/Bundles.h"
#include "engine/base/Debug.h"

namespace engine {
namespace {

// The getters return references, so their empty answers need objects that outlive the call.
const std::string kNoError;
const std::shared_ptr<void> kNoResult;

}  // namespace

void AsyncOperationState::Finish(AsyncOperationStatus s, std::shared_ptr<void> value,
                                 const std::type_info& type, std::string why) {
    // The first outcome stands; a later one, or one that arrives after Release, is dropped.
    if (done || released) return;
    done = true;
    status = s;
    progress = 1;
    liveProgress = nullptr;
    result = std::move(value);
    resultType = &type;
    error = std::move(why);
    // Moved out before the calls, since a handler may change the list through its handle. done is
    // already set, so a handler added from inside another runs at once.
    auto list = std::move(handlers);
    handlers.clear();
    AsyncOperationHandle self(shared_from_this());
    for (auto& [id, handler] : list) {
        if (released) break;
        try {
            if (handler) handler(self);
        } catch (const std::exception& e) {
            Debug::LogException(e);
        }
    }
}

bool AsyncOperationHandle::IsValid() const {
    return state_ && !state_->released;
}

bool AsyncOperationHandle::IsDone() const {
    return state_ && state_->done;
}

float AsyncOperationHandle::PercentComplete() const {
    if (!state_) return 0;
    if (state_->done) return 1;
    if (state_->liveProgress) state_->progress = state_->liveProgress();
    return state_->progress;
}

AsyncOperationStatus AsyncOperationHandle::Status() const {
    return state_ ? state_->status : AsyncOperationStatus::None;
}

const std::string& AsyncOperationHandle::OperationException() const {
    return state_ ? state_->error : kNoError;
}

const std::shared_ptr<void>& AsyncOperationHandle::Result() const {
    return IsValid() ? state_->result : kNoResult;
}

const std::type_info& AsyncOperationHandle::ResultType() const {
    return IsValid() ? *state_->resultType : typeid(void);
}

int AsyncOperationHandle::Completed(Handler handler) {
    if (!IsValid() || !handler) return 0;
    if (state_->done) {
        handler(*this);
        return 0;
    }
    // Ids start at 1, so the 0 returned above never names a waiting handler.
    int id = state_->nextHandler++;
    state_->handlers.emplace_back(id, std::move(handler));
    return id;
}

void AsyncOperationHandle::RemoveCompleted(int id) {
    if (!state_) return;
    std::erase_if(state_->handlers, [id](const auto& h) { return h.first == id; });
}

void AsyncOperationHandle::Release() {
    if (!IsValid()) return;
    state_->released = true;
    state_->result.reset();
    state_->handlers.clear();
    state_->liveProgress = nullptr;
}

std::shared_ptr<void> AsyncOperationHandle::WaitForCompletion(double timeoutSeconds) {
    if (!IsValid()) return nullptr;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    while (!state_->done && !state_->released) {
        if (std::chrono::steady_clock::now() >= deadline) {
            Debug::LogWarning("Bundles: WaitForCompletion gave up after " + std::to_string(timeoutSeconds) +
                              " s");
            return nullptr;
        }
        // This call blocks the caller, so it drives the facility itself. Running out of time
        // leaves the operation going.
        Bundles::Pump(0.005);
    }
    return Result();
}

AsyncOperationHandle::operator Yield() const {
    // Captures the state rather than this, so the handle yielded may be a temporary.
    return WaitUntil([state = state_] { return !state || state->released || state->done; });
}

}  // namespace engine
