// One of the three rewards on the expedition's win screen: its text and icon, a video badge on an
// ad reward, and the take: the win sent to the server with the reward as its device part, granted
// with the server's success, then the battle left. A take while the level's win is open pays
// nothing and leaves the battle.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class UI_ExpeditionWin;

class ExpeditionRewardItem : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "ExpeditionRewardItem";
    static constexpr const char* kAdPosition = "远征双倍加成";

    std::string CurRewardId;
    bool IsAdReward = false;
    engine::Ref<UI_ExpeditionWin> win;
    engine::Ref<engine::Button> get_btn;  ///< children "Ad_img" and "txt"
    engine::Ref<engine::Text> des_txt;
    engine::Ref<engine::Image> icon_img;
    engine::Ref<engine::GameObject> adReward_img;

    void Refresh(const std::string& rewardId, bool isAdReward);
    void OnGetButtonDown();
    void ADFinish(bool couldReward);

    ENGINE_COMPONENT_FIELDS(ExpeditionRewardItem, engine::MonoBehaviour, get_btn, des_txt, icon_img,
                            adReward_img)
};
