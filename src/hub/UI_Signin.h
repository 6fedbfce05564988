// The sign-in screen: seven tiles in table order (day 7 large), the claim count, and the claim
// through the server ledger with the day's local grant and flight.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "hub/UI_SigninItem.h"
#include "net/Http.h"
#include "ui/UIBase.h"

class UI_Signin : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_Signin";
    static constexpr const char* kCardGrantLabel = "获取伟人_签到";

    engine::Ref<engine::GameObject> signinItem1;  ///< the tile template of days 1 to 6, hidden
    engine::Ref<engine::GameObject> signinItem2;  ///< the large day-7 template, hidden
    engine::Ref<engine::Transform> signinItem1_content;
    engine::Ref<engine::Transform> signinItem2_trans;
    engine::Ref<engine::Button> claim_btn;
    engine::Ref<engine::Button> close_btn;
    engine::Ref<engine::Text> signinDayCount_txt;
    std::vector<engine::Ref<UI_SigninItem>> tempList;  ///< tiles in creation order
    int totalSigninCount = 0;                          ///< the record's total at the last refresh

    static void RegisterComponents();

    void Awake() override;
    void OnView() override;
    void OnDisView() override;

    void Refresh();
    void OnClaimButtonDown();

    ENGINE_COMPONENT_FIELDS(UI_Signin, UIBase, signinItem1, signinItem2, signinItem1_content,
                            signinItem2_trans, claim_btn, close_btn, signinDayCount_txt)

private:
    // The redraw of a day the server counted; its rewards are paid already.
    void OnClaimed(const HttpEnvelope& e);
    void RefreshCountText();
};
