/*
 * Start stores its listener's id and wires the click only if the feature is already on; OnDestroy
 * hands that id back.
 */
#include "platform/FeedSubscribeBtn.h"

#include "core/LogMgr.h"
#include "platform/FeedSubscribeCtrl.h"

void FeedSubscribeBtn::Start() {
    FeedSubscribeCtrl* ctrl = FeedSubscribeCtrl::Instance();
    enabledListener_ = ctrl->onEnabledChangeEvent.AddListener([](bool) {});
    if (!ctrl->enabled() || !btnFeedSubscribe) return;
    btnFeedSubscribe->onClick().RemoveAllListeners();
    btnFeedSubscribe->onClick().AddListener([] { Fennick::LogMgr::LogNormal("RequestFeedSubscribe"); });
}

void FeedSubscribeBtn::OnDestroy() {
    // Zero stands for no listener, as when Start never ran.
    if (enabledListener_)
        FeedSubscribeCtrl::Instance()->onEnabledChangeEvent.RemoveListener(enabledListener_);
    enabledListener_ = 0;
}
