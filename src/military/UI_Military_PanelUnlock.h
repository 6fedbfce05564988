// The military screen's unlocked panel: one card per shown soldier kind, the iron line, the
// upgrade and evolve buttons and, in epoch 7, the army/navy switch.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "military/UI_Military_SoldierItem.h"
#include "military/UI_SoldierEvolve.h"

class UI_Military_PanelUnlock : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "UI_Military_PanelUnlock";
    static constexpr const char* kEnoughColor = "#259C52";
    static constexpr const char* kShortColor = "#FF0000";

    engine::Ref<engine::GameObject> soldierItem;
    engine::Ref<engine::RectTransform> soldierItemFrame;  ///< child 0 is the hidden template
    engine::Ref<UI_SoldierEvolve> soldierEvolvePage;
    engine::Ref<engine::Text> budget_txt;
    engine::Ref<engine::Button> upgrade_btn;  ///< children "Tips", "RedPoint_img" and "Text"
    engine::Ref<engine::Button> evolve_btn;   ///< child "RedPoint_img"
    engine::Ref<engine::Button> conv_btn;
    std::vector<engine::Ref<UI_Military_SoldierItem>> tempList;
    std::vector<std::string> idList;
    int curSelectSoldierType = 1;
    bool isSelectNavy = false;
    std::vector<std::string> soldierTypeStr{"步兵", "远程", "骑兵", "炮兵"};
    std::vector<std::string> soundNames{"LvUp1", "LvUp2", "LvUp3"};

    void Awake() override;

    void Refresh(int type, std::function<void()> onFinish, bool isUpgrade);
    void OnUpgradeButtonDown();
    void OnEvolveButtonDown();
    void OnConvBtn();
    // The iron offer for the missing iron; the panel rebuilds with its animation once it closes.
    void OnIronBlockUpgrade();

    ENGINE_COMPONENT_FIELDS(UI_Military_PanelUnlock, engine::MonoBehaviour, soldierItem, soldierItemFrame,
                            soldierEvolvePage, budget_txt, upgrade_btn, evolve_btn, conv_btn)

private:
    void RefreshBudget(bool maxed, bool enough);
    void PlayLevelUpSound();
};
