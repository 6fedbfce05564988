// A list of listeners called in order (a button's onClick, a toggle's onValueChanged).
// AddListener answers a handle for RemoveListener. Listeners added or removed while the event
// runs take effect from the next Invoke.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    int AddListener(Handler h) {
        listeners_.push_back({nextId_, std::move(h)});
        return nextId_++;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t GetListenerCount() const { return listeners_.size(); }
    void Invoke(Args... args) const {
        auto copy = listeners_;
        for (auto& l : copy)
            if (l.second) l.second(args...);
    }

private:
    std::vector<std::pair<int, Handler>> listeners_;
    int nextId_ = 1;
};

}  // namespace engine
