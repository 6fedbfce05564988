// Double income: for a while the coin income is multiplied by 2 plus the card bonus. The first
// use is free, later ones cost a video (or a micro-payment); each use adds the configured time on
// top of what is left, and none is taken while the limit's worth is left.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/Item_MicroPayment.h"
#include "ui/UIBase.h"

class UI_DoubleBenefit : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_DoubleBenefit";

    engine::Ref<engine::Button> back_btn;
    engine::Ref<engine::Button> btnGetDouble;
    engine::Ref<engine::GameObject> getObject;  ///< the video button's label with its icon
    engine::Ref<engine::Button> btnGetDoubleNoAD;
    engine::Ref<engine::Text> tvResetTime;
    engine::Ref<engine::Text> tvDBRestTime;
    engine::Ref<engine::Text> sign_txt;
    engine::Ref<engine::Text> des_txt;
    engine::Ref<engine::Image> giant_img;
    bool timeLimit = false;
    float time = 1;  ///< real seconds to the next countdown refresh
    engine::Ref<Item_MicroPayment> _itemMicroPayment;

    void Awake() override;
    void OnView() override;
    void OnDisView() override;
    void Update() override;

    void Refresh();
    void RefreshButton();
    void RefreshADButton();
    void GetDoubleBenefit();
    void ADFinish(bool couldReward);
    void FreeBenefit();
    // The double income left reaches the limit: no further use.
    static bool CheckTimeLimit();

    ENGINE_COMPONENT_FIELDS(UI_DoubleBenefit, UIBase, back_btn, btnGetDouble, getObject, btnGetDoubleNoAD,
                            tvResetTime, tvDBRestTime, sign_txt, des_txt, giant_img)

private:
    // A paid answer of the video or the micro-payment; the use is applied even when the screen is
    // gone by then, only its refresh is skipped.
    static void OnPaidAnswer(engine::Ref<UI_DoubleBenefit> screen, bool couldReward);
    bool Showing() const;
};
