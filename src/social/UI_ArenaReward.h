// The arena season reward: a preview of the season countdown and the current rank's points, or the
// waiting reward with the button that claims it, over the table of every rank's points. A first
// place can also earn the next frame of the "Arena" group.
#pragma once

#include <optional>

#include "economy/RewardConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "social/ArenaBodies.h"
#include "ui/Item_Reward.h"
#include "ui/UIBase.h"

class PlayerData;
class AvatarFrameConfig;

class UI_ArenaReward : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_ArenaReward";
    static constexpr const char* kFrameGroup = "Arena";
    static constexpr const char* kFrameSource = "竞技场奖励";
    static constexpr const char* kSettlePointReason = "竞技点获取_竞技结算";

    engine::Ref<engine::GameObject> pointObject;  ///< the player's arena points, in a text child
    engine::Ref<engine::Text> tvCountDownDesc;
    engine::Ref<engine::Text> tvCountDown;
    engine::Ref<engine::Text> tvRank;
    engine::Ref<engine::Text> tvRewardDesc;
    engine::Ref<engine::Text> tvReward;
    engine::Ref<Item_Reward> ItemReward;
    engine::Ref<engine::Button> btnPullDown;
    engine::Ref<engine::Transform> RankContent;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnMask;

    std::optional<ArenaReward> reward;  ///< the reward being claimed
    std::optional<RewardConfig> frameReward;
    float expireTime = 0;

    void Awake() override;
    void OnView() override;
    void Update() override;
    void Show();
    void ShowReward(float seconds, int rank);
    void SetUpReward(const ArenaReward& waiting);
    void Claim();
    // Hides one second later; never destroys, whatever it is asked.
    void CloseSelf(bool destroy = false) override;

    // The next frame of the group a first place earns: the first one not unlocked, once
    // rankOneCount + 1 reaches its condition; none otherwise.
    static std::optional<RewardConfig> FrameRewardForRankOne(const AvatarFrameConfig& frames,
                                                             const PlayerData& player, int rankOneCount);

    ENGINE_COMPONENT_FIELDS(UI_ArenaReward, UIBase, pointObject, tvCountDownDesc, tvCountDown, tvRank,
                            tvRewardDesc, tvReward, ItemReward, btnPullDown, RankContent, btnClose, btnMask)

private:
    void ShowPoints();
    void ShowFrameReward(int rank);
    void FillRankTable();
    void OnClaimed(bool success);
    bool closing_ = false;
    std::string changeId_;  ///< the journal's change of the claim in progress; empty: none
};
