// One avatar frame of the portrait picker, with its lock, check mark and new-frame dot.
#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "hub/AvatarFrameConfig.h"

class PortraitFrameItem : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Button> select_btn;
    engine::Ref<engine::Image> portraitFrame_img;
    engine::Ref<engine::GameObject> checkMark;
    engine::Ref<engine::GameObject> imgLock;
    engine::Ref<engine::GameObject> imgMask;
    engine::Ref<engine::GameObject> imgRedPoint;
    AvatarFrame frame;
    bool owned = false;
    std::function<void(PortraitFrameItem*)> onPress;

    void Awake() override;
    // Shows the frame, its lock when not owned, its mark when worn and its dot when new.
    void SetPortraitFrameItem(const AvatarFrame& frame);
    void SetSelectState(bool selected);

    ENGINE_COMPONENT_FIELDS(PortraitFrameItem, engine::MonoBehaviour, select_btn, portraitFrame_img,
                            checkMark, imgLock, imgMask, imgRedPoint)
};
