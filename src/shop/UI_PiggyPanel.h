// The piggy bank's screen: the bank's art by level, how full it is, its buy button (live only
// once the server says it can be bought) and its remaining time, counted each frame.
#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shop/PiggyInfo.h"
#include "ui/UIBase.h"

class UI_PiggyPanel : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_PiggyPanel";
    static constexpr float kMarkerY = 60;
    static constexpr float kCountY = 5;
    static constexpr float kCountWithIconX = 16;

    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Button> buyBtn;
    engine::Ref<engine::Text> buyTxt;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Image> piggyImg;
    engine::Ref<engine::Image> piggyFrame;
    engine::Ref<engine::RectTransform> bar;     ///< scaled horizontally by the fill
    engine::Ref<engine::RectTransform> marker;  ///< above the bar's end
    engine::Ref<engine::Text> countTxt;
    engine::Ref<engine::GameObject> countIcon;  ///< the diamond inside the count text
    engine::Ref<engine::Text> timeTxt;
    engine::Ref<engine::Text> bonusTxt;
    engine::Ref<engine::Text> capTxt;

    void Awake() override;
    void Update() override;
    void SetUp(std::shared_ptr<PiggyInfo> info);

    ENGINE_COMPONENT_FIELDS(UI_PiggyPanel, UIBase, closeBtn, buyBtn, buyTxt, title, piggyImg, piggyFrame, bar,
                            marker, countTxt, countIcon, timeTxt, bonusTxt, capTxt)

private:
    void OnBuy();
    std::shared_ptr<PiggyInfo> info_;
};
