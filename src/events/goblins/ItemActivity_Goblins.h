// The Goblins event's tile on the world page: a tap that passes the tile's checks asks the event
// server whether a settlement waits, and then either logs the player into the event and enters its
// scene or opens the settlement screen.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "events/EventTile.h"
#include "events/im/IMActivityPlayerInfo.h"
#include "events/im/IMRewardState.h"

class ItemActivity_Goblins : public EventTile {
public:
    static constexpr const char* kTypeName = "ItemActivity_Goblins";
    static constexpr const char* kActivityId = "4";
    static constexpr const char* kLevelName = "level_test";

    std::string id = kActivityId;
    engine::Ref<engine::Text> tvTitle;

    void OnRewardState(std::optional<IMRewardState> state);
    void OnLogin(std::optional<IMActivityPlayerInfo> info);
    // Waits for the rank reward table, then opens the settlement screen; a failed table load
    // frees the tile instead, so the next tap asks again.
    void ClaimRankReward(int rank);

    ENGINE_COMPONENT_FIELDS(ItemActivity_Goblins, engine::MonoBehaviour, id, btnActivity, tvTitle, tvBottom,
                            bottom, RedPoint, Mask, btnTips, cheatBtn)

protected:
    std::string ActivityId() const override { return id; }
    const char* RulesKey() const override { return "哥布林活动规则"; }
    int RewardClaimState() const override;
    void AskRewardState() override;

private:
    static engine::Routine WaitForRankTable(engine::Ref<ItemActivity_Goblins> self, int rank);
};
