// The friend and teacher mission rows and their claim screens. The twins share one body; the
// flag `teacher` picks the mission list, texts and the tab refreshed after a claim.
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
#include "ui/UIBase.h"

// One mission's row: icon, description, progress, and either the reward button or the finished
// picture. Set has to come before a press, because it binds the button and stores the id that
// OnRewardBtn hands to the claim screen.
class Item_TFMission : public engine::MonoBehaviour {
public:
    std::string CurId;
    engine::Ref<engine::Button> reward_btn;
    engine::Ref<engine::Image> icon_img;
    // Shown exactly when reward_btn is hidden: after the claim.
    engine::Ref<engine::Image> finished_img;
    engine::Ref<engine::Text> des_txt;
    engine::Ref<engine::Text> progress_txt;

    // Can be called again to refresh the row from the current caches and marks.
    void Set(const std::string& id);
    void OnRewardBtn();

    ENGINE_FIELDS_BASE(engine::MonoBehaviour, reward_btn, icon_img, finished_img, des_txt, progress_txt)

protected:
    // Protected, so a row exists only as one of the twins below and its kind is fixed at
    // construction.
    explicit Item_TFMission(bool isTeacher) : teacher(isTeacher) {}
    bool teacher = false;
};

class Item_FriendMission : public Item_TFMission {
public:
    static constexpr const char* kTypeName = "Item_FriendMission";
    Item_FriendMission() : Item_TFMission(false) {}
    ENGINE_COMPONENT(Item_FriendMission, Item_TFMission)
};

class Item_TeacherMission : public Item_TFMission {
public:
    static constexpr const char* kTypeName = "Item_TeacherMission";
    Item_TeacherMission() : Item_TFMission(true) {}
    ENGINE_COMPONENT(Item_TeacherMission, Item_TFMission)
};

// Lists a mission's rewards and starts its payment. Set fills it after opening; OnClaimBtn later
// uses the stored CurId and looks the mission up again.
class UI_ClaimReward_TFMission : public UIBase {
public:
    std::string CurId;
    engine::Ref<engine::GameObject> reward_common;  ///< an inactive Item_Reward_Common
    engine::Ref<engine::GameObject> reward_giant;   ///< an inactive Item_Reward_Giant
    // Parent of the cloned reward rows.
    engine::Ref<engine::Transform> reward_content;
    engine::Ref<engine::Button> close_btn;
    engine::Ref<engine::Button> claim_btn;
    engine::Ref<engine::Text> claim_btnTex;
    // The clones made by the last Set, in reward order. The templates must stay out of it, since
    // ResetAll destroys whatever it holds.
    std::vector<engine::Ref<engine::GameObject>> itemCache;

    void Awake() override;
    void Set(const std::string& id);
    // Destroys the reward rows, last one first, and empties the cache; Set calls it before
    // building new ones.
    void ResetAll();
    void OnClaimBtn();
    void OnCloseBtn();

    ENGINE_FIELDS_BASE(UIBase, reward_common, reward_giant, reward_content, close_btn, claim_btn,
                       claim_btnTex)

protected:
    explicit UI_ClaimReward_TFMission(bool isTeacher) : teacher(isTeacher) {}
    bool teacher = false;
};

// A type of its own, with its own kTypeName, so that UIMgr can open the friend variant by type.
class UI_ClaimReward_FriendMission : public UI_ClaimReward_TFMission {
public:
    static constexpr const char* kTypeName = "UI_ClaimReward_FriendMission";
    UI_ClaimReward_FriendMission() : UI_ClaimReward_TFMission(false) {}
    ENGINE_COMPONENT(UI_ClaimReward_FriendMission, UI_ClaimReward_TFMission)
};

// Opened from teacher rows; true sends its lookups to the teacher list and its payment to the
// teacher claim kind.
class UI_ClaimReward_TeacherMission : public UI_ClaimReward_TFMission {
public:
    static constexpr const char* kTypeName = "UI_ClaimReward_TeacherMission";
    UI_ClaimReward_TeacherMission() : UI_ClaimReward_TFMission(true) {}
    ENGINE_COMPONENT(UI_ClaimReward_TeacherMission, UI_ClaimReward_TFMission)
};
