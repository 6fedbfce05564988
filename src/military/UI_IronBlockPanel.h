// The iron offer: the iron a soldier upgrade lacks, for one rewarded video, within a daily count
// the server keeps.
#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/GameRewardType.h"
#include "ui/UIBase.h"

class UI_IronBlockPanel : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_IronBlockPanel";
    static constexpr int kFlyingIcons = 10;

    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnConfirm;
    engine::Ref<engine::Text> txtCount;
    engine::Ref<engine::Image> imgReward;
    engine::Ref<engine::Text> txtResetCount;
    std::function<void(bool)> OnClose;  ///< run once when the offer ends
    int NeedCount = 0;
    GameRewardType RewardType = GameRewardType::Iron;

    // Opens the offer; once it is open it takes the amount, the kind and the callback.
    static void Show(int needCount, GameRewardType type, std::function<void(bool)> callback);

    void Awake() override;
    void OnView() override;
    void OnDisView() override;

    void RefreshView();
    void GetIronBlock();

    ENGINE_COMPONENT_FIELDS(UI_IronBlockPanel, UIBase, btnClose, btnConfirm, txtCount, imgReward,
                            txtResetCount)

private:
    void Finish(bool success);
};
