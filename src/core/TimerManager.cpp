/*
 * Queues delayed callbacks and fires them from the frame pass. ApplyTimer only puts a record in
 * addStack; Update moves it into timerCaches, adds the frame's step, runs the callback once the
 * wait is reached and then erases the finished records. ClearTimer raises hasStoped, which makes
 * Update return early until the next ApplyTimer lowers it.
 */
#include "core/TimerManager.h"

#include <algorithm>

#include "engine/core/Time.h"

int TimerManager::ApplyTimer(float countTime, std::function<void()> callback, bool ignoreTimeScale) {
    hasStoped = false;
    auto record = std::make_shared<TimerData>();
    record->countTime = countTime;
    record->callback = std::move(callback);
    record->ignoreTimeScale = ignoreTimeScale;
    int id = static_cast<int>(nextId_++);
    addStack.emplace_back(id, std::move(record));
    return id;
}

void TimerManager::ClearTimer() {
    hasStoped = true;
    timerCaches.clear();
}

void TimerManager::OnEnable() {
    _lastUpdateTime = engine::Time::realtimeSinceStartup();
}

void TimerManager::OnDestroy() {
    ClearTimer();
}

void TimerManager::Update() {
    finishList.clear();
    if (hasStoped) return;
    double now = engine::Time::realtimeSinceStartup();
    double realStep = now - _lastUpdateTime;
    _lastUpdateTime = now;
    while (!addStack.empty()) {
        auto entry = std::move(addStack.back());
        addStack.pop_back();
        timerCaches.push_back(std::move(entry));
    }
    float frameStep = engine::Time::deltaTime();
    // Callbacks may apply timers (they wait in addStack) or clear the table, which ends the walk.
    for (size_t i = 0; i < timerCaches.size(); ++i) {
        // A copy, so the record and its callback outlive a ClearTimer made from inside that
        // callback.
        auto [id, record] = timerCaches[i];
        if (!record->isFinish_) {
            record->timer += record->ignoreTimeScale ? realStep : frameStep;
            // With a wait of 1 s and steps of 0.4 s the sums are 0.4, 0.8 and 1.2, so the third
            // pass fires.
            if (record->countTime <= record->timer) {
                record->isFinish_ = true;  // before the call, so a throwing callback never fires twice
                finishList.push_back(id);
                if (record->callback) record->callback();
            }
        } else {
            finishList.push_back(id);
        }
    }
    if (!finishList.empty()) std::erase_if(timerCaches, [](const auto& e) { return e.second->isFinish_; });
}

void TimerManager::ResetForTests() {
    MonoSingleton<TimerManager>::ResetForTests();
    nextId_ = 1;
}
