// The panels around a Cogmarch run: pause, revive and the result.
#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

namespace MiniGame::Cogmarch {

// Confirm ends the run and cancel resumes it, unless the shop is open behind the panel.
class UI_CogmarchPause : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_CogmarchPause";
    engine::Ref<engine::Button> BtnConfirm;
    engine::Ref<engine::Button> BtnCancel;

    void OnView() override;
    void OnBtnConfirmClick();
    void OnBtnCancelClick();

    ENGINE_COMPONENT_FIELDS(UI_CogmarchPause, UIBase, BtnConfirm, BtnCancel)
};

// Turns the two buttons into one yes or no answer, given through a replaceable callback.
class UI_CogmarchRevive : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_CogmarchRevive";
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnRelive;

    void OnView() override;
    // A callback set before OnView is kept; with none set, OnView installs one that answers the
    // controller. Answer clears it, so a custom callback serves a single offer.
    void SetCallBack(std::function<void(bool)> callback) { _callback = std::move(callback); }
    void OnBtnReliveClick() { Answer(true); }
    void OnBtnPlayClick() { Answer(false); }

    ENGINE_COMPONENT_FIELDS(UI_CogmarchRevive, UIBase, btnClose, btnRelive)

private:
    void Answer(bool revived);
    std::function<void(bool)> _callback;
};

// Init has to supply the amounts; the claim buttons then pay them out through GetReward.
class UI_CogmarchGameResult : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_CogmarchGameResult";
    engine::Ref<engine::Button> btnReceive;
    engine::Ref<engine::Button> btnReceiveDouble;
    engine::Ref<engine::GameObject> ndItemGold;
    engine::Ref<engine::GameObject> ndItemDiamond;
    // Base amount before the multiplier; the same holds for diaNum.
    int goldNum = 0;
    int diaNum = 0;
    bool isWin = false;

    void OnView() override;
    void Init(int gold, int diamond, bool win);
    void GetReward(int multiplier);

    ENGINE_COMPONENT_FIELDS(UI_CogmarchGameResult, UIBase, btnReceive, btnReceiveDouble, ndItemGold,
                            ndItemDiamond)
};

}  // namespace MiniGame::Cogmarch
