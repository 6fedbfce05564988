// Actions that fire once when the queue's own clock passes their time. The clock starts with
// the first AddEvent and runs on whatever delta the owner passes to Update.
#pragma once

#include <functional>
#include <memory>
#include <vector>

class CustomQueue {
public:
    class Event {
    public:
        float eventTime = 0;                ///< seconds on the queue clock
        std::function<void()> customEvent;  ///< may be empty
        bool isDirty = false;               ///< fired

        void Invoke() const {
            if (customEvent) customEvent();
        }
    };

    // Entries in the list, fired or not.
    int Count() const { return static_cast<int>(eventCache.size()); }
    void AddEvent(float eventTime, std::function<void()> customEvent);
    // Advances the clock and fires due entries in list order; fired entries stay listed.
    // An action that throws leaves its entry unfired, to fire again next update.
    void Update(float deltaTime);
    // Removes fired entries; an empty queue stops and its clock returns to 0.
    void DelEvent();
    // Empties the list; the clock keeps running until a DelEvent.
    void ClearCache() { eventCache.clear(); }

    bool isPlaying() const { return isPlaying_; }
    float queueTimer() const { return queueTimer_; }

private:
    std::vector<std::shared_ptr<Event>> eventCache;  // shared: an action may change the list
    bool isPlaying_ = false;
    float queueTimer_ = 0;  ///< seconds since the queue last started
};
