#include "core/TimerManager_New.h"

#include <algorithm>

#include "engine/base/Debug.h"
#include "engine/core/Time.h"

void TimerManager_New::BeginTimer(float countdown, std::function<void()> onFinish,
                                  const std::string& timerName, bool ignoreTimeScale) {
    auto t = std::make_shared<TimerData>();
    t->timer = countdown;
    t->onFinish = std::move(onFinish);
    t->timerName = timerName;
    t->ignoreTimeScale = ignoreTimeScale;
    timerList.push_back(std::move(t));
}

void TimerManager_New::ClearTimer(const std::string& timerName) {
    if (timerName.empty()) {
        timerList.clear();
        return;
    }
    std::erase_if(timerList, [&](const auto& t) { return t->timerName == timerName; });
}

float TimerManager_New::GetTimer(const std::string& timerName) const {
    for (const auto& t : timerList)
        if (t->timerName == timerName) return static_cast<float>(t->timer);
    engine::Debug::LogWarning("没有创建倒计时：" + timerName);
    return -1;
}

// Keeps the creation step of the base; the first pass then measures real time from here, not
// from start-up.
void TimerManager_New::Awake() {
    MonoSingleton<TimerManager_New>::Awake();
    lastUpdateTime = engine::Time::realtimeSinceStartup();
}

void TimerManager_New::Tick(TimerData& t, double step) {
    if (t.isFinish) return;  // left over from a pass that a throwing callback ended
    t.timer -= step;
    if (t.timer > 0) return;
    t.isFinish = true;
    if (t.onFinish) t.onFinish();
}

void TimerManager_New::Update() {
    double now = engine::Time::realtimeSinceStartup();
    double realStep = now - lastUpdateTime;
    lastUpdateTime = now;
    double frameStep = engine::Time::deltaTime();
    if (!isSync) {
        if (timerList.empty()) return;
        std::shared_ptr<TimerData> first = timerList.front();
        Tick(*first, first->ignoreTimeScale ? realStep : frameStep);
        if (first->isFinish) std::erase(timerList, first);
        return;
    }
    // Callbacks may begin or clear countdowns: the walk re-reads the list's length, holds each
    // countdown while it runs, and removes the finished ones by identity afterwards.
    std::vector<std::shared_ptr<TimerData>> finished;
    for (size_t i = 0; i < timerList.size(); ++i) {
        std::shared_ptr<TimerData> t = timerList[i];
        Tick(*t, t->ignoreTimeScale ? realStep : frameStep);
        if (i < timerList.size() && timerList[i]->isFinish) finished.push_back(timerList[i]);
    }
    for (auto it = finished.rbegin(); it != finished.rend(); ++it) std::erase(timerList, *it);
}

void TimerManager_New::ResetForTests() {
    MonoSingleton<TimerManager_New>::ResetForTests();
    isSync = true;
}
