// One prize of the Tindel or battle list: an avatar frame with its claim button, by state.
#pragma once

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hub/AvatarFrameConfig.h"
#include "social/RankListManager.h"

class RankRewardItem : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "RankRewardItem";

    engine::Ref<engine::Button> GetReward_btn;
    engine::Ref<engine::Text> GetReward_txt;
    engine::Ref<engine::GameObject> Already_img;
    engine::Ref<engine::Image> Frame_img;

    RankRewardType rewardType = RankRewardType::FirstPrize;
    RankRewardState rewardState = RankRewardState::NotReach;
    RankListType rankListType = RankListType::TindelRank;
    bool isClicked = false;  ///< a claim was sent; lasts until the popup is filled again
    std::optional<AvatarFrame> _frame;

    void Awake() override;
    void SetRewardItem(RankRewardType type, RankRewardState state);
    void SetFrame(RankListType type);
    void ApplyState();
    void OnGetReward();

    ENGINE_COMPONENT_FIELDS(RankRewardItem, engine::MonoBehaviour, GetReward_btn, GetReward_txt, Already_img,
                            Frame_img)

private:
    void OnReceived();
};
