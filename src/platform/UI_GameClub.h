// The game-club award screen: the join award and today's like-or-comment award, each a claim
// button or, until its condition holds, a go button that the host's own club button covers (a
// tap on it opens the host's club page), and the plain entry to the club.
#pragma once

#include <memory>

#include "core/EventManager.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

namespace Fennick {
class SdkButton;
}

class UI_GameClub : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_GameClub";

    engine::Ref<engine::Text> teJoinAwardNum;
    engine::Ref<engine::Text> teOneDayAwardNum;
    engine::Ref<engine::Button> btnJoinGetOrTo;
    engine::Ref<engine::Button> btnOneDayGetOrTo;
    engine::Ref<engine::Button> btnToClub;
    engine::Ref<engine::Button> close_btn;
    std::shared_ptr<engine::Sprite> sprBtnBG_1;  ///< the claim look
    std::shared_ptr<engine::Sprite> sprBtnBG_2;  ///< the go look
    std::shared_ptr<Fennick::SdkButton> sdkBtnJoinGetOrTo;
    std::shared_ptr<Fennick::SdkButton> sdkBtnOneDayGetOrTo;
    std::shared_ptr<Fennick::SdkButton> sdkToClub;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnView() override;
    void RefreshUI() override { Refresh(); }

    void Refresh();
    void OnBtnJoinGetOrToClick();
    void OnBtnOneDayGetOrToClick();

    ENGINE_COMPONENT_FIELDS(UI_GameClub, UIBase, teJoinAwardNum, teOneDayAwardNum, btnJoinGetOrTo,
                            btnOneDayGetOrTo, btnToClub, close_btn)

private:
    // One award row: its claim list entry, whether its condition holds, its widgets.
    struct Row {
        int awardId;
        engine::Text* amount;
        engine::Button* button;
        Fennick::SdkButton* hostButton;
    };
    void RefreshRow(const Row& row, bool claimed, bool done);
    void Claim(int awardId, engine::Button* button, const char* reason);
    void OnPause(bool paused);

    int dataListener_ = 0;
};
