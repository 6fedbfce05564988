#include "platform/TopOnSdkMgr.h"

#include "core/AppSecrets.h"
#include "engine/base/Debug.h"
#include "engine/sdk/VideoNetworkSdk.h"

void TopOnSdkMgr::Init(std::function<void(bool)> cb) {
    using Sdk = engine::VideoNetworkSdk;
    const std::string appId = AppSecrets::Get("VideoNetworkAppId");
    const std::string appKey = AppSecrets::Get("VideoNetworkAppKey");
    Sdk::SetCustomMap({{"unity3d_data", "test_data"}});
    Sdk::SetPlacementCustomMap(appKey, {{"unity3d_data_pl", "test_data_pl"}});
    Sdk::SetChannel("taptap");
    Sdk::SetSubChannel("test_sub_channel");
    Sdk::SetLogDebug(false);
    // Success or failure alike: the helper is made and the platform's start goes on.
    auto started = [cb] {
        TopOnSdkMgr* self = Instance();
        self->topOnVidoe = std::make_shared<TopOnVidoe>();
        self->topOnVidoe->init(AppSecrets::Get("VideoPlacementId"), "");
        if (cb) cb(true);
    };
    Sdk::Init(appId, appKey,
              {[started] {
                   engine::Debug::Log("Developer Develop callback SDK initSuccess");
                   started();
               },
               [started](const std::string& message) {
                   engine::Debug::Log("Developer callback SDK initFail:" + message);
                   started();
               }});
}

void TopOnSdkMgr::ShowVideo(const std::string&, TopOnVidoe::VideoCB cb) {
    // Before the SDK's start answered (or when the platform's start skipped it) there is no
    // helper: no ad, as with the network switched off.
    if (!topOnVidoe) {
        if (cb) cb(Fennick::ShowVideoAdRes{1, false, "当前没有广告!"});
        return;
    }
    topOnVidoe->showVideoAutoLoad(std::move(cb));
}

void TopOnSdkMgr::LoadVideo() {
    if (topOnVidoe) topOnVidoe->loadVideo();
}
