// Screen recording of the Douyin host: drives the host's recorder through its states, keeps a
// clip between 6 s and 290 s long, and chains a stop with the clip's share. Offered on "dy" off
// iOS only; the platform start decides it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/Singleton.h"
#include "engine/ui/Event.h"

namespace Fennick {

// The recorder's states as the host reports them; RECORD_NONE is also the controller's idle.
enum class VideoRecordState {
    RECORD_NONE = -1,
    RECORD_STARTING = 0,
    RECORD_STARTED = 1,
    RECORD_PAUSING = 2,
    RECORD_PAUSED = 3,
    RECORD_STOPING = 4,
    RECORD_STOPED = 5,
    RECORD_COMPLETED = 6,  ///< the clip is ready; the report's message is its path
    RECORD_ERROR = 7,
    RECORD_VIDEO_TOO_SHORT = 8,
};

// A clip share's states as the host reports them.
enum class VideoShareState {
    NONE = 0,
    SHARING = 1,
    WAITING_CALLBACK = 2,
    SHARE_SUCCESS = 3,
    SHARE_FAILED = 4,
    SHARE_CANCELLED = 5,
};

class RecordCtrl : public Fennick::Singleton<RecordCtrl> {
public:
    static constexpr int64_t kMinRecordTime = 6;         ///< seconds a clip needs before it may stop
    static constexpr float kLengthCheckInterval = 0.9f;  ///< seconds between two length checks

    bool enabled = false;    ///< set by the platform start: the "dy" host off iOS
    int64_t startTimeS = 0;  ///< Unix seconds (UTC, server clock) the recording started
    std::string recordPath;  ///< the finished clip; empty when none
    VideoRecordState recordState = VideoRecordState::RECORD_NONE;
    VideoShareState shareState = VideoShareState::NONE;
    int maxRecordTime = 290;            ///< the longest clip, seconds
    std::function<void(bool)> stopCB;   ///< who waits for the current stop
    std::function<void(bool)> shareCB;  ///< who waits for the current share
    float curUpdateTime = 0;            ///< seconds towards the next length check
    engine::Event<VideoRecordState> onRecordStateChangeEvent;
    engine::Event<VideoShareState> onShareStateChangeEvent;

    // The length check, at most every 0.9 s: a recording at its longest is stopped.
    void update(float dt);
    bool getCanStartRecord() const { return recordState == VideoRecordState::RECORD_NONE; }
    bool startRecord();
    // Whether a stop may be asked now; a refusal with a reason shows it.
    bool getCanStopRecord();
    void stopRecord(std::function<void(bool)> cb);
    // Whether the clip may be shared now; a share under way refuses with a toast.
    bool getCanShare();
    void shareRecord(std::function<void(bool)> cb);
    // Stops, then shares when asked; cb(1) done, 2 the stop failed, 3 the share failed.
    void stopRecordByIsShare(bool isShare, std::function<void(int)> cb);
    int64_t getStartedTimeS() const;
    std::string getStatusText() const;
    void showTips(const std::string& text);
    void reset();
    void clear();

    void onRecordStateChange(int code, const std::optional<std::string>& message);
    void onShareStatusChange(int code, const std::optional<std::string>& message);
};

}  // namespace Fennick
