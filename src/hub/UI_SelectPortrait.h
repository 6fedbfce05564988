// The portrait picker: portraits, avatar frames and worn decorations in three tabs, with a
// preview; confirm stores the picks, close drops them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "hub/AvatarFrameConfig.h"
#include "hub/PortraitFrameItem.h"
#include "hub/PortraitItem.h"
#include "ui/UIBase.h"

class UI_SelectPortrait : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_SelectPortrait";

    engine::Ref<PortraitItem> portraitItem;  ///< row templates, inactive
    engine::Ref<PortraitFrameItem> portraitFrameItem;
    engine::Ref<engine::GameObject> portraitView;
    engine::Ref<engine::GameObject> frameView;
    engine::Ref<engine::GameObject> decorateView;
    engine::Ref<engine::Transform> portraitContent;
    engine::Ref<engine::Transform> portraitFrameContent;
    engine::Ref<engine::Transform> decorateContent;
    engine::Ref<engine::Image> showPortrait_img;
    engine::Ref<engine::Image> showPortraitFrame_img;
    engine::Ref<engine::GameObject> portraitFrameRedPoint;
    engine::Ref<engine::Button> confirm_btn;
    engine::Ref<engine::Button> close_btn;
    engine::Ref<engine::Toggle> portrait_toggle;
    engine::Ref<engine::Toggle> portraitFrame_toggle;
    engine::Ref<engine::GameObject> redPortraitFrame;
    engine::Ref<engine::Toggle> decorate_toggle;
    engine::Ref<engine::GameObject> redDecorate;

    void Awake() override;
    void OnView() override;
    void Update() override;

    PortraitItem* selectedPortraitItem() const { return selectedPortraitItem_.get(); }
    PortraitFrameItem* selectedPortraitFrameItem() const { return selectedPortraitFrameItem_.get(); }
    const std::string& portraitResPath() const { return portraitResPath_; }
    const std::optional<AvatarFrame>& CurAvatarFrame() const { return curAvatarFrame_; }
    // Picks the frame and shows it in the preview.
    void CurAvatarFrame(const AvatarFrame& frame);

    // True shows the portrait page and hides the frame page; false the reverse.
    void SelectPortrait(bool portrait);
    void RefreshDecorateFrame();
    void RefreshPortraitFrameRedPoint();
    void OnConfirmBtnClick();
    // The portraits in the picker's order: god avatars, soldiers by epoch, owned giants.
    static std::vector<std::string> PortraitPaths();
    // Every frame, the owned ones first, each part in table order.
    static std::vector<AvatarFrame> FrameList();

    ENGINE_COMPONENT_FIELDS(UI_SelectPortrait, UIBase, portraitItem, portraitFrameItem, portraitView,
                            frameView, decorateView, portraitContent, portraitFrameContent, decorateContent,
                            showPortrait_img, showPortraitFrame_img, portraitFrameRedPoint, confirm_btn,
                            close_btn, portrait_toggle, portraitFrame_toggle, redPortraitFrame,
                            decorate_toggle, redDecorate)

private:
    void RefreshPortraitList();
    void RefreshFrameList();
    void OnPortraitPressed(PortraitItem* item);
    void OnFramePressed(PortraitFrameItem* item);
    void OnDecoratePressed(PortraitItem* item);
    // The main and info screens' portrait and frame after either way of closing.
    static void RefreshHeads();

    engine::Ref<PortraitItem> selectedPortraitItem_;
    engine::Ref<PortraitFrameItem> selectedPortraitFrameItem_;
    std::string portraitResPath_;
    std::optional<AvatarFrame> curAvatarFrame_;
};
