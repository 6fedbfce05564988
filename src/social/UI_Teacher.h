// The teacher tab: the disciple rows with one reward button per epoch, the teacher missions, the
// request list and the ask-a-teacher screen.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "social/TFBodies.h"
#include "social/TFMissions.h"
#include "ui/UIBase.h"

// Declares the rows and screens of the teacher feature. UI_Teacher owns disciple and mission rows,
// each DiscipleItem owns its reward buttons, and UI_TeacherApplyList owns the request rows;
// UI_AddTeacher stands alone with its input field. Owners keep an inactive template, a parent for
// the copies and a cache of the rows made, and rebuild the rows on every load. Rows keep a copy of
// their data, so their requests do not depend on the list they were built from.
class TeacherRewardItem : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "TeacherRewardItem";
    // How long the reward hint is asked to stay, in seconds.
    static constexpr float kHintSeconds = 5;

    DiscipleItemData CurDiscipleItemData;
    int CurEpochIndex = 0;  ///< the epoch is this + 1
    engine::Ref<engine::Button> claim_btn;
    engine::Ref<engine::Image> frame_img;
    engine::Ref<engine::Image> epoch_img;

    void Set(const DiscipleItemData& disciple, int index);
    // Uses the disciple and epoch stored by Set, so Set has to come first.
    void ClaimReward();
    void ShowRewardHint();

    ENGINE_COMPONENT_FIELDS(TeacherRewardItem, engine::MonoBehaviour, claim_btn, frame_img, epoch_img)
};

// One disciple with name, avatar, progress bar and a reward button for each epoch. Set fills it
// and may be called repeatedly.
class DiscipleItem : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "DiscipleItem";

    DiscipleItemData CurDiscipleItemData;
    engine::Ref<engine::GameObject> teacherRewardItem;  ///< an inactive TeacherRewardItem
    engine::Ref<engine::Transform> teacherRewardContent;
    engine::Ref<engine::Text> name_txt;
    engine::Ref<engine::Image> avatar_img;
    engine::Ref<engine::Image> progress_img;
    // The copies made by Set, kept so that ResetAll can destroy them; the template is not among
    // them.
    std::vector<engine::Ref<TeacherRewardItem>> teacherRewardCache;

    void Awake() override;
    void Set(const DiscipleItemData& disciple);
    void ResetAll();

    ENGINE_COMPONENT_FIELDS(DiscipleItem, engine::MonoBehaviour, teacherRewardItem, teacherRewardContent,
                            name_txt, avatar_img, progress_img)
};

// The tab itself. Enabling it loads the data, and the rows are built when the answer arrives, so
// they are missing or old until then.
class UI_Teacher : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_Teacher";

    engine::Ref<engine::GameObject> discipleItem;  ///< an inactive DiscipleItem row
    engine::Ref<engine::GameObject> missionItem;   ///< an inactive Item_TeacherMission row
    engine::Ref<engine::Transform> discipleContent;
    engine::Ref<engine::Transform> missionContent;
    engine::Ref<engine::Button> copyId_btn;
    engine::Ref<engine::Button> teacherApplyList_btn;
    engine::Ref<engine::Button> apprentice_btn;
    engine::Ref<engine::Button> back_btn;
    engine::Ref<engine::Button> tips_btn;
    engine::Ref<engine::Text> discipleAmount_txt;
    engine::Ref<engine::Text> tips_txt;
    std::vector<engine::Ref<DiscipleItem>> discipleCache;
    std::vector<engine::Ref<Item_TeacherMission>> missionCache;

    void Awake() override;
    void OnEnable() override;
    void Refresh() { Set(); }
    // Starts a load and returns at once; Build does the drawing later.
    void Set();
    void ResetAll();
    // Updates the badge on the request list button without reloading the tab.
    void RefreshRDS();

    // Lets other rows and screens ask for a reload without holding the tab.
    static void RefreshOpen();

    ENGINE_COMPONENT_FIELDS(UI_Teacher, UIBase, discipleItem, missionItem, discipleContent, missionContent,
                            copyId_btn, teacherApplyList_btn, apprentice_btn, back_btn, tips_btn,
                            discipleAmount_txt, tips_txt)

private:
    // Expects loaded data; Set filters out the empty answer before calling it.
    void Build(const DiscipleListBody& body);
};

// One request from a would-be disciple. Accepting goes through a confirmation, refusing is sent
// right away.
class TeacherApplyItem : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "TeacherApplyItem";

    TeacherApplyItemData CurTeacherApplyItemData;
    engine::Ref<engine::Button> accept_btn;
    engine::Ref<engine::Button> refuse_btn;
    engine::Ref<engine::Text> name_txt;
    engine::Ref<engine::Image> avatar_img;

    void Set(const TeacherApplyItemData& data);
    void OnAcceptBtn();
    // Sends the acceptance without asking; the button goes through OnAcceptBtn instead.
    void AcceptTeacherApply();
    void OnRefuseBtn() { RefuseTeacherApply(); }
    void RefuseTeacherApply();

    ENGINE_COMPONENT_FIELDS(TeacherApplyItem, engine::MonoBehaviour, accept_btn, refuse_btn, name_txt,
                            avatar_img)

private:
    // Switches accept and refuse together.
    void Usable(bool on);
};

// The waiting requests. The list loads whenever it is viewed and again after a request is
// answered.
class UI_TeacherApplyList : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_TeacherApplyList";

    engine::Ref<engine::GameObject> teacherApplyItem;  ///< an inactive TeacherApplyItem row
    engine::Ref<engine::Transform> teacherApplyContent;
    engine::Ref<engine::Button> close_btn;
    // Destroyed and refilled on each successful load.
    std::vector<engine::Ref<TeacherApplyItem>> teacherApplyCache;

    void Awake() override;
    void OnView() override;
    void Refresh() { Set(); }
    void Set();

    static void RefreshOpen();

    ENGINE_COMPONENT_FIELDS(UI_TeacherApplyList, UIBase, teacherApplyItem, teacherApplyContent, close_btn)
};

// Lets the player type or paste a teacher's id and, after a confirmation, sends the request.
class UI_AddTeacher : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_AddTeacher";

    engine::Ref<engine::Button> confirm_btn;
    engine::Ref<engine::Button> close_btn;
    engine::Ref<engine::Button> paste_btn;
    engine::Ref<engine::InputField> teacherId_if;

    void Awake() override;
    void OnPasteBtn();
    void OnConfirmBtn();
    // Runs from the confirmation's callback; OnConfirmBtn has already turned away an empty id.
    void SendApprenticeRequest();

    ENGINE_COMPONENT_FIELDS(UI_AddTeacher, UIBase, confirm_btn, close_btn, paste_btn, teacherId_if)
};
