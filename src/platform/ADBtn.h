// Keeps the look of a button that offers a rewarded video in step with the player's ad state: the
// ad icon becomes the no-ad icon while the player is exempt, and the background becomes the pay
// background while the player chose to pay instead of this ad. It only changes sprites; the
// screen handles the press.
#pragma once

#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/VideoADName.h"

class ADBtn : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "ADBtn";

    engine::Ref<engine::Image> imgAD;  ///< the ad icon; unset: the first image among the children
    engine::Ref<engine::Text> textAD;  ///< the button text; unset: the first text among the children
    engine::Ref<engine::Image> imgBg;  ///< the background; unset: the image on this object
    Shop::VideoADName videoADName = Shop::VideoADName::Common;  ///< the ad this button stands for
    std::string _toStr = "用钻石获得";                          ///< not used
    std::string _orginStr;                                      ///< not used
    std::shared_ptr<engine::Sprite> _orginBgSprite;             ///< the background shown normally
    std::shared_ptr<engine::Sprite> _toBgSprite;                ///< the background of the pay choice

    // Fills the unset references, remembers the background, loads the pay background, shows the
    // ad state and follows "NotifyAdState".
    void Start() override;
    void OnDestroy() override;

    // Asks the game root for this button's ad state and shows it.
    void RefreshAD();
    // The no-ad icon for state, else the ad icon; the pay background for msg "3", else the
    // normal one (a background changed elsewhere becomes the normal one).
    void SetState(bool state, const std::string& msg);
    void OnNotifyAdState();

    ENGINE_COMPONENT_FIELDS(ADBtn, engine::MonoBehaviour, imgAD, textAD, imgBg, videoADName)

private:
    bool listening_ = false;
};
