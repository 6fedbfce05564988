// The friend tab's own screens: the delete confirmation, the add-friend screen and the list of
// applications with its rows. They open on the root, not inside the container.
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
#include "ui/UIBase.h"

// Sets the image to the picture at another player's avatar path, through the asset layer's
// confined resolution; a refused or missing path leaves the image as it was, with a log line.
void TFLoadOtherPlayerPicture(engine::Image* image, const std::string& path);

class UI_DeleteFriend : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_DeleteFriend";

    FriendItemData CurFriendItemData;
    engine::Ref<engine::Button> delete_btn;
    engine::Ref<engine::Button> cancle_btn;
    engine::Ref<engine::Text> name_txt;

    void Awake() override;
    void Set(const FriendItemData& data);
    void OnDeleteBtn();

    ENGINE_COMPONENT_FIELDS(UI_DeleteFriend, UIBase, delete_btn, cancle_btn, name_txt)
};

class UI_AddFriend : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_AddFriend";

    engine::Ref<engine::Button> confirm_btn;
    engine::Ref<engine::Button> close_btn;
    engine::Ref<engine::Button> paste_btn;
    engine::Ref<engine::InputField> friendId_if;

    void Awake() override;
    void OnPasteBtn();
    void OnConfirmBtn();

    ENGINE_COMPONENT_FIELDS(UI_AddFriend, UIBase, confirm_btn, close_btn, paste_btn, friendId_if)
};

class FriendApplyItem : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "FriendApplyItem";

    FriendApplyItemData CurFriendApplyItemData;
    engine::Ref<engine::Button> accept_btn;
    engine::Ref<engine::Button> refuse_btn;
    engine::Ref<engine::Text> name_txt;
    engine::Ref<engine::Image> avatar_img;

    void Set(const FriendApplyItemData& data);
    void OnAcceptBtn();
    void OnRefuseBtn();

    ENGINE_COMPONENT_FIELDS(FriendApplyItem, engine::MonoBehaviour, accept_btn, refuse_btn, name_txt,
                            avatar_img)

private:
    void Usable(bool on);
};

class UI_FriendApplyList : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_FriendApplyList";

    engine::Ref<engine::GameObject> friendApplyItem;  ///< an inactive FriendApplyItem row
    engine::Ref<engine::Transform> friendApplyContent;
    engine::Ref<engine::Button> close_btn;
    std::vector<engine::Ref<FriendApplyItem>> friendApplyCache;

    void Awake() override;
    void OnView() override;
    void Refersh() { Set(); }
    void Set();

    static void RefreshOpen();

    ENGINE_COMPONENT_FIELDS(UI_FriendApplyList, UIBase, friendApplyItem, friendApplyContent, close_btn)
};
