#include "net/NetTime.h"

#include "core/TimeUtils.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

engine::DateTime NetTime::Now() {
    if (testNow_) return *testNow_;
    engine::DateTime utc = engine::DateTime::UtcNow();
    return engine::DateTime::FromTicks(utc.Ticks()) + (BaseTime() - engine::DateTime(1970, 1, 1));
}

int64_t NetTime::GetNowTimeS() {
    return Fennick::TimeUtils::ConvertDateTimeToUtc_10(Now());
}

double NetTime::intervalSeconds() {
    return Fennick::TimeUtils::intervalSeconds();
}

double NetTime::realtimeSinceStartup() {
    return engine::Runtime::HasCurrent() ? engine::Time::realtimeSinceStartup() : 0.0;
}

void NetTime::ResetForTests() {
    USE_NET_TIME = true;
    netTimeStamp_ = 0;
    testNow_.reset();
}
