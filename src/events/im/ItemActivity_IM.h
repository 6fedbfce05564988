// The IM event's tile on the world page: a tap that passes the tile's checks asks the event server
// whether a settlement waits, and then either logs the player into the event and opens its main
// screen or opens the settlement screen.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "events/EventTile.h"
#include "events/im/IMActivityPlayerInfo.h"
#include "events/im/IMRewardState.h"

class ItemActivity_IM : public EventTile {
public:
    static constexpr const char* kTypeName = "ItemActivity_IM";
    static constexpr const char* kActivityId = "3";
    static constexpr const char* kTitleKey = "元宇宙活动";
    // The settlement's wait for the rank reward table: a resend this often, and a give-up after.
    static constexpr double kTableResendSeconds = 5;
    static constexpr double kTableWaitSeconds = 15;

    void OnRewardState(std::optional<IMRewardState> state);
    void OnLogin(std::optional<IMActivityPlayerInfo> info);
    // Waits (bounded) for the rank reward table, then opens the settlement screen.
    void ClaimRankReward(int rank);

    ENGINE_COMPONENT_FIELDS(ItemActivity_IM, engine::MonoBehaviour, btnActivity, tvBottom, bottom, RedPoint,
                            Mask, btnTips, cheatBtn)

protected:
    std::string ActivityId() const override { return kActivityId; }
    const char* RulesKey() const override { return "元宇宙活动说明"; }
    int RewardClaimState() const override;
    void AskRewardState() override;
    void OnCheatPress() override;
    // When the next opening comes the list is reloaded and the tile set up again.
    void AfterStep(GameActivityEntity& activity) override;

private:
    static engine::Routine WaitForRankTable(engine::Ref<ItemActivity_IM> self, int rank);
    void OpenSettlement(int rank);
};
