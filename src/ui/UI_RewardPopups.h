// A short-lived list of rewards shown at a place: it closes after its time of real time, or as
// soon as another screen opens above it.
#pragma once

#include <functional>
#include <vector>

#include "economy/RewardConfig.h"
#include "engine/core/GameObject.h"
#include "ui/UIBase.h"

class UI_RewardPopups : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_RewardPopups";

    engine::Ref<engine::GameObject> rewardItem_go;  ///< row template with "Icon_img" and "Amount_txt"
    engine::Ref<engine::Transform> rewardItem_content;
    std::vector<RewardConfig> curRewardList;
    std::function<void()> onClose;
    std::vector<engine::Ref<engine::GameObject>> tempList;  ///< the rows made

    void Refresh(const std::vector<RewardConfig>& list, engine::Transform* showPos, float destroyTime,
                 std::function<void()> onClose);
    void DestroyAll();
    void Close();
    void Update() override;

    ENGINE_COMPONENT_FIELDS(UI_RewardPopups, UIBase, rewardItem_go, rewardItem_content)
};
