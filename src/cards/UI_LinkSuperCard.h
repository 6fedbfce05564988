// The crossover draw screen inside the draw page, open while the crossover event runs: the
// server's activity "7", or the player's own open state once the open request was sent. It
// counts its remaining time down itself.
#pragma once

#include "cards/UI_EventDrawCard.h"
#include "events/passes/LinkageOpenState.h"
#include "net/ApiService.h"

class UI_LinkSuperCard : public UI_EventDrawCard {
public:
    static constexpr const char* kTypeName = "UI_LinkSuperCard";
    static constexpr const char* kActivityId = "7";
    static constexpr float kRetrySeconds = 3;  ///< of real time, after a failed information request

    double ActivityDuration = 0;  ///< seconds the event has left; 0 while closed

    void Init(UI_Card* page);
    // Tests the duration, then asks for the information that shows the entry.
    void RefreshView();
    void RefreshDrawState() override;
    void RefreshMultDrawButton() override;
    // The event's own countdown by the frame's time; the page runs it each frame.
    void Countdown(float deltaTime);
    void OnChangeToNormalBtnClick() override;

    ENGINE_COMPONENT(UI_LinkSuperCard, UI_EventDrawCard)

protected:
    CardData::DrawCache* StoredCache() const override;
    const char* StoredCacheName() const override { return "linkMultiDrawCache_new"; }
    DrawCardType WidgetType() const override { return DrawCardType::VedOzIdor; }
    bool StillOpen() const override { return ActivityDuration > 0; }
    const char* EndedWord() const override { return "联动活动已结束"; }
    const char* MoneyReason() const override { return "duv抽卡"; }
    const char* TypeStr() const override { return "duv活动"; }
    const char* SettleRoute() const override { return ApiService::UpdateLinkDrawActivity; }
    engine::GameObject* Entry() const override;
    engine::Button* EntryButton() const override;
    bool FeaturedAtIdle() const override { return drawActivityInfo != nullptr; }

private:
    void OnOpenState(const LinkageOpenState& state);
};
