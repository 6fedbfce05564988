// The video network SDK of the store build: its start (custom data, channel, the init listener)
// and the video helper it then creates, through which the store host shows rewarded videos.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/Singleton.h"
#include "platform/TopOnVidoe.h"

class TopOnSdkMgr : public Fennick::Singleton<TopOnSdkMgr> {
public:
    std::shared_ptr<TopOnVidoe> topOnVidoe;  ///< created when the SDK's start answers

    // Starts the SDK; whatever its answer, creates the helper, starts it on the rewarded
    // placement and calls cb(true).
    void Init(std::function<void(bool)> cb);
    // The helper's video, loaded first when none is ready; the id is not used.
    void ShowVideo(const std::string& id, TopOnVidoe::VideoCB cb);
    void LoadVideo();
};
