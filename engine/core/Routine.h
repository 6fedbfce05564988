// Routines: C++20 coroutines that yield wait requests. A Routine is a generator stepped only
// by a scheduler (MoveNext / Current), so the game's task manager can step routines itself and
// forward their requests. Write routine functions with by-value parameters: a coroutine keeps
// its parameters, not what they referred to. Build what holds owned state before yielding it:
// GCC 12 destroys a co_yield expression's temporaries twice, so a lambda capturing a shared_ptr
// or Ref inside `co_yield WaitUntil([p] {...})` drops one reference too many.
//
//   engine::Routine Blink(engine::Ref<Image> img) {
//       co_yield engine::WaitForSeconds(0.5f);
//       co_yield nullptr;                      // the next frame
//       co_yield Other();                      // runs a nested routine to its end
//   }
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Routine;
struct CoroutineState;

struct WaitForSeconds {
    float seconds;  ///< of scaled game time
    explicit WaitForSeconds(float s) : seconds(s) {}
};
struct WaitForSecondsRealtime {
    float seconds;  ///< of unscaled time
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
};
struct WaitForEndOfFrame {};
struct WaitForFixedUpdate {};
struct WaitUntil {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
};
struct WaitWhile {
    std::function<bool()> predicate;
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
};

// Handle to a running routine; null when starting failed. Yielding one waits until it ends.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::shared_ptr<CoroutineState> s) : state_(std::move(s)) {}
    explicit operator bool() const { return state_ != nullptr; }
    bool IsRunning() const;
    const std::shared_ptr<CoroutineState>& State() const { return state_; }
    bool operator==(const Coroutine& o) const { return state_ == o.state_; }

private:
    std::shared_ptr<CoroutineState> state_;
};

// One wait request.
class Yield {
public:
    enum class Kind {
        NextFrame,
        Seconds,
        RealSeconds,
        EndOfFrame,
        FixedUpdate,
        Until,
        While,
        Nested,
        Handle
    };

    Yield() = default;
    Yield(std::nullptr_t) {}
    Yield(WaitForSeconds w) : kind_(Kind::Seconds), seconds_(w.seconds) {}
    Yield(WaitForSecondsRealtime w) : kind_(Kind::RealSeconds), seconds_(w.seconds) {}
    Yield(WaitForEndOfFrame) : kind_(Kind::EndOfFrame) {}
    Yield(WaitForFixedUpdate) : kind_(Kind::FixedUpdate) {}
    Yield(WaitUntil w) : kind_(Kind::Until), predicate_(std::move(w.predicate)) {}
    Yield(WaitWhile w) : kind_(Kind::While), predicate_(std::move(w.predicate)) {}
    Yield(Routine&& nested);
    Yield(Coroutine handle) : kind_(Kind::Handle), handle_(std::move(handle)) {}
    Yield(Yield&&) noexcept;
    Yield& operator=(Yield&&) noexcept;
    ~Yield();

    Kind kind() const { return kind_; }
    float seconds() const { return seconds_; }
    const std::function<bool()>& predicate() const { return predicate_; }
    Routine* nested() const { return nested_.get(); }
    std::unique_ptr<Routine> TakeNested();
    const Coroutine& handle() const { return handle_; }

private:
    Kind kind_ = Kind::NextFrame;
    float seconds_ = 0;
    std::function<bool()> predicate_;
    std::unique_ptr<Routine> nested_;
    Coroutine handle_;
};

class Routine {
public:
    struct promise_type {
        Yield current;
        std::exception_ptr error;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        template <class W>
        std::suspend_always yield_value(W&& w) {
            current = Yield(std::forward<W>(w));
            return {};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    // Runs the routine to its next wait request. False once it has run out. An exception thrown
    // inside the routine is rethrown here, and the routine counts as finished.
    bool MoveNext();
    // The wait request of the last step.
    Yield& Current() { return h_.promise().current; }
    // Moves the last wait request out (to forward it to a scheduler).
    Yield TakeCurrent() { return std::move(h_.promise().current); }
    bool Done() const { return !h_ || h_.done(); }
    bool Valid() const { return static_cast<bool>(h_); }

private:
    explicit Routine(std::coroutine_handle<promise_type> h) : h_(h) {}
    void Reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    std::coroutine_handle<promise_type> h_;
};

}  // namespace engine
