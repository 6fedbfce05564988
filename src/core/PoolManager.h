// A process-wide first-in-first-out queue of reusable plain objects of one class.
#pragma once

#include <deque>
#include <memory>

namespace Fennick {

template <class T>
class PoolManager {
public:
    // The head of the queue, or a new T when the queue is empty.
    static std::shared_ptr<T> alloc() {
        auto& q = queue();
        if (q.empty()) q.push_back(std::make_shared<T>());
        std::shared_ptr<T> t = std::move(q.front());
        q.pop_front();
        return t;
    }
    // Queues t as it is: nothing is reset.
    static void recycle(std::shared_ptr<T> t) { queue().push_back(std::move(t)); }

    // Empties the queue (tests).
    static void Reset() { queue().clear(); }

private:
    static std::deque<std::shared_ptr<T>>& queue() {
        static std::deque<std::shared_ptr<T>> q;
        return q;
    }
};

}  // namespace Fennick
