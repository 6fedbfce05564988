/*
 * Tracks one recording and its share through states reported by the host. Start, stop and share
 * requests go out through SdkMgr; the outcome comes back through onRecordStateChange and
 * onShareStatusChange, which store the state, answer the waiting callback and then raise the
 * event. A new recording is accepted from the idle state alone, and clear() is what leads back to
 * it. The length limit works only while update keeps being called.
 */
#include "platform/RecordCtrl.h"

#include <utility>

#include "core/LogMgr.h"
#include "net/NetTime.h"
#include "platform/SdkMgr.h"
#include "ui/TipManager.h"

namespace Fennick {
namespace {

const char* RecordStateName(VideoRecordState state) {
    switch (state) {
        case VideoRecordState::RECORD_NONE:
            return "RECORD_NONE";
        case VideoRecordState::RECORD_STARTING:
            return "RECORD_STARTING";
        case VideoRecordState::RECORD_STARTED:
            return "RECORD_STARTED";
        case VideoRecordState::RECORD_PAUSING:
            return "RECORD_PAUSING";
        case VideoRecordState::RECORD_PAUSED:
            return "RECORD_PAUSED";
        case VideoRecordState::RECORD_STOPING:
            return "RECORD_STOPING";
        case VideoRecordState::RECORD_STOPED:
            return "RECORD_STOPED";
        case VideoRecordState::RECORD_COMPLETED:
            return "RECORD_COMPLETED";
        case VideoRecordState::RECORD_ERROR:
            return "RECORD_ERROR";
        case VideoRecordState::RECORD_VIDEO_TOO_SHORT:
            return "RECORD_VIDEO_TOO_SHORT";
    }
    // States are cast from the host's integer code, so a value outside the enum can get here.
    return "RECORD_UNKNOWN";
}

}  // namespace

void RecordCtrl::update(float dt) {
    if (!enabled || recordState != VideoRecordState::RECORD_STARTED) return;
    curUpdateTime += dt;
    if (curUpdateTime < kLengthCheckInterval) return;
    // The sum restarts from zero, so with 0.5 s frames the check runs on every second frame, at
    // 1.0 s. The limit can therefore be passed by about one interval before the stop is asked.
    curUpdateTime = 0;
    if (getStartedTimeS() >= maxRecordTime) stopRecord(nullptr);
}

bool RecordCtrl::startRecord() {
    if (!enabled) return false;
    if (recordState != VideoRecordState::RECORD_NONE) {
        LogMgr::LogNormal(std::string("当前无法开始录制！code: ") + RecordStateName(recordState));
        return false;
    }
    // Must precede the host call: a reset afterwards would wipe a state reported during that call.
    // It also stamps the start time, so the clip's length counts from the request, not from the
    // host's started report.
    reset();
    SdkMgr::Instance()->recordScreen([](int code, const std::optional<std::string>& message) {
        Instance()->onRecordStateChange(code, message);
    });
    return true;
}

bool RecordCtrl::getCanStopRecord() {
    if (recordState == VideoRecordState::RECORD_NONE) {
        showTips("当前还未开始录制!");
        return false;
    }
    // Whole seconds are compared: 5 is refused, 6 passes.
    if (getStartedTimeS() < kMinRecordTime) {
        showTips("录制时间太短!");
        return false;
    }
    if (recordState == VideoRecordState::RECORD_STOPING) {
        showTips("当前停止中!");
        return false;
    }
    // The remaining states, such as starting or paused, refuse without a toast.
    return recordState == VideoRecordState::RECORD_STARTED;
}

void RecordCtrl::stopRecord(std::function<void(bool)> cb) {
    if (!getCanStopRecord()) {
        if (cb) cb(false);
        return;
    }
    // Stored before the host is asked, so a report that comes during the call finds it. The host
    // call itself gets no callback, since the result arrives through the one given to
    // recordScreen.
    stopCB = std::move(cb);
    SdkMgr::Instance()->stopRecord(nullptr);
}

bool RecordCtrl::getCanShare() {
    if (shareState == VideoShareState::SHARING || shareState == VideoShareState::WAITING_CALLBACK) {
        showTips("当前正在分享！视频:" + recordPath);
        return false;
    }
    return recordState == VideoRecordState::RECORD_COMPLETED || !recordPath.empty();
}

void RecordCtrl::shareRecord(std::function<void(bool)> cb) {
    if (!getCanShare()) {
        if (cb) cb(false);
        return;
    }
    shareCB = std::move(cb);
    SdkMgr::Instance()->shareVideo(recordPath, [](int code, const std::optional<std::string>& message) {
        Instance()->onShareStatusChange(code, message);
    });
}

void RecordCtrl::stopRecordByIsShare(bool isShare, std::function<void(int)> cb) {
    if (!enabled) return;
    // Captures cb by value because it may run from the stop's answer, after this method has
    // returned.
    auto share = [cb] {
        Instance()->shareRecord([cb](bool shared) {
            if (cb) cb(shared ? 1 : 3);
        });
    };
    // A clip that is already finished goes straight to sharing; there is nothing left to stop.
    if (isShare && getCanShare()) {
        share();
        return;
    }
    stopRecord([isShare, cb, share](bool stopped) {
        if (!isShare) {
            if (cb) cb(stopped ? 1 : 2);
            return;
        }
        // A failed stop answers too, so the asker hears of it.
        if (!stopped) {
            if (cb) cb(2);
            return;
        }
        share();
    });
}

int64_t RecordCtrl::getStartedTimeS() const {
    const int64_t diff = NetTime::GetNowTimeS() - startTimeS;
    LogMgr::LogNormal("getStartedTimeS diffSeconds: ", diff);
    return diff;
}

std::string RecordCtrl::getStatusText() const {
    if (recordState == VideoRecordState::RECORD_STARTED) return "停止录屏";
    if (recordState == VideoRecordState::RECORD_COMPLETED) return "分享录屏";
    return "开始录屏";
}

void RecordCtrl::showTips(const std::string& text) {
    LogMgr::LogNormal(text);
    TipManager::ShowNotification(text, 2.5f);
}

void RecordCtrl::reset() {
    clear();
    startTimeS = NetTime::GetNowTimeS();
}

// Leaves startTimeS and both waiting callbacks alone, which lets the report handlers clear first
// and answer afterwards.
void RecordCtrl::clear() {
    recordState = VideoRecordState::RECORD_NONE;
    shareState = VideoShareState::NONE;
    curUpdateTime = 0;
    recordPath.clear();
}

void RecordCtrl::onRecordStateChange(int code, const std::optional<std::string>& message) {
    const auto state = static_cast<VideoRecordState>(code);
    recordState = state;
    LogMgr::LogNormal("录屏状态：code:", code, "msg: ", message.value_or(""));
    // The waiting stop hears once; a later report of another recording is not its answer.
    if (state == VideoRecordState::RECORD_ERROR) {
        // Clearing comes before the answer, so the callback finds an idle controller and may start
        // a new recording.
        clear();
        if (auto cb = std::exchange(stopCB, nullptr)) cb(false);
    } else if (state == VideoRecordState::RECORD_COMPLETED) {
        // The path has to be set before the answer: a stop that chains into a share reads
        // recordPath inside that callback.
        recordPath = message.value_or("");
        if (auto cb = std::exchange(stopCB, nullptr)) cb(true);
    }
    // Sends the local copy, because after an error recordState is already back at RECORD_NONE
    // while listeners still receive RECORD_ERROR.
    onRecordStateChangeEvent.Invoke(state);
}

void RecordCtrl::onShareStatusChange(int code, const std::optional<std::string>& message) {
    const auto state = static_cast<VideoShareState>(code);
    shareState = state;
    LogMgr::LogNormal("分享状态：code:", code, "msg: ", message.value_or(""));
    if (state == VideoShareState::SHARE_SUCCESS) {
        clear();
        if (shareCB) shareCB(true);
    } else if (state == VideoShareState::SHARE_FAILED || state == VideoShareState::SHARE_CANCELLED) {
        // A cancelled share is answered like a failed one, and the clip's path is dropped in both
        // cases.
        clear();
        if (shareCB) shareCB(false);
    }
    onShareStateChangeEvent.Invoke(state);
}

}  // namespace Fennick
