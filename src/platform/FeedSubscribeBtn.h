// The feed-subscription button of the main screen's row: while feed subscription is on, a click
// only logs; the subscriptions themselves are asked by the feed-launch outcomes.
#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

class FeedSubscribeBtn : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Button> btnFeedSubscribe;

    void Start() override;
    void OnDestroy() override;
    void Refresh() {}

    ENGINE_COMPONENT_FIELDS(FeedSubscribeBtn, engine::MonoBehaviour, btnFeedSubscribe)

private:
    int enabledListener_ = 0;
};
