// The IM event's reward popup: shows one prize that was granted already and, on the tap, flies
// its icons to the matching counter of the event's main screen. It grants nothing itself.
#pragma once

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/im/IMRewardType.h"
#include "ui/UIBase.h"

class UI_IMMainPanel;

class UI_IMRewardPanel : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_IMRewardPanel";

    engine::Ref<engine::Image> rewardIcon;
    engine::Ref<engine::Text> rewardCount;
    engine::Ref<engine::Image> expImg;
    engine::Ref<engine::Text> expCount;
    engine::Ref<engine::Button> clickBtn;

    engine::Ref<engine::Transform> effectRoot;  ///< the flight's parent, the opener's screen
    IMRewardType currentReward = IMRewardType::Key;
    int rCount = 0;
    bool createTarget = false;

    // Opens the popup (cached) and shows the prize in it.
    static void Show(IMRewardType rType, int count, engine::Transform* parent, bool createTarget = true);

    void Awake() override;
    void ShowRewardConfigInUI(IMRewardType rType, int count, engine::Transform* turnTable, bool create);
    void OnClick();

    // The amount as the popup and the turntable's floating texts show it (never doubled).
    static std::string AmountText(IMRewardType rType, int count);

    ENGINE_COMPONENT_FIELDS(UI_IMRewardPanel, UIBase, rewardIcon, rewardCount, expImg, expCount, clickBtn)
};
