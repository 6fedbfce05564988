// The Halloween draw screen inside the draw page, open while the server's activity "5" runs;
// its remaining time is the activity's, which the activity list counts down.
#pragma once

#include <memory>

#include "cards/UI_EventDrawCard.h"
#include "events/passes/GameActivityEntity.h"
#include "net/ApiService.h"

class UI_HalloweenDrawCard : public UI_EventDrawCard {
public:
    static constexpr const char* kTypeName = "UI_HalloweenDrawCard";
    static constexpr const char* kActivityId = "5";

    std::shared_ptr<GameActivityEntity> halloweenActivity;

    // At the page's creation: the open test runs once, loading the activity list when it lacks
    // the activity.
    void Init(UI_Card* page);
    void CheckHalloweenActivity(std::shared_ptr<GameActivityEntity> activity);
    bool IsActivityOpen() const { return halloweenActivity && halloweenActivity->IsOpen(); }
    void RefreshDrawState() override;
    void RefreshMultDrawButton() override;
    void UpdateLeaveTime();

    ENGINE_COMPONENT(UI_HalloweenDrawCard, UI_EventDrawCard)

protected:
    CardData::DrawCache* StoredCache() const override;
    const char* StoredCacheName() const override { return "halloweenDrawCache_new"; }
    DrawCardType WidgetType() const override { return DrawCardType::Halloween; }
    bool StillOpen() const override { return IsActivityOpen(); }
    const char* EndedWord() const override { return "本次活动已结束"; }
    const char* MoneyReason() const override { return "万圣节抽卡"; }
    const char* TypeStr() const override { return "万圣节活动"; }
    const char* SettleRoute() const override { return ApiService::UpdateHalloweenDrawActivity; }
    engine::GameObject* Entry() const override;
    engine::Button* EntryButton() const override;
};
