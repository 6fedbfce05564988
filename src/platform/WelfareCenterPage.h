// The welfare centre's pages: one per host reward (the sidebar, the desktop shortcut), each
// showing its reward list, the state of its award and a confirm button that acts on it. The
// sidebar and shortcut controllers hold the logic; the pages only present it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/RewardListItem.h"
#include "ui/RewardListView.h"

class WelfareCenterPage : public engine::MonoBehaviour {
public:
    // Shows the page and its confirm button, and refreshes it.
    virtual void ShowPage(const std::string& param = "") = 0;
    // Hides the page and its confirm button.
    virtual void ClosePage(const std::string& param = "") = 0;

protected:
    // Activates or deactivates the page and its confirm button.
    void SetPageActive(engine::Button* confirm, bool active);
    // Builds the reward items of the list and hands the view a lookup by item id.
    void InitRewardList(const std::vector<RewardConfig>& list);
    // Rebuilds the items from the list, marks every one taken or not and redraws them.
    void RefreshRewardList(const std::vector<RewardConfig>& list, bool taken);

    engine::Ref<RewardListView> rewardListView_;
    std::vector<RewardListViewItemData> _rewardDataList;
};

// The sidebar reward's page.
class SidebarPage : public WelfareCenterPage {
public:
    engine::Ref<engine::Text> teAwardState;  ///< on the confirm button ("TeAwardState")
    engine::Ref<engine::Text> teGameDesc;    ///< the game's description; "%s" stands for the app's name
    engine::Ref<engine::Transform> tfContent;
    engine::Ref<engine::Button> btnConfirm;
    engine::Ref<RewardListView> rewardListView;
    engine::Ref<engine::Text> _textAwardDesc;  ///< the reward preview label ("TextAwardDesc")

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void ShowPage(const std::string& param = "") override;
    void ClosePage(const std::string& param = "") override;
    void Refresh();
    void OnConfirmButtonDown();

    ENGINE_COMPONENT_FIELDS(SidebarPage, WelfareCenterPage, teGameDesc, tfContent, btnConfirm, rewardListView)

private:
    void OnPause(bool paused);

    int stateListener_ = 0;
};

// The desktop shortcut reward's page.
class AddShortcutPage : public WelfareCenterPage {
public:
    engine::Ref<engine::Button> btnConfirm;
    engine::Ref<engine::Text> teAwardState;  ///< on the confirm button ("TeAwardState")
    engine::Ref<RewardListView> rewardListView;

    void Awake() override;
    void OnDestroy() override;
    void ShowPage(const std::string& param = "") override;
    void ClosePage(const std::string& param = "") override;
    // isExist is not read: the controller's state is.
    void Refresh(bool isExist = false);
    void OnConfirmButtonDown();

    ENGINE_COMPONENT_FIELDS(AddShortcutPage, WelfareCenterPage, btnConfirm, rewardListView)

private:
    int existListener_ = 0;
};
