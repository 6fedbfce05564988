// Holds the server-kept extra record: pulls it (a 701 answer yields the stored record or a new
// default), saves it on the device and uploads it after each change, and resets its daily parts.
// A change the server has not taken yet keeps the device's copy at the next pull, which uploads it. Guests
// never upload, and nothing is uploaded while no record is held, so the server's copy is never replaced by an
// empty one.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/Singleton.h"
#include "data/NetExtraData.h"

class NetExtraDataMgr : public Fennick::Singleton<NetExtraDataMgr> {
public:
    using OnFinish = std::function<void(bool)>;

    bool firstPullOver() const { return firstPullOver_; }
    std::shared_ptr<NetExtraData> GetNetExtraData() const { return netExtraData; }
    bool HasData() const { return netExtraData != nullptr; }

    // Pulls the record of the player record's ttUserId.
    void RefreshNetExtraData(OnFinish onFinish);
    void PullSaveData(const std::string& userid, OnFinish onFinish);
    void SaveNetExtraData(OnFinish onFinish) { PushSaveData(true, std::move(onFinish), ""); }
    void PushSaveData(bool silence, OnFinish onFinish, const std::string& type);
    void ResetDaily();
    // Replaces the record (held or not) by a fresh default, saved at once, and uploads it
    // silently: the deliberate way to empty the server's copy.
    void ClearExtraData(OnFinish onFinish);
    void OnNetRefresh();

private:
    std::shared_ptr<NetExtraData> netExtraData;
    bool firstPullOver_ = false;
};
