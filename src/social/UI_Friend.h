// The friend tab: the friend rows with claim, pour, delete and fight, the friend missions, the
// counters and the buttons to the add, application and rule screens.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "social/TFBodies.h"
#include "social/TFMissions.h"
#include "ui/UIBase.h"

// One friend's row, cloned from the tab's template. Set has to run before the buttons do anything,
// since it binds their handlers and stores the data they read.
class FriendItem : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "FriendItem";

    FriendItemData CurFriendItemData;
    // The list as handed to the tab, not filtered by friend; OnClaimRewardBtn picks the matching
    // entries.
    std::vector<PourItemData> CurPourData;
    engine::Ref<engine::Button> claimReward_btn;
    engine::Ref<engine::Button> pour_btn;
    engine::Ref<engine::Button> delete_btn;
    engine::Ref<engine::Button> fight_btn;
    engine::Ref<engine::Text> name_txt;
    engine::Ref<engine::Image> avatar_img;

    void Set(const FriendItemData& data, const std::vector<PourItemData>& pours);
    void OnClaimRewardBtn();
    void OnPourBtn();
    void OnDeleteBtn();
    void OnFightBtn();

    ENGINE_COMPONENT_FIELDS(FriendItem, engine::MonoBehaviour, claimReward_btn, pour_btn, delete_btn,
                            fight_btn, name_txt, avatar_img)
};

// The tab itself. Its rows are disposable: every successful load throws them away, so state that
// must survive a refresh does not belong in them.
class UI_Friend : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_Friend";

    engine::Ref<engine::GameObject> friendItem;   ///< an inactive FriendItem row
    engine::Ref<engine::GameObject> missionItem;  ///< an inactive Item_FriendMission row
    engine::Ref<engine::Transform> friendContent;
    engine::Ref<engine::Transform> missionContent;
    engine::Ref<engine::Button> copyId_btn;
    engine::Ref<engine::Button> friendApplyList_btn;
    engine::Ref<engine::Button> addFriend_btn;
    engine::Ref<engine::Button> back_btn;
    engine::Ref<engine::Button> tips_btn;
    engine::Ref<engine::Button> embattle_btn;
    engine::Ref<engine::Text> friendAmount_txt;
    engine::Ref<engine::Text> bucketAmount_txt;
    engine::Ref<engine::Text> tips_txt;
    // Owned by the Build and ResetAll pair: whatever is put in here is destroyed at the next
    // rebuild.
    std::vector<engine::Ref<FriendItem>> friendCache;
    std::vector<engine::Ref<Item_FriendMission>> missionCache;

    void Awake() override;
    void OnView() override;
    void Refresh() { Set(); }
    // Returns before the rows change; the old ones stay visible until both replies are in.
    void Set();
    // Empties the tab without loading anything; Build calls it first so that rows do not double.
    void ResetAll();
    void RefreshRDS();
    void OnBackBtn();
    void OnEmbattleBtn();

    // Set on the open friend tab, when one is shown.
    static void RefreshOpen();

    ENGINE_COMPONENT_FIELDS(UI_Friend, UIBase, friendItem, missionItem, friendContent, missionContent,
                            copyId_btn, friendApplyList_btn, addFriend_btn, back_btn, tips_btn, embattle_btn,
                            friendAmount_txt, bucketAmount_txt, tips_txt)

private:
    // Needs both replies, so Set is its way in. Also saves the friend count through TFMgr.
    void Build(const FriendListBody& friends, const std::vector<PourItemData>& pours);
};
