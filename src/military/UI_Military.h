// The military screen: the four soldier-type tabs, the column of epoch title rows and the
// unlocked panel under the row of the selected type's epoch.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "military/UI_Military_PanelUnlock.h"
#include "ui/UIBase.h"

class UI_Military_PanelLock;

class UI_Military : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_Military";
    static constexpr float kPopupSeconds = 2;

    int CurSelectSoldierType = -1;  ///< 1 to 4; −1 while hidden
    engine::Ref<engine::GameObject> panelLock;
    engine::Ref<UI_Military_PanelUnlock> panelUnlock;
    engine::Ref<engine::RectTransform> content;
    std::vector<engine::Ref<engine::Button>> selectType_btn;  ///< index type − 1
    engine::Ref<engine::Button> btnClose;
    std::vector<std::string> soldierTypeStr{"步兵", "远程", "骑兵", "炮兵"};
    std::vector<std::string> soldierTypeStr6{"步兵", "装甲", "飞机", "火炮"};
    std::vector<std::string> soldierTypeStr7{"潜艇", "中型舰", "航母", "大型舰"};
    bool isCreated = false;
    engine::Ref<engine::Button> preSelectButton;

    // The open screen; null when it is closed.
    static UI_Military* FindOpen();

    void Awake() override;
    void OnView() override;
    void OnDisView() override;

    void OnSelectType1ButtonDown() { SelectType(1); }
    void OnSelectType2ButtonDown() { SelectType(2); }
    void OnSelectType3ButtonDown() { SelectType(3); }
    void OnSelectType4ButtonDown() { SelectType(4); }

    void Refresh();
    void RefreshTab(int type);
    void RefreshRDS();
    void SetContentNormalizedPosition();
    // The epoch title rows in epoch order.
    std::vector<UI_Military_PanelLock*> TitleRows() const;

    ENGINE_COMPONENT_FIELDS(UI_Military, UIBase, panelLock, panelUnlock, content, selectType_btn, btnClose)

private:
    void SelectType(int type);
    void CreateEpochTitle();
    void RefreshPanelUnlock();
};
