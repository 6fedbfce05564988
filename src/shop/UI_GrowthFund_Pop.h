// The growth fund's advertisement, popped up once when its display window starts: the payout
// hint, the bonus, the remaining time, and a go button that shows after 1.2 s and leads to the
// fund's page of the shop. Close and go do nothing before the go button is live.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

class UI_GrowthFund_Pop : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_GrowthFund_Pop";
    static constexpr float kGoDelaySeconds = 1.2f;  ///< of scaled time

    engine::Ref<engine::Button> go_btn;
    engine::Ref<engine::Button> close_btn;
    engine::Ref<engine::Text> resttime_text;
    engine::Ref<engine::Text> title_text;
    engine::Ref<engine::Text> addition_text;
    bool enable_btn = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    engine::Routine DealyEnableBtn();

    ENGINE_COMPONENT_FIELDS(UI_GrowthFund_Pop, UIBase, go_btn, close_btn, resttime_text, title_text,
                            addition_text)

private:
    void OnGo();
};
