// The reward cell: a frame, an icon and the amount text of one reward, in either icon style.
#pragma once

#include <memory>
#include <string>

#include "economy/RewardConfig.h"
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UISystemType.h"

class Item_Reward : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "Item_Reward";

    engine::Ref<engine::Button> tips_btn;
    engine::Ref<engine::Image> frame_img;
    engine::Ref<engine::Image> icon_img;
    engine::Ref<engine::Text> reward_txt;
    RewardConfig curConfig;

    void Set(const RewardConfig& config, UISystemType type);
    // The rank rewards of the event: the top ranks in pass style, the others on the rank frame.
    void SetWithIMRank(const RewardConfig& config, bool isTop);
    // A click on the cell then calls ShowTips.
    void SetTips(engine::Transform* parentTrans, engine::Vector2 offset, const std::string& parentName);
    // Cards open their preview; other kinds do nothing.
    void ShowTips(engine::Transform* parentTrans, const std::string& parentName, engine::Vector2 offset);
    // Opens the tip bubble of the shown reward (or the given one) at the cell.
    void ShowRewardTips();
    void ShowRewardTips(const RewardConfig& config);

    ENGINE_COMPONENT_FIELDS(Item_Reward, engine::MonoBehaviour, tips_btn, frame_img, icon_img, reward_txt)

private:
    void ShowIcon(const RewardConfig& config, UISystemType type);
    void ShowFrame(std::shared_ptr<engine::Sprite> sprite,
                   std::shared_ptr<engine::Material> material = nullptr);
    void ShowCardFrame(const RewardConfig& config);
    void ShowAvatarFrame(const RewardConfig& config);
};
